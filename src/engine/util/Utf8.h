#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Lengths and positions count characters (code points). Each byte that is not part of a
/// well-formed sequence counts as one character and decodes as `Replacement`.
namespace Kelvane::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

bool IsValid(std::string_view text);
int Length(std::string_view text);

/// The first `maxChars` characters.
std::string Truncate(std::string_view text, int maxChars);

/// Up to `count` characters from `start` on; both are clamped to the text.
std::string Substring(std::string_view text, int start, int count);

/// Decodes the character at byte `offset`, which must lie inside the text, and moves past it.
char32_t DecodeNext(std::string_view text, std::size_t& offset);
std::u32string Decode(std::string_view text);

void Append(std::string& text, char32_t character);
std::string Encode(std::u32string_view characters);

}  // namespace Kelvane::Utf8
