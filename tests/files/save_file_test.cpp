// What the table of targets that both ways of saving share does not hold:
// paths that the window and the calculator never hand over but that must be
// refused without harm, the program's own descriptors, what a file has
// besides its bytes (its ACL, extended attributes and owner), a file put
// under the name while the save runs, and the flush of the folder.
#include "save_file.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using qismator::files::readFile;
using qismator::files::saveFile;

// The system calls of a save, watched: the program's own calls of openat
// and fsync come here first (a definition in the program stands in for the
// C library's), then go on to the kernel as they were.
namespace watch {
std::function<void(const char* name, bool opened)> opening;  // before and after each openat
std::function<void(int fd)> syncing;                         // before each fsync
bool inside = false;                                         // a watcher's own calls pass straight on
}  // namespace watch

namespace {

int openatWatched(int folder, const char* name, int flags, mode_t mode) {
    const bool watched = watch::opening && !watch::inside;
    if (watched) {
        watch::inside = true;
        watch::opening(name, false);
        watch::inside = false;
    }
    const int fd = static_cast<int>(::syscall(SYS_openat, folder, name, flags, mode));
    if (watched) {
        const int error = errno;
        watch::inside = true;
        watch::opening(name, true);
        watch::inside = false;
        errno = error;
    }
    return fd;
}

mode_t modeArgument(int flags, va_list arguments) {
    const bool takesMode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    return takesMode ? va_arg(arguments, mode_t) : 0;
}

}  // namespace

extern "C" int openat(int folder, const char* name, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openatWatched(folder, name, flags, mode);
}

extern "C" int openat64(int folder, const char* name, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openatWatched(folder, name, flags, mode);
}

extern "C" int fsync(int fd) {
    if (watch::syncing && !watch::inside) {
        watch::inside = true;
        watch::syncing(fd);
        watch::inside = false;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

const std::string kEarlier = "the report of an earlier problem\r\n";
const std::string kReport = "*  |  الوريث  |  عدد الورثة من جنس واحد\r\n*  |  الزوج  |  1\r\n";

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// What a command prints, and whether it succeeded.
struct Command {
    bool succeeded;
    std::string output;
};
Command run(const std::string& command) {
    Command result{false, {}};
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.output.append(buffer, n);
    result.succeeded = ::pclose(pipe) == 0;
    return result;
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

struct stat statOf(const fs::path& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info;
}

class SaveFile : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qismator-save-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder_ = pattern;
    }
    void TearDown() override {
        watch::opening = nullptr;
        watch::syncing = nullptr;
        fs::remove_all(folder_);
    }

    bool empty() const { return fs::is_empty(folder_); }
    fs::path folder_;
};

TEST_F(SaveFile, APathHoldingANulIsRefusedNotCutShort) {
    const std::string path = (folder_ / "raport.txt").string() + std::string("\0.pdf", 5);
    EXPECT_EQ(saveFile(path, "bytes"), std::errc::invalid_argument);
    EXPECT_TRUE(empty()) << "nothing is made under the name before the NUL";
}

TEST_F(SaveFile, ALoopOfLinksIsToldNotFollowedForEver) {
    fs::create_symlink("b", folder_ / "a");
    fs::create_symlink("a", folder_ / "b");
    EXPECT_EQ(saveFile((folder_ / "a").string(), "bytes"), std::errc::too_many_symbolic_link_levels);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder_ / "a")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 2);
}

