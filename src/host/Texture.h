#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "host/Color32.h"
#include "host/Identity.h"
#include "math/Vector4.h"

namespace Kelvane::Host {

enum class TextureFormat { Rgba32, RgbaHalf, RgbaFloat };
enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

std::string_view ToString(TextureFormat format);

/// A picture whose rows run bottom-up: pixel (x, y), counted from the lower left, is element
/// x + width × y. It starts out transparent black.
class Texture : public Identity {
 public:
  /// Throws `std::invalid_argument` unless both sides are positive.
  Texture(int width, int height, TextureFormat format = TextureFormat::Rgba32);
  virtual ~Texture() = default;

  int GetWidth() const { return width; }
  int GetHeight() const { return height; }
  TextureFormat GetFormat() const { return format; }
  virtual bool IsRenderTarget() const { return false; }

  /// Replaces every pixel, converting to the texture's format. Throws `std::invalid_argument` for
  /// a wrong count and `std::logic_error` for a render target.
  void SetPixels(std::span<const Color32> values);
  void SetFloatPixels(std::span<const Vector4> values);

  /// A copy of the pixels; floats are clamped to 0..1 and rounded. Throws `std::logic_error` for a
  /// render target (see `Graphics::ReadPixels`) and after `MakeUnreadable`.
  std::vector<Color32> GetPixels() const;
  std::vector<Vector4> GetFloatPixels() const;
  void MakeUnreadable() { readable = false; }

  /// For the device: four bytes a pixel for `Rgba32`, else four floats; empty for a render target.
  std::span<const std::byte> GetStorage() const;
  std::uint64_t GetRevision() const { return revision; }

  FilterMode Filter = FilterMode::Point;
  WrapMode Wrap = WrapMode::Clamp;

 protected:
  struct NoStorage {};
  Texture(int width, int height, TextureFormat format, NoStorage);

 private:
  void BeginChange(std::size_t pixelCount);
  void RequireReadable() const;

  int width;
  int height;
  TextureFormat format;
  std::vector<Color32> pixels;
  std::vector<Vector4> floatPixels;
  std::uint64_t revision = 1;
  bool readable = true;
};

/// A texture that a camera draws into. Its pixels live on the device and last from frame to frame.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height, TextureFormat format = TextureFormat::Rgba32,
                bool hasDepth = true)
      : Texture(width, height, format, NoStorage{}), hasDepth(hasDepth) {}

  bool IsRenderTarget() const override { return true; }
  bool HasDepth() const { return hasDepth; }

 private:
  bool hasDepth;
};

}  // namespace Kelvane::Host
