#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/LineSegment.h"
#include "engine/util/KelUtil.h"
#include "math/Convert.h"
#include "math/Point.h"
#include "math/Rectangle.h"
#include "math/Vector2.h"

namespace Kelvane {

/// Shapes, fills and freehand strokes on any surface of pixels of type `T`. A subclass supplies the
/// size and the access to single pixels, and ignores pixels outside its rectangle.
template <typename T>
class KelCanvas2D {
 public:
  virtual ~KelCanvas2D() = default;

  virtual int GetImageWidth() const = 0;
  virtual int GetImageHeight() const = 0;
  virtual Rectangle GetImageRectangle() const { return {0, 0, GetImageWidth(), GetImageHeight()}; }
  bool IsInBounds(int x, int y) const { return GetImageRectangle().Contains(x, y); }

  virtual T GetPixel(int x, int y) const = 0;

  /// Returns whether the pixel lies on the canvas.
  virtual bool SetPixel(int x, int y, T color) = 0;
  virtual bool SetPixel(int x, int y) { return SetPixel(x, y, penColor); }
  virtual void SetPen(T pen) { penColor = pen; }

  /// Scan lines include both ends.
  virtual void DrawScanLine(int startX, int endX, int y, T color) {
    for (int x = startX; x <= endX; ++x) SetPixel(x, y, color);
  }

  virtual void DrawScanLine(int startX, int endX, int y) {
    for (int x = startX; x <= endX; ++x) SetPixel(x, y);
  }

  /// Used by the fills, so that a subclass can record what is painted over.
  virtual void DrawScanLine(int startX, int endX, int y, T color, T /*oldColor*/) {
    DrawScanLine(startX, endX, y, color);
  }

  void Clear(T color);
  void DrawRectangle(const Rectangle& rectangle, T color, bool fill);

  /// The ellipse around (xc, yc) with the semi-axes `a` across and `b` down.
  void DrawEllipse(int xc, int yc, int a, int b, T color, bool fill);

  /// Recolours the pixels joined edge to edge with (x, y) that share its colour.
  void Fill(int x, int y, T fillColor);

  /// Recolours every pixel that has the colour of (x, y), joined or not.
  void FillAll(int x, int y, T fillColor);

  /// Lines are parts of one freehand stroke: see `AddPoint`.
  void DrawLine(Vector2 start, Vector2 end, T color);
  void DrawLines(std::span<const LineSegment> lines, T color);

  /// Continues the freehand stroke. A point that would be left as the corner of an L gets its old
  /// colour back, which keeps the stroke one pixel thin.
  void AddPoint(Point point, T color);

  /// The pixels met on the way from `begin` to `end`, without the one that holds `begin`.
  static std::vector<Point> RenderLine(Vector2 begin, Vector2 end);

  static Vector2 GetPointOnCircle(Vector2 centerPoint, float radius, float angle) {
    return centerPoint + KelUtil::GetAngleUnitVector(angle) * radius;
  }

 protected:
  virtual bool CanDraw() const { return true; }

 private:
  /// A painted run of a flood fill whose neighbours are still to be looked at.
  struct FillScan {
    int X1;
    int X2;
    int Y;
    bool ExtendLeft;
    bool ExtendRight;
  };

  struct StrokePoint {
    Point Position;
    T ColorBefore;
  };

  static Point Truncate(Vector2 point) { return {TruncateToInt(point.X), TruncateToInt(point.Y)}; }

  /// Paints each run of `oldColor` between `minX` and `maxX` and reports its two ends.
  template <typename OnRun>
  void ReplaceRuns(int minX, int maxX, int y, T color, T oldColor, OnRun onRun);

  void PlotEllipsePoints(int xc, int yc, int x, int y, T color, bool fill);

