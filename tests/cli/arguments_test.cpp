// The command line: what each argument turns on, and every way of refusing one.
#include "arguments.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "amounts.h"
#include "run_calculator.h"

using namespace qismator;
using namespace qismator::cli;

namespace {

// Returns the parsed request. On a refusal it records a non-fatal failure with the refusal's
// message, and the std::get that follows then throws std::bad_variant_access, which ends the test
// with an exception. Callers can therefore use the fields directly and need no check of their own.
CalculatorRequest accepted(std::vector<std::string_view> args) {
    auto parsed = parseArguments(args);
    if (auto* error = std::get_if<ArgumentError>(&parsed)) ADD_FAILURE() << "refused: " << error->message;
    return std::get<CalculatorRequest>(parsed);
}

}  // namespace

// A bare key turns its heir on with a count of 1, and "key=N" also sets the count. The count
// fields keep their own names, for example nokht1 for okht1 and Nibn for ibn. null1 stands for "no
// residuary alive" and is set only while no residuary key is named.
TEST(Arguments, KeysTurnHeirsOnAndSetTheirCounts) {
    const HeirSelection sisters = accepted({"zawj", "okht1=2"}).heirs;
    EXPECT_TRUE(sisters.zawj);
    EXPECT_TRUE(sisters.okht1);
    EXPECT_EQ(sisters.nokht1, 2);
    EXPECT_TRUE(sisters.null1) << "no residuary named: none is alive";

    // 100 is the top of the accepted range: the refusal table below refuses okht1=0 and okht1=101
    // with "1 to 100".
    const HeirSelection sons = accepted({"ibn=100", "bint"}).heirs;
    EXPECT_TRUE(sons.ibn);
    EXPECT_FALSE(sons.null1) << "a named residuary takes null1's place";
    EXPECT_EQ(sons.Nibn, 100);
    EXPECT_EQ(sons.nbint, 1);

    EXPECT_TRUE(accepted({"null1", "om"}).heirs.null1);

    // Naming only the second generation turns that generation's box on and sets its count, while
    // the first generation's box stays off.
    const HeirSelection granddaughters = accepted({"bintibn", "f3.bintibn2=5"}).heirs;
    EXPECT_TRUE(granddaughters.f3_bintibn2);
    EXPECT_FALSE(granddaughters.f3_bintibn1);
    EXPECT_EQ(granddaughters.f3_nbintibn2, 5);

    // A generation of f3 presupposes the son's daughter's box, as in the window.
    EXPECT_TRUE(accepted({"f3.bintibn1"}).heirs.bintibn);
    // The same generation given only through its count through --count sets the number but leaves
    // the son's daughter's box unticked.
    EXPECT_FALSE(accepted({"--count", "f3.nbintibn1=2"}).heirs.bintibn);
}

// The bare "ibnibn" means the first generation unless f1.ibnibn2 is also given, in which case it
// yields to the second. Naming f1.ibnibn together with f1.ibnibn2 explicitly is refused in the
// table below.
TEST(Arguments, TheGenerationOfTheSonsSons) {
    const HeirSelection first = accepted({"ibnibn"}).heirs;
    EXPECT_TRUE(first.f1_ibnibn);
    EXPECT_FALSE(first.f1_ibnibn2);

    const HeirSelection second = accepted({"ibnibn", "f1.ibnibn2"}).heirs;
    EXPECT_FALSE(second.f1_ibnibn);
    EXPECT_TRUE(second.f1_ibnibn2);

    EXPECT_TRUE(accepted({"f1.ibnibn"}).heirs.f1_ibnibn);
}

