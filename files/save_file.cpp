#include "save_file.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace qismator::files {
namespace {

constexpr int kMostLinks = 40;   // the kernel's own limit on links in a row
constexpr int kMostStarts = 10;  // tries when the target keeps changing under the name

std::error_code systemError(int error) { return {error, std::generic_category()}; }
std::error_code lastError() { return systemError(errno); }

// A descriptor that closes itself; close() is called by hand where its error
// matters.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    std::error_code close() {
        const int fd = std::exchange(fd_, -1);
        return fd >= 0 && ::close(fd) != 0 ? lastError() : std::error_code();
    }

private:
    int fd_;
};

// The folder a path names its file in ("a/b" gives "a", "b" gives "."), and
// the name in it.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
std::string nameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<int> descriptorNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    int number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

// The program's own open descriptor that a path names: /dev/stdin,
// /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N. Opening such a path
// anew would give a fresh file at its start, or the regular file behind it
// to rename over; the shell's ">>" would be lost.
std::optional<int> descriptorNamed(const std::string& path) {
    if (path == "/dev/stdin") return 0;
    if (path == "/dev/stdout") return 1;
    if (path == "/dev/stderr") return 2;
    for (std::string_view folder : {"/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/"})
        if (path.starts_with(folder)) return descriptorNumber(std::string_view(path).substr(folder.size()));
    return std::nullopt;
}

// Whether an open folder is the one that lists this process's descriptors,
// however the path to it was spelt (/dev/./fd, a link to /proc/self/fd).
bool isOwnDescriptorFolder(int folder) {
    struct stat opened {};
    if (::fstat(folder, &opened) != 0) return false;
    for (const char* listing : {"/proc/self/fd", "/proc/thread-self/fd"}) {
        struct stat own {};
        if (::stat(listing, &own) == 0 && own.st_dev == opened.st_dev && own.st_ino == opened.st_ino)
            return true;
    }
    return false;
}

// Writes everything, waiting where the descriptor would block, and never
// loops for ever on no progress.
std::error_code writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready{fd, POLLOUT, 0};
            if (::poll(&ready, 1, -1) < 0 && errno != EINTR) return lastError();
            continue;
        }
        if (written < 0) return lastError();
        if (written == 0) return systemError(EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// A reader of a FIFO that goes away during the write must give an error
// (EPIPE), not end the program by SIGPIPE: the signal is held back while
// writing, and one that the write raised is taken away again.
class BrokenPipeHeldBack {
public:
    BrokenPipeHeldBack() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        wasPending_ = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~BrokenPipeHeldBack() {
        const int savedErrno = errno;
        const timespec now{};
        if (!wasPending_)
            while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
            }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
        errno = savedErrno;
    }
    BrokenPipeHeldBack(const BrokenPipeHeldBack&) = delete;
    BrokenPipeHeldBack& operator=(const BrokenPipeHeldBack&) = delete;

private:
    sigset_t pipe_{}, previous_{};
    bool wasPending_ = false;
};

// One of the program's own descriptors, written at its offset, or at its
// end where it was opened to append; it stays open.
std::error_code writeIntoDescriptor(int fd, std::string_view bytes) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0) return lastError();
    if ((flags & O_ACCMODE) == O_RDONLY) return systemError(EBADF);
    struct stat info {};
    if (::fstat(fd, &info) != 0) return lastError();
    // A report written over a disk's first blocks would destroy the disk.
    if (S_ISBLK(info.st_mode)) return systemError(EPERM);
    const BrokenPipeHeldBack heldBack;
    if (const std::error_code error = writeAll(fd, bytes)) return error;
    if (S_ISREG(info.st_mode) && ::fsync(fd) != 0 && errno != EINVAL) return lastError();
    return {};
}

// A FIFO or a character device (/dev/null, a terminal) that this save
// opened: written into as it stands, since renaming over it would put a
// plain file in its place.
std::error_code writeIntoOpened(Descriptor fd, std::string_view bytes) {
    std::error_code error;
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error = lastError();
    } else {
        const BrokenPipeHeldBack heldBack;
        error = writeAll(fd.get(), bytes);
    }
    if (const std::error_code closed = fd.close(); !error) error = closed;
    return error;
}