// /dev/fd/N and its other spellings are the descriptor the program holds:
// written at its offset, at the end where it appends, never opened anew
// and never renamed over.
TEST_F(SaveFile, TheProgramsOwnDescriptorsAreWrittenIntoAsTheyStand) {
    enum class Opened { appending, atTheNinthByte, readOnly, closed };
    struct Case {
        const char* name;
        Opened opened;
        std::string (*path)(const fs::path& folder, int fd);
        int reason;            // the system's reason told, 0 when saved
        std::string expected;  // what the log holds afterwards
    };
    const auto devFd = [](const fs::path&, int fd) { return "/dev/fd/" + std::to_string(fd); };
    const auto procSelf = [](const fs::path&, int fd) { return "/proc/self/fd/" + std::to_string(fd); };
    const auto linkToDevFd = [](const fs::path& folder, int fd) {
        fs::create_symlink("/dev/fd/" + std::to_string(fd), folder / "out");
        return (folder / "out").string();
    };
    const auto spelledAnotherWay = [](const fs::path&, int fd) { return "/dev/./fd//" + std::to_string(fd); };
    const Case cases[] = {
        {"/dev/fd/N appending", Opened::appending, devFd, 0, kEarlier + kReport},
        {"/proc/self/fd/N appending", Opened::appending, procSelf, 0, kEarlier + kReport},
        {"a link to /dev/fd/N", Opened::appending, linkToDevFd, 0, kEarlier + kReport},
        {"/dev/./fd//N", Opened::appending, spelledAnotherWay, 0, kEarlier + kReport},
        {"at its offset", Opened::atTheNinthByte, devFd, 0, kEarlier.substr(0, 9) + kReport},
        {"open only for reading", Opened::readOnly, devFd, EBADF, kEarlier},
        {"not open", Opened::closed, procSelf, EBADF, kEarlier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path log = folder_ / "log.txt";
        writeBytes(log, kEarlier);
        const int flags = c.opened == Opened::appending        ? O_WRONLY | O_APPEND
                          : c.opened == Opened::atTheNinthByte ? O_WRONLY
                                                               : O_RDONLY;
        const int fd = ::open(log.c_str(), flags | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        if (c.opened == Opened::atTheNinthByte) ::lseek(fd, 9, SEEK_SET);
        if (c.opened == Opened::closed) ::close(fd);
        const ino_t inode = statOf(log).st_ino;

        const std::error_code error = saveFile(c.path(folder_, fd), kReport);
        EXPECT_EQ(error.value(), c.reason) << error.message();
        EXPECT_EQ(readBytes(log), c.expected);
        EXPECT_EQ(statOf(log).st_ino, inode) << "the log was replaced";
        if (c.opened == Opened::atTheNinthByte) {
            EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), off_t(9 + kReport.size())) << "the next output follows it";
        }
        if (c.opened != Opened::closed) ::close(fd);
        fs::remove(log);
        fs::remove(folder_ / "out");
        EXPECT_TRUE(empty());
    }
}

// The ACL mask shows in the group bits of the mode: a copy that took the
// mode without the ACL would give the group the right to write.
TEST_F(SaveFile, TheAccessControlListStays) {
    const fs::path file = folder_ / "raport.txt";
    writeBytes(file, kEarlier);
    fs::permissions(file, fs::perms(0640));
    ASSERT_TRUE(run("command -v setfacl getfacl").succeeded)
        << "setfacl and getfacl are missing: install acl (scripts/install-deps.sh)";
    if (!run("setfacl -m u:nobody:rw " + quoted(file)).succeeded)
        GTEST_SKIP() << "the file system of " << folder_ << " holds no ACL";
    // A folder whose default ACL a new file takes, but an older file has not.
    const fs::path shared = folder_ / "shared";
    fs::create_directory(shared);
    writeBytes(shared / "raport.txt", kEarlier);
    ASSERT_TRUE(run("setfacl -d -m u:nobody:rw " + quoted(shared)).succeeded);

    for (const fs::path& path : {file, shared / "raport.txt"}) {
        SCOPED_TRACE(path);
        const std::string before = run("getfacl " + quoted(path)).output;
        const mode_t mode = statOf(path).st_mode;
        EXPECT_FALSE(saveFile(path.string(), kReport));
        EXPECT_EQ(readBytes(path), kReport);
        EXPECT_EQ(run("getfacl " + quoted(path)).output, before);
        EXPECT_EQ(statOf(path).st_mode, mode);
    }
    const fs::path made = shared / "new.txt";
    EXPECT_FALSE(saveFile(made.string(), kReport));
    EXPECT_NE(run("getfacl " + quoted(made)).output.find("user:nobody:rw-"), std::string::npos)
        << "a new file takes the folder's default ACL";
}

