// Saving a file that the user chose, so that a failure never costs an earlier
// copy, never passes for success, and a save keeps everything the file had
// besides its bytes. One rule for every kind of target:
//
//   nothing there yet        a new file, mode 0666 under the umask and the
//                            folder's default ACL; the bytes go to a temporary
//                            file beside it, which takes the name only if the
//                            name is still free
//   a regular file           replaced whole: the bytes go to a temporary file
//                            in the same folder, flushed to the disk, which
//                            takes the old file's owner and group, its
//                            extended attributes (its ACL among them, and
//                            none of the folder's default ACL) and its mode,
//                            and is then renamed over it
//   a regular file that no   written in place, so that it keeps its owner, its
//   copy can stand in for:   other names and its attributes: room is reserved
//   several hard links,      before the first byte, so that a full disk or a
//   another's file (a        size limit leaves it as it was; only a failing
//   group's, say) whose      disk could leave it part written
//   owner the user cannot
//   give a copy, attributes
//   the user cannot set, or
//   a folder the user may
//   not write
//   a read-only file         refused (no write bit for its owner, or no right
//                            to write it), also for root
//   a symbolic link          followed to the file it finally names (a relative
//                            link from its own folder), which is saved as
//                            above; the link stays; a link to nothing creates
//                            the file it names
//   /dev/stdout, /dev/stderr written into the program's own open descriptor
//   /dev/stdin, /dev/fd/N,   N, at its offset, or at its end where it was
//   /proc/self/fd/N, or any  opened to append (the shell's ">>"); never opened
//   link to one of them      anew, never renamed over; one not open for
//                            writing is refused ("Bad file descriptor")
//   a FIFO, a character      written into directly, never renamed over; a FIFO
//   device (/dev/null)       that no one reads is refused at once
//   a folder, a block device refused
//
// The target is opened once, and all that is decided about it is read from
// the opened file, never from a second look at the name. A file put under
// the name after the opening is noticed before the rename, and the save
// starts over with it. After the rename the folder is flushed to the disk
// too, so that a power cut cannot bring the old file back (all but a folder
// that the user may write but not read, which the system lets no one but
// root flush).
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

// Reads the file at path into text, at most a piece past `most` bytes (so
// that a caller sees it is larger), waiting while a save writes it in place.
std::error_code readFile(const std::string& path, std::size_t most, std::string& text);

}  // namespace qismator::files