// A regular file written in place, for one that no copy can stand in for.
// The room is reserved before the first byte is written, so that a full
// disk or a size limit leaves the file as it was.
std::error_code writeInPlace(Descriptor fd, const struct stat& old, std::string_view bytes) {
    // One writer at a time: a second save waits until the first has closed
    // the file, rather than interleave its bytes with it; a reader that
    // locks too (readFile) never sees half of it.
    while (::flock(fd.get(), LOCK_EX) != 0)
        if (errno != EINTR) return lastError();
    const auto size = static_cast<off_t>(bytes.size());
    if (size > old.st_size) {
        rlimit limit{};
        if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
            static_cast<rlim_t>(size) > limit.rlim_cur)
            return systemError(EFBIG);
        if (::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP &&
            errno != ENOSYS && errno != EINVAL)
            return lastError();
    }
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::pwrite(fd.get(), bytes.data() + done, bytes.size() - done, off_t(done));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return lastError();
        if (written == 0) return systemError(EIO);
        done += static_cast<std::size_t>(written);
    }
    if (::ftruncate(fd.get(), size) != 0) return lastError();
    if (::fsync(fd.get()) != 0) return lastError();
    return fd.close();
}

// A new file in the folder under a name no one uses, with the given mode
// under the umask; its name is put in name.
Descriptor createTemporary(int folder, mode_t mode, std::string& name) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(8, ' ');
        for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
        // A short name of its own, so that a target whose name is as long as
        // the file system allows still has room for its temporary copy.
        name = ".qismator-" + suffix;
        const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return Descriptor(fd);
    }
    errno = EEXIST;
    return Descriptor();
}

// The names of a file's extended attributes (its ACL among them), or none
// when they cannot be read.
std::optional<std::vector<std::string>> attributeNames(int fd) {
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) {
            if (errno == ENOTSUP) return std::vector<std::string>{};
            return std::nullopt;
        }
        std::string list(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::flistxattr(fd, list.data(), list.size());
        if (got < 0 && errno == ERANGE) continue;  // one was added meanwhile
        if (got < 0) return std::nullopt;
        std::vector<std::string> names;
        for (std::size_t at = 0; at < std::size_t(got);) {
            names.emplace_back(list.c_str() + at);
            at += names.back().size() + 1;
        }
        return names;
    }
}

std::optional<std::string> attributeValue(int fd, const std::string& name) {
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
        if (size < 0) return std::nullopt;
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (got < 0 && errno == ERANGE) continue;
        if (got < 0) return std::nullopt;
        value.resize(static_cast<std::size_t>(got));
        return value;
    }
}

// Gives the copy exactly the extended attributes of the old file: its ACL
// and any others, and none that the copy took from the folder's default
// ACL. False when the user may not read or set one of them.
bool copyAttributes(int from, int to) {
    const auto wanted = attributeNames(from);
    const auto present = attributeNames(to);
    if (!wanted || !present) return false;
    for (const std::string& name : *present)
        if (std::find(wanted->begin(), wanted->end(), name) == wanted->end() &&
            ::fremovexattr(to, name.c_str()) != 0)
            return false;
    for (const std::string& name : *wanted) {
        const auto value = attributeValue(from, name);
        if (!value || ::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0) return false;
    }
    return true;
}

// Makes the copy stand in for the old file: its owner and group, its
// extended attributes and its mode, set after the bytes, since a write by
// another than root clears the set-user-ID bit. False when any of them
// cannot be carried over.
bool standIn(int copy, int old, const struct stat& oldInfo) {
    struct stat made {};
    if (::fstat(copy, &made) != 0) return false;
    if ((made.st_uid != oldInfo.st_uid || made.st_gid != oldInfo.st_gid) &&
        ::fchown(copy, oldInfo.st_uid, oldInfo.st_gid) != 0)
        return false;
    return copyAttributes(old, copy) && ::fchmod(copy, oldInfo.st_mode & 07777) == 0;
}

