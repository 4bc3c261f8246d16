// A fresh folder under the system's temporary folder, removed with everything
// in it when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

class TempFolder {
public:
    // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable string passed
    // through data(). It makes the folder or fails, and failure throws.
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qismator-calc-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing; a folder that cannot be
        // removed is left behind.
        std::filesystem::remove_all(path_, ignored);
    }
    // Copies are deleted, so only one object ever removes the folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Only builds a path inside the folder; nothing is created.
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads in binary so CR LF survives; a missing file gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    // Truncates any existing file before writing.
    std::ofstream(path, std::ios::binary) << bytes;
}
