// Filling the program's sentence templates: "%1" and "%2" in a template
// stand for its numbers and names, so that word order stays the sentence's.
//
//   fill("عالت المسألة من %1 إلى %2", {"6", "7"})  gives  "عالت المسألة من 6 إلى 7"
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace qismator {

// The template with %1, %2, ... replaced by the arguments in order, each
// wherever it stands, in one pass: an argument that itself holds "%2" (a
// name the user typed) is left as it is. A mark with no argument stays.
inline std::string fill(std::string_view pattern, std::span<const std::string> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool mark = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                          pattern[i + 1] <= '9' &&
                          static_cast<std::size_t>(pattern[i + 1] - '1') < args.size();
        if (!mark) {
            out += pattern[i];
            continue;
        }
        out += args[static_cast<std::size_t>(pattern[++i] - '1')];
    }
    return out;
}

inline std::string fill(std::string_view pattern, std::initializer_list<std::string> args) {
    return fill(pattern, std::span<const std::string>(args.begin(), args.size()));
}

}  // namespace qismator
