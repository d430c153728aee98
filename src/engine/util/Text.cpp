/*
 * Splits, joins, trims, compares and replaces text byte by byte. Split and Replace share one
 * scheme: they find the next match, copy what precedes it and shrink the view past it, until the
 * rest is copied as it is. SplitLines builds on both, and the case-blind comparisons fold each
 * byte with Lower.
 */
#include "engine/util/Text.h"

#include <algorithm>

namespace Kelvane::Text {
namespace {

constexpr auto kNone = std::string_view::npos;

// Bytes of multi-byte UTF-8 characters lie above the ASCII letters, so they pass unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t end; (end = text.find(separator)) != kNone; text.remove_prefix(end + 1)) {
    parts.emplace_back(text.substr(0, end));
  }
  // The rest is added even when empty: "a," gives "a" and "", and empty text gives one empty part.
  parts.emplace_back(text);
  return parts;
}

std::vector<std::string> SplitLines(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  // CR LF must be replaced before the lone CR, or each pair would count as two line breaks.
  std::vector<std::string> lines = Split(Replace(Replace(text, "\r\n", "\n"), "\r", "\n"), '\n');
  // Split returns at least one part, so back() is valid. "a\n\n" keeps one empty line, and empty
  // text gives no lines.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += separator;
    text += parts[i];
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == kNone) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
  // The size test must come first, as the subtraction would wrap around for a longer suffix.
  return text.size() >= suffix.size() &&
         EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty match would be found at 0 forever without shortening the text.
  if (from.empty()) return std::string(text);
  std::string result;
  for (std::size_t at; (at = text.find(from)) != kNone; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  result += text;
  return result;
}

}  // namespace Kelvane::Text
