#pragma once

#include <string>

#include "math/Rectangle.h"
#include "math/Vector2.h"

namespace Kelvane {

/// A rectangle of the user interface in game pixels, with the opacity inherited from above.
struct UILayout {
  UILayout() = default;
  UILayout(Vector2 offset, float width, float height, float alpha = 1)
      : Offset(offset), Width(width), Height(height), Alpha(alpha) {}
  UILayout(float x, float y, float width, float height, float alpha = 1)
      : UILayout(Vector2(x, y), width, height, alpha) {}

  Vector2 Center() const { return {Offset.X + Width * 0.5f, Offset.Y + Height * 0.5f}; }
  float Right() const { return Offset.X + Width; }
  float Bottom() const { return Offset.Y + Height; }

  /// The right and bottom edges lie outside.
  bool ContainsPoint(Vector2 point) const { return ContainsPoint(point.X, point.Y); }
  bool ContainsPoint(float x, float y) const;
  /// Rectangles that only touch intersect too.
  bool Intersects(const UILayout& other) const;
  bool Contains(const UILayout& other) const;

  /// Each of the four values cut to whole pixels.
  Rectangle ToRectangle() const;
  std::string ToString() const;
  bool operator==(const UILayout&) const = default;

  /// The top left corner.
  Vector2 Offset;
  float Width = 0;
  float Height = 0;
  float Alpha = 1;
};

}  // namespace Kelvane