// Whether the name in the folder still holds the file that was opened.
bool stillThere(int folder, const std::string& name, const struct stat& opened) {
    struct stat now {};
    return ::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == opened.st_dev &&
           now.st_ino == opened.st_ino;
}

// Flushes the folder's list of names, so that the rename survives a power
// cut; a file system that cannot flush a folder says so with EINVAL.
std::error_code syncFolder(int folder) {
    // One opened only as a place (see openFolder) cannot be flushed by this
    // user.
    if (const int flags = ::fcntl(folder, F_GETFL); flags >= 0 && (flags & O_PATH) != 0) return {};
    if (::fsync(folder) != 0 && errno != EINVAL) return lastError();
    return {};
}

// What one try at saving came to: done (with an error or none), or start
// over, the name having changed since it was looked at.
struct Attempt {
    bool startOver = false;
    std::error_code error;
};
Attempt done(std::error_code error) { return {false, error}; }
Attempt startOver() { return {true, {}}; }

// The bytes in a temporary file beside the target, flushed to the disk; on
// failure none stays behind.
struct Copy {
    std::string name;       // in the folder
    std::error_code error;  // why none was made, or the write failed
    bool standsIn = false;  // it has the old file's owner, attributes and mode
};

// A copy of an existing file (old given) is made for its owner alone until it
// has the old file's mode; a new file gets 0666 under the umask and the
// folder's default ACL, as any new file does.
Copy writeCopy(int folder, std::string_view bytes, const struct stat* old = nullptr, int oldFd = -1) {
    Copy copy;
    Descriptor fd = createTemporary(folder, old ? 0600 : 0666, copy.name);
    if (!fd.valid()) {
        copy.error = lastError();
        return copy;
    }
    copy.error = writeAll(fd.get(), bytes);
    copy.standsIn = !copy.error && old && standIn(fd.get(), oldFd, *old);
    if (!copy.error && ::fsync(fd.get()) != 0) copy.error = lastError();
    if (const std::error_code closed = fd.close(); !copy.error) copy.error = closed;
    if (copy.error) ::unlinkat(folder, copy.name.c_str(), 0);
    return copy;
}

// A regular file, opened as fd: replaced whole by a copy that stands in for
// it, or written in place where no copy can.
Attempt replaceRegularFile(int folder, const std::string& name, Descriptor fd, const struct stat& old,
                           std::string_view bytes) {
    // A file without its owner's write bit is one that its owner means to
    // keep as it is; root could open it for writing all the same.
    if ((old.st_mode & S_IWUSR) == 0) return done(systemError(EACCES));
    // Its other names would keep the old bytes.
    if (old.st_nlink > 1) return done(writeInPlace(std::move(fd), old, bytes));

    const Copy copy = writeCopy(folder, bytes, &old, fd.get());
    // The user may write the file but not make one beside it.
    if (copy.error == std::errc::permission_denied || copy.error == std::errc::operation_not_permitted)
        return done(writeInPlace(std::move(fd), old, bytes));
    if (copy.error) return done(copy.error);
    if (!copy.standsIn) {
        // Another's file, or attributes the user may not set: the file
        // itself takes the bytes and keeps all it has.
        ::unlinkat(folder, copy.name.c_str(), 0);
        return done(writeInPlace(std::move(fd), old, bytes));
    }
    // The copy was made for the file that was opened; another one put under
    // the name since then is saved over afresh.
    if (!stillThere(folder, name, old)) {
        ::unlinkat(folder, copy.name.c_str(), 0);
        return startOver();
    }
    if (::renameat(folder, copy.name.c_str(), folder, name.c_str()) != 0) {
        const std::error_code error = lastError();
        ::unlinkat(folder, copy.name.c_str(), 0);
        return done(error);
    }
    return done(syncFolder(folder));
}

// A name that holds nothing: a new file, which takes the name only if it is
// still free when the bytes are on the disk.
Attempt createFile(int folder, const std::string& name, std::string_view bytes) {
    const Copy copy = writeCopy(folder, bytes);
    if (copy.error) return done(copy.error);
    int renamed = ::renameat2(folder, copy.name.c_str(), folder, name.c_str(), RENAME_NOREPLACE);
    // A file system that cannot keep the name free takes a plain rename.
    if (renamed != 0 && (errno == EINVAL || errno == ENOSYS))
        renamed = ::renameat(folder, copy.name.c_str(), folder, name.c_str());
    if (renamed != 0) {
        const int error = errno;
        ::unlinkat(folder, copy.name.c_str(), 0);
        return error == EEXIST ? startOver() : done(systemError(error));
    }
    return done(syncFolder(folder));
}

