#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "host/Texture.h"

namespace Kelvane::Host {

void PrintTo(const Color32& color, std::ostream* stream);

}  // namespace Kelvane::Host

namespace Testing {

/// A picture addressed as a person sees it: from the top left.
class Screenshot {
 public:
  explicit Screenshot(const Kelvane::Host::Texture& texture);

  int GetWidth() const { return width; }
  int GetHeight() const { return height; }
  /// Throws outside the picture.
  Kelvane::Host::Color32 At(int x, int y) const;
  /// How many pixels have exactly this colour.
  int Count(Kelvane::Host::Color32 color) const;
  void SavePng(const std::string& path) const;

  bool operator==(const Screenshot&) const = default;

 private:
  int width;
  int height;
  std::vector<Kelvane::Host::Color32> pixels;
};

/// Where a picture for people to look at goes: "<name>.png" in the folder that OMBRIN_SCREENSHOTS
/// names, which is created. Nothing when that is not set.
std::optional<std::filesystem::path> ScreenshotFile(const std::string& name);

/// A PNG file of the pixels, which run from the bottom row up, as a texture's do.
std::string PngFile(int width, int height, const std::vector<Kelvane::Host::Color32>& pixels);

}  // namespace Testing