TEST_F(SaveFile, ExtendedAttributesStay) {
    const fs::path file = folder_ / "raport.txt";
    writeBytes(file, kEarlier);
    const std::string note = "the estate of 2024";
    if (::setxattr(file.c_str(), "user.qismator.note", note.data(), note.size(), 0) != 0)
        GTEST_SKIP() << "the file system of " << folder_
                     << " holds no user attributes: " << std::strerror(errno);
    EXPECT_FALSE(saveFile(file.string(), kReport));
    EXPECT_EQ(readBytes(file), kReport);
    std::string kept(64, '\0');
    const ssize_t size = ::getxattr(file.c_str(), "user.qismator.note", kept.data(), kept.size());
    ASSERT_GE(size, 0) << std::strerror(errno);
    kept.resize(std::size_t(size));
    EXPECT_EQ(kept, note);
}

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// Saves in a child process that runs as the user saver; returns the
// system's reason (0 when saved).
int saveAs(uid_t saver, const fs::path& file) {
    const pid_t child = ::fork();
    if (child < 0) return errno;
    if (child == 0) {
        if (saver != 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(saver) != 0))
            ::_exit(EPERM);
        ::_exit(saveFile(file.string(), kReport).value());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return EINTR;
    return WEXITSTATUS(status);
}

// Root may give the copy the owner of the file it replaces. Another user
// may write a file that is not his, but not give a file away: that file is
// written in place, and stays its owner's.
TEST_F(SaveFile, TheOwnerStays) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file that another user owns";
    struct Case {
        const char* name;
        uid_t owner, saver;
        fs::perms folderMode;
        bool inPlace;
    };
    const Case cases[] = {
        {"root saves a user's file", kNobody, 0, fs::perms(0755), false},
        {"a user saves root's file", 0, kNobody, fs::perms(0777), true},
        {"a user saves root's file in a folder he may not write", 0, kNobody, fs::perms(0755), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder_ / "raport.txt";
        // Longer than the report: a file written in place is cut to it.
        writeBytes(file, kEarlier + kEarlier + kEarlier);
        ASSERT_EQ(::chown(file.c_str(), c.owner, c.owner == 0 ? 0 : kNogroup), 0);
        fs::permissions(file, fs::perms(0666));  // after chown, which may clear bits
        fs::permissions(folder_, c.folderMode);
        const ino_t inode = statOf(file).st_ino;

        const int reason = saveAs(c.saver, file);
        EXPECT_EQ(reason, 0) << std::generic_category().message(reason);
        EXPECT_EQ(readBytes(file), kReport);
        const struct stat after = statOf(file);
        EXPECT_EQ(after.st_uid, c.owner);
        EXPECT_EQ(after.st_mode & 07777, 0666u);
        EXPECT_EQ(after.st_ino == inode, c.inPlace);
        EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"raport.txt"});
        fs::remove(file);
    }
}

// A folder that others may write into but not list, as a drop box: the
// save still makes and replaces files there.
TEST_F(SaveFile, AFolderTheUserMayWriteButNotRead) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a folder that another user may not read";
    fs::permissions(folder_, fs::perms(0733));
    const fs::path file = folder_ / "raport.txt";
    EXPECT_EQ(saveAs(kNobody, file), 0);
    EXPECT_EQ(readBytes(file), kReport);
    writeBytes(file, kEarlier);
    ASSERT_EQ(::chown(file.c_str(), kNobody, kNogroup), 0);
    EXPECT_EQ(saveAs(kNobody, file), 0);
    EXPECT_EQ(readBytes(file), kReport);
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"raport.txt"});
}

