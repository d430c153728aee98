#pragma once

#include <string_view>
#include <vector>

#include "host/Color32.h"
#include "host/OverlayFont.h"
#include "math/Rectangle.h"
#include "math/Vector3.h"

namespace Kelvane::Host {

/// Collects boxes and text for the overlay's layer. Its units are whole multiples of a device
/// pixel, counted from the top left of the main screen; all text lies above all boxes, and marks
/// above the text.
class OverlayCanvas {
 public:
  /// Takes its size from the screen as it is now.
  explicit OverlayCanvas(const OverlayFont& font);

  const OverlayFont& GetFont() const { return font; }
  int GetWidth() const { return width; }
  int GetHeight() const { return height; }
  /// Converts a position of `Input`.
  Vector2 FromScreen(Vector2 position) const;

  void Fill(Rectangle box, Color32 color);
  /// A box with cut corners and an outline.
  void Panel(Rectangle box, Color32 fill, Color32 outline);
  void Text(std::string_view text, int x, int y, Color32 color);
  void Mark(Rectangle box, Color32 color);
  void Submit() const;

 private:
  struct Quads {
    void Add(const Vector2& lowerLeft, const Vector2& upperRight, Color32 color);
    void Submit(std::shared_ptr<const Texture> texture) const;

    std::vector<Vector3> Positions;
    std::vector<Color32> Colors;
    std::vector<Vector2> UVs;
    std::vector<int> Triangles;
  };

  Vector2 ToScreen(int x, int y) const;

  const OverlayFont& font;
  int scale;
  int width;
  int height;
  Quads boxes;
  Quads letters;
  Quads marks;
};

}  // namespace Kelvane::Host
