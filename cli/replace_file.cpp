/*
 * Writes the bytes to a uniquely named temporary file beside the target, gives it the target's
 * mode, syncs it and renames it over the target. On any failure the temporary is unlinked and the
 * system's message for the first error is returned.
 */
#include "replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace qismator::cli {
namespace {

std::string reason(int error) { return std::generic_category().message(error); }

// The umask can only be read by setting it, so it is set to 0 and the old mask is restored at
// once.
mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The mode a replaced file keeps, or that a new file gets under the umask.
mode_t modeFor(const std::string& path) {
    struct stat existing {};
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
    // With umask 022 a new file gets 0644.
    return 0666 & ~currentUmask();
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A write interrupted by a signal is retried rather than treated as a failure.
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> replaceFile(const std::string& path, std::string_view bytes) {
    const std::filesystem::path target(path);
    // A bare file name yields ".", so the temporary is always in the target's own folder and the
    // rename stays on one file system.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string temporary = (folder / ".qismator-export-XXXXXX").string();

    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return reason(errno);

    const bool written = ::fchmod(fd, modeFor(path)) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // errno is taken before close, which could overwrite it.
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return reason(error);
    }
    return std::nullopt;
}

}  // namespace qismator::cli
