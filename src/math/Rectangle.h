#pragma once

#include <algorithm>
#include <string>

namespace Kelvane {

/// The half-open area X <= x < X + Width, Y <= y < Y + Height. On screen, y grows downward.
struct Rectangle {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  static const Rectangle Empty;

  constexpr Rectangle() = default;
  constexpr Rectangle(int x, int y, int width, int height)
      : X(x), Y(y), Width(width), Height(height) {}

  constexpr int GetLeft() const { return X; }
  constexpr int GetTop() const { return Y; }

  /// The first column and row outside the rectangle.
  constexpr int GetRight() const { return X + Width; }
  constexpr int GetBottom() const { return Y + Height; }

  constexpr bool Contains(int x, int y) const {
    return X <= x && x < GetRight() && Y <= y && y < GetBottom();
  }

  /// Rectangles that only touch do intersect.
  constexpr bool Intersects(Rectangle other) const {
    return other.X <= GetRight() && X <= other.GetRight() && other.Y <= GetBottom() &&
           Y <= other.GetBottom();
  }

  /// The common area: `Empty` if they are apart, of no width or height if they only touch.
  static constexpr Rectangle Intersect(Rectangle a, Rectangle b) {
    if (!a.Intersects(b)) return {};
    const int left = std::max(a.X, b.X);
    const int top = std::max(a.Y, b.Y);
    return {left, top, std::min(a.GetRight(), b.GetRight()) - left,
            std::min(a.GetBottom(), b.GetBottom()) - top};
  }

  std::string ToString() const;

  constexpr bool Equals(Rectangle other) const { return *this == other; }
  friend constexpr bool operator==(Rectangle, Rectangle) = default;
};

inline constexpr Rectangle Rectangle::Empty{};

}  // namespace Kelvane
