// Block-style YAML: two-space indent, sequences under a key in the key's own
// column, no line folding, Unicode raw, no document markers, one final line
// feed. Every string gets the simplest style that reads back as the same text.
#include <cstdint>
#include <string_view>
#include <vector>

#include "numbers.hpp"
#include "openapi/writers.hpp"
#include "walk.hpp"

namespace openapi {
namespace {

// Decodes one UTF-8 sequence at `i` and advances past it. The model's texts
// are valid UTF-8; a stray byte is taken as the code point of its value.
char32_t next_code_point(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int length = b0 < 0x80 ? 1 : b0 < 0xE0 ? 2 : b0 < 0xF0 ? 3 : 4;
    if (b0 >= 0x80 && b0 < 0xC0) length = 1;
    if (i + length > s.size()) length = 1;
    char32_t cp = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += length;
    return cp;
}

// Characters outside YAML's printable set.
bool must_escape(char32_t cp) {
    return (cp < 0x20 && cp != '\n') || (cp >= 0x7F && cp <= 0x9F) || cp == 0xFEFF || cp == 0xFFFE ||
           cp == 0xFFFF;
}

bool has_character_to_escape(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b >= 0x20 && b < 0x7F) {  // fast path for printable ASCII
            ++i;
            continue;
        }
        if (must_escape(next_code_point(s, i))) return true;
    }
    return false;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool all_of(std::string_view s, bool (*pred)(char)) {
    if (s.empty()) return false;
    for (char c : s)
        if (!pred(c)) return false;
    return true;
}

bool is_hex(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool is_octal(char c) { return c >= '0' && c <= '7'; }
bool is_binary(char c) { return c == '0' || c == '1'; }

// Decimal floating-point syntax: digits with an optional fraction, or a
// fraction alone, then an optional exponent (1.5, .5, 5., 1e3, 2E-4).
bool is_decimal_float(std::string_view s) {
    std::size_t i = 0;
    const std::size_t int_start = i;
    while (i < s.size() && is_digit(s[i])) ++i;
    const bool int_digits = i > int_start;
    bool frac_digits = false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        const std::size_t frac_start = i;
        while (i < s.size() && is_digit(s[i])) ++i;
        frac_digits = i > frac_start;
    }
    if (!int_digits && !frac_digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t exp_start = i;
        while (i < s.size() && is_digit(s[i])) ++i;
        if (i == exp_start) return false;
    }
    return i == s.size();
}

// Whether a plain scalar with this text would read back as something other
// than a string: null, a boolean, an integer or a floating-point number.
bool reads_back_as_non_string(std::string_view s) {
    if (s.empty() || s == "~" || s == "null" || s == "Null" || s == "NULL") return true;
    if (s == "true" || s == "True" || s == "TRUE" || s == "false" || s == "False" || s == "FALSE")
        return true;
    if (s == ".nan" || s == ".NaN" || s == ".NAN") return true;
    std::string_view unsigned_part = s;
    if (s[0] == '+' || s[0] == '-') unsigned_part.remove_prefix(1);
    if (unsigned_part == ".inf" || unsigned_part == ".Inf" || unsigned_part == ".INF") return true;
    if (all_of(unsigned_part, is_digit)) return true;  // leading zeros included
    if (unsigned_part.size() > 2 && unsigned_part[0] == '0') {
        const std::string_view body = unsigned_part.substr(2);
        switch (unsigned_part[1]) {
            case 'x': return all_of(body, is_hex);
            case 'o': return all_of(body, is_octal);
            case 'b': return all_of(body, is_binary);
            default: break;
        }
    }
    // Any decimal float syntax is quoted, also one too large to be finite
    // (1e400): a reader would take it as a number all the same.
    return is_decimal_float(unsigned_part);
}

bool plain_allowed(std::string_view s) {
    if (s.empty() || s.front() == ' ' || s.back() == ' ') return false;
    if (has_character_to_escape(s)) return false;
    const char first = s.front();
    if (std::string_view("#,[]{}&*!|>'\"%@`").find(first) != std::string_view::npos) return false;
    if ((first == '-' || first == '?' || first == ':') && (s.size() == 1 || s[1] == ' ')) return false;
    if ((s.starts_with("---") || s.starts_with("...")) && (s.size() == 3 || s[3] == ' ')) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ':' && (i + 1 == s.size() || s[i + 1] == ' ')) return false;
        if (s[i] == '#' && i > 0 && s[i - 1] == ' ') return false;
    }
    return true;
}

