#include "arguments.h"

#include <initializer_list>
#include <iterator>
#include <set>

#include "amounts.h"
#include "heir_words.h"
#include "refusals.h"

namespace qismator::cli {
namespace {

struct Refusal {
    std::string message;
};

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

[[noreturn]] void refuse(std::string message) { throw Refusal{std::move(message)}; }

class Reader {
public:
    explicit Reader(std::span<const std::string_view> args) : args_(args) {}

    // --help or -h in the place of an argument asks for the help, even after
    // an argument that is refused; as the value of an option (--export -h)
    // it is that value.
    CalculatorRequest read() {
        std::optional<Refusal> firstRefusal;
        for (next_ = 0; next_ < args_.size();) {
            const std::string_view arg = args_[next_++];
            try {
                if (arg == "--help" || arg == "-h")
                    request_.help = true;
                else if (arg.starts_with("--"))
                    readOption(arg);
                else
                    words_.key(arg);
            } catch (const Refusal& refusal) {
                if (!firstRefusal) firstRefusal = refusal;
            } catch (const cases::WordRefusal& refusal) {  // a key or a count the words refuse
                if (!firstRefusal) firstRefusal = Refusal{refusal.message};
            }
        }
        if (request_.help) {
            CalculatorRequest help;
            help.help = true;
            return help;
        }
        if (firstRefusal) throw *firstRefusal;
        if (request_.casePath) refuseWhatTheCaseGives();
        noteWhatWasGiven();
        request_.heirs = words_.family();  // refused where it cannot be
        request_.amounts = amountsGiven();
        if (const auto refusal =
                refusalOfPredeceased(request_.heirs, request_.predeceased, request_.positions))
            refuse("--predeceased: " + refusalText(*refusal, Language::english));
        if (request_.kin.size() > kMostKinLines)
            refuse("--kin: " +
                   refusalText({RefusalCode::kinTooMany,
                                {std::to_string(request_.kin.size()), std::to_string(kMostKinLines)}},
                               Language::english));
        if (!request_.kin.empty() && !request_.predeceased.empty())
            refuse("--kin: " + refusalText({RefusalCode::kinBesideBequest, {}}, Language::english));
        return request_;
    }

private:
    void readOption(std::string_view arg) {
        const auto equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        std::optional<std::string_view> inlineValue;
        if (equals != std::string_view::npos) inlineValue = arg.substr(equals + 1);

        if (name == "--json") {
            if (inlineValue) refuse(quoted(arg) + ": --json takes no value");
            once(name);
            request_.json = true;
        } else if (name == "--explain") {
            if (inlineValue) refuse(quoted(arg) + ": --explain takes no value");
            once(name);
            request_.explain = true;
        } else if (name == "--estate") {
            estateText_ = valueOnce(name, inlineValue);
        } else if (name == "--debts") {
            debtsText_ = valueOnce(name, inlineValue);
        } else if (name == "--bequest") {
            bequestText_ = valueOnce(name, inlineValue);
        } else if (name == "--decimals") {
            readDecimals(valueOnce(name, inlineValue));
        } else if (name == "--bequest-consent") {
            if (inlineValue) refuse(quoted(arg) + ": --bequest-consent takes no value");
            once(name);
            request_.bequestConsent = true;
        } else if (name == "--export") {
            const std::string_view path = valueOnce(name, inlineValue);
            // A path ends at its first NUL for the system; refused rather than cut short.
            if (path.find('\0') != std::string_view::npos)
                refuse("--export: a path cannot hold a NUL character");
            request_.exportPath = std::string(path);
        } else if (name == "--school") {
            const std::string_view text = valueOnce(name, inlineValue);
            const auto school = schoolOfKey(text);
            if (!school)
                refuse("--school " + quoted(text) + ": expected notes, hanafi, maliki, shafii or hanbali");
            // The school sets its positions; a switch given before it is
            // overridden, one given after it overrides it. The return to a
            // spouse is a switch of its own.
            request_.school = *school;
            const bool spouseReturn = request_.positions.spouseReturn;
            request_.positions = positionsOf(*school);
            request_.positions.spouseReturn = spouseReturn;
        } else if (name == "--law") {
            const std::string_view text = valueOnce(name, inlineValue);
            if (text != schoolKey(School::egypt)) refuse("--law " + quoted(text) + ": expected egypt");
            // The law sets every position, the return to a spouse as well
            // (its article 30); a switch after it overrides one of them.
            request_.school = School::egypt;
            request_.positions = positionsOf(School::egypt);
        } else if (name == "--grandfather") {
            request_.positions.grandfather = choice(
                name, valueOnce(name, inlineValue),
                {GrandfatherPosition::excludes, GrandfatherPosition::shares, GrandfatherPosition::article22});
        } else if (name == "--shared-case") {
            request_.positions.sharedCase =
                choice(name, valueOnce(name, inlineValue),
                       {SharedCasePosition::separate, SharedCasePosition::shares});
        } else if (name == "--spouse-return") {
            const std::string_view text = valueOnce(name, inlineValue);
            if (text != "no" && text != "yes")
                refuse(std::string(name) + " " + quoted(text) + ": expected no or yes");
            request_.positions.spouseReturn = text == "yes";
        } else if (name == "--compare") {
            if (inlineValue) refuse(quoted(arg) + ": --compare takes no value");
            once(name);
            request_.compare = true;
        } else if (name == "--case") {
            const std::string_view path = valueOnce(name, inlineValue);
            if (path.find('\0') != std::string_view::npos)
                refuse("--case: a path cannot hold a NUL character");
            request_.casePath = std::string(path);
        } else if (name == "--kin") {
            request_.kin.push_back(kinLine(value(name, inlineValue)));
        } else if (name == "--kindred") {
            request_.positions.kindred =
                choice(name, valueOnce(name, inlineValue), {KindredMethod::tanzil, KindredMethod::qaraba});
        } else if (name == "--predeceased") {
            request_.predeceased.push_back(predeceasedChild(value(name, inlineValue)));
        } else if (name == "--count") {
            words_.count(value(name, inlineValue));
        } else {
            refuse("unknown option " + quoted(arg) + " (see --help)");
        }
    }

