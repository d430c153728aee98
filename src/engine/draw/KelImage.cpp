/*
 * Keeps picture pixels in step between a texture and up to two copies in memory, and gives
 * sub-images access to their sheet. Pixels enter through the constructors, `FromColorData` or
 * `SetData`. To edit them, a caller first caches a copy, changes it, then calls `UpdateImageData`
 * to upload it. Sub-images pass texture, size and caching requests along `BaseImage` and share the
 * copy found there. Reads, writes and uploads prefer the platform copy, and that order has to stay
 * the same in all of them, or an edit would go to a copy that is not uploaded.
 */
#include "engine/draw/KelImage.h"

#include <fmt/format.h>

#include <istream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "host/Graphics.h"
#include "host/ImageCodec.h"
#include "host/Log.h"

namespace Kelvane {
namespace {

using Host::Color32;

// The two overloads for one colour must stand above the template, which looks them up where it is
// defined.
Color32 ToOtherLayout(KelColor color) { return color.ToNativeColor(); }
KelColor ToOtherLayout(Color32 color) { return KelColor::FromNativeColor(color); }

/// Converts a picture from either layout to the other.
template <typename Color>
auto ToOtherLayout(std::span<const Color> pixels, int width, int height) {
  // Negative sizes are refused first, because the cast to an unsigned type would turn them into
  // huge ones.
  if (width < 0 || height < 0 || pixels.size() != std::size_t(width) * height) {
    throw std::invalid_argument(
        fmt::format("{} pixels do not make an image of {}x{}", pixels.size(), width, height));
  }
  std::vector<decltype(ToOtherLayout(Color{}))> converted;
  converted.reserve(pixels.size());
  // Taking the rows from last to first turns top-down into bottom-up and back again, so one loop
  // serves both directions. With width 2 and height 3, the elements come out in the order 4, 5, 2,
  // 3, 0, 1.
  for (int row = height - 1; row >= 0; --row) {
    for (const Color color : pixels.subspan(std::size_t(row) * width, width)) {
      converted.push_back(ToOtherLayout(color));
    }
  }
  return converted;
}

std::vector<Color32> ReadBack(const std::shared_ptr<Host::Texture>& texture,
                              std::string_view purpose) {
  if (!texture) throw std::logic_error("The image has no texture");
  Host::Log(fmt::format("** Reading back pixels{} from a texture of {}x{}", purpose,
                        texture->GetWidth(), texture->GetHeight()));
  const auto target = std::dynamic_pointer_cast<const Host::RenderTexture>(texture);
  if (!target) return texture->GetPixels();
  // A render target's pixels live on the device.
  Host::Texture copy(target->GetWidth(), target->GetHeight(), Host::TextureFormat::RgbaFloat);
  Host::Graphics::Get().ReadPixels(target, copy);
  return copy.GetPixels();
}

std::vector<std::uint8_t> ReadAll(std::istream& stream) {
  // Stream buffer iterators deliver every raw byte from the current position on; formatted input
  // would skip bytes that look like white space.
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Returns the shared vector itself, so a write through it shows in every image that shares the
// copy.
template <typename Color>
std::vector<Color>& Kept(const std::shared_ptr<std::vector<Color>>& copy) {
  if (!copy) throw std::logic_error("The image keeps no copy of its pixels");
  return *copy;
}

void CheckInside(const Rectangle& area, int x, int y) {
  if (area.Contains(x, y)) return;
  throw std::out_of_range(
      fmt::format("Pixel ({}, {}) lies outside an image of {}x{}", x, y, area.Width, area.Height));
}

}  // namespace

KelImage::KelImage(int width, int height, bool cacheData)
    : KelImage(std::make_shared<Host::Texture>(width, height, PlatformTextureFormat)) {
  if (cacheData) {
    platformColorData = std::make_shared<std::vector<Color32>>(std::size_t(width) * height);
  }
}

KelImage::KelImage(std::shared_ptr<Host::Texture> texture) { SetTexture(std::move(texture)); }

// The bit mask pointer is taken once, here; a mask given to the base later does not reach this
// image. `Width` and `Height` stay 0 until the caller sets them.
KelImage::KelImage(std::shared_ptr<KelImage> baseImage) : BaseImage(std::move(baseImage)) {
  if (!BaseImage) throw std::invalid_argument("A sub-image needs a base image");
  BitMask = BaseImage->BitMask;
}

KelImage::KelImage(std::span<const std::uint8_t> file) : KelImage(Host::DecodeImage(file)) {}

KelImage::KelImage(std::istream& file) : KelImage(Host::DecodeImage(ReadAll(file))) {}

std::shared_ptr<KelImage> KelImage::FromColorData(std::span<const Color32> data, int width,
                                                  int height, bool cacheData) {
  auto image = std::make_shared<KelImage>(width, height);
  image->SetData(data, cacheData);
  return image;
}

std::shared_ptr<KelImage> KelImage::FromColorData(std::span<const KelColor> data, int width,
                                                  int height, bool cacheData) {
  // The conversion runs before the other overload is entered, so pixels that do not fit the size
  // throw before a texture is made.
  return FromColorData(ToOtherLayout(data, width, height), width, height, cacheData);
}

const std::shared_ptr<Host::Texture>& KelImage::GetTexture() const {
  return BaseImage ? BaseImage->GetTexture() : texture;
}

void KelImage::SetTexture(std::shared_ptr<Host::Texture> newTexture) {
  texture = std::move(newTexture);
  // A null texture leaves the former `Width` and `Height` in place.
  if (!texture) return;
  // When a constructor gets here, the virtual call resolves to this class's version, not to an
  // override in a derived class.
  Width = GetActualWidth();
  Height = GetActualHeight();
}

Host::Texture& KelImage::RequireTexture() const {
  if (!GetTexture()) throw std::logic_error("The image has no texture");
  return *GetTexture();
}

int KelImage::GetActualWidth() const {
  if (BaseImage) return BaseImage->GetActualWidth();
  return texture ? texture->GetWidth() : 0;
}

int KelImage::GetActualHeight() const {
  if (BaseImage) return BaseImage->GetActualHeight();
  return texture ? texture->GetHeight() : 0;
}

std::vector<Color32> KelImage::GetPlatformColorData() const {
  if (platformColorData) return *platformColorData;
  if (BaseImage) return BaseImage->GetPlatformColorData();
  // A derived class can fill `data` without having a texture. The size must then come from its
  // overrides, since the versions here return 0 and the conversion would throw. The template
  // argument is spelled out because it cannot be deduced from a vector.
  if (data && !texture) return ToOtherLayout<KelColor>(*data, GetActualWidth(), GetActualHeight());
  return ReadBack(GetTexture(), "");
}

std::vector<KelColor> KelImage::GetData(bool forceCopy) const {
  if (BaseImage) return BaseImage->GetData(forceCopy);
  // Without a texture or a platform copy, the kept colours are the only pixels there are.
  if (data && (!forceCopy || (!texture && !platformColorData))) return *data;
  return ToOtherLayout<Color32>(
      platformColorData ? *platformColorData : ReadBack(GetTexture(), " to transform them"),
      GetActualWidth(), GetActualHeight());
}

std::span<Color32> KelImage::CachePlatformColorData() {
  // The base fills its copy first, and then both hold the same vector. Edits through a sub-image
  // therefore reach the sheet and the other sub-images that share it.
  if (BaseImage) {
    BaseImage->CachePlatformColorData();
    platformColorData = BaseImage->platformColorData;
  } else if (!platformColorData) {
    platformColorData = std::make_shared<std::vector<Color32>>(GetPlatformColorData());
  }
  return *platformColorData;
}

std::span<KelColor> KelImage::CacheData() {
  if (BaseImage) {
    BaseImage->CacheData();
    data = BaseImage->data;
  } else if (!data) {
    data = std::make_shared<std::vector<KelColor>>(GetData());
  }
  return *data;
}

void KelImage::FreeData() {
  // Only this image's hold on the copies ends; a vector shared with a base or sub-image lives on
  // there.
  data.reset();
  platformColorData.reset();
}

void KelImage::Destroy() {
  texture.reset();
  FreeData();
}

std::vector<std::uint8_t> KelImage::EncodeToPNG() const {
  return Host::EncodePng(RequireTexture());
}

// A whole image may be written beyond its `Width` and `Height`, before these are set to a new
// picture's size; beyond a sub-image lie its neighbours.
void KelImage::CheckInSubImage(int x, int y) const {
  if (BaseImage) CheckInside(GetBounds(), x, y);
}

std::size_t KelImage::TopDownIndex(int x, int y) const {
  const int width = GetActualWidth();
  // `at` alone would miss an x beyond the row: in a texture 4 wide, (4, 0) gives index 4, which is
  // the pixel (0, 1).
  CheckInside({0, 0, width, GetActualHeight()}, x, y);
  return x + std::size_t(width) * y;
}

std::size_t KelImage::BottomUpIndex(int x, int y) const {
  const int width = GetActualWidth();
  const int height = GetActualHeight();
  CheckInside({0, 0, width, height}, x, y);
  // Counts rows from the bottom. In a 4x3 texture, (1, 0) becomes 1 + 4 * 2 = 9, in the last
  // stored row. The width is widened before multiplying, so a large texture does not overflow an
  // `int`.
  return x + std::size_t(width) * (height - 1 - y);
}

void KelImage::SetPixel(int x, int y, KelColor color) {
  CheckInSubImage(x, y);
  // The check uses the image's own coordinates, so it has to come before the offsets are added.
  SetPixelAbsolute(x + XOffset, y + YOffset, color);
}

void KelImage::SetPixelAbsolute(int x, int y, KelColor color) {
  if (platformColorData) {
    platformColorData->at(BottomUpIndex(x, y)) = color.ToNativeColor();
  } else {
    Kept(data).at(TopDownIndex(x, y)) = color;
  }
}

KelColor KelImage::GetPixel(int x, int y) const {
  CheckInSubImage(x, y);
  return GetPixelAbsolute(x + XOffset, y + YOffset);
}

KelColor KelImage::GetPixelAbsolute(int x, int y) const {
  if (platformColorData) return ToOtherLayout(platformColorData->at(BottomUpIndex(x, y)));
  return Kept(data).at(TopDownIndex(x, y));
}

bool KelImage::GetMask(int x, int y) const {
  CheckInSubImage(x, y);
  return GetMaskAbsolute(x + XOffset, y + YOffset);
}

bool KelImage::GetMaskAbsolute(int x, int y) const {
  // With a bit mask no kept copy is needed; without one, `GetPixelAbsolute` throws if there is no
  // copy.
  return BitMask ? BitMask->at(TopDownIndex(x, y)) : GetPixelAbsolute(x, y).A == 255;
}

void KelImage::ClearImageData(KelColor color) {
  if (!HaveData()) return;
  Rectangle area(0, 0, GetActualWidth(), GetActualHeight());
  // Clips a sub-image that sticks out of its sheet, because `SetPixelAbsolute` throws outside the
  // texture. At offset 60 and width 8 in a sheet 64 wide, columns 60 to 63 are filled.
  if (BaseImage) area = Rectangle::Intersect(area, {XOffset, YOffset, Width, Height});
  for (int y = area.GetTop(); y < area.GetBottom(); ++y) {
    for (int x = area.GetLeft(); x < area.GetRight(); ++x) SetPixelAbsolute(x, y, color);
  }
}

void KelImage::UpdateImageData(bool makeNoLongerReadable) {
  if (platformColorData) {
    // Uploads the whole texture, even from a sub-image. No new copy is asked for, since the pixels
    // come from the kept one.
    SetData(*platformColorData, false, makeNoLongerReadable);
  } else {
    SetData(Kept(data));
  }
}

void KelImage::SetData(std::span<const Color32> pixels, bool cacheData, bool makeNoLongerReadable) {
  Host::Texture& target = RequireTexture();
  target.SetPixels(pixels);
  if (makeNoLongerReadable) target.MakeUnreadable();
  if (cacheData) {
    // Makes a new vector instead of overwriting the old one, so images that shared the old one
    // still hold that.
    platformColorData = std::make_shared<std::vector<Color32>>(pixels.begin(), pixels.end());
  }
}

void KelImage::SetData(std::span<const KelColor> pixels, bool cacheData) {
  // Throws unless the pixels cover the whole texture, also when called on a sub-image.
  SetData(ToOtherLayout(pixels, GetActualWidth(), GetActualHeight()), cacheData);
}

}  // namespace Kelvane
