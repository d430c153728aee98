#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/Texture.h"

namespace Kelvane::Host {

/// Reads a PNG or JPEG file into an `Rgba32` texture. Throws `std::runtime_error` for anything
/// else, for a damaged file and for a side above 16384.
std::shared_ptr<Texture> DecodeImage(std::span<const std::uint8_t> file);

/// The PNG file of a readable texture.
std::vector<std::uint8_t> EncodePng(const Texture& texture);

}  // namespace Kelvane::Host
