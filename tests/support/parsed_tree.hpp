// Reads a JSON or YAML text with a real YAML parser (JSON is YAML's flow
// form) into a tree whose scalars carry the type a YAML 1.2 reader resolves
// them to, so that the two output forms can be compared value for value.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace test_support {

struct ParsedTree {
    enum class Kind { Null, Boolean, Number, String, Sequence, Mapping };
    Kind kind = Kind::Null;
    std::string text;  // a scalar's text: the string itself, or canonical for the others
    std::vector<ParsedTree> items;
    std::vector<std::pair<std::string, ParsedTree>> members;

    friend bool operator==(const ParsedTree&, const ParsedTree&) = default;
};

// Parses the text; throws on a syntax error.
ParsedTree parse_text(const std::string& text);

// A short description of where two trees first differ, or "" when equal.
std::string first_difference(const ParsedTree& a, const ParsedTree& b, const std::string& path = "");

}  // namespace test_support
