/*
 * Makes new pictures by working out one target pixel at a time from a source picture. The effects
 * hand Picture::Generate a function that reads the source, so the source stays as it is and no
 * read meets a pixel already changed. Shade, Outline and Stamp also read past the edges and rely
 * on Get giving a transparent colour there.
 */
#include "content/images/Effects.h"

#include <algorithm>
#include <cmath>

#include "math/Convert.h"

namespace Content {
namespace {

/// Shadows lean to blue.
constexpr Color kShadow{52, 66, 120, 255};
constexpr double kShadowStrength = 0.3;

/// Weighs each colour by its opacity, so that a transparent one does not tint the other.
Color Mix(Color from, Color to, double amount) {
  // Mixing opaque red half and half with a transparent colour gives weights of 127.5 and 0: red
  // stays 255 and only the opacity halves.
  const double fromWeight = from.A * (1 - amount);
  const double toWeight = to.A * amount;
  const double alpha = fromWeight + toWeight;
  // Two transparent colours would otherwise divide zero by zero below.
  if (alpha == 0) return {};
  const auto channel = [&](std::uint8_t Color::*member) {
    return Kelvane::ClampToByte((from.*member * fromWeight + to.*member * toWeight) / alpha + 0.5);
  };
  return {channel(&Color::R), channel(&Color::G), channel(&Color::B),
          Kelvane::ClampToByte(alpha + 0.5)};
}

/// Negative inside the box.
double DistanceTo(const RoundedBox& box, double x, double y) {
  // Symmetry folds the point into one quarter of the box, measured from the centre of the corner's
  // circle. Only if both parts are positive does the round corner count; otherwise the nearer
  // straight side decides.
  const double dx = std::abs(x - box.Left - box.Width / 2) - box.Width / 2 + box.Radius;
  const double dy = std::abs(y - box.Top - box.Height / 2) - box.Height / 2 + box.Radius;
  return (dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy)) - box.Radius;
}

Picture Redraw(const Picture& picture, auto colorAt) {
  return Picture::Generate(picture.GetWidth(), picture.GetHeight(), colorAt);
}

}  // namespace

Picture Mirror(const Picture& picture) {
  return Redraw(picture, [&](int x, int y) { return picture.Get(picture.GetWidth() - 1 - x, y); });
}

Picture Flip(const Picture& picture) {
  return Redraw(picture, [&](int x, int y) { return picture.Get(x, picture.GetHeight() - 1 - y); });
}

Picture Transpose(const Picture& picture) {
  return Picture::Generate(picture.GetHeight(), picture.GetWidth(),
                           [&](int x, int y) { return picture.Get(y, x); });
}

Picture Enlarge(const Picture& picture, int factor) {
  return Picture::Generate(picture.GetWidth() * factor, picture.GetHeight() * factor,
                           [&](int x, int y) { return picture.Get(x / factor, y / factor); });
}

Picture Shade(const Picture& picture) {
  return Redraw(picture, [&](int x, int y) {
    const Color color = picture.Get(x, y);
    // Marks the lowest opaque pixel above any gap, so the upper rim of a hole is shaded too.
    const bool isLowerEdge = color.A > 0 && picture.Get(x, y + 1).A == 0;
    return isLowerEdge ? Mix(color, kShadow, kShadowStrength) : color;
  });
}

Picture Outline(const Picture& picture, Color ink, Corners corners) {
  return Picture::Generate(picture.GetWidth() + 2, picture.GetHeight() + 2, [&](int x, int y) {
    // The result has a border of one pixel, so target (x, y) looks at source (x - 1, y - 1).
    const auto at = [&](int dx, int dy) { return picture.Get(x - 1 + dx, y - 1 + dy); };
    if (at(0, 0).A > 0) return at(0, 0);
    const bool atSide = at(-1, 0).A + at(1, 0).A + at(0, -1).A + at(0, 1).A > 0;
    const bool atCorner = at(-1, -1).A + at(1, -1).A + at(-1, 1).A + at(1, 1).A > 0;
    return atSide || (atCorner && corners == Corners::Filled) ? ink : Color{};
  });
}

Picture Stamp(const Picture& picture, const Picture& stamp, int left, int top) {
  return Redraw(picture, [&](int x, int y) {
    const Color color = stamp.Get(x - left, y - top);
    // The stamp replaces and does not blend: even a faint pixel of it hides the picture.
    return color.A > 0 ? color : picture.Get(x, y);
  });
}

Picture FillBox(const Picture& picture, const RoundedBox& box, Color color) {
  return Redraw(picture, [&](int x, int y) {
    // Measured at the pixel's centre: half a pixel inside the edge covers fully, on the edge by
    // half, half a pixel outside not at all. This smooths the rim.
    const double coverage = std::clamp(0.5 - DistanceTo(box, x + 0.5, y + 0.5), 0.0, 1.0);
    return Mix(picture.Get(x, y), color, coverage);
  });
}

}  // namespace Content
