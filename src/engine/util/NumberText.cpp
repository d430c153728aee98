/*
 * Converts between numbers and text. Every parser goes through TryParse, which yields nothing on
 * failure; the throwing variants hand that result to Require, which raises an exception quoting at
 * most a shortened form of the text. Floats get a second attempt as a double.
 */
#include "engine/util/NumberText.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/util/KelUtil.h"
#include "engine/util/Text.h"

namespace Kelvane::NumberText {
namespace {

template <typename T>
std::optional<T> TryParse(std::string_view text) {
  text = Text::Trim(text);
  // from_chars refuses a leading plus, so one is dropped here. "+-5" keeps its plus and is refused
  // instead of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // "12x" stops before the end and 300 overflows a byte; both give nothing.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

template <typename T>
T Require(std::optional<T> value, std::string_view text, std::string_view kind) {
  if (value) return *value;
  throw std::invalid_argument(
      fmt::format("\"{}\" is not {}", KelUtil::TruncateString(text, 40), kind));
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }

int ParseInt(std::string_view text) { return Require(TryParseInt(text), text, "a whole number"); }

std::optional<std::uint8_t> TryParseByte(std::string_view text) {
  return TryParse<std::uint8_t>(text);
}

std::uint8_t ParseByte(std::string_view text) {
  return Require(TryParseByte(text), text, "a number from 0 to 255");
}

std::optional<float> TryParseFloat(std::string_view text) {
  if (const auto value = TryParse<float>(text)) return value;
  // Too small for a float is zero, not an error.
  const auto wide = TryParse<double>(text);
  // from_chars reports overflow and underflow with the same error, so the double tells them apart:
  // 1e-50 becomes 0, while 1e39 stays refused.
  if (wide && std::abs(*wide) < 1) return static_cast<float>(*wide);
  return std::nullopt;
}

float ParseFloat(std::string_view text) { return Require(TryParseFloat(text), text, "a number"); }

std::string Write(int value) { return std::to_string(value); }

std::string Write(float value) {
  // NaN is handled first because upper-casing would turn it into "NAN".
  return std::isnan(value) ? "NaN" : Text::ToUpper(fmt::format("{}", value));
}

std::string WriteSignificant(float value, int digits) {
  return std::isnan(value) ? "NaN" : fmt::format("{:.{}G}", value, digits);
}

}  // namespace Kelvane::NumberText
