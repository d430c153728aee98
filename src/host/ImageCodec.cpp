/*
 * Converts between picture files and textures by way of SDL surfaces. Decoding recognises the
 * format by content, bounds the sides, converts to RGBA and copies the rows in reverse order;
 * encoding flips them back and collects the PNG in memory. SDL failures become exceptions, and the
 * surfaces are freed even then.
 */
#include "host/ImageCodec.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Kelvane::Host {
namespace {

constexpr std::uint32_t kMaxSide = 16384;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Own(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(std::string("Unusable picture: ") + SDL_GetError());
  return {surface, SDL_FreeSurface};
}

void CheckSides(std::uint32_t width, std::uint32_t height) {
  if (std::max(width, height) > kMaxSide) throw std::runtime_error("The picture is too large");
}

/// Refuses by the header, before the decoder asks for gigabytes.
void CheckPngSides(SDL_RWops* stream) {
  // The width and height, both big-endian, follow the 8-byte signature and the 8 bytes of the
  // first chunk's length and type.
  SDL_RWseek(stream, 16, RW_SEEK_SET);
  const std::uint32_t width = SDL_ReadBE32(stream);
  const std::uint32_t height = SDL_ReadBE32(stream);
  CheckSides(width, height);
  // The decoder reads from the start of the file, so the stream has to go back there.
  SDL_RWseek(stream, 0, RW_SEEK_SET);
}

Surface Load(std::span<const std::uint8_t> file) {
  // SDL takes the size as an int, so a longer span is cut to `INT_MAX`.
  const int size = static_cast<int>(std::min<std::size_t>(file.size(), INT_MAX));
  const Stream stream(SDL_RWFromConstMem(file.data(), size), SDL_RWclose);
  if (stream && IMG_isPNG(stream.get())) {
    CheckPngSides(stream.get());
    return Own(IMG_LoadPNG_RW(stream.get()));
  }
  if (stream && IMG_isJPG(stream.get())) return Own(IMG_LoadJPG_RW(stream.get()));
  throw std::runtime_error("The file is not a PNG or JPEG picture");
}

/// Surfaces run top-down and textures bottom-up.
void* GetRowFromBottom(const SDL_Surface& surface, std::size_t row) {
  // In a surface 4 rows high, row 0 from the bottom is stored row 3. The pitch can exceed the
  // bytes of a row's pixels, so callers copy row by row.
  return static_cast<std::uint8_t*>(surface.pixels) + (surface.h - 1 - row) * surface.pitch;
}

std::size_t AppendToVector(SDL_RWops* stream, const void* data, std::size_t size,
                           std::size_t count) {
  auto& file = *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  file.insert(file.end(), bytes, bytes + size * count);
  // SDL expects the number of items written, not of bytes.
  return count;
}

}  // namespace

std::shared_ptr<Texture> DecodeImage(std::span<const std::uint8_t> file) {
  const Surface loaded = Load(file);
  // A JPEG is measured only here, after decoding.
  CheckSides(loaded->w, loaded->h);
  // This format lays the bytes out as R, G, B, A like `Color32`, so whole rows can be copied.
  const Surface surface = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));

  const std::size_t width = surface->w;
  std::vector<Color32> pixels(width * surface->h);
  for (int row = 0; row < surface->h; ++row) {
    std::memcpy(&pixels[row * width], GetRowFromBottom(*surface, row), width * sizeof(Color32));
  }
  auto texture = std::make_shared<Texture>(surface->w, surface->h);
  texture->SetPixels(pixels);
  return texture;
}

std::vector<std::uint8_t> EncodePng(const Texture& texture) {
  const std::vector<Color32> pixels = texture.GetPixels();
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(
      0, texture.GetWidth(), texture.GetHeight(), 32, SDL_PIXELFORMAT_RGBA32));
  const std::size_t width = surface->w;
  for (int row = 0; row < surface->h; ++row) {
    std::memcpy(GetRowFromBottom(*surface, row), &pixels[row * width], width * sizeof(Color32));
  }

  std::vector<std::uint8_t> file;
  SDL_RWops stream{};
  stream.write = AppendToVector;
  stream.hidden.unknown.data1 = &file;
  // The 0 leaves the stream open: it lives on the stack and has no close function.
  if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
    throw std::runtime_error(std::string("Cannot encode the picture: ") + SDL_GetError());
  }
  return file;
}

}  // namespace Kelvane::Host
