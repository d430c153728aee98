#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <vector>

#include "engine/util/KelColor.h"
#include "host/Color32.h"
#include "host/Texture.h"
#include "math/Rectangle.h"

namespace Kelvane {

/// A texture, or a rectangle of another image's texture.
///
/// Pixels come in two layouts: arrays of `KelColor` ("data") run top-down, arrays of
/// `Host::Color32` ("platform colour data") run bottom-up as textures do. Either always covers the
/// whole texture. An image can keep a copy in each layout, shared with its base image; pixel
/// operations work on that copy, the platform one first, and show after `UpdateImageData`.
class KelImage {
 public:
  static constexpr Host::TextureFormat PlatformTextureFormat = Host::TextureFormat::Rgba32;

  KelImage() = default;

  /// A new transparent texture; `cacheData` keeps a platform copy.
  KelImage(int width, int height, bool cacheData = false);
  explicit KelImage(std::shared_ptr<Host::Texture> texture);

  /// A sub-image. The caller sets its offsets and size.
  explicit KelImage(std::shared_ptr<KelImage> baseImage);

  /// Decodes a PNG or JPEG file.
  explicit KelImage(std::span<const std::uint8_t> file);
  explicit KelImage(std::istream& file);

  KelImage(const KelImage&) = delete;
  KelImage& operator=(const KelImage&) = delete;
  virtual ~KelImage() = default;

  /// Throws for a size of zero, or one that does not fit `data`.
  static std::shared_ptr<KelImage> FromColorData(std::span<const Host::Color32> data, int width,
                                                 int height, bool cacheData = false);
  static std::shared_ptr<KelImage> FromColorData(std::span<const KelColor> data, int width,
                                                 int height, bool cacheData = false);

  /// The texture at the end of the chain of base images; null when there is none.
  const std::shared_ptr<Host::Texture>& GetTexture() const;

  /// Takes `Width` and `Height` from a texture that is not null.
  void SetTexture(std::shared_ptr<Host::Texture> newTexture);

  /// The size of the whole texture; 0 without one.
  virtual int GetActualWidth() const;
  virtual int GetActualHeight() const;

  /// The image in its own coordinates.
  Rectangle GetBounds() const { return {0, 0, Width, Height}; }
  bool IsInBounds(int x, int y) const { return GetBounds().Contains(x, y); }

  bool HaveData() const { return data || platformColorData; }

  /// All pixels, from a kept copy or else read back from the texture, which is slow and logged.
  /// `forceCopy` passes over a kept `KelColor` copy.
  std::vector<Host::Color32> GetPlatformColorData() const;
  std::vector<KelColor> GetData(bool forceCopy = false) const;

  /// Keeps a copy and returns it for editing in place.
  std::span<Host::Color32> CachePlatformColorData();
  std::span<KelColor> CacheData();
  void FreeData();

  /// Lets go of the image's own texture and copies. A sub-image leaves its sheet alone.
  void Destroy();

  /// The whole texture as a PNG file.
  std::vector<std::uint8_t> EncodeToPNG() const;

  // Pixel access throws `std::logic_error` without a kept copy, and `std::out_of_range` outside the
  // texture or outside a sub-image. "Absolute" positions count from the texture's top left.
  virtual void SetPenColor(KelColor color) { penColor = color; }
  virtual void SetPixel(int x, int y, KelColor color);
  virtual void SetPixel(int x, int y) { SetPixel(x, y, penColor); }
  KelColor GetPixel(int x, int y) const;
  KelColor GetPixelAbsolute(int x, int y) const;

  /// The pixel's bit of `BitMask`; without one, whether the pixel is fully opaque.
  bool GetMask(int x, int y) const;
  bool GetMaskAbsolute(int x, int y) const;

  /// Fills the kept copy, if any: all of it, or for a sub-image just its own rectangle.
  void ClearImageData(KelColor color = KelColor::Transparent);

  /// Uploads the kept copy. An unreadable texture can no longer be read back or encoded.
  void UpdateImageData(bool makeNoLongerReadable = false);

  /// Replaces the whole texture's pixels; `cacheData` keeps them as the platform copy.
  void SetData(std::span<const Host::Color32> pixels, bool cacheData = false,
               bool makeNoLongerReadable = false);
  void SetData(std::span<const KelColor> pixels, bool cacheData = false);

  /// May be set smaller than the texture.
  int Width = 0;
  int Height = 0;
  /// The frame size of a sprite-sheet animation, or 0.
  int SpriteWidth = 0;
  int SpriteHeight = 0;
  /// The top-left corner inside the whole texture.
  int XOffset = 0;
  int YOffset = 0;
  /// One quad can show a source rectangle larger than the image.
  bool CanTile = false;
  /// One bit for each pixel of the whole texture, in rows from the top.
  std::shared_ptr<const std::vector<bool>> BitMask;
  std::shared_ptr<KelImage> BaseImage;

 protected:
  std::shared_ptr<std::vector<KelColor>> data;

 private:
  Host::Texture& RequireTexture() const;
  void CheckInSubImage(int x, int y) const;
  std::size_t TopDownIndex(int x, int y) const;
  std::size_t BottomUpIndex(int x, int y) const;
  void SetPixelAbsolute(int x, int y, KelColor color);

  std::shared_ptr<Host::Texture> texture;
  std::shared_ptr<std::vector<Host::Color32>> platformColorData;
  KelColor penColor{};
};

}  // namespace Kelvane
