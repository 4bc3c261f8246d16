// The installed program itself: its exit statuses, its output streams, the
// export file and the help.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "heirs.h"
#include "temp_folder.h"

namespace {

// status holds the program's exit status, or -1 when it did not exit normally; out and err are the
// raw bytes of its two streams.
struct Outcome {
    int status;
    std::string out, err;
};

// Single-quotes an argument for the shell and turns each embedded quote into '\'' (close, escaped
// quote, reopen), so it's becomes 'it'\''s'. Paths and Arabic text then reach the program as
// single, unchanged words.
std::string shellQuoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Where the program's standard output goes; appended: to the end of a log
// that holds kEarlierLog.
enum class Output { file, appended, pipe, fullDisk, closed };

const std::string kEarlierLog = "an earlier line of the log\n";

// Builds one /bin/sh command line that runs the program at QISMATOR_CALC with quoted arguments,
// always sends standard error to a file in a fresh temporary folder, and routes standard output as
// the output value asks. Both files are read back before the folder is removed on return. In the
// fullDisk and closed cases no "out" file is ever made, so readBytes yields an empty string.
Outcome runProgram(const std::vector<std::string>& args, Output output = Output::file) {
    TempFolder streams;
    std::string command = shellQuoted(QISMATOR_CALC);
    for (const std::string& arg : args) command += " " + shellQuoted(arg);
    command += " 2>" + shellQuoted(streams.file("err"));
    const std::string out = shellQuoted(streams.file("out"));
    switch (output) {
        case Output::file: command += " >" + out; break;
        case Output::appended:
            // The log is written before the shell opens it with >>, so the program's writes land
            // after kEarlierLog.
            writeBytes(streams.file("out"), kEarlierLog);
            command += " >>" + out;
            break;
        // Through cat, the program's standard output is a pipe and not a regular file.
        case Output::pipe: command += " | cat >" + out; break;
        // Every write to /dev/full fails with ENOSPC.
        case Output::fullDisk: command += " >/dev/full"; break;
        // >&- closes descriptor 1, so writes fail with EBADF.
        case Output::closed: command += " >&-"; break;
    }
    const int raw = std::system(command.c_str());
    // std::system returns a wait status. A run that did not exit normally becomes -1, which
    // matches none of the expected statuses 0, 1 or 2.
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return {status, readBytes(streams.file("out")), readBytes(streams.file("err"))};
}

// These are the exact bytes the export writes for the family zawj, okht1=2 with an estate of 1000.
// Line ends are CR LF, and each "\\" in the literal is one backslash in the file.
const std::string kSavedReport =
    "*  |  الوريث  |  عدد الورثة من جنس واحد  |  عدد أسهم كل وريث  |  نصيب كل وريث من التركة\r\n"
    "*  |  الأخت الشقيقة  |  2  |  7\\2  |  286\r\n"
    "*  |  الزوج  |  1  |  7\\3  |  429\r\n";

}  // namespace

// In this table, rejected arguments (okht1=0, or a decimal estate) give status 2. Failures to
// write the output or the export give 1, and success gives 0. printsReport says whether standard
// output starts with the report header.
TEST(Program, ExitStatuses) {
    TempFolder folder;
    struct Case {
        std::vector<std::string> args;
        int status;
        bool printsReport;
        Output output = Output::file;
    };
    // clang-format off
    const Case cases[] = {
        {{"zawj", "okht1=2", "--estate", "1000"}, 0, true},
        {{"--help"}, 0, false},
        {{"zawj", "okht1=0"}, 2, false},
        {{"--estate", "12.5", "om"}, 2, false},
        {{"om", "--export", folder.file("missing/raport.txt")}, 1, false},
        {{"om"}, 1, false, Output::fullDisk},
        {{"--help"}, 1, false, Output::fullDisk},
        {{"om"}, 1, false, Output::closed},
    };
    // clang-format on
    for (const Case& c : cases) {
        const Outcome r = runProgram(c.args, c.output);
        // The trace shows the first argument and the error text, so a failing row can be told
        // apart.
        SCOPED_TRACE(c.args.front() + " ...: " + r.err);
        EXPECT_EQ(r.status, c.status);
        // Error output is empty exactly when the status is 0: in these cases every failure writes
        // a message and a success writes none.
        EXPECT_EQ(r.err.empty(), c.status == 0);
        // A non-empty error must be one line, so its only newline is its last byte. When it is
        // empty, find returns npos on both sides.
        EXPECT_EQ(r.err.find('\n'), r.err.empty() ? std::string::npos : r.err.size() - 1) << "one line";
        EXPECT_EQ(r.out.starts_with("*  |  الوريث  |  "), c.printsReport);
    }
}

