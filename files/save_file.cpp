#include "save_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>
#include <random>

namespace qismator::files {
namespace {

constexpr int kMostLinks = 40;  // the kernel's own limit on links in a row

std::error_code systemError(int error) { return {error, std::generic_category()}; }
std::error_code lastError() { return systemError(errno); }

// The folder a path names its file in: "a/b" gives "a", "b" gives ".".
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links by name until path names no link: a file, or a name
// that nothing holds yet. A relative link counts from the link's own folder.
std::error_code followLinks(std::string& path) {
    for (int followed = 0;; ++followed) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? std::error_code() : lastError();
        if (!S_ISLNK(info.st_mode)) return {};
        if (followed == kMostLinks) return systemError(ELOOP);
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return lastError();
        if (static_cast<std::size_t>(length) == target.size()) return systemError(ENAMETOOLONG);
        target.resize(static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : folderOf(path) + "/" + target;
    }
}

std::error_code writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return lastError();
        if (written == 0) return systemError(EIO);  // no progress: never loop for ever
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

// A FIFO or a character device (/dev/null, /dev/stdout on a terminal or a
// pipe) is written into as it stands: renaming over it would put a plain file
// in its place.
std::error_code writeInto(const std::string& path, std::string_view bytes) {
    // A FIFO that no one reads would keep a plain open waiting for ever; this
    // one fails at once instead ("No such device or address").
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return lastError();
    std::error_code error;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error = lastError();
    } else {
        const BrokenPipeHeldBack heldBack;
        error = writeAll(fd, bytes);
    }
    if (::close(fd) != 0 && !error) error = lastError();
    return error;
}

// A new file in folder under a name no one uses, with the mode 0666 under the
// umask that a new file gets; its name is put in name.
int createTemporary(const std::string& folder, std::string& name) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(8, ' ');
        for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
        // A short name of its own, so that a target whose name is as long as
        // the file system allows still has room for its temporary copy.
        name = folder + "/.qismator-" + suffix;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// A regular file, or a name that nothing holds yet: the bytes go to a
// temporary file beside it, which takes its place only once everything has
// reached the disk.
std::error_code replaceFile(const std::string& path, std::string_view bytes) {
    struct stat old {};
    const bool exists = ::lstat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return lastError();
    if (exists) {
        if (S_ISDIR(old.st_mode)) return systemError(EISDIR);
        // A file without its owner's write bit is one that its owner means to
        // keep as it is. Root could write it all the same, so the bit is read
        // itself, and the system is asked besides for everyone else.
        if ((old.st_mode & S_IWUSR) == 0) return systemError(EACCES);
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return lastError();
    }

    std::string temporary;
    const int fd = createTemporary(folderOf(path), temporary);
    if (fd < 0) return lastError();
    std::error_code error;
    if (exists) {
        // The copy keeps the old file's owner where the system allows it (root
        // saving a user's file), and its mode, set before any byte is written.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // A user cannot give a file away; the copy stays the user's own.
        }
        if (::fchmod(fd, old.st_mode & 07777) != 0) error = lastError();
    }
    if (!error) error = writeAll(fd, bytes);
    if (!error && ::fsync(fd) != 0) error = lastError();
    if (::close(fd) != 0 && !error) error = lastError();
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = lastError();
    if (error) ::unlink(temporary.c_str());
    return error;
}

}  // namespace

std::error_code saveFile(const std::string& path, std::string_view bytes) {
    if (path.empty()) return systemError(ENOENT);
    if (path.find('\0') != std::string::npos) return systemError(EINVAL);

    // What the path leads to, links followed as the system follows them; this
    // also sees through /dev/stdout to the terminal or pipe behind it.
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0) {
        if (S_ISDIR(target.st_mode)) return systemError(EISDIR);
        // A report written over a disk's first blocks would destroy the disk.
        if (S_ISBLK(target.st_mode)) return systemError(EPERM);
        if (!S_ISREG(target.st_mode)) return writeInto(path, bytes);
    } else if (errno != ENOENT) {
        return lastError();
    }

    std::string file = path;
    if (const std::error_code error = followLinks(file)) return error;
    return replaceFile(file, bytes);
}

}  // namespace qismator::files