// A path ending in a slash names a folder, never a file to save.
std::error_code refuseFolderPath(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return lastError();
    return systemError(S_ISDIR(info.st_mode) ? EISDIR : ENOTDIR);
}

// The folder that a path names its file in. One that the user may write but
// not read (a drop box) opens only as a place (O_PATH), which serves every
// step but the flush.
Descriptor openFolder(const std::string& path) {
    const std::string folder = folderOf(path);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return Descriptor(fd);
}

// One try: the name is opened once, and everything decided about the target
// is read from the opened file itself.
Attempt saveOnce(std::string path, std::string_view bytes) {
    for (int followed = 0;; ++followed) {
        if (const auto fd = descriptorNamed(path)) return done(writeIntoDescriptor(*fd, bytes));
        const std::string name = nameOf(path);
        if (name.empty()) return done(refuseFolderPath(path));

        const Descriptor folder = openFolder(path);
        if (!folder.valid()) return done(lastError());
        if (isOwnDescriptorFolder(folder.get()))
            if (const auto number = descriptorNumber(name)) return done(writeIntoDescriptor(*number, bytes));

        // A FIFO that no one reads would keep a plain open waiting for ever;
        // this one fails at once instead ("No such device or address").
        Descriptor fd(
            ::openat(folder.get(), name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!fd.valid()) {
            const int error = errno;
            if (error == ENOENT) return createFile(folder.get(), name, bytes);
            if (error != ELOOP) return done(systemError(error));
            // A symbolic link is followed by name, a relative one from its
            // own folder, so that a link to nothing creates what it names.
            if (followed == kMostLinks) return done(systemError(ELOOP));
            std::string target(PATH_MAX, '\0');
            const ssize_t length = ::readlinkat(folder.get(), name.c_str(), target.data(), target.size());
            if (length < 0) return done(errno == EINVAL ? systemError(ELOOP) : lastError());
            if (static_cast<std::size_t>(length) == target.size()) return done(systemError(ENAMETOOLONG));
            target.resize(static_cast<std::size_t>(length));
            path = target.starts_with('/') ? target : folderOf(path) + "/" + target;
            continue;
        }

        struct stat info {};
        if (::fstat(fd.get(), &info) != 0) return done(lastError());
        if (S_ISDIR(info.st_mode)) return done(systemError(EISDIR));
        if (S_ISBLK(info.st_mode)) return done(systemError(EPERM));
        if (!S_ISREG(info.st_mode)) return done(writeIntoOpened(std::move(fd), bytes));
        return replaceRegularFile(folder.get(), name, std::move(fd), info, bytes);
    }
}

}  // namespace

std::error_code saveFile(const std::string& path, std::string_view bytes) {
    if (path.empty()) return systemError(ENOENT);
    if (path.find('\0') != std::string::npos) return systemError(EINVAL);
    for (int start = 0; start < kMostStarts; ++start) {
        const Attempt attempt = saveOnce(path, bytes);
        if (!attempt.startOver) return attempt.error;
    }
    // Something keeps putting another file under the name.
    return systemError(EAGAIN);
}

std::error_code readFile(const std::string& path, std::size_t most, std::string& text) {
    if (path.find('\0') != std::string::npos) return systemError(EINVAL);
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return lastError();
    // Whoever saves it in place holds it meanwhile.
    while (::flock(fd.get(), LOCK_SH) != 0)
        if (errno != EINTR) return lastError();
    text.clear();
    std::array<char, 4096> piece{};
    while (text.size() <= most) {
        const ssize_t got = ::read(fd.get(), piece.data(), piece.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return lastError();
        if (got == 0) break;
        text.append(piece.data(), static_cast<std::size_t>(got));
    }
    return fd.close();
}

}  // namespace qismator::files
