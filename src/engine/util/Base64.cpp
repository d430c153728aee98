/*
 * Turns bytes into base64 text and back, three bytes for every four characters. `Encode` looks
 * digits up in the alphabet, and `Decode` reads them through a table built from that same alphabet
 * at compile time. Neither keeps any state between calls.
 */
#include "engine/util/Base64.h"

#include <array>
#include <stdexcept>

namespace Kelvane::Base64 {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// What a character stands for, beyond the digits 0..63.
constexpr std::uint8_t kPadding = 64;
constexpr std::uint8_t kWhiteSpace = 65;
constexpr std::uint8_t kStray = 66;

// Digit values stay below 64, so one comparison with `kPadding` tells them from everything else.
constexpr auto kMeanings = [] {
  std::array<std::uint8_t, 256> meanings;
  meanings.fill(kStray);
  for (std::uint8_t digit = 0; digit < 64; ++digit) meanings[kAlphabet[digit]] = digit;
  for (const char c : {' ', '\t', '\r', '\n'}) meanings[c] = kWhiteSpace;
  meanings['='] = kPadding;
  return meanings;
}();

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
  // Filling with '=' first leaves the padding in place: a single byte gives four characters, of
  // which the loop overwrites two.
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  char* out = text.data();
  for (std::size_t i = 0; i < bytes.size(); i += 3, out += 4) {
    const std::size_t left = bytes.size() - i;
    const int group =
        bytes[i] << 16 | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
    out[0] = kAlphabet[group >> 18];
    out[1] = kAlphabet[group >> 12 & 63];
    if (left > 1) out[2] = kAlphabet[group >> 6 & 63];
    if (left > 2) out[3] = kAlphabet[group & 63];
  }
  return text;
}

std::vector<std::uint8_t> Decode(std::string_view text) {
  std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
  std::uint8_t* out = bytes.data();
  std::uint32_t group = 0;
  std::size_t digits = 0;
  std::size_t padding = 0;

  for (const unsigned char c : text) {
    const std::uint8_t meaning = kMeanings[c];
    // After the first '=' every character takes this branch, so a digit behind padding throws.
    if (meaning >= kPadding || padding > 0) [[unlikely]] {
      if (meaning == kWhiteSpace) continue;
      if (meaning != kPadding || ++padding > 2) {
        throw std::invalid_argument("The base64 text holds a character that does not belong there");
      }
    }
    // Padding is 64, which masks to a zero digit and still counts toward the group of four.
    group = group << 6 | (meaning & 63);
    if (++digits % 4 == 0) {
      *out++ = static_cast<std::uint8_t>(group >> 16);
      *out++ = static_cast<std::uint8_t>(group >> 8);
      *out++ = static_cast<std::uint8_t>(group);
    }
  }

  if (digits % 4 != 0) throw std::invalid_argument("The base64 text is cut short");
  // For "QQ==" this is 4 / 4 * 3 - 2 = 1 byte.
  bytes.resize(digits / 4 * 3 - padding);
  return bytes;
}

}  // namespace Kelvane::Base64
