#pragma once
// Finds a character beyond ASCII where TOML allows none: outside strings
// and comments (a quotation mark opens a string only where TOML lets one
// begin), and after the line-ending backslash of a multi-line basic
// string, where the reader skips blanks. The TOML library (toml++ 3.3)
// asks of such a character whether it is a blank, and its answer is
// undefined for many of them (kana and CJK punctuation among them), so
// they are refused before the library sees them.
#include "companion/plugin/Utf8Check.h"

#include <optional>
#include <string_view>

namespace ticket {

// The place of the first such character of UTF-8 text (line and column
// 1-based, the column counted in characters), or nothing.
std::optional<TextPlace> firstNonAsciiOutsideStrings(std::string_view text);

}  // namespace ticket
