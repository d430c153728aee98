/*
 * Reads boxes of cells from a line and walks the cells of boxes, named shapes and lines, handing
 * each to a visitor. A named shape is a yes-or-no test on a cell's place along the three axes.
 * VisitShape runs that test over the whole box through VisitBox and passes on the cells it
 * accepts.
 */
#include "content/models/Shapes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/models/Ink.h"

namespace Content {
namespace {

struct Span {
  int First = 0;
  int Last = 0;
};

// Takes one word and returns its spans in written order with repeats unfolded: "4:7*3+10" gives 4
// to 7, 14 to 17 and 24 to 27. A lone "4" is both front and back, so it gives 4 to 4.
std::vector<Span> TakeSpans(Line& line) {
  std::vector<Span> spans;
  const std::string word = line.TakeWord();
  for (const std::string_view item : Split(word, ",")) {
    const auto parts = Split(item, "*+");
    const auto ends = Split(parts[0], ":");
    const Span span{line.ToInteger(ends.front()), line.ToInteger(ends.back())};
    const bool repeats = parts.size() == 3;
    // A repeat needs both a count and a step, so "4*3" fails, as does a backward span such as
    // "7:4".
    if (ends.size() > 2 || span.First > span.Last || (parts.size() > 1 && !repeats)) {
      line.Fail("'" + word + "' is not a span");
    }
    const int count = repeats ? line.ToInteger(parts[1]) : 1;
    const int step = repeats ? line.ToInteger(parts[2]) : 0;
    for (int i = 0; i < count; ++i) spans.push_back({span.First + i * step, span.Last + i * step});
  }
  return spans;
}

/// Where a cell lies along one axis of a shape's box.
struct Place {
  int Index = 0;
  int Length = 0;

  int IsEnd() const { return Index == 0 || Index == Length - 1; }
  /// From 0 in the middle to 1 at either side.
  double Out() const { return std::abs(2.0 * Index + 1 - Length) / Length; }
  /// From 0 in the first cell to just under 1 in the last.
  double Rise() const { return static_cast<double>(Index) / Length; }
};

/// A little under 1, so that even a circle three cells across loses its corners.
constexpr double kRoundness = 0.97;

bool IsRound(double a, double b, double c = 0) {
  return std::sqrt(a * a + b * b + c * c) < kRoundness;
}

/// A box whose top is half a circle.
bool IsUnderArch(Place across, Place up) {
  // The curve starts one radius below the top; rows under that clamp to 0, which keeps the sides
  // straight. In a box 4 wide and 6 high, the top row's outer cells are at 0.75 both ways, which
  // makes 1.06, so they drop out.
  const double radius = across.Length / 2.0;
  return IsRound(across.Out(), std::max(0.0, (up.Index + 0.5 - up.Length + radius) / radius));
}

using Shape = bool (*)(Place x, Place y, Place z);

// IsEnd adds up as 0 or 1, so the sum counts the axes on which a cell is outermost; "cushion" is
// exactly what "frame" leaves out.
const std::map<std::string_view, Shape> kShapes = {
    {"box", [](Place, Place, Place) { return true; }},
    {"walls", [](Place x, Place, Place z) { return x.IsEnd() || z.IsEnd(); }},
    {"frame", [](Place x, Place y, Place z) { return x.IsEnd() + y.IsEnd() + z.IsEnd() >= 2; }},
    {"cushion", [](Place x, Place y, Place z) { return x.IsEnd() + y.IsEnd() + z.IsEnd() < 2; }},
    {"ball", [](Place x, Place y, Place z) { return IsRound(x.Out(), y.Out(), z.Out()); }},
    {"dome", [](Place x, Place y, Place z) { return IsRound(x.Out(), y.Rise(), z.Out()); }},
    {"cylinder", [](Place x, Place, Place z) { return IsRound(x.Out(), z.Out()); }},
    {"disc", [](Place x, Place y, Place) { return IsRound(x.Out(), y.Out()); }},
    {"roller", [](Place, Place y, Place z) { return IsRound(y.Out(), z.Out()); }},
    {"cone", [](Place x, Place y,
                Place z) { return IsRound(x.Out() / (1 - y.Rise()), z.Out() / (1 - y.Rise())); }},
    {"funnel",
     [](Place x, Place y, Place z) {
       // Counting from 1 keeps the lowest radius above 0: a height of 4 gives 0.25, 0.5, 0.75 and
       // 1.
       const double radius = (y.Index + 1.0) / y.Length;
       return IsRound(x.Out() / radius, z.Out() / radius);
     }},
    {"pyramid",
     [](Place x, Place y, Place z) { return std::max(x.Out(), z.Out()) < 1 - y.Rise(); }},
    {"roof", [](Place, Place y, Place z) { return z.Out() < 1 - y.Rise(); }},
    {"gable", [](Place x, Place y, Place) { return x.Out() < 1 - y.Rise(); }},
    {"ramp", [](Place, Place y, Place z) { return y.Rise() <= z.Rise(); }},
    {"arch", [](Place x, Place y, Place) { return IsUnderArch(x, y); }},
    {"vault", [](Place, Place y, Place z) { return IsUnderArch(z, y); }},
};

}  // namespace

std::vector<CellBounds> TakeBoxes(Line& line) {
  // Each call takes the line's next word, so these must stay separate statements in this order.
  const std::vector<Span> xs = TakeSpans(line);
  const std::vector<Span> ys = TakeSpans(line);
  const std::vector<Span> zs = TakeSpans(line);
  std::vector<CellBounds> boxes;
  for (const Span x : xs) {
    for (const Span y : ys) {
      for (const Span z : zs)
        boxes.push_back({{x.First, y.First, z.First}, {x.Last, y.Last, z.Last}});
    }
  }
  return boxes;
}

void VisitBox(const CellBounds& box, const CellVisitor& visit) {
  for (int x = box.Min.X; x <= box.Max.X; ++x) {
    for (int y = box.Min.Y; y <= box.Max.Y; ++y) {
      for (int z = box.Min.Z; z <= box.Max.Z; ++z) visit({x, y, z});
    }
  }
}

bool VisitShape(std::string_view name, const CellBounds& box, const CellVisitor& visit) {
  const auto shape = kShapes.find(name);
  if (shape == kShapes.end()) return false;
  const Cell size = box.GetSize();
  VisitBox(box, [&](Cell cell) {
    const auto [x, y, z] = cell - box.Min;
    if (shape->second({x, size.X}, {y, size.Y}, {z, size.Z})) visit(cell);
  });
  return true;
}

void VisitLine(Cell from, Cell to, const CellVisitor& visit) {
  const Cell run = to - from;
  // The longest axis moves one cell a step, so the line has no gaps: a run of 4, 2, 0 takes y
  // through 0, 1, 1, 2, 2. The minimum of 1 avoids dividing by zero when both ends are one cell,
  // which is then visited twice.
  const int steps = std::max({std::abs(run.X), std::abs(run.Y), std::abs(run.Z), 1});
  for (int step = 0; step <= steps; ++step) {
    const auto along = [&](int length) {
      return static_cast<int>(std::lround(static_cast<double>(length) * step / steps));
    };
    visit(from + Cell{along(run.X), along(run.Y), along(run.Z)});
  }
}

}  // namespace Content