  int pointsInDraw = 0;
  std::optional<StrokePoint> last;
  std::optional<StrokePoint> beforeLast;
  T penColor{};
};

template <typename T>
void KelCanvas2D<T>::Clear(T color) {
  SetPen(color);
  for (int x = 0; x < GetImageWidth(); ++x) {
    for (int y = 0; y < GetImageHeight(); ++y) SetPixel(x, y);
  }
}

template <typename T>
void KelCanvas2D<T>::DrawRectangle(const Rectangle& rectangle, T color, bool fill) {
  SetPen(color);
  if (rectangle.Width < 1) return;
  const int lastX = rectangle.X + rectangle.Width - 1;
  for (int row = 0; row < rectangle.Height; ++row) {
    const int y = rectangle.Y + row;
    if (fill || row == 0 || row == rectangle.Height - 1) {
      DrawScanLine(rectangle.X, lastX, y);
    } else {
      SetPixel(rectangle.X, y);
      SetPixel(lastX, y);
    }
  }
}

// McIlroy's integer ellipse algorithm (1992). It walks one quadrant from (0, b) to (a, 0), keeping
// the error term t = b²(x² + x) + a²(y² - y) - a²b² by its first and second differences.
template <typename T>
void KelCanvas2D<T>::DrawEllipse(int xc, int yc, int a, int b, T color, bool fill) {
  if (a < 0 || b < 0) return;
  const std::int64_t a2 = std::int64_t{a} * a;
  const std::int64_t b2 = std::int64_t{b} * b;
  const std::int64_t crit1 = -(a2 / 4 + a % 2 + b2);
  const std::int64_t crit2 = -(b2 / 4 + b % 2 + a2);
  const std::int64_t crit3 = -(b2 / 4 + b % 2);
  std::int64_t t = -a2 * b;
  std::int64_t dxt = 0;
  std::int64_t dyt = -2 * a2 * b;

  for (int x = 0, y = b; y >= 0 && x <= a;) {
    PlotEllipsePoints(xc, yc, x, y, color, fill);
    const bool onlyX = t + b2 * x <= crit1 || t + a2 * y <= crit3;
    const bool onlyY = !onlyX && t - a2 * y > crit2;
    if (!onlyY) {
      ++x;
      dxt += 2 * b2;
      t += dxt;
    }
    if (!onlyX) {
      --y;
      dyt += 2 * a2;
      t += dyt;
    }
  }
}

template <typename T>
void KelCanvas2D<T>::PlotEllipsePoints(int xc, int yc, int x, int y, T color, bool fill) {
  if (fill) {
    DrawScanLine(xc - x, xc + x, yc - y, color);
    DrawScanLine(xc - x, xc + x, yc + y, color);
    return;
  }
  SetPixel(xc + x, yc + y, color);
  if (x != 0 || y != 0) SetPixel(xc - x, yc - y, color);
  if (x != 0 && y != 0) {
    SetPixel(xc + x, yc - y, color);
    SetPixel(xc - x, yc + y, color);
  }
}

template <typename T>
template <typename OnRun>
void KelCanvas2D<T>::ReplaceRuns(int minX, int maxX, int y, T color, T oldColor, OnRun onRun) {
  for (int x = minX; x <= maxX; ++x) {
    if (GetPixel(x, y) != oldColor) continue;
    const int start = x;
    while (x < maxX && GetPixel(x + 1, y) == oldColor) ++x;
    DrawScanLine(start, x, y, color, oldColor);
    onRun(start, x);
  }
}

template <typename T>
void KelCanvas2D<T>::Fill(int x, int y, T fillColor) {
  if (!IsInBounds(x, y)) return;
  const T oldColor = GetPixel(x, y);
  if (oldColor == fillColor) return;

  const Rectangle bounds = GetImageRectangle();
  const auto isOld = [&](int px, int py) {
    return bounds.Contains(px, py) && GetPixel(px, py) == oldColor;
  };
  std::vector<FillScan> pending{{x, x, y, true, true}};
  SetPixel(x, y, fillColor);

  while (!pending.empty()) {
    const FillScan scan = pending.back();
    pending.pop_back();

    // Widen the run as far as the old colour goes.
    int minX = scan.X1;
    int maxX = scan.X2;
    while (scan.ExtendLeft && isOld(minX - 1, scan.Y)) --minX;
    while (scan.ExtendRight && isOld(maxX + 1, scan.Y)) ++maxX;
    if (minX < scan.X1) DrawScanLine(minX, scan.X1 - 1, scan.Y, fillColor, oldColor);
    if (maxX > scan.X2) DrawScanLine(scan.X2 + 1, maxX, scan.Y, fillColor, oldColor);

    // Paint and queue the runs that touch it from below and above.
    for (const int row : {scan.Y + 1, scan.Y - 1}) {
      if (!bounds.Contains(minX, row)) continue;
      ReplaceRuns(minX, maxX, row, fillColor, oldColor, [&](int start, int end) {
        pending.push_back({start, end, row, start == minX, end == maxX});
      });
    }
  }
}

template <typename T>
void KelCanvas2D<T>::FillAll(int x, int y, T fillColor) {
  const T oldColor = GetPixel(x, y);
  const Rectangle bounds = GetImageRectangle();
  for (int row = bounds.Y; row < bounds.Y + bounds.Height; ++row) {
    ReplaceRuns(bounds.X, bounds.X + bounds.Width - 1, row, fillColor, oldColor, [](int, int) {});
  }
}

template <typename T>
void KelCanvas2D<T>::DrawLine(Vector2 start, Vector2 end, T color) {
  AddPoint(Truncate(start), color);
  for (const Point point : RenderLine(start, end)) AddPoint(point, color);
  AddPoint(Truncate(end), color);
}

template <typename T>
void KelCanvas2D<T>::DrawLines(std::span<const LineSegment> lines, T color) {
  for (const LineSegment& line : lines) DrawLine(line.Start, line.End, color);
}

template <typename T>
void KelCanvas2D<T>::AddPoint(Point point, T color) {
  if (last && last->Position == point) return;
  if (++pointsInDraw > 2 && std::abs(std::int64_t{point.X} - beforeLast->Position.X) == 1 &&
      std::abs(std::int64_t{point.Y} - beforeLast->Position.Y) == 1) {
    SetPixel(last->Position.X, last->Position.Y, last->ColorBefore);
    last = beforeLast;
    pointsInDraw = 1;
  }
  beforeLast = last;
  last = StrokePoint{point, GetPixel(point.X, point.Y)};
  SetPixel(point.X, point.Y, color);
}

template <typename T>
std::vector<Point> KelCanvas2D<T>::RenderLine(Vector2 begin, Vector2 end) {
  constexpr float kStepLength = 0.1f;
  std::vector<Point> points;
  const float length = (end - begin).Length();
  if (length == 0 || !std::isfinite(length)) return points;

  // Steps are counted, not summed: far from the origin a step is lost in a float's rounding.
  const Vector2 step = (end - begin) * (kStepLength / length);
  const int steps = TruncateToInt(length / kStepLength);
  Point previous = Truncate(begin);
  for (int i = 0; i < steps; ++i) {
    const Point point = Truncate(begin + step * static_cast<float>(i + 1));
    if (point != previous) points.push_back(point);
    previous = point;
  }
  return points;
}

}  // namespace Kelvane
