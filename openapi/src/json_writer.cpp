// Indented JSON: two spaces per level, one member or element per line,
// ": " after keys, "{}" and "[]" for empty containers, no final line feed.
#include <cstdint>
#include <cstring>
#include <vector>

#include "numbers.hpp"
#include "openapi/writers.hpp"
#include "walk.hpp"

namespace openapi {
namespace {

class JsonEmitter {
public:
    explicit JsonEmitter(std::string& out) : out_(out) {}

    void begin_object() { open('{'); }
    void end_object() { close('}'); }
    void begin_array() { open('['); }
    void end_array() { close(']'); }

    void key(std::string_view k) {
        next_entry();
        quoted(k);
        out_ += ": ";
        after_key_ = true;
    }

    void string(std::string_view s) {
        before_value();
        quoted(s);
    }
    void boolean(bool b) {
        before_value();
        out_ += b ? "true" : "false";
    }
    void null() {
        before_value();
        out_ += "null";
    }
    void integer(std::int64_t i) {
        before_value();
        detail::append_integer(out_, i);
    }
    void unsigned_integer(std::uint64_t u) {
        before_value();
        detail::append_unsigned(out_, u);
    }
    void real(double d) {
        before_value();
        detail::append_double(out_, d, true);
    }
    void bound(const Number& n) {
        before_value();
        if (!detail::append_bound(out_, n, true)) out_ += "null";
    }

private:
    void newline_and_indent() {
        out_ += '\n';
        out_.append(2 * has_entries_.size(), ' ');
    }

    // Starts an entry of the innermost container: a separator, a line feed
    // and the indent of the container's entries.
    void next_entry() {
        if (has_entries_.empty()) return;
        if (has_entries_.back()) out_ += ',';
        has_entries_.back() = true;
        newline_and_indent();
    }

    void before_value() {
        if (after_key_)
            after_key_ = false;
        else
            next_entry();  // an array element, or the outermost value
    }

    void open(char bracket) {
        before_value();
        out_ += bracket;
        has_entries_.push_back(false);
    }

    void close(char bracket) {
        const bool had_entries = has_entries_.back();
        has_entries_.pop_back();
        if (had_entries) newline_and_indent();
        out_ += bracket;
    }

    static bool needs_escape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

    // Whether any of eight bytes is a control character, a quotation mark or a
    // backslash (the usual test for a byte below a bound or equal to a value).
    static bool word_needs_escape(std::uint64_t w) {
        constexpr std::uint64_t ones = 0x0101010101010101ULL;
        constexpr std::uint64_t high = 0x8080808080808080ULL;
        const std::uint64_t quote = w ^ (ones * '"');
        const std::uint64_t backslash = w ^ (ones * '\\');
        return (((w - ones * 0x20) & ~w) | ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash)) & high;
    }

    // Runs of characters that need no escape are appended whole; the scan
    // skips eight bytes at a time while none of them needs one.
    void quoted(std::string_view s) {
        static constexpr char hex[] = "0123456789abcdef";
        out_ += '"';
        std::size_t run = 0;
        std::size_t i = 0;
        while (i < s.size()) {
            if (i + 8 <= s.size()) {
                std::uint64_t w;
                std::memcpy(&w, s.data() + i, 8);
                if (!word_needs_escape(w)) {
                    i += 8;
                    continue;
                }
            }
            const auto c = static_cast<unsigned char>(s[i]);
            if (!needs_escape(c)) {
                ++i;
                continue;
            }
            out_.append(s.data() + run, i - run);
            run = ++i;
            switch (c) {
                case '"': out_ += "\\\""; break;
                case '\\': out_ += "\\\\"; break;
                case '\b': out_ += "\\b"; break;
                case '\t': out_ += "\\t"; break;
                case '\n': out_ += "\\n"; break;
                case '\f': out_ += "\\f"; break;
                case '\r': out_ += "\\r"; break;
                default:
                    out_ += "\\u00";
                    out_ += hex[c >> 4];
                    out_ += hex[c & 0xF];
            }
        }
        out_.append(s.data() + run, s.size() - run);
        out_ += '"';
    }

    std::string& out_;
    std::vector<unsigned char> has_entries_;  // per open container: whether it has an entry yet
    bool after_key_ = false;
};

template <class T>
void append_json(const T& value, std::string& out) {
    JsonEmitter emitter(out);
    detail::Walker<JsonEmitter>(emitter).value(value);
}

template <class T>
std::string json_text(const T& value) {
    std::string out;
    out.reserve(128);
    append_json(value, out);
    return out;
}

}  // namespace

void write_json(const Document& document, std::string& out) { append_json(document, out); }

std::string to_json(const Schema& schema) { return json_text(schema); }
std::string to_json(const Operation& operation) { return json_text(operation); }
std::string to_json(const OrReference<Response>& response) { return json_text(response); }
std::string to_json(const JsonValue& value) { return json_text(value); }

std::string json_double(double value) {
    std::string out;
    detail::append_double(out, value, true);
    return out;
}

}  // namespace openapi
