#include "unicode.hpp"

#include <unicase.h>
#include <unistr.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace generator {
namespace {

const uint8_t* bytes_of(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }

}  // namespace

std::string to_upper(std::string_view text) {
    // The empty language: the full mapping with the special casing that holds
    // in every language (no Turkish dotted I, no Lithuanian dot), chosen here
    // rather than looked up in the process's locale.
    constexpr const char* kNoLanguage = "";
    // Most texts fit the buffer on the stack; a longer result is allocated.
    uint8_t buffer[256];
    std::size_t length = sizeof buffer;
    uint8_t* const upper = u8_toupper(bytes_of(text), text.size(), kNoLanguage, nullptr, buffer, &length);
    // The mapping itself cannot fail: a null result means that the memory for
    // it ran out, which ends the run as running out of memory does elsewhere.
    if (upper == nullptr) throw std::bad_alloc();
    const std::unique_ptr<uint8_t, void (*)(void*)> allocated(upper == buffer ? nullptr : upper, std::free);
    return std::string(reinterpret_cast<const char*>(upper), length);
}

bool is_valid_utf8(std::string_view bytes) { return u8_check(bytes_of(bytes), bytes.size()) == nullptr; }

std::string quoted_argument(std::string_view bytes) {
    static constexpr char hex[] = "0123456789abcdef";
    static constexpr char upper_hex[] = "0123456789ABCDEF";
    const uint8_t* const s = bytes_of(bytes);
    std::string out = "\"";
    for (std::size_t i = 0; i < bytes.size();) {
        ucs4_t c;
        const int length = u8_mbtoucr(&c, s + i, bytes.size() - i);
        if (length <= 0) {
            // A byte that starts no well-formed character. Every byte of an
            // ill-formed sequence is written this way in turn: the bytes after
            // its first are continuation bytes, which start no character either.
            out += "\\x";
            out += upper_hex[s[i] >> 4];
            out += upper_hex[s[i] & 0xF];
            ++i;
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\0': out += "\\0"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += "\\u{";
                    if (c >= 0x10) out += hex[c >> 4];
                    out += hex[c & 0xF];
                    out += '}';
                } else {
                    out.append(bytes.substr(i, static_cast<std::size_t>(length)));
                }
        }
        i += static_cast<std::size_t>(length);
    }
    out += '"';
    return out;
}

}  // namespace generator