// Output that is lost is told, with the system's reason.
TEST(Program, OutputThatCannotBeWritten) {
    // The message is the program's name, a fixed phrase and the system's text for ENOSPC or EBADF.
    EXPECT_EQ(runProgram({"om"}, Output::fullDisk).err,
              "qismator-calc: cannot write the output: No space left on device\n");
    EXPECT_EQ(runProgram({"om"}, Output::closed).err,
              "qismator-calc: cannot write the output: Bad file descriptor\n");
}

// /dev/stdout on a pipe is written into, not replaced: the saved file's lines
// (CR LF) come first, then the printed report (LF).
TEST(Program, ExportsToStandardOutput) {
    const Outcome r =
        runProgram({"--export", "/dev/stdout", "zawj", "okht1=2", "--estate", "1000"}, Output::pipe);
    EXPECT_EQ(r.status, 0) << r.err;
    // Each CR LF in the saved copy is turned into LF to form the printed report. The saved copy
    // must come first, then the printed report. Only a prefix is checked.
    EXPECT_TRUE(r.out.starts_with(kSavedReport + std::regex_replace(kSavedReport, std::regex("\r\n"), "\n")))
        << r.out;
}

// Appended to a log, /dev/stdout is the log's open descriptor: the export
// follows the log's lines, and the printed report follows the export.
TEST(Program, ExportsToStandardOutputAppendedToALog) {
    const std::vector<std::string> family = {"zawj", "okht1=2", "--estate", "1000"};
    // A plain run with the same family supplies the printed report that should follow the export.
    const std::string printed = runProgram(family).out;
    std::vector<std::string> exported = family;
    exported.insert(exported.end(), {"--export", "/dev/stdout"});
    const Outcome r = runProgram(exported, Output::appended);
    EXPECT_EQ(r.status, 0) << r.err;
    // An exact match shows that the export neither truncated the log nor overwrote it, and that it
    // was written before the printed report.
    EXPECT_EQ(r.out, kEarlierLog + kSavedReport + printed);
}

TEST(Program, ExportsTheReportFile) {
    TempFolder folder;
    const std::string path = folder.file("raport.txt");
    // The stale content must be replaced, not appended to, so the file ends up equal to
    // kSavedReport.
    writeBytes(path, "old");
    const Outcome r = runProgram({"--export", path, "zawj", "okht1=2", "--estate", "1000"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(readBytes(path), kSavedReport);
}

// For each entry in kHeirKeys, one help line that starts where the key stands between two blanks
// and one blank must contain the count name, or "-" when that name is empty, and must end with the
// caption.
TEST(Program, HelpListsEveryKeyWithItsCaption) {
    const std::string help = runProgram({"--help"}).out;
    for (const auto& info : qismator::kHeirKeys) {
        std::string countName(info.countName.empty() ? "-" : info.countName);
        bool found = false;
        // The search resumes at at + 1, so a key that also appears inside another key's line is
        // passed over. It stops at the first line that fits.
        for (std::size_t at = help.find("  " + std::string(info.key) + " ");
             at != std::string::npos && !found; at = help.find("  " + std::string(info.key) + " ", at + 1)) {
            // When there is no later newline, npos - at reaches past the end, and substr keeps the
            // rest of the help.
            const std::string line = help.substr(at, help.find('\n', at) - at);
            found = line.find(countName) != std::string::npos && line.ends_with(info.caption);
        }
        EXPECT_TRUE(found) << info.key;
    }
}
