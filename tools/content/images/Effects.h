#pragma once

#include "content/images/Picture.h"

namespace Content {

/// Exchanges left and right.
Picture Mirror(const Picture& picture);
/// Exchanges top and bottom.
Picture Flip(const Picture& picture);
/// Exchanges rows and columns, which keeps the light in the upper left.
Picture Transpose(const Picture& picture);
Picture Enlarge(const Picture& picture, int factor);

/// Darkens the lower edge of every shape.
Picture Shade(const Picture& picture);

enum class Corners { Cut, Filled };

/// Grows the picture by one pixel all round and draws `ink` beside every shape.
Picture Outline(const Picture& picture, Color ink, Corners corners);

/// Lays the visible pixels of `stamp` over `picture`.
Picture Stamp(const Picture& picture, const Picture& stamp, int left, int top);

struct RoundedBox {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  double Radius = 0;
};

/// Replaces what lies in the box, with smooth edges. A transparent colour cuts a hole.
Picture FillBox(const Picture& picture, const RoundedBox& box, Color color);

}  // namespace Content
