#include "engine/draw/UILayout.h"

#include <fmt/core.h>

#include "math/Convert.h"

namespace Kelvane {

bool UILayout::ContainsPoint(float x, float y) const {
  return Offset.X <= x && x < Right() && Offset.Y <= y && y < Bottom();
}

bool UILayout::Intersects(const UILayout& other) const {
  return Right() >= other.Offset.X && Offset.X <= other.Right() && Bottom() >= other.Offset.Y &&
         Offset.Y <= other.Bottom();
}

bool UILayout::Contains(const UILayout& other) const {
  return Offset.X <= other.Offset.X && other.Right() <= Right() && Offset.Y <= other.Offset.Y &&
         other.Bottom() <= Bottom();
}

Rectangle UILayout::ToRectangle() const {
  return {TruncateToInt(Offset.X), TruncateToInt(Offset.Y), TruncateToInt(Width),
          TruncateToInt(Height)};
}

std::string UILayout::ToString() const {
  return fmt::format("{} {}:{}", Offset.ToString(), Width, Height);
}

}  // namespace Kelvane