// --count, both as a separate word and as "--count=", sets a number only. The heir's own box stays
// off, so the count can matter for someone else's share without the counted heirs inheriting.
TEST(Arguments, CountWithoutItsHeir) {
    // The mother's third falls to a sixth with two brothers, whether or not
    // they inherit; such a count must not turn the brothers on.
    const HeirSelection h = accepted({"om", "--count", "nakh1=2", "--count=f3.nbintibn1=3"}).heirs;
    // akh1 is off even though nakh1 is 2. The calculation can read the count without the brothers
    // being turned on.
    EXPECT_FALSE(h.akh1);
    EXPECT_EQ(h.nakh1, 2);
    EXPECT_FALSE(h.f3_bintibn1);
    EXPECT_EQ(h.f3_nbintibn1, 3);

    // A sibling kind whose key or count is given is entered: it counts for
    // the mother even where a nearer heir excludes it.
    const HeirSelection siblings = accepted({"om", "akh1", "--count", "nokht2=1", "akh3=2"}).heirs;
    // entered is kept apart from being turned on. akh1 is entered by its key, okht2 by its count
    // name nokht2, and akh3 by "akh3=2". akh2 and okht1 are never mentioned, so they stay out.
    EXPECT_TRUE(siblings.entered.akh1);
    EXPECT_TRUE(siblings.entered.okht2);
    EXPECT_TRUE(siblings.entered.akh3);
    EXPECT_FALSE(siblings.entered.akh2);
    EXPECT_FALSE(siblings.entered.okht1);
}

// With no amount options every amount is 0. Both "--opt value" and "--opt=value" are read. The
// three-value form of EstateAmounts leaves the fourth field, the decimals, at its default.
TEST(Arguments, AmountsAreTakenAsGiven) {
    EXPECT_EQ(accepted({"om"}).amounts, (EstateAmounts{0, 0, 0}));
    EXPECT_EQ(accepted({"--estate", "1000", "--debts=100", "--bequest=250", "om"}).amounts,
              (EstateAmounts{1000, 100, 250}));
    // Arabic-Indic digits are read like ASCII ones. 999999999999999 (fifteen nines) is the largest
    // estate accepted, since the refusal table refuses 1000000000000000. 2147483648 shows that
    // amounts are not held in 32 bits.
    EXPECT_EQ(accepted({"--estate", "٣٠٠"}).amounts, (EstateAmounts{300, 0, 0}));
    EXPECT_EQ(accepted({"--estate", "999999999999999", "--bequest", "2147483648"}).amounts,
              (EstateAmounts{999999999999999, 0, 2147483648}));
    // The decimals are the currency's, wherever they stand: the amounts are
    // read by them once all the arguments are in.
    EXPECT_EQ(accepted({"--estate", "١٬٠٠٠٫٥٠", "--debts", "0.5", "--decimals", "2"}).amounts,
              (EstateAmounts{100050, 50, 0, 2}));
    // 1.5 with 3 decimals is held as 1500, whichever side of the amount --decimals stands on.
    EXPECT_EQ(accepted({"--decimals=3", "--estate", "1.5"}).amounts, (EstateAmounts{1500, 0, 0, 3}));
    EXPECT_EQ(accepted({"--decimals", "0", "--estate", "7"}).amounts, (EstateAmounts{7, 0, 0, 0}));
    // Debts above the estate are a fact to report, not a typing error.
    EXPECT_EQ(accepted({"--estate", "10", "--debts", "20"}).amounts, (EstateAmounts{10, 20, 0}));

    // The bequest consent is off unless its flag is given, and the flag takes no value.
    EXPECT_FALSE(accepted({"om"}).bequestConsent);
    EXPECT_TRUE(accepted({"--bequest-consent", "om"}).bequestConsent);

    // --json is a plain switch. --export takes the next argument as its path.
    const CalculatorRequest options = accepted({"--json", "--export", "out.txt", "om"});
    EXPECT_TRUE(options.json);
    EXPECT_EQ(options.exportPath, "out.txt");
}

// --help asks for the help in the place of an argument, also beside one that
// is refused; as the value of an option it is that value.
TEST(Arguments, HelpInThePlaceOfAnArgumentOnly) {
    // -h after a key asks for the help. In the next line --help wins even though the unknown key
    // "ibnx" and the unreadable amount "abc" come before it, so a refusal earlier in the list does
    // not stop the scan for help.
    EXPECT_TRUE(accepted({"om", "-h"}).help);
    EXPECT_TRUE(accepted({"ibnx", "--estate", "abc", "--help"}).help);

    // "-h" directly after --export is consumed as the export path, so help stays off.
    // "--export=--help" is likewise a value and not a request for help.
    const CalculatorRequest exported = accepted({"--export", "-h", "om"});
    EXPECT_FALSE(exported.help);
    EXPECT_EQ(exported.exportPath, "-h");
    EXPECT_FALSE(accepted({"--export=--help"}).help);
}