    // "bint.bint=2": two daughters of one daughter of the deceased.
    static KinLine kinLine(std::string_view text) {
        const auto equals = text.find('=');
        const auto read = readKinPath(text.substr(0, equals));
        if (const auto* refused = std::get_if<qismator::Refusal>(&read))
            refuse("--kin: " + refusalText(*refused, Language::english));
        KinLine line{std::get<KinPath>(read), 1};
        if (equals != std::string_view::npos) {
            const auto count = cases::parseCount(text.substr(equals + 1));
            if (!count)
                refuse("--kin: " +
                       refusalText({RefusalCode::countOutOfRange, {quotedShort(text)}}, Language::english));
            line.count = *count;
        }
        return line;
    }

    // "ibn:ibn=3,bint=2": a son who died before, with three sons and two
    // daughters of his own; "bint:ibn=1", a daughter with one son.
    static PredeceasedChild predeceasedChild(std::string_view text) {
        const auto refused = [&](RefusalCode code, std::string_view also = {}) {
            std::vector<std::string> names = {quotedShort(text)};
            if (!also.empty()) names.push_back(quotedShort(also));
            refuse("--predeceased: " + refusalText({code, names}, Language::english));
        };
        const auto colon = text.find(':');
        const std::string_view child = text.substr(0, colon);
        PredeceasedChild out;
        if (child == "ibn" || child == "bint")
            out.child = child == "ibn" ? HeirKind::ibn : HeirKind::bint;
        else
            refused(RefusalCode::predeceasedChild);
        if (colon == std::string_view::npos) refused(RefusalCode::predeceasedChildless);
        std::string_view rest = text.substr(colon + 1);
        std::set<std::string_view> named;
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const std::string_view part = rest.substr(0, comma);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            const auto equals = part.find('=');
            const std::string_view name = part.substr(0, equals);
            if (name != "ibn" && name != "bint") refused(RefusalCode::predeceasedDeeper);
            if (!named.insert(name).second) refused(RefusalCode::countTwice, name);
            const auto count = equals == std::string_view::npos ? std::optional<int>(1)
                                                                : cases::parseCount(part.substr(equals + 1));
            if (!count) refused(RefusalCode::countOutOfRange);
            (name == "ibn" ? out.sons : out.daughters) = *count;
        }
        if (out.sons + out.daughters == 0) refused(RefusalCode::predeceasedChildless);
        return out;
    }

