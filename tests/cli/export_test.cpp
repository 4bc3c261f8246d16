// The report text file: its exact bytes, and that a failed save leaves an
// existing file as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <sstream>
#include <vector>

#include "run_in_process.h"
#include "temp_folder.h"

using namespace qismator::cli;

namespace {

// Husband and two full sisters, estate 1000, as the saved file holds them:
// CR LF after every line, the last included, and no byte-order mark.
const std::string kSavedReport =
    "*  |  الوريث  |  عدد الورثة من جنس واحد  |  عدد أسهم كل وريث  |  نصيب كل وريث من التركة\r\n"
    "*  |  الأخت الشقيقة  |  2  |  7\\2  |  286\r\n"
    "*  |  الزوج  |  1  |  7\\3  |  429\r\n";

std::size_t entriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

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
    EXPECT_EQ(entriesIn(folder.path()), 1u) << "no temporary file is left behind";
}

TEST(Export, ReplacesAnExistingFileAndKeepsItsMode) {
    TempFolder folder;
    const std::string path = folder.file("raport");
    writeBytes(path, std::string(5000, 'x'));
    ::chmod(path.c_str(), 0640);
    EXPECT_EQ(run({"zawj", "okht1=2", "--estate=1000", "--json", "--export", path}).status, kDone);
    EXPECT_EQ(readBytes(path), kSavedReport) << "the JSON goes to the output, the file holds the report text";
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(Export, ANewFileGetsTheUsualMode) {
    TempFolder folder;
    const std::string path = folder.file("new.txt");
    const mode_t previous = ::umask(022);
    EXPECT_EQ(run({"om", "--export", path}).status, kDone);
    ::umask(previous);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST(Export, AFailedWriteLeavesTheOldFileWhole) {
    // A file size limit makes the write stop part way, as a full disk would.
    TempFolder folder;
    const std::string path = folder.file("raport.txt");
    writeBytes(path, "the earlier report\r\n");

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 40;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Outcome r = run({"zawj", "okht1=2", "--estate", "1000", "--export", path});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(r.status, kExportFailed);
    EXPECT_EQ(r.out, "") << "nothing that could pass for the result";
    EXPECT_EQ(r.err, "qismator-calc: cannot write \"" + path + "\": File too large\n");
    EXPECT_EQ(readBytes(path), "the earlier report\r\n");
    EXPECT_EQ(entriesIn(folder.path()), 1u) << "the partial temporary file is removed";
}

TEST(Export, AFolderThatIsNotThere) {
    TempFolder folder;
    const std::string path = folder.file("missing/raport.txt");
    const Outcome r = run({"om", "--export", path});
    EXPECT_EQ(r.status, kExportFailed);
    EXPECT_EQ(r.err, "qismator-calc: cannot write \"" + path + "\": No such file or directory\n");
}

TEST(Export, ADirectoryInThePlaceOfTheFile) {
    TempFolder folder;
    std::filesystem::create_directory(folder.file("raport"));
    const Outcome r = run({"om", "--export", folder.file("raport")});
    EXPECT_EQ(r.status, kExportFailed);
    EXPECT_NE(r.err.find("directory"), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("raport")));
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}
