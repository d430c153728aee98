/*
 * Finds the pixels that two shapes share, and from them whether the shapes touch and where. The
 * public functions wrap their arguments as a `Box` or a `Circle`, and `FindShared` walks the
 * overlap of the two bounds, asking both shapes about each pixel. What it does with a shared pixel
 * is up to the callback: `Overlap` stops at the first one, while `Accumulate` sums them all.
 * `GetCenter` builds on `Accumulate` to give a mean.
 */
#include "engine/core/scene/PixelCollision.h"

#include <stdexcept>

#include "engine/core/scene/Kel2DCollidableObject.h"
#include "engine/draw/KelMask.h"
#include "math/Convert.h"

namespace Kelvane::PixelCollision {
namespace {

Vector2 CenterOf(int x, int y) {
  return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
}

/// Solid where its mask is set, or all over without one.
struct Box {
  // Turns scene coordinates into mask coordinates: for a box at X 10, scene column 12 is mask
  // column 2. `FindShared` asks only about pixels inside the bounds.
  bool Covers(int x, int y) const { return !Mask || Mask->GetMask(x - Bounds.X, y - Bounds.Y); }

  Rectangle Bounds;
  const KelMask* Mask = nullptr;
};

// The bounds limit the scan, and `Covers` then decides by pixel centre. With centre (5, 5) and
// radius 2 the scan takes columns and rows 3 to 6. Pixel (3, 3) is out at distance 2.12, and pixel
// (3, 4) is in at 1.58.
struct Circle {
  Circle(float x, float y, float radius) : Center(x, y), Radius(radius) {
    Bounds.X = TruncateToInt(x - radius);
    Bounds.Y = TruncateToInt(y - radius);
    // The size is measured from the truncated left and top edges, so those must be set first.
    // Subtracting as `double` avoids integer overflow between far-apart edges.
    Bounds.Width = TruncateToInt(std::trunc(x + radius) - static_cast<double>(Bounds.X));
    Bounds.Height = TruncateToInt(std::trunc(y + radius) - static_cast<double>(Bounds.Y));
  }

  bool Covers(int x, int y) const { return Vector2::Distance(CenterOf(x, y), Center) < Radius; }

