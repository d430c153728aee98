#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Plain operations on UTF-8 text. White space and letter case are those of ASCII.
namespace Kelvane::Text {

/// Keeps empty parts, so there is always one part more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

/// The lines of a text file: ended by LF, CR or CR LF, with any byte-order mark dropped.
/// A final line break starts no further line.
std::vector<std::string> SplitLines(std::string_view text);

std::string Join(std::span<const std::string> parts, std::string_view separator);

/// A view into `text`, without white space at either end.
std::string_view Trim(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);

/// Replaces every occurrence, from left to right. An empty `from` matches nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

}  // namespace Kelvane::Text
