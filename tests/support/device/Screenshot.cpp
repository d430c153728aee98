/*
 * Keeps a copy of a texture's pixels for tests to look up, count, compare and save. The copy stays
 * in the texture's order, bottom row first, and only At turns it over, so PngFile can pass the
 * same pixels back to a texture as they are.
 */
#include "support/device/Screenshot.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <stdexcept>

#include "host/ImageCodec.h"
#include "support/TempFolder.h"

// GoogleTest finds this through the namespace of Color32. The unary plus prints each channel as a
// number, not as a character.
void Kelvane::Host::PrintTo(const Color32& color, std::ostream* stream) {
  *stream << '(' << +color.R << ", " << +color.G << ", " << +color.B << ", " << +color.A << ')';
}

namespace Testing {

using namespace Kelvane::Host;

Screenshot::Screenshot(const Texture& texture)
    : width(texture.GetWidth()), height(texture.GetHeight()), pixels(texture.GetPixels()) {}

Color32 Screenshot::At(int x, int y) const {
  if (x < 0 || x >= width || y < 0 || y >= height) {
    throw std::out_of_range("The screenshot has no pixel " + std::to_string(x) + ", " +
                            std::to_string(y));
  }
  // In a picture 10 high, y = 0 reads stored row 9, the last, which is the top.
  return pixels[x + width * (height - 1 - y)];
}

int Screenshot::Count(Color32 color) const {
  return static_cast<int>(std::ranges::count(pixels, color));
}

void Screenshot::SavePng(const std::string& path) const {
  // WriteFile creates the parent folder, and a bare file name has none until it is made absolute.
  WriteFile(std::filesystem::absolute(path), PngFile(width, height, pixels));
}

std::optional<std::filesystem::path> ScreenshotFile(const std::string& name) {
  const char* folder = std::getenv("OMBRIN_SCREENSHOTS");
  if (!folder) return std::nullopt;
  std::filesystem::create_directories(folder);
  return std::filesystem::path(folder) / (name + ".png");
}

std::string PngFile(int width, int height, const std::vector<Color32>& pixels) {
  Texture texture(width, height);
  texture.SetPixels(pixels);
  const auto file = EncodePng(texture);
  return {file.begin(), file.end()};
}

}  // namespace Testing
