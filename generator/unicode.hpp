// The Unicode helpers of the command line: the upper-casing of the success
// line, the UTF-8 check of the arguments and the quoting of an argument in the
// failure report.
#pragma once

#include <string>
#include <string_view>

namespace generator {

// Full Unicode upper-casing of UTF-8 text ("straße" gives "STRASSE").
std::string to_upper(std::string_view text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points beyond U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

// An argument as the failure report quotes it: between double quotes, with
// quote, backslash and control characters escaped and every byte that is not
// part of valid UTF-8 written as \xHH.
std::string quoted_argument(std::string_view bytes);

}  // namespace generator
