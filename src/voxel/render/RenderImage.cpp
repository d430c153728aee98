/*
 * Creates blank pictures and encodes pictures as PNG through a host texture.
 */
#include "voxel/render/RenderImage.h"

#include "host/ImageCodec.h"

namespace Quendra {

RenderImage RenderImage::Blank(int width, int height) {
  return {width, height, std::vector<KelColor>(static_cast<std::size_t>(width) * height)};
}

std::vector<std::uint8_t> RenderImage::EncodePng() const {
  std::vector<Host::Color32> bottomUp;
  bottomUp.reserve(Pixels.size());
  // The texture takes its rows from the bottom up, so the last picture row goes first to keep the
  // file upright.
  for (int y = Height - 1; y >= 0; --y) {
    for (int x = 0; x < Width; ++x) bottomUp.push_back(At(x, y).ToNativeColor());
  }
  Host::Texture texture(Width, Height);
  texture.SetPixels(bottomUp);
  return Host::EncodePng(texture);
}

}  // namespace Quendra
