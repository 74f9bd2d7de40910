// Number spelling shared by the two writers.
#pragma once

#include <string>

#include "openapi/model.hpp"

namespace openapi::detail {

// Appends the shortest decimal form of a finite double that reads back to the
// same value. `plus_exponent` chooses "1e+16" (JSON) or "1e16" (YAML).
void append_double(std::string& out, double value, bool plus_exponent);

// Appends a schema bound: integers as such, a whole double of magnitude at
// most 2^63 as the integer it equals, other finite doubles as above.
// Returns false, appending nothing, for a value that is not finite.
bool append_bound(std::string& out, const Number& bound, bool plus_exponent);

void append_integer(std::string& out, std::int64_t value);
void append_unsigned(std::string& out, std::uint64_t value);

}  // namespace openapi::detail
