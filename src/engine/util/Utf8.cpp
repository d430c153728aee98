/*
 * Converts between UTF-8 bytes and code points. All reading rests on TryDecodeNext, which advances
 * the offset by at least one byte even on failure, so the loops over a text come to an end.
 * IsValid sees its failures directly, while the other readers go through DecodeNext, which puts
 * Replacement in their place. Writing goes through Append, which applies the same character limits
 * as the decoder.
 */
#include "engine/util/Utf8.h"

#include <bit>
#include <optional>

namespace Kelvane::Utf8 {
namespace {

/// The least character that needs 2, 3 and 4 bytes.
constexpr char32_t kLeastOfLength[] = {0x80, 0x800, 0x10000};

// The range 0xD800 to 0xDFFF holds UTF-16 surrogates, which are not characters on their own.
bool IsCharacter(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

/// Moves past a well-formed sequence, or else past one byte.
std::optional<char32_t> TryDecodeNext(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  if (lead < 0x80) return lead;

  // The leading one bits give the sequence length: 0xE2 is 11100010, so 3. A length of 1 is a
  // stray continuation byte.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length < 2 || length > 4 || text.size() - offset < length - 1) return std::nullopt;

  // Keeps the payload bits of the lead byte. E2 82 AC starts with 2, grows to 0x82 and ends as
  // 0x20AC.
  char32_t character = lead & (0x7F >> length);
  for (const unsigned char byte : text.substr(offset, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    character = (character << 6) | (byte & 0x3F);
  }
  // Refuses overlong forms too: C0 80 decodes to 0, which is below the 0x80 that two bytes
  // require.
  if (character < kLeastOfLength[length - 2] || !IsCharacter(character)) return std::nullopt;
  // The offset skips the continuation bytes only on success, so after a failure decoding resumes
  // at the very next byte.
  offset += length - 1;
  return character;
}

/// The number of bytes in the first `count` characters.
std::size_t ByteCount(std::string_view text, int count) {
  std::size_t offset = 0;
  for (; count > 0 && offset < text.size(); --count) DecodeNext(text, offset);
  return offset;
}

}  // namespace

bool IsValid(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    // Testing the optional rather than the decoded value lets a genuine U+FFFD in the text count
    // as valid.
    if (!TryDecodeNext(text, offset)) return false;
  }
  return true;
}

int Length(std::string_view text) {
  int length = 0;
  for (std::size_t offset = 0; offset < text.size(); ++length) DecodeNext(text, offset);
  return length;
}

std::string Truncate(std::string_view text, int maxChars) {
  return std::string(text.substr(0, ByteCount(text, maxChars)));
}

std::string Substring(std::string_view text, int start, int count) {
  return Truncate(text.substr(ByteCount(text, start)), count);
}

char32_t DecodeNext(std::string_view text, std::size_t& offset) {
  return TryDecodeNext(text, offset).value_or(Replacement);
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (std::size_t offset = 0; offset < text.size();) characters += DecodeNext(text, offset);
  return characters;
}

void Append(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = Replacement;
  constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};

  int trailing = 0;
  // Counts the thresholds reached: 0x20AC passes two, so it gets lead byte 0xE0 | 2 = 0xE2 and two
  // continuation bytes, 82 and AC.
  for (const char32_t least : kLeastOfLength) trailing += character >= least;
  text += static_cast<char>(kLeadMarks[trailing] | (character >> (6 * trailing)));
  while (trailing-- > 0) text += static_cast<char>(0x80 | ((character >> (6 * trailing)) & 0x3F));
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Append(text, character);
  return text;
}

}  // namespace Kelvane::Utf8
