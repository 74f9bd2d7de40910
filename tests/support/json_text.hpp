// Expected JSON texts in the tests are written compactly, as one line with
// spaces after ':' and ','; the writer lays the same text out over indented
// lines. compact() removes the layout outside strings from either, so that
// two texts compare equal exactly when their tokens, key order and string
// escapes are equal.
#pragma once

#include <string>
#include <string_view>

namespace test_support {

inline std::string compact(std::string_view text) {
    std::string out;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            out += c;
            if (c == '\\' && i + 1 < text.size()) {
                out += text[++i];
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
            out += c;
        } else if (c != ' ' && c != '\n') {
            out += c;
        }
    }
    return out;
}

}  // namespace test_support
