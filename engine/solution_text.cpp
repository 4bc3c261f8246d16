#include "solution_text.h"

#include <initializer_list>

#include "money.h"
#include "report.h"
#include "report_amounts.h"
#include "solution_texts.h"
#include "text_template.h"
#include "wording.h"

namespace qismator {
namespace {

namespace text = solution_texts;

std::string number(Parts n) { return std::to_string(n); }

// "الأخت الشقيقة (2)", or the label alone for one person.
std::string heirName(const SolutionLine& line) {
    if (line.count <= 1) return std::string(line.label);
    return fill(text::heirWithCount, {std::string(line.label), number(line.count)});
}

std::string_view labelOfKey(const Solution& s, std::string_view key) {
    for (const SolutionLine& line : s.heirs)
        if (line.key == key) return line.label;
    return key;
}

// The line's heirs by name, as many as they are: "الزوجتين"، "الجدات".
std::string_view nameOf(const SolutionLine& line) {
    HeirSelection generation;  // all the name needs of the selection
    generation.f1_ibnibn2 = line.label != wording::label(HeirKind::ibnibn, generation);
    return wording::named(kindOfKey(line.key), line.count, generation);
}

const SolutionLine* lineOf(const Solution& s, std::string_view key) {
    for (const SolutionLine& line : s.heirs)
        if (line.key == key) return &line;
    return nullptr;
}

std::string_view correctionName(const Solution& s, const Correction& c) {
    const SolutionLine* line = lineOf(s, c.key);
    return line ? nameOf(*line) : c.key;
}

std::string aslLine(const Solution& s) {
    bool anyFixed = false, anyHeir = false;
    for (const SolutionLine& line : s.heirs) {
        anyFixed = anyFixed || line.fraction.has_value();
        anyHeir = anyHeir || line.status == HeirStatus::fixed || line.status == HeirStatus::residuary;
    }
    if (anyFixed) return fill(text::aslOfFixedShares, {number(s.asl)});
    if (anyHeir) return fill(text::aslOfHeads, {number(s.asl)});
    return fill(text::aslOfNobody, {number(s.asl)});
}

// net: what the heirs divide, or none when no money is to be said.
std::string partsLine(const SolutionLine& line, Parts corrected, const std::optional<Fraction>& net,
                      bool ofWhatTheHeirsDivide, int decimals) {
    if (line.perHead <= 0) return fill(text::nothingReceived, {heirName(line)});
    const bool female = femaleKind(line.key);
    std::string out = fill(text::lineParts, {heirName(line), number(line.parts), number(corrected)});
    if (line.count > 1)
        out += fill(female ? text::perHeadFeminine : text::perHeadMasculine, {number(line.perHead)});
    if (!net) return out;
    const std::string money = moneyText(moneyOf(line.perHead, *net, corrected), decimals);
    const bool each = line.count > 1;
    std::string_view words;
    if (ofWhatTheHeirsDivide)
        words =
            each ? (female ? text::moneyOfEachFeminineOfTheDivided : text::moneyOfEachMasculineOfTheDivided)
                 : (female ? text::moneyOfOneFeminineOfTheDivided : text::moneyOfOneMasculineOfTheDivided);
    else
        words = each ? (female ? text::moneyOfEachFeminine : text::moneyOfEachMasculine)
                     : (female ? text::moneyOfOneFeminine : text::moneyOfOneMasculine);
    return out + fill(words, {money});
}

// The line that says what the heirs divide once the debts or the bequest
// came out, or empty when nothing came out first.
std::string dividedLine(const Fraction& net, TakenFirst taken, int decimals) {
    const std::string amount = amountText(net, decimals);
    if (taken.debts && taken.bequest) return fill(text::dividedAfterDebtsAndBequest, {amount});
    if (taken.debts) return fill(text::dividedAfterDebts, {amount});
    if (taken.bequest) return fill(text::dividedAfterBequest, {amount});
    return {};
}

std::string_view namedCaseNote(NamedCase named) {
    switch (named) {
        case NamedCase::umariyyaWithHusband:
        case NamedCase::umariyyaWithWife: return text::umariyyaNote;
        case NamedCase::minbariyya: return text::minbariyyaNote;
        case NamedCase::mushtaraka: return text::mushtarakaNote;
        case NamedCase::akdariyya: return text::akdariyyaNote;
        case NamedCase::none: break;
    }
    return {};
}

}  // namespace

std::string_view namedCaseName(NamedCase named) {
    switch (named) {
        case NamedCase::umariyyaWithHusband: return text::umariyyaWithHusband;
        case NamedCase::umariyyaWithWife: return text::umariyyaWithWife;
        case NamedCase::minbariyya: return text::minbariyya;
        case NamedCase::mushtaraka: return text::mushtaraka;
        case NamedCase::akdariyya: return text::akdariyya;
        case NamedCase::none: break;
    }
    return {};
}

TakenFirst takenFirst(const Settlement& settlement) {
    return {.debts = settlement.debts > 0, .bequest = settlement.bequestPaid > 0};
}

std::vector<std::string> solutionLines(const Solution& s, std::int64_t net) {
    return solutionLines(s, std::optional<Fraction>(net));
}

std::vector<std::string> solutionLines(const Solution& s, const std::optional<Fraction>& divided,
                                       TakenFirst taken, int decimals) {
    // Money of nothing divided would read as if the heirs inherited nothing.
    const std::optional<Fraction> net = divided && *divided > 0 ? divided : std::nullopt;
    std::vector<std::string> out{std::string(text::heading), std::string(text::heirsHeading)};
    for (const SolutionLine& line : s.heirs)
        out.push_back(fill(text::heirReason, {heirName(line), line.reason}));

    out.push_back(aslLine(s));
    if (s.awl) out.push_back(fill(text::awl, {number(s.asl), number(*s.awl)}));
    if (s.radd) {
        std::string names;
        for (std::string_view key : s.raddTo) {
            if (!names.empty()) names += text::listSeparator;
            names += labelOfKey(s, key);
        }
        const bool toTheSpouse = s.positions.spouseReturn && s.raddTo.size() == 1 &&
                                 (s.raddTo.front() == "zawj" || s.raddTo.front() == "zawja");
        if (const SolutionLine* spouse = toTheSpouse ? lineOf(s, s.raddTo.front()) : nullptr)
            out.push_back(
                fill(text::raddToTheSpouse,
                     {std::string(nameOf(*spouse)), number(s.raddBase),
                      std::string(wording::agreeing(text::onThem, kindOfKey(spouse->key), spouse->count))}));
        else
            out.push_back(fill(text::radd, {names, number(s.raddBase)}));
    }
    if (s.unassigned > 0) {
        const SolutionLine* spouse = nullptr;
        for (const SolutionLine& line : s.heirs)
            if ((line.key == "zawj" || line.key == "zawja") && line.perHead > 0) spouse = &line;
        out.push_back(spouse ? fill(text::restToDistantKindred, {std::string(nameOf(*spouse))})
                             : std::string(text::nobodyInherits));
    }
    for (const Correction& c : s.corrections)
        out.push_back(fill(femaleKind(c.key) ? text::brokenPartsFeminine : text::brokenParts,
                           {std::string(correctionName(s, c)), number(c.parts), number(c.heads)}));
    if (s.multiplier > 1)
        out.push_back(fill(text::correctedBy, {number(s.multiplier), number(s.corrected)}));
    else
        out.push_back(fill(text::noCorrection, {number(s.corrected)}));

    const std::string divides = divided ? dividedLine(*divided, taken, decimals) : std::string();
    if (!divides.empty()) out.push_back(divides);
    out.push_back(std::string(text::partsHeading));
    for (const SolutionLine& line : s.heirs)
        out.push_back(partsLine(line, s.corrected, net, !divides.empty(), decimals));
    if (const std::string_view note =
            s.namedCase == NamedCase::mushtaraka && s.positions.sharedCase == SharedCasePosition::shares
                ? text::mushtarakaSharedNote
                : namedCaseNote(s.namedCase);
        !note.empty())
        out.push_back(std::string(note));
    return out;
}

}  // namespace qismator
