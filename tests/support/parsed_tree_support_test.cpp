// Support code for the read-back tests (compiled into the test executable).
#include "support/parsed_tree.hpp"

#include <cstdlib>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <yaml-cpp/yaml.h>

namespace test_support {
namespace {

// The tag resolution of YAML 1.2's core schema for plain scalars.
ParsedTree resolve_plain(const std::string& s) {
    // Compiled once, on the first call. An empty scalar matches null_re because its group is
    // optional, so an empty plain value reads as null.
    static const std::regex null_re("^(null|Null|NULL|~)?$");
    static const std::regex bool_re("^(true|True|TRUE|false|False|FALSE)$");
    static const std::regex int_re("^([-+]?[0-9]+|0o[0-7]+|0x[0-9a-fA-F]+)$");
    static const std::regex float_re(
        "^([-+]?(\\.[0-9]+|[0-9]+(\\.[0-9]*)?)([eE][-+]?[0-9]+)?|[-+]?\\.(inf|Inf|INF)|\\.(nan|NaN|NAN))$");
    ParsedTree t;
    t.text = s;
    if (std::regex_match(s, null_re)) {
        t.kind = ParsedTree::Kind::Null;
        t.text = "null";
    } else if (std::regex_match(s, bool_re)) {
        t.kind = ParsedTree::Kind::Boolean;
        // Spelling is normalised, so True and TRUE both become true.
        t.text = (s[0] == 't' || s[0] == 'T') ? "true" : "false";
    } else if (std::regex_match(s, int_re) || std::regex_match(s, float_re)) {
        t.kind = ParsedTree::Kind::Number;
        std::ostringstream canonical;
        canonical.precision(17);
        // Texts without a point, exponent, i (of inf), 0x or 0o are plain decimal integers and
        // keep their characters; others go through strtod and print with 17 significant digits, so
        // 1.50 and 1.0 become 1.5 and 1, and 1.0 then equals the integer 1.
        if (s.find_first_of(".eEi") == std::string::npos && s.find("0x") == std::string::npos &&
            s.find("0o") == std::string::npos)
            canonical << s;  // integers keep their digits, beyond any double's precision
        else
            canonical << std::strtod(s.c_str(), nullptr);
        t.text = canonical.str();
    } else {
        t.kind = ParsedTree::Kind::String;
    }
    return t;
}

// yaml-cpp decodes the escapes \N (U+0085) and \_ (U+00A0) of a
// double-quoted scalar to the single bytes 0x85 and 0xA0 instead of their
// UTF-8 forms. Such a lone byte is never valid UTF-8, so it is mapped back.
std::string repair_latin1_escapes(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // Length of the UTF-8 sequence announced by the lead byte, or 0 for a byte that cannot
        // start one; e.g. 0xC3 gives 2, while 0x85 (0x85 >> 5 is 4) and 0xA0 (>> 5 is 5) give 0.
        const std::size_t length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        bool valid = length > 0 && i + length <= s.size();
        for (std::size_t k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        // A byte that starts no complete sequence is copied as is; only 0x85 and 0xA0 are preceded
        // by 0xC2, giving C2 85 and C2 A0, the UTF-8 forms of U+0085 and U+00A0.
        if (!valid) {
            if (b == 0x85 || b == 0xA0) out += '\xC2';
            out += s[i++];
            continue;
        }
        out.append(s, i, length);
        i += length;
    }
    return out;
}

ParsedTree convert(const YAML::Node& node) {
    ParsedTree t;
    switch (node.Type()) {
        case YAML::NodeType::Null:
            t.kind = ParsedTree::Kind::Null;
            t.text = "null";
            return t;
        case YAML::NodeType::Scalar:
            // "!" marks a quoted or block scalar: always a string.
            if (node.Tag() == "!") {
                t.kind = ParsedTree::Kind::String;
                t.text = repair_latin1_escapes(node.Scalar());
                return t;
            }
            return resolve_plain(node.Scalar());
        case YAML::NodeType::Sequence:
            t.kind = ParsedTree::Kind::Sequence;
            for (const auto& item : node) t.items.push_back(convert(item));
            return t;
        case YAML::NodeType::Map:
            t.kind = ParsedTree::Kind::Mapping;
            for (const auto& member : node) {
                ParsedTree key = convert(member.first);
                // JSON keys are quoted and so read as strings, but a plain YAML key such as 200
                // resolves to a number here and throws.
                if (key.kind != ParsedTree::Kind::String)
                    throw std::runtime_error("a key reads back as a non-string: " + key.text);
                // Members keep the order in which the node iterates them, and first_difference
                // compares them by position.
                t.members.emplace_back(key.text, convert(member.second));
            }
            return t;
        case YAML::NodeType::Undefined:
            break;
    }
    throw std::runtime_error("undefined node");
}

}  // namespace

ParsedTree parse_text(const std::string& text) { return convert(YAML::Load(text)); }

std::string first_difference(const ParsedTree& a, const ParsedTree& b, const std::string& path) {
    // Checks run kind, text, sequence items, then mapping members, and the first mismatch ends the
    // walk; the path grows by /key and [index], e.g. /responses/200/content.
    if (a.kind != b.kind) return path + ": kinds differ (" + a.text + " / " + b.text + ")";
    if (a.text != b.text) return path + ": \"" + a.text + "\" != \"" + b.text + "\"";
    if (a.items.size() != b.items.size()) return path + ": sequence lengths differ";
    for (std::size_t i = 0; i < a.items.size(); ++i) {
        std::string d = first_difference(a.items[i], b.items[i], path + "[" + std::to_string(i) + "]");
        if (!d.empty()) return d;
    }
    if (a.members.size() != b.members.size()) return path + ": mapping sizes differ";
    for (std::size_t i = 0; i < a.members.size(); ++i) {
        if (a.members[i].first != b.members[i].first)
            return path + ": key \"" + a.members[i].first + "\" != \"" + b.members[i].first + "\"";
        std::string d = first_difference(a.members[i].second, b.members[i].second, path + "/" + a.members[i].first);
        if (!d.empty()) return d;
    }
    return "";
}

}  // namespace test_support