bool literal_allowed(std::string_view s) {
    if (has_character_to_escape(s)) return false;
    if (!s.empty() && s.back() == ' ') return false;
    return s.find(" \n") == std::string_view::npos;
}

void append_hex(std::string& out, char32_t cp, int width) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (int shift = 4 * (width - 1); shift >= 0; shift -= 4) out += hex[(cp >> shift) & 0xF];
}

void append_double_quoted(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t start = i;
        const char32_t cp = next_code_point(s, i);
        switch (cp) {
            case 0x00: out += "\\0"; break;
            case 0x07: out += "\\a"; break;
            case 0x08: out += "\\b"; break;
            case 0x09: out += "\\t"; break;
            case 0x0A: out += "\\n"; break;
            case 0x0B: out += "\\v"; break;
            case 0x0C: out += "\\f"; break;
            case 0x0D: out += "\\r"; break;
            case 0x1B: out += "\\e"; break;
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case 0x85: out += "\\N"; break;
            case 0xA0: out += "\\_"; break;
            case 0x2028: out += "\\L"; break;
            case 0x2029: out += "\\P"; break;
            default:
                if (!must_escape(cp)) {
                    out.append(s, start, i - start);
                } else if (cp <= 0xFF) {
                    out += "\\x";
                    append_hex(out, cp, 2);
                } else if (cp <= 0xFFFF) {
                    out += "\\u";
                    append_hex(out, cp, 4);
                } else {
                    out += "\\U";
                    append_hex(out, cp, 8);
                }
        }
    }
    out += '"';
}

void append_single_quoted(std::string& out, std::string_view s) {
    out += '\'';
    for (char c : s) {
        if (c == '\'') out += '\'';
        out += c;
    }
    out += '\'';
}

// A literal block: the header, then each line of the text indented to
// `content_column`, empty lines left empty. Ends after the last line break.
void append_literal(std::string& out, std::string_view s, int content_column) {
    out += '|';
    if (!s.empty() && (s.front() == ' ' || s.front() == '\n')) out += '2';
    if (s.empty() || s.back() != '\n')
        out += '-';
    else if (s.size() == 1 || s[s.size() - 2] == '\n')
        out += '+';
    out += '\n';
    std::string_view rest = s;
    if (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);  // ends the last line
    while (true) {
        const std::size_t lf = rest.find('\n');
        const std::string_view line = rest.substr(0, lf);
        if (!line.empty()) {
            out.append(static_cast<std::size_t>(content_column), ' ');
            out += line;
        }
        out += '\n';
        if (lf == std::string_view::npos) break;
        rest.remove_prefix(lf + 1);
    }
}

// Writes a text in its style. Returns true when the text ended its own line
// (a literal block).
bool append_scalar(std::string& out, std::string_view s, int content_column) {
    if (s.find('\n') != std::string_view::npos) {
        if (literal_allowed(s)) {
            append_literal(out, s, content_column);
            return true;
        }
        append_double_quoted(out, s);
        return false;
    }
    const bool quote_requested = reads_back_as_non_string(s);
    if (!quote_requested && plain_allowed(s))
        out += s;
    else if (!has_character_to_escape(s))
        append_single_quoted(out, s);
    else
        append_double_quoted(out, s);
    return false;
}

// Writes a mapping key. A key stays on its member's line, so a key with a line
// feed, which cannot be a literal block there, is double-quoted.
void append_key(std::string& out, std::string_view k) {
    if (k.find('\n') != std::string_view::npos)
        append_double_quoted(out, k);
    else
        append_scalar(out, k, 0);
}

class YamlEmitter {
public:
    explicit YamlEmitter(std::string& out) : out_(out) {}

    void begin_object() { open(true); }
    void end_object() { close("{}"); }
    void begin_array() { open(false); }
    void end_array() { close("[]"); }

    void key(std::string_view k) {
        Frame& map = stack_.back();
        if (map.count == 0 && map.opens_on_new_line) newline();
        place(map.column);
        ++map.count;
        append_key(out_, k);
        out_ += ':';
    }

