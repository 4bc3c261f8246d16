#include "wording.h"

#include "report_order.h"
#include "solution_texts.h"

namespace qismator::wording {
namespace {

namespace text = solution_texts;

}  // namespace

bool feminine(HeirKind kind) {
    using enum HeirKind;
    switch (kind) {
        case bint:
        case bintibn1:
        case bintibn2:
        case om:
        case jada:
        case okht1:
        case okht2:
        case zawja: return true;
        default: return false;
    }
}

std::string_view label(HeirKind kind, const HeirSelection& heirs) {
    return reportLabel(reportKinds()[static_cast<std::size_t>(kind)], heirs);
}

std::string exclusionText(HeirKind kind, const Ruling& ruling, const HeirSelection& heirs) {
    using R = ExclusionReason;
    const auto byName = [&] {
        std::string out(feminine(kind) ? text::excludedFeminine : text::excludedMasculine);
        out += label(ruling.excludedBy, heirs);
        return out;
    };
    switch (ruling.why) {
        case R::none: return {};
        case R::nearerHeir:
        case R::grandfatherPosition: return byName();
        case R::daughtersTookTwoThirds: return std::string(text::excludedByDaughtersTwoThirds);
        case R::girlsTookTwoThirds: return std::string(text::excludedByGirlsTwoThirds);
        case R::fullSistersTookTwoThirds: return std::string(text::excludedByFullSistersTwoThirds);
        case R::fullSisterResiduary: return byName() + std::string(text::becauseFullSisterIsResiduary);
        case R::halfSisterResiduary: return byName() + std::string(text::becauseHalfSisterIsResiduary);
        case R::countedAgainstTheGrandfather:
            return byName() + std::string(feminine(kind) ? text::countedAgainstTheGrandfatherFeminine
                                                         : text::countedAgainstTheGrandfather);
    }
    return {};
}

}  // namespace qismator::wording