// The name is opened once and all else is read from the opened file. Here
// the file under the name is swapped, just before and just after it is
// opened, for one with another mode and a second name: the save must come
// out as a save of that file, never part one and part the other.
TEST_F(SaveFile, AFileSwappedUnderTheNameIsSavedAsTheOneFound) {
    for (const bool afterOpening : {false, true}) {
        SCOPED_TRACE(afterOpening ? "swapped after the opening" : "swapped before the opening");
        const fs::path file = folder_ / "raport.txt";
        writeBytes(file, kEarlier);
        fs::permissions(file, fs::perms(0600));
        writeBytes(folder_ / "swapped", "another file");
        fs::permissions(folder_ / "swapped", fs::perms(0644));
        fs::create_hard_link(folder_ / "swapped", folder_ / "second name");

        bool swapped = false;
        watch::opening = [&](const char* name, bool opened) {
            if (swapped || opened != afterOpening || std::string_view(name) != "raport.txt") return;
            fs::rename(folder_ / "swapped", file);
            swapped = true;
        };
        const std::error_code error = saveFile(file.string(), kReport);
        watch::opening = nullptr;
        ASSERT_TRUE(swapped) << "the save opened no \"raport.txt\"";
        EXPECT_FALSE(error) << error.message();
        EXPECT_EQ(readBytes(file), kReport);
        EXPECT_EQ(readBytes(folder_ / "second name"), kReport);
        EXPECT_TRUE(fs::equivalent(file, folder_ / "second name"));
        EXPECT_EQ(statOf(file).st_mode & 07777, 0644u);
        EXPECT_EQ(namesIn(folder_), (std::vector<std::string>{"raport.txt", "second name"}));
        fs::remove(file);
        fs::remove(folder_ / "second name");
    }
}

// A rename lives in the folder; until the folder reaches the disk a power
// cut can bring the old file back.
TEST_F(SaveFile, TheFolderIsFlushedAfterTheRename) {
    const fs::path file = folder_ / "raport.txt";
    struct stat folderInfo = statOf(folder_);
    for (const bool existed : {false, true}) {
        SCOPED_TRACE(existed ? "over a file" : "a new file");
        if (existed) writeBytes(file, kEarlier);
        std::vector<std::string> heldWhenFlushed;
        watch::syncing = [&](int fd) {
            struct stat info {};
            if (::fstat(fd, &info) == 0 && info.st_dev == folderInfo.st_dev &&
                info.st_ino == folderInfo.st_ino)
                heldWhenFlushed.push_back(readBytes(file));
        };
        EXPECT_FALSE(saveFile(file.string(), kReport));
        watch::syncing = nullptr;
        EXPECT_EQ(heldWhenFlushed, std::vector<std::string>{kReport});
    }
}

}  // namespace

// A file of two names is written in place. Two saves at once never leave
// it holding parts of both, and a reader that goes through readFile never
// sees one half written.
TEST_F(SaveFile, SavesInPlaceAtOnceTakeTurns) {
    const fs::path file = folder_ / "raport.txt";
    writeBytes(file, kEarlier);
    fs::create_hard_link(file, folder_ / "second name");
    // Large enough that a write takes several system calls.
    const std::string first(1 << 20, 'a'), second(1 << 19, 'b');
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> seen;
        std::atomic<bool> writing = true;
        std::thread reader([&] {
            std::string text;
            while (writing)
                if (!readFile(file.string(), 2 << 20, text)) seen.push_back(text);
        });
        std::thread one([&] { EXPECT_FALSE(saveFile(file.string(), first)); });
        std::thread two([&] { EXPECT_FALSE(saveFile(file.string(), second)); });
        one.join();
        two.join();
        writing = false;
        reader.join();
        const std::string after = readBytes(file);
        ASSERT_TRUE(after == first || after == second) << "round " << round << ": a mix of both saves";
        for (const std::string& text : seen)
            ASSERT_TRUE(text == first || text == second || text == kEarlier)
                << "round " << round << ": a half save read";
    }
}
