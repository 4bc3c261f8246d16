// The installed program itself: its exit statuses, its output streams, the
// export file and the help.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "heirs.h"
#include "temp_folder.h"

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

std::string shellQuoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

Outcome runProgram(const std::vector<std::string>& args) {
    TempFolder streams;
    std::string command = shellQuoted(QISMATOR_CALC);
    for (const std::string& arg : args) command += " " + shellQuoted(arg);
    command += " >" + shellQuoted(streams.file("out")) + " 2>" + shellQuoted(streams.file("err"));
    const int raw = std::system(command.c_str());
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return {status, readBytes(streams.file("out")), readBytes(streams.file("err"))};
}

}  // namespace

TEST(Program, ExitStatuses) {
    TempFolder folder;
    struct Case {
        std::vector<std::string> args;
        int status;
        bool printsReport;
    };
    // clang-format off
    const Case cases[] = {
        {{"zawj", "okht1=2", "--estate", "1000"}, 0, true},
        {{"--help"}, 0, false},
        {{"zawj", "okht1=0"}, 2, false},
        {{"--estate", "12.5", "om"}, 2, false},
        {{"om", "--export", folder.file("missing/raport.txt")}, 1, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        const Outcome r = runProgram(c.args);
        SCOPED_TRACE(c.args.front() + " ...: " + r.err);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err.empty(), c.status == 0);
        EXPECT_EQ(r.out.starts_with("*  |  الوريث  |  "), c.printsReport);
    }
}

TEST(Program, ExportsTheReportFile) {
    TempFolder folder;
    const std::string path = folder.file("raport.txt");
    writeBytes(path, "old");
    const Outcome r = runProgram({"--export", path, "zawj", "okht1=2", "--estate", "1000"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(readBytes(path),
              "*  |  الوريث  |  عدد الورثة من جنس واحد  |  عدد أسهم كل وريث  |  نصيب كل وريث من التركة\r\n"
              "*  |  الأخت الشقيقة  |  2  |  7\\2  |  286\r\n"
              "*  |  الزوج  |  1  |  7\\3  |  429\r\n");
}

TEST(Program, HelpListsEveryKeyWithItsCaption) {
    const std::string help = runProgram({"--help"}).out;
    for (const auto& info : qismator::kHeirKeys) {
        std::string countName(info.countName.empty() ? "-" : info.countName);
        bool found = false;
        for (std::size_t at = help.find("  " + std::string(info.key) + " ");
             at != std::string::npos && !found; at = help.find("  " + std::string(info.key) + " ", at + 1)) {
            const std::string line = help.substr(at, help.find('\n', at) - at);
            found = line.find(countName) != std::string::npos && line.ends_with(info.caption);
        }
        EXPECT_TRUE(found) << info.key;
    }
}