    // The value of an option: after its "=", or else the next argument.
    std::string_view value(std::string_view name, std::optional<std::string_view> inlineValue) {
        if (inlineValue) return *inlineValue;
        if (next_ == args_.size()) refuse(std::string(name) + " needs a value");
        return args_[next_++];
    }

    // The value of an option that may be given once. The value is taken
    // before a repeat is refused, so that it is never read as the next
    // argument: "--debts 1 --debts -h" is refused, not taken for the help.
    std::string_view valueOnce(std::string_view name, std::optional<std::string_view> inlineValue) {
        const std::string_view given = value(name, inlineValue);
        once(name);
        return given;
    }

    // One of a position's values, by its calculator's name.
    template <typename Position>
    Position choice(std::string_view option, std::string_view text, std::initializer_list<Position> values) {
        std::string expected;
        for (const Position p : values) {
            if (positionKey(p) == text) return p;
            if (!expected.empty()) expected += p == *std::prev(values.end()) ? " or " : ", ";
            expected += positionKey(p);
        }
        refuse(std::string(option) + " " + quoted(text) + ": expected " + expected);
    }

    void once(std::string_view option) {
        if (!optionsGiven_.insert(option).second) refuse(std::string(option) + " is given twice");
    }

    // --decimals N: the currency's decimals, by which the amounts are read.
    void readDecimals(std::string_view text) {
        if (text == "0" || text == "2" || text == "3")
            decimals_ = text[0] - '0';
        else
            refuse("--decimals " + quoted(text) + ": a currency has 0, 2 or 3 decimals");
    }

    // A case file holds its heirs and amounts; given beside it as well, one
    // of the two would be silently ignored.
    void refuseWhatTheCaseGives() const {
        if (!words_.empty())
            refuse("--case: the heirs come from the case file, and cannot be given beside it");
        for (std::string_view option : {"--estate", "--debts", "--bequest", "--bequest-consent"})
            if (optionsGiven_.contains(option))
                refuse("--case: the amounts come from the case file, and " + std::string(option) +
                       " cannot be given beside it");
        // The schools side by side are one death's; a chain compared would
        // be each school's chain.
        if (optionsGiven_.contains("--compare"))
            refuse("--case: the schools are compared for one death, and --compare cannot be given beside it");
        if (!request_.predeceased.empty())
            refuse(
                "--case: the children who died before come from the case file, and --predeceased cannot be "
                "given beside it");
        if (!request_.kin.empty())
            refuse(
                "--case: the distant kindred come from the case file, and --kin cannot be given beside it");
    }

    // The settings given, which override a case file's.
    void noteWhatWasGiven() {
        CalculatorRequest::Given& given = request_.given;
        given.decimals = optionsGiven_.contains("--decimals");
        given.school = optionsGiven_.contains("--school") || optionsGiven_.contains("--law");
        given.grandfather = optionsGiven_.contains("--grandfather");
        given.sharedCase = optionsGiven_.contains("--shared-case");
        given.spouseReturn = optionsGiven_.contains("--spouse-return");
        given.kindred = optionsGiven_.contains("--kindred");
    }

    // The three amounts; a refusal names the option whose text was refused.
    EstateAmounts amountsGiven() const {
        const EstateAmountsReading reading =
            readEstateAmounts(estateText_, debtsText_, bequestText_, decimals_);
        if (reading.amounts) return *reading.amounts;
        std::string option = "--estate " + quoted(estateText_);
        if (reading.refused == AmountField::debts) option = "--debts " + quoted(debtsText_);
        if (reading.refused == AmountField::bequest) option = "--bequest " + quoted(bequestText_);
        refuse(option + ": " + std::string(reading.message));
    }

    std::span<const std::string_view> args_;
    std::size_t next_ = 0;
    CalculatorRequest request_;
    std::string_view estateText_ = "0";
    std::string_view debtsText_ = "0";
    std::string_view bequestText_ = "0";
    int decimals_ = 0;
    std::set<std::string_view> optionsGiven_;
    cases::HeirWords words_;
};

}  // namespace

std::variant<CalculatorRequest, ArgumentError> parseArguments(std::span<const std::string_view> args) {
    try {
        return Reader(args).read();
    } catch (const Refusal& refusal) {
        return ArgumentError{refusal.message};
    } catch (const cases::WordRefusal& refusal) {
        return ArgumentError{refusal.message};
    }
}

}  // namespace qismator::cli