    void string(std::string_view s) {
        const Slot slot = before_value();
        if (slot.kind == SlotKind::MapValue) out_ += ' ';
        if (!append_scalar(out_, s, slot.column + 2)) newline();
        at_line_start_ = true;
    }
    void boolean(bool b) { scalar(b ? "true" : "false"); }
    void null() { scalar("null"); }
    void integer(std::int64_t i) {
        std::string text;
        detail::append_integer(text, i);
        scalar(text);
    }
    void unsigned_integer(std::uint64_t u) {
        std::string text;
        detail::append_unsigned(text, u);
        scalar(text);
    }
    void real(double d) {
        std::string text;
        detail::append_double(text, d, false);
        scalar(text);
    }
    void bound(const Number& n) {
        std::string text;
        if (!detail::append_bound(text, n, false)) {
            const double d = std::get<double>(n);
            text = d != d ? ".nan" : d > 0 ? ".inf" : "-.inf";
        }
        scalar(text);
    }

private:
    enum class SlotKind { Root, MapValue, SeqItem };
    // Where a value goes: the top level, after "key:" (column of the key), or
    // after "- " (column of the dash).
    struct Slot {
        SlotKind kind;
        int column;
    };
    struct Frame {
        bool is_map;
        int column;              // column of the keys, or of the dashes
        bool opens_on_new_line;  // a container under a key starts on the next line
        SlotKind opened_in;
        int count = 0;
    };

    void newline() {
        out_ += '\n';
        at_line_start_ = true;
    }

    void place(int column) {
        if (at_line_start_) out_.append(static_cast<std::size_t>(column), ' ');
        at_line_start_ = false;
    }

    Slot before_value() {
        if (stack_.empty()) return {SlotKind::Root, 0};
        Frame& top = stack_.back();
        if (top.is_map) return {SlotKind::MapValue, top.column};
        if (top.count == 0 && top.opens_on_new_line) newline();
        place(top.column);
        out_ += "- ";
        ++top.count;
        return {SlotKind::SeqItem, top.column};
    }

    void scalar(std::string_view text) {
        const Slot slot = before_value();
        if (slot.kind == SlotKind::MapValue) out_ += ' ';
        out_ += text;
        newline();
    }

    void open(bool is_map) {
        const Slot slot = before_value();
        int column = 0;
        switch (slot.kind) {
            case SlotKind::Root: column = 0; break;
            // A mapping under a key is indented; a sequence stays in the key's column.
            case SlotKind::MapValue: column = is_map ? slot.column + 2 : slot.column; break;
            // Inside a sequence item everything starts two columns right of the dash.
            case SlotKind::SeqItem: column = slot.column + 2; break;
        }
        stack_.push_back({is_map, column, slot.kind == SlotKind::MapValue, slot.kind});
    }

    void close(std::string_view empty_form) {
        const Frame frame = stack_.back();
        stack_.pop_back();
        if (frame.count > 0) return;  // every entry ended its own line
        if (frame.opened_in == SlotKind::MapValue) out_ += ' ';
        out_ += empty_form;
        newline();
    }

    std::string& out_;
    std::vector<Frame> stack_;
    bool at_line_start_ = true;
};

template <class T>
void append_yaml(const T& value, std::string& out) {
    YamlEmitter emitter(out);
    detail::Walker<YamlEmitter>(emitter).value(value);
}

template <class T>
std::string yaml_text(const T& value) {
    std::string out;
    out.reserve(128);
    append_yaml(value, out);
    return out;
}

}  // namespace

void write_yaml(const Document& document, std::string& out) { append_yaml(document, out); }

std::string to_yaml(const Document& document) { return yaml_text(document); }
std::string to_yaml(const Schema& schema) { return yaml_text(schema); }
std::string to_yaml(const Operation& operation) { return yaml_text(operation); }
std::string to_yaml(const JsonValue& value) { return yaml_text(value); }

std::string yaml_double(double value) {
    std::string out;
    detail::append_double(out, value, false);
    return out;
}

std::string yaml_scalar(std::string_view text, int key_column) {
    std::string out;
    append_scalar(out, text, key_column + 2);
    return out;
}

}  // namespace openapi