  Rectangle Bounds;
  Vector2 Center;
  float Radius;
};

/// Offers `accept` the pixels that two shapes share, row by row, until it returns true.
bool FindShared(const Box& a, const auto& b, const auto& accept) {
  const Rectangle overlap = Rectangle::Intersect(a.Bounds, b.Bounds);
  // Right and bottom are exclusive, so an overlap without area offers no pixel.
  for (int y = overlap.GetTop(); y < overlap.GetBottom(); ++y) {
    for (int x = overlap.GetLeft(); x < overlap.GetRight(); ++x) {
      if (a.Covers(x, y) && b.Covers(x, y) && accept(CenterOf(x, y))) return true;
    }
  }
  return false;
}

bool Overlap(const Box& a, const auto& b) {
  return FindShared(a, b, [](Vector2) { return true; });
}

bool Accumulate(const Box& a, const auto& b, float& centerX, float& centerY, int& numPixels) {
  // The caller's count may already hold pixels of earlier shapes, so only a change in it shows an
  // overlap: 7 on entry and 9 on return means that two were shared.
  const int before = numPixels;
  FindShared(a, b, [&](Vector2 center) {
    centerX += center.X;
    centerY += center.Y;
    ++numPixels;
    // Returning false keeps the walk going, since the sums need every shared pixel.
    return false;
  });
  return numPixels != before;
}

void GetCenter(const Box& a, const auto& b, float& centerX, float& centerY) {
  // `Accumulate` adds to what it is given, so the sums start from zero. Sharing pixels (2, 3) and
  // (3, 3) gives sums 6 and 7 over a count of 2, hence the centre (3, 3.5).
  centerX = centerY = 0;
  int count = 0;
  if (!Accumulate(a, b, centerX, centerY, count)) {
    throw std::logic_error("Shapes that share no pixel have no intersection centre");
  }
  centerX /= static_cast<float>(count);
  centerY /= static_cast<float>(count);
}

}  // namespace

bool CheckCollision(const Kel2DCollidableObject& entity1, const Kel2DCollidableObject& entity2) {
  return CheckCollision(entity1, entity1.Mask.get(), entity2, entity2.Mask.get());
}

bool CheckCollision(const Kel2DCollidableObject& entity1, const KelMask* mask1,
                    const Kel2DCollidableObject& entity2, const KelMask* mask2) {
  if (!entity1.CollisionEnabled || !entity2.CollisionEnabled) return false;
  const Box a{entity1.GetBoundingBox(), mask1};
  const Box b{entity2.GetBoundingBox(), mask2};
  // One mask is enough to need the pixel walk, where the other box counts as solid. Without masks,
  // comparing the boxes suffices.
  return mask1 || mask2 ? Overlap(a, b) : a.Bounds.Intersects(b.Bounds);
}

bool IntersectPixels(const Rectangle& rectangleA, const KelMask& maskA, const Rectangle& rectangleB,
                     const KelMask& maskB) {
  // The second shape has to be named as a `Box`, because its type is a template parameter that
  // braces alone cannot supply.
  return Overlap({rectangleA, &maskA}, Box{rectangleB, &maskB});
}

bool IntersectPixels(const Rectangle& rectangleA, const KelMask& maskA,
                     const Rectangle& rectangleB) {
  return Overlap({rectangleA, &maskA}, Box{rectangleB});
}

bool CircleIntersectsPixels(float circleX, float circleY, float radius, const Rectangle& rectangle,
                            const KelMask& mask) {
  return Overlap({rectangle, &mask}, Circle(circleX, circleY, radius));
}

bool AccumulateIntersectionCenter(const Rectangle& rectangleA, const KelMask& maskA,
                                  const Rectangle& rectangleB, const KelMask& maskB, float& centerX,
                                  float& centerY, int& numPixels) {
  return Accumulate({rectangleA, &maskA}, Box{rectangleB, &maskB}, centerX, centerY, numPixels);
}

bool AccumulateIntersectionCenter(const Rectangle& rectangleA, const KelMask& maskA,
                                  const Rectangle& rectangleB, float& centerX, float& centerY,
                                  int& numPixels) {
  return Accumulate({rectangleA, &maskA}, Box{rectangleB}, centerX, centerY, numPixels);
}

void GetIntersectionCenter(const Rectangle& rectangleA, const KelMask& maskA,
                           const Rectangle& rectangleB, const KelMask& maskB, float& centerX,
                           float& centerY) {
  GetCenter({rectangleA, &maskA}, Box{rectangleB, &maskB}, centerX, centerY);
}

void GetIntersectionCenter(const Kel2DCollidableObject& entity1,
                           const Kel2DCollidableObject& entity2, float& centerX, float& centerY) {
  // Checked before the masks are dereferenced below. Unlike `CheckCollision`, this does not ask
  // whether collisions are enabled.
  if (!entity1.Mask || !entity2.Mask) {
    throw std::invalid_argument("Both objects need a mask to have an intersection centre");
  }
  GetIntersectionCenter(entity1.GetBoundingBox(), *entity1.Mask, entity2.GetBoundingBox(),
                        *entity2.Mask, centerX, centerY);
}

void GetCircleIntersectionCenter(float circleX, float circleY, float radius,
                                 const Rectangle& rectangle, const KelMask& mask, float& centerX,
                                 float& centerY) {
  // Builds the same shapes as `CircleIntersectsPixels`, so a true result there for the same
  // arguments means that this call will not throw.
  GetCenter({rectangle, &mask}, Circle(circleX, circleY, radius), centerX, centerY);
}

}  // namespace Kelvane::PixelCollision