// A school sets its positions; a switch after it overrides it, one before it
// is overridden; the return to a spouse is a switch of its own.
TEST(Arguments, TheSchoolAndThePositions) {
    using G = GrandfatherPosition;
    using S = SharedCasePosition;
    // Each row gives arguments with the expected school and positions. Positions lists, in order:
    // the grandfather, the shared case, the return to a spouse, the law and the kindred method.
    // Trailing fields left out keep their defaults.
    const struct {
        std::vector<std::string_view> args;
        School school;
        Positions positions;
    } cases[] = {
        {{"om"}, School::notes, {}},
        {{"--school", "maliki"}, School::maliki, {G::shares, S::shares, false}},
        {{"--school=hanbali"}, School::hanbali, {G::shares, S::separate, false}},
        {{"--school", "shafii", "--shared-case", "separate"},
         School::shafii,
         {G::shares, S::separate, false}},
        {{"--shared-case", "separate", "--school", "shafii"}, School::shafii, {G::shares, S::shares, false}},
        {{"--spouse-return", "yes", "--school", "hanafi"},
         School::hanafi,
         {G::excludes, S::separate, true, Law::none, KindredMethod::qaraba}},
        {{"--law", "egypt", "--kindred", "tanzil"},
         School::egypt,
         {G::article22, S::shares, true, Law::egypt}},
        {{"--grandfather=shares", "--spouse-return=no"}, School::notes, {G::shares, S::separate, false}},
    };
    // The rows are compared whole through operator== on School and Positions, so a field set that
    // the row did not expect fails the row.
    for (const auto& c : cases) {
        const CalculatorRequest r = accepted(c.args);
        EXPECT_EQ(r.school, c.school);
        EXPECT_EQ(r.positions, c.positions);
    }
    // The grandfather beside brothers, when he shares with them: both are on.
    const CalculatorRequest r = accepted({"akh1=2", "jad", "--school", "maliki", "--compare"});
    EXPECT_TRUE(r.heirs.jad && r.heirs.akh1 && !r.heirs.null1);
    EXPECT_EQ(r.heirs.nakh1, 2);
    EXPECT_TRUE(r.compare);
    // Full and paternal brothers beside him, in any order.
    for (const auto& args :
         {std::vector<std::string_view>{"jad", "akh1", "akh2", "--grandfather", "shares"},
          std::vector<std::string_view>{"akh2", "akh1", "jad", "--grandfather", "shares"}}) {
        // Both orders must give the same selection: the grandfather and both kinds of brothers on,
        // and null1 off.
        const CalculatorRequest both = accepted(args);
        EXPECT_TRUE(both.heirs.jad && both.heirs.akh1 && both.heirs.akh2 && !both.heirs.null1);
    }
}

