/*
 * Sets up each row in a fresh temporary folder, runs the caller's save on the row's path and
 * reports how the outcome and the folder differ from the row. differences drives it: make builds
 * the before entries in row order, so a folder or a hard link's first name must come before what
 * uses it. saveUnder wraps the single save call, and afterwards the told text, the sorted names
 * and each after entry's kind, bytes, mode and link text are checked in turn.
 */
#include "save_targets.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace save_targets {
namespace {

namespace fs = std::filesystem;

using enum Holds;

// Every file made before a save holds these bytes, and an entry marked earlier must still hold
// exactly them afterwards.
const std::string kEarlier = "the report of an earlier problem\r\n";

// Entries are filled in field order name, kind, holds, mode, linkTo; only a Kind::file entry's
// mode is ever compared, so the other kinds get 0.
Entry aFile(std::string name, Holds holds, mode_t mode) {
    return {std::move(name), Kind::file, holds, mode, {}};
}
Entry aLink(std::string name, std::string to) { return {std::move(name), Kind::link, {}, 0, std::move(to)}; }
Entry aFifo(std::string name) { return {std::move(name), Kind::fifo, nothing, 0, {}}; }
Entry aHeardFifo(std::string name, Holds heard = Holds::nothing) {
    return {std::move(name), Kind::heardFifo, heard, 0, {}};
}
Entry aFolder(std::string name) { return {std::move(name), Kind::folder, nothing, 0, {}}; }
Entry aHardLink(std::string name, std::string to, Holds holds) {
    return {std::move(name), Kind::hardLink, holds, 0, std::move(to)};
}

// Owns one uniquely named temporary folder and removes it with everything inside when destroyed;
// copying is deleted so the folder has one owner.
class TestFolder {
public:
    TestFolder() {
        // mkdtemp fills in the XXXXXX in place, hence the writable string passed through data()
        // before it is kept as path_.
        std::string pattern = (fs::temp_directory_path() / "qismator-save-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TestFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file's mode is set by permissions, which the umask does not narrow; a link's text is stored as
// given, so ../real.txt resolves from the links folder to real.txt.
void make(const TestFolder& folder, const Entry& e) {
    const std::string path = folder / e.name;
    switch (e.kind) {
        case Kind::file:
            // The temporary stream closes at the end of this statement, before the mode is set, so
            // a 0444 file can still be filled.
            std::ofstream(path, std::ios::binary) << kEarlier;
            fs::permissions(path, fs::perms(e.mode));
            break;
        case Kind::link: fs::create_symlink(e.linkTo, path); break;
        case Kind::fifo:
        case Kind::heardFifo:
            if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("cannot make a FIFO");
            break;
        case Kind::folder: fs::create_directory(path); break;
        case Kind::hardLink: fs::create_hard_link(folder / e.linkTo, path); break;
    }
}

// Reads until read returns 0 or fails; with a nonblocking reader, an empty FIFO ends the loop at
// once instead of waiting.
std::string drain(int reader) {
    std::string heard;
    char buffer[4096];
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) heard.append(buffer, std::size_t(n));
    return heard;
}

// Everything in the folder, by name, links not followed.
std::vector<std::string> namesIn(const TestFolder& folder) {
    // Names are relative, as links/raport.txt, and sorted so they compare directly with the sorted
    // expected names.
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
        names.push_back(entry.path().lexically_relative(folder.path()).string());
    std::sort(names.begin(), names.end());
    return names;
}

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::file: return "a file";
        case Kind::link: return "a link";
        case Kind::fifo:
        case Kind::heardFifo: return "a FIFO";
        case Kind::folder: return "a folder";
        case Kind::hardLink: return "a second name of a file";
    }
    return "?";
}

// Expects a symlink_status, so a link is judged as itself and not by its target; whether a hard
// link shares its file is checked in differences.
bool isKind(const fs::file_status& status, Kind kind) {
    switch (kind) {
        case Kind::file: return fs::is_regular_file(status);
        case Kind::link: return fs::is_symlink(status);
        case Kind::fifo:
        case Kind::heardFifo: return fs::is_fifo(status);
        case Kind::folder: return fs::is_directory(status);
        case Kind::hardLink: return fs::is_regular_file(status);
    }
    return false;
}

// Runs save with the umask 022 and, for a full disk, a file size limit of
// 40 bytes, with its signal ignored so that the write fails instead.
SaveOutcome saveUnder(const SaveTarget& row, const std::string& path, const Save& save) {
    // All three settings are put back after the save, so they do not reach the next row.
    const mode_t previousMask = ::umask(022);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (row.fullDisk) {
        rlimit small = saved;
        // Only the soft limit is lowered, and a soft limit may be raised again up to the unchanged
        // hard limit when it is restored.
        small.rlim_cur = 40;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    const SaveOutcome outcome = save(path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    ::umask(previousMask);
    return outcome;
}

}  // namespace

// Rows are built once, in a function-local static. Each reads name, before, path, expected errno,
// after, fullDisk, dialogOpensIt; for example, the dangling link row expects the save to create
// made.txt through the link while the link itself stays.
const std::vector<SaveTarget>& saveTargets() {
    const std::string longest(255, 'r');  // as long as a name may be
    // clang-format off
    static const std::vector<SaveTarget> rows = {
        {"new file", {}, "raport.txt", 0, {aFile("raport.txt", report, 0644)}},
        {"existing file", {aFile("raport.txt", earlier, 0640)}, "raport.txt", 0, {aFile("raport.txt", report, 0640)}},
        {"longest name", {aFile(longest, earlier, 0644)}, longest, 0, {aFile(longest, report, 0644)}},
        {"read-only file", {aFile("raport.txt", earlier, 0444)}, "raport.txt", EACCES, {aFile("raport.txt", earlier, 0444)}},
        {"symbolic link", {aFolder("links"), aLink("links/raport.txt", "../real.txt"), aFile("real.txt", earlier, 0600)},
         "links/raport.txt", 0, {aFolder("links"), aLink("links/raport.txt", "../real.txt"), aFile("real.txt", report, 0600)}},
        {"dangling link", {aLink("raport.txt", "made.txt")},
         "raport.txt", 0, {aLink("raport.txt", "made.txt"), aFile("made.txt", report, 0644)}},
        {"FIFO with a reader", {aHeardFifo("raport")}, "raport", 0, {aHeardFifo("raport", report)}},
        {"FIFO without a reader", {aFifo("raport")}, "raport", ENXIO, {aFifo("raport")}},
        {"folder", {aFolder("raport")}, "raport", EISDIR, {aFolder("raport")}, false, true},
        {"missing folder", {}, "missing/raport.txt", ENOENT, {}},
        {"full disk", {aFile("raport.txt", earlier, 0644)}, "raport.txt", EFBIG, {aFile("raport.txt", earlier, 0644)}, true},
        // Written in place: both names keep holding one file.
        {"file with a second name", {aFile("raport.txt", earlier, 0640), aHardLink("copy.txt", "raport.txt", earlier)},
         "raport.txt", 0, {aFile("raport.txt", report, 0640), aHardLink("copy.txt", "raport.txt", report)}},
        {"file with a second name, full disk", {aFile("raport.txt", earlier, 0640), aHardLink("copy.txt", "raport.txt", earlier)},
         "raport.txt", EFBIG, {aFile("raport.txt", earlier, 0640), aHardLink("copy.txt", "raport.txt", earlier)}, true},
    };
    // clang-format on
    return rows;
}

std::string differences(const SaveTarget& row, std::string_view reportBytes, const Save& save,
                        bool throughSaveDialog, const ReasonWords& wordsOf) {
    TestFolder dir;
    int reader = -1;
    for (const Entry& e : row.before) {
        make(dir, e);
        // A nonblocking read open returns at once with no writer, and holding it open is what lets
        // the save open the FIFO to write; the row without a reader expects ENXIO.
        if (e.kind == Kind::heardFifo) reader = ::open((dir / e.name).c_str(), O_RDONLY | O_NONBLOCK);
    }
    const SaveOutcome outcome = saveUnder(row, dir / row.path, save);
    const std::string heard = reader >= 0 ? drain(reader) : "";
    if (reader >= 0) ::close(reader);

    std::ostringstream differs;
    // Told: an error names the system's reason, and success is quiet.
    const bool attempted = !(throughSaveDialog && row.dialogOpensIt);
    if (outcome.saved != (attempted && row.reason == 0))
        differs << (outcome.saved ? "reported success" : "not saved") << "; told: " << outcome.told << '\n';
    if (attempted && row.reason != 0) {
        // The expected words need only appear somewhere in the told text.
        const std::string words = wordsOf ? wordsOf(row.reason) : std::generic_category().message(row.reason);
        if (outcome.told.find(words) == std::string::npos)
            differs << "told \"" << outcome.told << "\" without \"" << words << "\"\n";
    } else if (!outcome.told.empty()) {
        differs << "told \"" << outcome.told << "\"\n";
    }

    // On disk: exactly the entries of the row, no temporary file beside them.
    std::vector<std::string> expected;
    // Any extra name, such as a temporary file left beside the target, or a missing one makes the
    // lists differ.
    for (const Entry& e : row.after) expected.push_back(e.name);
    std::sort(expected.begin(), expected.end());
    const std::vector<std::string> found = namesIn(dir);
    if (found != expected) {
        differs << "the folder holds:";
        for (const std::string& name : found) differs << ' ' << name;
        differs << '\n';
    }
    const auto holding = [&](Holds holds) {
        return holds == report ? std::string(reportBytes) : holds == earlier ? kEarlier : std::string();
    };
    for (const Entry& e : row.after) {
        const std::string path = dir / e.name;
        // A link replaced by a plain file fails here; on a wrong kind, the entry's other checks
        // are skipped.
        if (!isKind(fs::symlink_status(path), e.kind)) {
            differs << e.name << " is not " << kindName(e.kind) << '\n';
            continue;
        }
        // A save that replaced the file instead of writing into it leaves the two names apart.
        if (e.kind == Kind::hardLink && !fs::equivalent(path, dir / e.linkTo))
            differs << e.name << " is no longer a name of " << e.linkTo << '\n';
        if (e.kind == Kind::file || e.kind == Kind::hardLink) {
            if (readBytes(path) != holding(e.holds))
                differs << e.name << " holds \"" << readBytes(path) << "\"\n";
            const auto mode = fs::status(path).permissions() & fs::perms::mask;
            if (e.kind == Kind::file && mode != fs::perms(e.mode))
                differs << e.name << " has the mode " << std::oct << int(mode) << std::dec << '\n';
        }
        if (e.kind == Kind::link && fs::read_symlink(path) != e.linkTo)
            differs << e.name << " links to " << fs::read_symlink(path) << '\n';
        if (e.kind == Kind::heardFifo && heard != holding(e.holds))
            differs << "the reader heard \"" << heard << "\"\n";
    }
    return differs.str();
}

}  // namespace save_targets
