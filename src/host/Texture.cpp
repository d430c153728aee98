/*
 * Stores a picture's pixels in one of two buffers, bytes for `Rgba32` and floats for the other
 * formats, and converts when the caller uses the other type. Setters first pass a common check
 * that also raises the revision, and getters that copy pixels first check readability. Render
 * targets use the constructor that allocates neither buffer.
 */
#include "host/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "math/Convert.h"

namespace Kelvane::Host {
namespace {

Color32 ToBytes(const Vector4& color) {
  // Adding 0.5 turns the truncation into rounding: 0.5 becomes 127.5, then 128. Values outside
  // 0..1 are clamped, and NaN gives 0.
  const auto toByte = [](float channel) { return ClampToByte(channel * 255 + 0.5); };
  return {toByte(color.X), toByte(color.Y), toByte(color.Z), toByte(color.W)};
}

}  // namespace

std::string_view ToString(TextureFormat format) {
  if (format == TextureFormat::RgbaFloat) return "RgbaFloat";
  return format == TextureFormat::RgbaHalf ? "RgbaHalf" : "Rgba32";
}

Texture::Texture(int width, int height, TextureFormat format, NoStorage)
    : width(width), height(height), format(format) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("A texture cannot be " + std::to_string(width) + "x" +
                                std::to_string(height));
  }
}

Texture::Texture(int width, int height, TextureFormat format)
    : Texture(width, height, format, NoStorage{}) {
  // Widened before multiplying, as the product of two large sides could overflow an `int`.
  const std::size_t count = static_cast<std::size_t>(width) * height;
  if (format == TextureFormat::Rgba32) {
    pixels.resize(count);
  } else {
    // `RgbaHalf` is also kept as full floats here.
    floatPixels.resize(count);
  }
}

void Texture::SetPixels(std::span<const Color32> values) {
  // Must come first: the copies below write as many elements as they are given, without checking
  // the buffer's size.
  BeginChange(values.size());
  if (format == TextureFormat::Rgba32) {
    std::ranges::copy(values, pixels.begin());
  } else {
    std::ranges::transform(values, floatPixels.begin(), &Color32::ToVector4);
  }
}

void Texture::SetFloatPixels(std::span<const Vector4> values) {
  BeginChange(values.size());
  if (format == TextureFormat::Rgba32) {
    std::ranges::transform(values, pixels.begin(), ToBytes);
  } else {
    std::ranges::copy(values, floatPixels.begin());
  }
}

std::vector<Color32> Texture::GetPixels() const {
  RequireReadable();
  if (format == TextureFormat::Rgba32) return pixels;
  std::vector<Color32> converted(floatPixels.size());
  std::ranges::transform(floatPixels, converted.begin(), ToBytes);
  return converted;
}

std::vector<Vector4> Texture::GetFloatPixels() const {
  RequireReadable();
  if (format != TextureFormat::Rgba32) return floatPixels;
  std::vector<Vector4> converted(pixels.size());
  std::ranges::transform(pixels, converted.begin(), &Color32::ToVector4);
  return converted;
}

// Gives a view, not a copy, and skips the readability check, so the storage stays available after
// `MakeUnreadable`.
std::span<const std::byte> Texture::GetStorage() const {
  return format == TextureFormat::Rgba32 ? std::as_bytes(std::span(pixels))
                                         : std::as_bytes(std::span(floatPixels));
}

void Texture::BeginChange(std::size_t pixelCount) {
  if (IsRenderTarget()) throw std::logic_error("The pixels of a render target cannot be set");
  if (pixelCount != static_cast<std::size_t>(width) * height) {
    throw std::invalid_argument(std::to_string(pixelCount) + " pixels do not fit a texture of " +
                                std::to_string(width) + "x" + std::to_string(height));
  }
  // Raised only after both checks, so a rejected call leaves pixels and revision as they were.
  // Comparing revisions thus shows whether pixels have been set since.
  ++revision;
}

void Texture::RequireReadable() const {
  if (IsRenderTarget() || !readable) throw std::logic_error("The texture is not readable");
}

}  // namespace Kelvane::Host