// Each row runs the whole calculator, not only the parser. This checks the exit status, the empty
// standard output and the exact shape of the single error line.
TEST(Arguments, RefusedWithOneLineNamingTheArgument) {
    struct Case {
        std::vector<std::string_view> args;
        // The mentions are substrings of the error line: the quoted argument and a key phrase of
        // the reason, in any order.
        std::vector<std::string> mentions;  // each must appear in the error line
    };
    // The amount messages are built from the constants in amounts.h, so these rows follow any
    // change to their wording.
    const std::string unreadable(kAmountUnreadable);
    // clang-format off
    const Case cases[] = {
        {{"zawj", "ibnx"}, {"\"ibnx\"", "unknown heir key"}},
        {{""}, {"unknown heir key \"\""}},
        {{"Zawj"}, {"\"Zawj\""}},
        {{"--count", "nfoo=2"}, {"nfoo", "unknown count name"}},
        {{"--count", "nokht1"}, {"--count nokht1", "NAME=N"}},
        {{"okht1=0"}, {"\"okht1=0\"", "1 to 100"}},
        {{"okht1=101"}, {"\"okht1=101\""}},
        {{"okht1=2.5"}, {"\"okht1=2.5\""}},
        {{"okht1=+2"}, {"\"okht1=+2\""}},
        {{"okht1= 2"}, {"\"okht1= 2\""}},
        {{"okht1="}, {"\"okht1=\""}},
        {{"okht1=99999999999999999999"}, {"okht1=99999999999999999999"}},
        {{"--count", "nokht1=abc"}, {"--count nokht1=abc", "1 to 100"}},
        {{"zawj=2"}, {"\"zawj=2\"", "no count"}},
        {{"bintibn=2"}, {"\"bintibn=2\"", "no count"}},
        {{"zawj", "bintibn"}, {"\"bintibn\"", "f3.bintibn1", "f3.bintibn2"}},
        {{"bintibn", "--count", "f3.nbintibn1=2"}, {"\"bintibn\"", "f3.bintibn1", "f3.bintibn2"}},
        {{"f1.ibnibn2=2"}, {"\"f1.ibnibn2=2\"", "no count"}},
        {{"null1", "ibn=2"}, {"\"ibn=2\"", "\"null1\""}},
        {{"f1.ibnibn", "f1.ibnibn2"}, {"\"f1.ibnibn2\"", "\"f1.ibnibn\""}},
        {{"ibn", "ibn"}, {"\"ibn\"", "twice"}},
        {{"bint=2", "--count", "nbint=3"}, {"nbint=3", "twice"}},
        {{"--estate", "1", "--estate", "2"}, {"--estate", "twice"}},
        {{"--estate"}, {"--estate", "needs a value"}},
        {{"om", "--export"}, {"--export", "needs a value"}},
        {{"om", "--export", std::string_view("raport.txt\0.pdf", 15)}, {"--export", "NUL"}},
        {{"--estate", "--help", "om"}, {"--estate \"--help\": " + unreadable}},
        {{"--frob"}, {"\"--frob\"", "unknown option"}},
        {{"--json=yes"}, {"\"--json=yes\""}},
        {{"--explain=no"}, {"\"--explain=no\""}},
        {{"--estate", "12.5"}, {"--estate \"12.5\": " + std::string(kAmountWithDecimals)}},
        {{"--estate", "12.345", "--decimals", "2"}, {"--estate \"12.345\": " + std::string(kAmountBeyondTwoDecimals)}},
        {{"--estate", "1,00"}, {"--estate \"1,00\": " + std::string(kAmountBadGrouping)}},
        {{"--estate", ""}, {"--estate \"\": " + std::string(kAmountEmpty)}},
        {{"--estate", "abc", "--bequest", "xyz"}, {"--estate \"abc\": " + unreadable}},
        {{"--estate", "1000000000000000"}, {"--estate \"1000000000000000\": " + std::string(kAmountTooLarge)}},
        {{"--debts", "1000000000000000", "--decimals=3"},
         {"--debts \"1000000000000000\": " + std::string(kAmountTooLargeThreeDecimals), "999,999,999,999,999.999"}},
        {{"--decimals", "1"}, {"--decimals \"1\"", "0, 2 or 3"}},
        {{"--decimals", "02"}, {"--decimals \"02\"", "0, 2 or 3"}},
        {{"--decimals"}, {"--decimals", "needs a value"}},
        {{"--decimals", "2", "--decimals", "3"}, {"--decimals", "twice"}},
        {{"--estate", "-5"}, {"--estate \"-5\": " + std::string(kAmountNegative)}},
        {{"--estate", "100", "--bequest", "abc"}, {"--bequest \"abc\": " + unreadable}},
        {{"--estate", "100", "--bequest", "300"}, {"--bequest \"300\": " + std::string(kBequestExceedsEstate)}},
        {{"--bequest", "-1"}, {"--bequest \"-1\": " + std::string(kAmountNegative)}},
        {{"zawj", "om", "zawja"}, {"\"zawj\"", "\"zawja\"", "husband and a wife"}},
        {{"zawja=5"}, {"\"zawja\"", "at most 4"}},
        {{"zawja", "--count", "nzawja=7"}, {"7 wives"}},
        {{"--debts", "12.5"}, {"--debts \"12.5\": " + std::string(kAmountWithDecimals)}},
        {{"--estate", "100", "--debts", "-1"}, {"--debts \"-1\": " + std::string(kAmountNegative)}},
        {{"--estate", "abc", "--debts", "-1"}, {"--estate \"abc\": " + unreadable}},
        {{"--debts", "1", "--debts", "2"}, {"--debts", "twice"}},
        // The repeated option's value is its value, not the help.
        {{"zawj", "--debts", "1", "--debts", "-h"}, {"--debts", "twice"}},
        {{"--export", "a.txt", "--export", "--help"}, {"--export", "twice"}},
        {{"--bequest-consent=yes"}, {"\"--bequest-consent=yes\"", "no value"}},
        {{"--bequest-consent", "--bequest-consent"}, {"--bequest-consent", "twice"}},
        {{"--school", "zahiri"}, {"--school \"zahiri\"", "hanbali"}},
        {{"--grandfather", "shares2"}, {"--grandfather \"shares2\"", "excludes, shares or article22"}},
        {{"--law", "syria"}, {"--law \"syria\"", "expected egypt"}},
        {{"--kin", "ibn.ibn"}, {"--kin", "\"ibn.ibn\" is an heir", "\"ibnibn\""}},
        {{"--kin", "akh1.ab"}, {"--kin", "\"akh1.ab\"", "across once"}},
        {{"--kin", "bint.wife"}, {"--kin", "\"bint.wife\"", "joined by dots"}},
        {{"--kin", "bint.bint=0"}, {"--kin", "\"bint.bint=0\"", "from 1 to 100"}},
        {{"--kin", "ab.ab.ab.akh1"}, {"--kin", "residuary beyond"}},
        {{"--kindred", "nearest"}, {"--kindred \"nearest\"", "tanzil or qaraba"}},
        {{"--law", "egypt", "ibn", "--predeceased", "bint:ibn=1", "--kin", "om.akh1"}, {"--kin", "not divided together"}},
        {{"ibn", "--predeceased", "ibn:ibn=1"}, {"--predeceased", "Egypt's law only"}},
        {{"ibn", "--law", "egypt", "--predeceased", "akh1:ibn=1"}, {"\"akh1:ibn=1\"", "a son (ibn) or a daughter"}},
        {{"ibn", "--law", "egypt", "--predeceased", "bint:ibnibn=1"}, {"\"bint:ibnibn=1\"", "deeper line"}},
        {{"ibn", "--law", "egypt", "--predeceased", "bint:"}, {"\"bint:\"", "no son or daughter"}},
        {{"ibn", "--law", "egypt", "--predeceased", "bint"}, {"\"bint\"", "no son or daughter"}},
        {{"ibn", "--law", "egypt", "--predeceased", "bint:bint=101"}, {"\"bint:bint=101\"", "from 1 to 100"}},
        {{"--shared-case", "yes"}, {"--shared-case \"yes\"", "separate or shares"}},
        {{"--spouse-return", "1"}, {"--spouse-return \"1\"", "no or yes"}},
        {{"--school", "maliki", "--school", "hanafi"}, {"--school", "twice"}},
        {{"--compare=all"}, {"\"--compare=all\"", "no value"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Fresh streams for each case keep one row's output from counting against the next.
        std::ostringstream out, err;
        const int status = runCalculator(c.args, out, err);
        const std::string line = err.str();
        SCOPED_TRACE(line);
        EXPECT_EQ(status, kBadArgument);
        EXPECT_EQ(out.str(), "");
        // This must come before the one-line check. For an empty line, find returns npos and
        // size() - 1 wraps to npos too, so that check would pass. ASSERT ends the whole test at
        // the first empty line.
        ASSERT_FALSE(line.empty());
        EXPECT_TRUE(line.starts_with("qismator-calc: "));
        // The first newline must be the last character. For "qismator-calc: x\n", of size 17, the
        // newline is at 16.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
        for (const std::string& mention : c.mentions)
            EXPECT_NE(line.find(mention), std::string::npos) << mention;
    }
}
