// Paths that the window and the calculator never hand over, but that the
// saving rule must still refuse without harm.
#include "save_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class SaveFile : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qismator-save-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    bool empty() const { return fs::is_empty(folder_); }
    fs::path folder_;
};

TEST_F(SaveFile, APathHoldingANulIsRefusedNotCutShort) {
    const std::string path = (folder_ / "raport.txt").string() + std::string("\0.pdf", 5);
    EXPECT_EQ(qismator::files::saveFile(path, "bytes"), std::errc::invalid_argument);
    EXPECT_TRUE(empty()) << "nothing is made under the name before the NUL";
}

TEST_F(SaveFile, ALoopOfLinksIsToldNotFollowedForEver) {
    fs::create_symlink("b", folder_ / "a");
    fs::create_symlink("a", folder_ / "b");
    EXPECT_EQ(qismator::files::saveFile((folder_ / "a").string(), "bytes"),
              std::errc::too_many_symbolic_link_levels);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder_ / "a")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 2);
}

}  // namespace
