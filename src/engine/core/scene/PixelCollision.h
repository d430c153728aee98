#pragma once

#include "math/Rectangle.h"

namespace Kelvane {

class Kel2DCollidableObject;
class KelMask;

/// Whether and where 2D shapes touch, pixel by pixel. A mask is read from the top-left corner of
/// its rectangle; a rectangle without one is solid. Pixel (x, y) has its centre at (x + ½, y + ½).
namespace PixelCollision {

/// False unless both have collisions enabled. Two objects without masks also collide when their
/// boxes only share an edge.
bool CheckCollision(const Kel2DCollidableObject& entity1, const Kel2DCollidableObject& entity2);
bool CheckCollision(const Kel2DCollidableObject& entity1, const KelMask* mask1,
                    const Kel2DCollidableObject& entity2, const KelMask* mask2);

bool IntersectPixels(const Rectangle& rectangleA, const KelMask& maskA, const Rectangle& rectangleB,
                     const KelMask& maskB);
bool IntersectPixels(const Rectangle& rectangleA, const KelMask& maskA,
                     const Rectangle& rectangleB);

/// Whether the centre of a solid pixel lies inside the circle.
bool CircleIntersectsPixels(float circleX, float circleY, float radius, const Rectangle& rectangle,
                            const KelMask& mask);

/// Adds the centres of the shared pixels to the caller's sums, and returns whether there were any.
bool AccumulateIntersectionCenter(const Rectangle& rectangleA, const KelMask& maskA,
                                  const Rectangle& rectangleB, const KelMask& maskB, float& centerX,
                                  float& centerY, int& numPixels);
bool AccumulateIntersectionCenter(const Rectangle& rectangleA, const KelMask& maskA,
                                  const Rectangle& rectangleB, float& centerX, float& centerY,
                                  int& numPixels);

/// These give the mean of the centres of the shared pixels, and throw when there are none. Both
/// entities need a mask.
void GetIntersectionCenter(const Rectangle& rectangleA, const KelMask& maskA,
                           const Rectangle& rectangleB, const KelMask& maskB, float& centerX,
                           float& centerY);
void GetIntersectionCenter(const Kel2DCollidableObject& entity1,
                           const Kel2DCollidableObject& entity2, float& centerX, float& centerY);
void GetCircleIntersectionCenter(float circleX, float circleY, float radius,
                                 const Rectangle& rectangle, const KelMask& mask, float& centerX,
                                 float& centerY);

}  // namespace PixelCollision
}  // namespace Kelvane
