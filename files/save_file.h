// Saving a file that the user chose, so that a failure never costs an earlier
// copy and never passes for success. One rule for every kind of target:
//
//   nothing there yet        a new file, mode 0666 under the umask
//   a regular file           replaced whole: the bytes go to a temporary file
//                            in the same folder, flushed to the disk, which is
//                            then renamed over it and keeps the old file's mode
//   a read-only file         refused (no write bit for its owner, or no right
//                            to write it), also for root
//   a symbolic link          followed to the file it finally names (a relative
//                            link from its own folder), which is saved as
//                            above; the link stays; a link to nothing creates
//                            the file it names
//   a FIFO, a character      written into directly, never renamed over; a FIFO
//   device (/dev/stdout)     that no one reads is refused at once
//   a folder, a block device refused
//
// On any failure (a missing folder, a full disk, a failed write or close) the
// target is left as it was and no temporary file stays behind.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace qismator::files {

// Saves exactly these bytes at path by the rule above. Returns no error on
// success; otherwise the system's reason, whose message() gives its words
// ("No space left on device"). A path holding a NUL is refused as an invalid
// argument rather than cut short.
std::error_code saveFile(const std::string& path, std::string_view bytes);

}  // namespace qismator::files
