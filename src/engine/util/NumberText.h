#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as decimal text, whatever the locale. The parsers take the whole text, allowing a sign
/// and white space around it, and refuse a number that is too large for the type. `Parse...` throws
/// std::invalid_argument where `TryParse...` gives nothing.
namespace Kelvane::NumberText {

std::optional<int> TryParseInt(std::string_view text);
int ParseInt(std::string_view text);

std::optional<std::uint8_t> TryParseByte(std::string_view text);
std::uint8_t ParseByte(std::string_view text);

/// Also reads exponents, and "INF", "Infinity" and "NaN" in either case.
std::optional<float> TryParseFloat(std::string_view text);
float ParseFloat(std::string_view text);

std::string Write(int value);

/// The shortest text that reads back as the same float: "0.4", "1000", "1E-05", "INF", "NaN".
std::string Write(float value);

/// As `Write`, but rounded to at most `digits` significant digits.
std::string WriteSignificant(float value, int digits = 7);

}  // namespace Kelvane::NumberText
