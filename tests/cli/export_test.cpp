// The report text file: its exact bytes, and every kind of target that
// --export may be given.
#include <gtest/gtest.h>

#include <filesystem>

#include "run_in_process.h"
#include "save_targets.h"
#include "temp_folder.h"

using namespace qismator::cli;

namespace {

// Husband and two full sisters, estate 1000, as the saved file holds them:
// CR LF after every line, the last included, and no byte-order mark.
const std::string kSavedReport =
    "*  |  الوريث  |  عدد الورثة من جنس واحد  |  عدد أسهم كل وريث  |  نصيب كل وريث من التركة\r\n"
    "*  |  الأخت الشقيقة  |  2  |  7\\2  |  286\r\n"
    "*  |  الزوج  |  1  |  7\\3  |  429\r\n";

}  // namespace

TEST(Export, WritesTheReportWithCrLfAndStillPrintsIt) {
    TempFolder folder;
    const std::string path = folder.file("raport.txt");
    const Outcome r = run({"zawj", "okht1=2", "--estate", "1000", "--export", path});
    EXPECT_EQ(r.status, kDone);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(readBytes(path), kSavedReport) << "the file keeps its form: no amount lines";
    EXPECT_NE(r.out.find("7\\3  |  429\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("مجموع ما يأخذه الورثة: 1001\n"), std::string::npos) << r.out;
}

TEST(Export, KeepsItsFormWithDecimalsAndPayments) {
    // The rows alone, the money as the table shows it: no payment lines.
    TempFolder folder;
    const std::string path = folder.file("raport.txt");
    const Outcome r = run({"zawj", "okht1=2", "--estate", "1000", "--decimals", "2", "--export", path});
    EXPECT_EQ(r.status, kDone);
    EXPECT_EQ(readBytes(path),
              "*  |  الوريث  |  عدد الورثة من جنس واحد  |  عدد أسهم كل وريث  |  نصيب كل وريث من التركة\r\n"
              "*  |  الأخت الشقيقة  |  2  |  7\\2  |  285.71\r\n"
              "*  |  الزوج  |  1  |  7\\3  |  428.57\r\n");
}

// Those a nearer relative excludes follow the rows in the file, after an
// empty line and their heading, as the window saves them; the printed
// report keeps to the table, as --explain names them.
TEST(Export, ListsTheExcludedAfterTheRows) {
    TempFolder folder;
    const std::string path = folder.file("raport.txt");
    const Outcome r = run({"zawj", "ibn", "akh1", "okht1=2", "--estate", "1000", "--export", path});
    EXPECT_EQ(r.status, kDone);
    EXPECT_EQ(readBytes(path),
              "*  |  الوريث  |  عدد الورثة من جنس واحد  |  عدد أسهم كل وريث  |  نصيب كل وريث من التركة\r\n"
              "*  |  الابن  |  1  |  4\\3  |  750\r\n"
              "*  |  الزوج  |  1  |  4\\1  |  250\r\n"
              "\r\n"
              "المحجوبون\r\n"
              "الأخ الشقيق: محجوب بالابن\r\n"
              "الأخت الشقيقة (2): محجوبتان بالابن\r\n");
    EXPECT_EQ(r.out.find("المحجوبون"), std::string::npos) << r.out;
}

// Under Egypt's law the obligatory bequest's block stands between the
// heading and the heirs' rows, in the file as on the screen, every row over
// the common base of the whole estate.
TEST(Export, TheObligatoryBequestBeforeTheHeirs) {
    TempFolder folder;
    const std::string path = folder.file("raport.txt");
    const Outcome r = run({"ibn", "bint", "--law", "egypt", "--predeceased", "bint:ibn=1", "--estate", "400",
                           "--export", path});
    EXPECT_EQ(r.status, kDone) << r.err;
    const std::string lines =
        "*  |  الوريث  |  عدد الورثة من جنس واحد  |  عدد أسهم كل وريث  |  نصيب كل وريث من التركة\r\n"
        "*  |  الوصية الواجبة  |    |    |  \r\n"
        "*  |  فرع البنت المتوفاة قبل المورث  |    |  4\\1  |  100\r\n"
        "*  |  ابن البنت  |  1  |  4\\1  |  100\r\n"
        "*  |  الورثة  |    |    |  \r\n"
        "*  |  الابن  |  1  |  4\\2  |  200\r\n"
        "*  |  البنت  |  1  |  4\\1  |  100\r\n";
    EXPECT_EQ(readBytes(path), lines);
    std::string printed = lines;
    for (std::size_t at; (at = printed.find("\r\n")) != std::string::npos;) printed.replace(at, 2, "\n");
    EXPECT_TRUE(r.out.starts_with(printed)) << r.out;
}

// A failure exits 1 with one line naming the file and the system's reason,
// and prints nothing that could pass for the result.
TEST(Export, EveryKindOfTarget) {
    for (const save_targets::SaveTarget& row : save_targets::saveTargets()) {
        SCOPED_TRACE(row.name);
        const auto exportTo = [&](const std::string& path) {
            const Outcome r = run({"zawj", "okht1=2", "--estate=1000", "--json", "--export", path});
            if (r.status == kDone) {
                EXPECT_TRUE(r.out.starts_with("{")) << "the JSON goes to the output, the file holds the text";
            } else {
                EXPECT_EQ(r.status, kWriteFailed);
                EXPECT_EQ(r.out, "");
                EXPECT_TRUE(r.err.starts_with("qismator-calc: cannot write \"" + path + "\": ")) << r.err;
                EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line";
            }
            return save_targets::SaveOutcome{r.status == kDone, r.err};
        };
        EXPECT_EQ(save_targets::differences(row, kSavedReport, exportTo), "");
    }
}
