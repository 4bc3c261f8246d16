// The heirs the calculator knows, and the selection the engine reads.
//
// A selection is a snapshot of the heir controls, taken when the report is
// asked for. Example: a husband and two full sisters, nobody else,
//
//   HeirSelection s;      // null1 on, every other key off, every count 1
//   s.zawj = true;
//   s.okht1 = true;
//   s.nokht1 = 2;
//
// which the engine divides as base 7: the husband 3 parts, each sister 2.
#pragma once

#include <array>
#include <string_view>

namespace qismator {

struct HeirSelection {
    // Male residuaries: exactly one of these thirteen is on.
    bool ibn = false;      // son or sons
    bool ibnibn = false;   // son's son or sons, however far down (generation in f1)
    bool ab = false;       // father, as residuary
    bool jad = false;      // paternal grandfather, as residuary
    bool akh1 = false;     // full brother(s)
    bool akh2 = false;     // paternal half-brother(s)
    bool ibnakh1 = false;  // full brother's son(s)
    bool ibnakh2 = false;  // paternal half-brother's son(s)
    bool am1 = false;      // paternal uncle(s)
    bool ibnam1 = false;   // paternal uncle's son(s)
    bool am2 = false;      // the father's uncle(s)
    bool ibnam2 = false;   // the father's uncle's son(s)
    bool null1 = true;     // no male residuary is alive

    // Holders of fixed shares: any number of these twelve may be on.
    bool bint = false;     // daughter(s)
    bool bintibn = false;  // son's daughter(s); generations in f3
    bool ab2 = false;      // father, as holder of a fixed share
    bool jad2 = false;     // grandfather, as holder of a fixed share
    bool om = false;       // mother
    bool jada = false;     // grandmother(s)
    bool okht1 = false;    // full sister(s)
    bool okht2 = false;    // paternal half-sister(s)
    bool zawj = false;     // husband
    bool zawja = false;    // wife or wives
    bool akh3 = false;     // maternal half-sibling(s)
    bool null2 = false;    // none of these is alive (the engine does not read it)

    // Generation dialogs: exactly one of f1's two is on; f3's are free.
    bool f1_ibnibn = true;     // the grandsons are sons' sons
    bool f1_ibnibn2 = false;   // the grandsons are sons' sons' sons
    bool f3_bintibn1 = false;  // son's daughters
    bool f3_bintibn2 = false;  // son's son's daughters

    // The sibling kinds the user entered, also when a later choice cleared
    // them: in the window, those whose count control is showing; in the
    // calculator, those whose key or count was given. Excluded siblings still
    // reduce the mother to a sixth when they are two or more in all.
    struct EnteredSiblings {
        bool akh1 = false, akh2 = false, okht1 = false, okht2 = false, akh3 = false;
    } entered;

    // Counts, 1 to 100, read whether or not their heir is on.
    int Nibn = 1, nibnibn = 1, nakh1 = 1, nakh2 = 1, nibnakh1 = 1, nibnakh2 = 1;
    int nam1 = 1, nibnam1 = 1, nam2 = 1, nibnam2 = 1;
    int nbint = 1, njada = 1, nokht1 = 1, nokht2 = 1, nzawja = 1, nakh3 = 1;
    int f3_nbintibn1 = 1, f3_nbintibn2 = 1;
};

inline constexpr int kMinCount = 1;
inline constexpr int kMaxCount = 100;
inline constexpr int kMaxWives = 4;  // a man is married to four wives at most

// Where a key stands: which column of the main window, or which dialog.
enum class HeirColumn { residuary, fixedShare, dialogF1, dialogF3 };

// One heir control: its key as the control is named, the flag it sets, its
// caption, and the count control that says how many there are (if any).
struct HeirKeyInfo {
    std::string_view key;
    bool HeirSelection::*flag;
    std::string_view caption;
    std::string_view countName;  // empty when the heir is one person
    int HeirSelection::*count;   // null when the heir is one person
    HeirColumn column;
};

// The 29 heir controls, residuaries first, in the order of their columns.
extern const std::array<HeirKeyInfo, 29> kHeirKeys;

// One count control: its name and the field it fills.
struct CountInfo {
    std::string_view name;
    int HeirSelection::*count;
};

// The 18 count controls.
extern const std::array<CountInfo, 18> kCounts;

const HeirKeyInfo* findHeirKey(std::string_view key);
const CountInfo* findCount(std::string_view name);

// The heir whose count control has this name, or null.
const HeirKeyInfo* heirOfCount(std::string_view countName);

}  // namespace qismator
