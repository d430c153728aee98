#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The standard alphabet of RFC 4648, padded with '='.
namespace Kelvane::Base64 {

/// Writes no line breaks.
std::string Encode(std::span<const std::uint8_t> bytes);

/// Skips white space. Throws std::invalid_argument for any other stray character or wrong padding.
std::vector<std::uint8_t> Decode(std::string_view text);

}  // namespace Kelvane::Base64
