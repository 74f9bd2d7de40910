/*
 * Spells numbers for both writers. Integers go through std::to_chars. A double is written by
 * to_chars in scientific form, split into its significant digits and decimal exponent, then laid
 * out as plain decimal when the exponent lies in -5..15 and in exponent form otherwise. A schema
 * bound is written as an integer when it holds one, or when it is a whole double of magnitude at
 * most 2^63.
 */
#include "numbers.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace openapi::detail {

void append_integer(std::string& out, std::int64_t value) {
    // Twenty-four bytes hold the longest int64 or uint64 text, 20 characters including a sign.
    char buf[24];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, result.ptr);
}

void append_unsigned(std::string& out, std::uint64_t value) {
    char buf[24];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, result.ptr);
}

void append_double(std::string& out, double value, bool plus_exponent) {
    // The sign is taken from signbit, so negative zero comes out as "-0.0".
    if (std::signbit(value)) out += '-';
    value = std::fabs(value);
    if (value == 0.0) {
        out += "0.0";
        return;
    }
    // The scientific form of to_chars carries the shortest round-trip digits:
    // "d[.ddd]e[+-]XX".
    char buf[40];
    const char* end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific).ptr;
    std::string digits;
    const char* p = buf;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    // After 'e': the sign, then the digits of the exponent.
    const bool negative_exponent = p + 1 < end && p[1] == '-';
    int exponent = 0;
    // p points at 'e', so p + 2 skips it and the exponent's sign.
    std::from_chars(p + 2, end, exponent);
    if (negative_exponent) exponent = -exponent;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int n = static_cast<int>(digits.size());

    // For example, 1e16 has exponent 16 and becomes "1e+16" or "1e16", and 1.5e-7 becomes
    // "1.5e-7", because the exponent is written without leading zeros.
    if (exponent < -5 || exponent > 15) {
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'e';
        if (exponent < 0)
            out += '-';
        else if (plus_exponent)
            out += '+';
        append_integer(out, std::abs(exponent));
    } else if (exponent >= 0 && n - 1 <= exponent) {
        out += digits;
        out.append(static_cast<std::size_t>(exponent - n + 1), '0');
        out += ".0";
    } else if (exponent >= 0) {
        out.append(digits, 0, static_cast<std::size_t>(exponent + 1));
        out += '.';
        out.append(digits, static_cast<std::size_t>(exponent + 1));
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
}

bool append_bound(std::string& out, const Number& bound, bool plus_exponent) {
    if (const auto* i = std::get_if<std::int64_t>(&bound)) {
        append_integer(out, *i);
        return true;
    }
    if (const auto* u = std::get_if<std::uint64_t>(&bound)) {
        append_unsigned(out, *u);
        return true;
    }
    const double d = std::get<double>(bound);
    if (!std::isfinite(d)) return false;
    constexpr double two_pow_63 = 9223372036854775808.0;
    // A whole double such as 1e16 is written as 10000000000000000 rather than in exponent form.
    // -2^63 converts exactly.
    if (std::trunc(d) == d && std::fabs(d) <= two_pow_63) {
        // 2^63 itself does not fit and saturates to the largest signed value.
        append_integer(out, d >= two_pow_63 ? std::numeric_limits<std::int64_t>::max()
                                            : static_cast<std::int64_t>(d));
        return true;
    }
    append_double(out, d, plus_exponent);
    return true;
}

}  // namespace openapi::detail
