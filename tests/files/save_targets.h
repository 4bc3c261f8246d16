// Every kind of target a save may meet, with what must be on disk afterwards
// and what the user must be told. The window's save and the calculator's
// --export run the same rows, each through its own way of saving.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace save_targets {

enum class Kind {
    file,
    link,
    fifo,       // a FIFO that no one reads
    heardFifo,  // a FIFO that a reader holds open
    folder,
    hardLink,  // a second name of the file that linkTo names
};

// The bytes of a file; for a heard FIFO, what its reader received.
enum class Holds { nothing, earlier, report };

// One thing in the test folder, before or after the save.
struct Entry {
    std::string name;  // inside the test folder
    Kind kind;
    Holds holds = Holds::nothing;
    mode_t mode = 0;     // a file's permission bits
    std::string linkTo;  // a link's text; the first name of a hard link
};

struct SaveTarget {
    std::string name;
    std::vector<Entry> before;   // what the folder holds before the save
    std::string path;            // the path chosen, inside the folder
    int reason;                  // the system's reason told (an errno), 0 when saved
    std::vector<Entry> after;    // everything the folder holds afterwards
    bool fullDisk = false;       // a file size limit stands in for a full disk
    bool dialogOpensIt = false;  // a save dialog opens this folder instead of returning it
};

const std::vector<SaveTarget>& saveTargets();

// What one save did: whether it reports success, and the error text the
// user saw (empty when none).
struct SaveOutcome {
    bool saved;
    std::string told;
};
using Save = std::function<SaveOutcome(const std::string& path)>;

// Sets the row up in a fresh folder, saves the report there through save
// (under the umask 022), and returns each way the outcome differs from the
// row, one line each: empty when all holds. throughSaveDialog: the path is
// chosen in a save dialog, which opens a folder rather than saving onto it.
// wordsOf: how the saver says the system's reason (an errno); the system's
// own English words when none is given.
using ReasonWords = std::function<std::string(int)>;
std::string differences(const SaveTarget& row, std::string_view report, const Save& save,
                        bool throughSaveDialog = false, const ReasonWords& wordsOf = {});

}  // namespace save_targets
