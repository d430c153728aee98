#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/common/Files.h"
#include "host/Color32.h"

namespace Content {

using Color = Kelvane::Host::Color32;

/// Pixels counted from the upper left.
class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, Color fill = {});

  /// Makes each pixel from `colorAt(x, y)`.
  static Picture Generate(int width, int height, auto colorAt) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) picture.Set(x, y, colorAt(x, y));
    }
    return picture;
  }

  int GetWidth() const { return width; }
  int GetHeight() const { return height; }
  bool IsEmpty() const { return pixels.empty(); }

  /// Transparent outside the picture.
  Color Get(int x, int y) const { return Contains(x, y) ? pixels[x + width * y] : Color{}; }
  /// Throws `std::out_of_range` outside the picture.
  void Set(int x, int y, Color color);
  /// Adds a row at the bottom. Throws `std::invalid_argument` if it is not as wide as the others.
  void AddRow(const std::vector<Color>& row);
  /// Copies every pixel of `other`, the transparent ones too.
  void Paste(const Picture& other, int left, int top);

 private:
  bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

  int width = 0;
  int height = 0;
  std::vector<Color> pixels;
};

using Pictures = std::map<std::string, Picture>;

Bytes EncodePng(const Picture& picture);

}  // namespace Content
