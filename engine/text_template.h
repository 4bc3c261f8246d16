// Filling the program's sentence templates: "%1" and "%2" in a template
// stand for its numbers and names, so that word order stays the sentence's.
//
//   fill("عالت المسألة من %1 إلى %2", {"6", "7"})  gives  "عالت المسألة من 6 إلى 7"
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace qismator {

// The template with %1, %2, ... replaced by the arguments in order.
inline std::string fill(std::string_view pattern, std::initializer_list<std::string> args) {
    std::string out(pattern);
    int n = 1;
    for (const std::string& arg : args) {
        const std::string mark = "%" + std::to_string(n++);
        if (const auto at = out.find(mark); at != std::string::npos) out.replace(at, mark.size(), arg);
    }
    return out;
}

}  // namespace qismator
