/*
 * Builds the text that --help prints: the fixed usage and option descriptions, followed by a table
 * of heir keys taken from kHeirKeys. helpText copies the usage, appends a header row, and then
 * calls listColumn once for each of four heir columns. Each call scans the whole key table and
 * prints only the entries in its column, so entries keep the table's order within a block, and an
 * entry whose column is none of the four is not printed.
 */
#include "help_text.h"

#include "heirs.h"

namespace qismator::cli {
namespace {

// A raw string literal, so the backslash in "base\parts" and the quotes print as written. The text
// ends in a newline, and helpText's header begins with another, which leaves one blank line before
// the key table. Defaults, ranges, limits and exit statuses are only described here and nothing
// checks them, so this text must be changed along with the code that enforces them.
constexpr std::string_view kUsage =
    R"(Usage: qismator-calc [--estate TEXT] [--debts TEXT] [--bequest TEXT]
                     [--decimals N] [--bequest-consent] [--json] [--explain]
                     [--export FILE] [--school NAME] [--law egypt]
                     [--predeceased CHILD:ibn=N,bint=N]... [--kin PATH[=N]]...
                     [--kindred tanzil|qaraba]
                     [--grandfather excludes|shares|article22]
                     [--shared-case separate|shares] [--spouse-return no|yes]
                     [--compare] [--count NAME=N]... KEY[=N]...
       qismator-calc --case FILE [--decimals N] [--school NAME] [--grandfather ...]
                     [--shared-case ...] [--spouse-return ...] [--json]
                     [--explain] [--export FILE]

Divides an estate among the heirs named by their keys, under the rules of
Islamic inheritance law, and prints the report: for each kind of heir who
receives something, how many there are, the parts of each one over the common
base ("base\parts") and the money of each one. When an amount is given, lines
follow that say where the estate goes: the estate, the debts, the bequest
asked and paid, the net for the heirs, the total of the money column, the
difference that rounding makes, and what no listed heir receives. Amounts are
exact; a fraction is shown rounded with the exact value after it, as in
333 (1000/3). Where the rounded money does not add up to what the heirs
divide, more lines say what each one is paid so that it does.

The debts and funeral costs are paid first, then the bequest, up to one third
of what the debts leave (rounded down to the currency's unit), and the heirs
divide the rest.

  KEY             turns an heir on; the heirs are taken as given, none is
                  cleared because another excludes him
  KEY=N           also sets how many heirs of that kind there are (1 to 100)
  --count NAME=N  sets a count without turning its heir on; brothers and
                  sisters so given are excluded heirs who still reduce the
                  mother to a sixth
  --estate TEXT   the amount of the estate (default 0): digits Western or
                  Arabic, thousands separators "," or "٬" in groups of three,
                  a decimal point "." or "٫" with at most the currency's
                  decimals; at most 999,999,999,999,999
  --debts TEXT    the debts and funeral costs (default 0); above the estate,
                  the heirs keep their parts and get no money
  --bequest TEXT  the amount of a bequest to non-heirs (default 0), at most
                  the estate
  --decimals N    the currency's decimals: 0 (the default), 2 or 3; money is
                  then shown and paid in hundredths or thousandths
  --bequest-consent
                  the heirs consent to a bequest above one third: it is paid
                  as far as the debts leave; without this, one third is paid
  --json          prints one JSON object: base, every share, estate (the net
                  for the heirs, rounded), rows, amounts, and the worked
                  solution
  --explain       prints the worked solution after the report: each heir's
                  share and its reason, the base, the increase or the return,
                  the correction, and each heir's parts
  --export FILE   also saves the report as a text file, lines ending in CR LF
  --school NAME   the positions of a school: notes (the default, as the
                  notes window states them), hanafi, maliki, shafii, hanbali
  --law egypt     the positions of Egypt's law of inheritance (1943) and
                  of bequests (1946): the grandfather by its article 22, the
                  full brothers sharing in the shared case, the rest
                  returned to a spouse who is the only heir (article 30)
  --kin PATH[=N]  one of the distant kindred (repeatable), as his line from
                  the deceased: steps ibn, bint, ab, om, akh1, okht1, akh2,
                  okht2, akh3, okht3 joined by dots (bint.bint a daughter's
                  daughter, om.akh1 a maternal uncle, ab.akh1.bint a paternal
                  uncle's daughter); N persons at its end, of one parent. They
                  divide what the heirs leave when no heir but a spouse is
                  there, before any return to the spouse
  --kindred tanzil|qaraba
                  how the distant kindred divide: each in the place of the
                  heir he is linked through, or by class, degree and strength
                  (qaraba in the Hanafi school and Egypt's law)
  --predeceased CHILD:ibn=N,bint=N
                  under --law egypt, a son (ibn) or daughter (bint) who died
                  before the deceased, with his or her own sons and
                  daughters (repeatable): they take the obligatory bequest,
                  what the child would have inherited alive, at most a third,
                  before the heirs and any other bequest; a son's children
                  are counted among the son's sons and daughters, and owed
                  nothing where they inherit
  --grandfather excludes|shares|article22
                  the grandfather beside brothers and sisters excludes them,
                  shares with them by Zayd's method, or inherits beside them
                  by Egypt's article 22 (then jad may be given beside akh1,
                  akh2 or both)
  --shared-case separate|shares
                  in the shared case the full brothers get nothing, or share
                  the maternal siblings' third
  --spouse-return no|yes
                  whether the rest returns to a spouse who is the only heir
                  (a switch given after --school overrides it)
  --compare       also prints each heir's fraction under each school, with
                  its money beside it when an estate is divided
  --case FILE     divides a case of successive deaths, an heir dying before
                  the estate is divided: the JSON file holds the amounts, the
                  decimals and the positions, and each death's heirs; the
                  report gives the combined base, each living person's parts
                  of it and money, and what each is paid. --decimals and the
                  school options given beside it override the file's; every
                  death is divided under the same positions. In the file the
                  father is ab, and the grandfather jad, whatever his share;
                  "law", "kindred", "predeceased" and a death's "kin" (a
                  case of one death) as the options give them
  --help          prints this help

Give the whole family: any number of male residuaries, in any order. The
nearest takes the rest and excludes the others (--explain names who excludes
whom); with none, null1 is on. The son's sons are f1.ibnibn unless
f1.ibnibn2 is given. Every count is 1 unless set.
The father is ab as residuary and ab2 as holder of a sixth, the grandfather
likewise jad and jad2; either key brings him in with everything the law
gives him. The son's daughters' generations f3.bintibn1 and f3.bintibn2 turn
bintibn on; bintibn without either of them is refused. A husband and a wife
together, or more than four wives, are refused.

Exit status: 0 done, 1 the export file could not be written, 2 a refused
argument, 3 numbers too large for the calculation.
)";

// Appends a blank line, the heading, and then one line for each key of the given column. Each line
// has three columns: the key indented by two spaces and padded to 16 characters, the count name
// padded to position 32, and then the caption.
void listColumn(std::string& text, std::string_view heading, HeirColumn column) {
    // This newline, after the newline that ends the previous block, leaves a blank line between
    // blocks.
    text += "\n";
    text += heading;
    text += "\n";
    for (const HeirKeyInfo& info : kHeirKeys) {
        if (info.column != column) continue;
        std::string line = "  " + std::string(info.key);
        // resize pads with spaces but also cuts: a key longer than 14 characters would lose its
        // end, since the indent takes two. It counts bytes, not shown characters, so a name
        // written with multi-byte characters would end short of the column.
        line.resize(16, ' ');
        // A heir with no count name shows "-", so that the caption still starts at position 32.
        line += info.countName.empty() ? "-" : info.countName;
        line.resize(32, ' ');
        line += info.caption;
        text += line + "\n";
    }
}

}  // namespace

std::string helpText() {
    std::string text(kUsage);
    // "KEY" padded to 16 and "count NAME" padded to 16 more give the same column edges, 16 and 32,
    // that listColumn pads the rows to.
    text += "\nKEY             count NAME      caption\n";
    // The order of these calls sets the order of the blocks in the help. Each heading states the
    // rule of its column, matching the usage text above: any number of fixed-share holders, one of
    // the two generations of son's sons, and either, both or neither of the son's daughters.
    listColumn(text, "Male residuaries:", HeirColumn::residuary);
    listColumn(text, "Holders of fixed shares (any number):", HeirColumn::fixedShare);
    listColumn(text, "Generation of the son's sons (one of the two):", HeirColumn::dialogF1);
    listColumn(text, "Generations of the son's daughters (either, both or neither):", HeirColumn::dialogF3);
    return text;
}

}  // namespace qismator::cli
