/*
 * Carries out a recipe's steps on a canvas and returns the model. Perform reads the words that
 * filter or mirror a step, then passes the line to a drawing method or to PutProp, which performs
 * a prop's steps with a new origin, direction and set of colours. The drawing methods do not
 * change the canvas: they give local cells to Mark, which maps them to the canvas, filters them
 * and queues them. Commit applies the queue when the step ends.
 */
#include "content/models/Sculptor.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "content/models/Canvas.h"
#include "content/models/Shapes.h"

namespace Content {
namespace {

constexpr int kMaxNesting = 16;

/// Where a prop's origin and its x and z axes lie on the canvas.
struct Placement {
  Cell Origin;
  Cell Right{1, 0, 0};
  Cell Back{0, 0, 1};

  // `Right` and `Back` are level unit vectors, so the height stays as it is. After one quarter
  // turn they are (0, 0, 1) and (-1, 0, 0), which takes (2, 5, 0) to (0, 5, 2).
  Cell Turn(Cell cell) const {
    return {cell.X * Right.X + cell.Z * Back.X, cell.Y, cell.X * Right.Z + cell.Z * Back.Z};
  }
  Cell ToCanvas(Cell cell) const { return Origin + Turn(cell); }
  // Reflects about the origin's own cells: with the origin at x = 10 and no turn, local x = 3
  // moves from 13 to 7, and x = 0 stays at 10.
  Placement Mirrored() const { return {Origin, Cell{} - Right, Back}; }
  /// What faced the front now faces right.
  Placement Turned() const { return {Origin, Back, Cell{} - Right}; }
};

/// Which of a shape's cells a step changes.
struct Filter {
  enum class Cells { All, Filled, Empty, Resting };

  Cells Kind = Cells::All;
  std::optional<Ink> Over;
  int Percent = 100;
};

/// What a step inherits from the steps that put its prop.
struct Context {
  // Borrowed, so the colours must outlive every step performed with them.
  const Inks* Colors = nullptr;
  Placement Place;
  Filter Only;
  int Nesting = 0;
};

/// Looks random, but depends only on the arguments.
std::uint32_t Noise(Cell cell, std::uint32_t seed) {
  for (const int coordinate : {cell.X, cell.Y, cell.Z}) {
    // Unsigned arithmetic wraps, so negative coordinates and overflow are well defined.
    seed = (seed ^ seed >> 15) * 0x2c1b3c6du + static_cast<std::uint32_t>(coordinate);
    seed = (seed ^ seed >> 13) * 0x297a2d39u;
  }
  return seed ^ seed >> 16;
}

Cell TakeCell(Line& line) { return {line.TakeInteger(), line.TakeInteger(), line.TakeInteger()}; }

Ink TakeInk(Line& line, const Context& context) {
  return ParseInk(line.TakeWord(), *context.Colors, line);
}

/// Takes "name=colour" words up to the end of the line into `bound`.
void TakeBindings(Line& line, const Context& context, Inks& bound) {
  while (!line.AtEnd()) {
    const std::string word = line.TakeWord();
    const auto sides = Split(word, "=");
    if (sides.size() != 2) line.Fail(fmt::format("'{}' is not name=colour", word));
    // The right side is looked up in the context's colours and not in `bound`, so "a=b b=a" swaps
    // two colours.
    bound[std::string(sides[0])] = ParseInk(sides[1], *context.Colors, line);
  }
}

// "paint", "fill" and "drop" set the same field, so the last one counts; "over" and "scatter"
// combine with them. What a step does not set, it inherits from the context.
bool AcceptFilter(Line& line, Context& context) {
  Filter& filter = context.Only;
  if (line.Accept("paint")) {
    filter.Kind = Filter::Cells::Filled;
  } else if (line.Accept("fill")) {
    filter.Kind = Filter::Cells::Empty;
  } else if (line.Accept("drop")) {
    filter.Kind = Filter::Cells::Resting;
  } else if (line.Accept("over")) {
    filter.Over = TakeInk(line, context);
  } else if (line.Accept("scatter")) {
    filter.Percent = line.TakeInteger();
  } else {
    return false;
  }
  return true;
}

int TakeQuarterTurns(Line& line) {
  return line.Accept("right") ? 1 : line.Accept("back") ? 2 : line.Accept("left") ? 3 : 0;
}

class Sculptor {
 public:
  Sculptor(const Recipe& recipe, const Glyphs& letters) : recipe(recipe), letters(letters) {}

  Quendra::BlockModel Run() {
    for (const Step& step : recipe.Steps) Perform(step, {.Colors = &recipe.Colors});
    return canvas.ToModel();
  }

 private:
  // Takes copies, because reading uses up the words and a prop's steps may be performed many
  // times.
  void Perform(Step step, Context context) {
    Line& line = step.Words;
    while (AcceptFilter(line, context)) continue;
    if (line.Accept("mirror")) {
      // Both passes read the same remaining words. Each commits by itself, so the filter of the
      // second sees what the first has drawn.
      Perform(step, context);
      context.Place = context.Place.Mirrored();
      return Perform(step, context);
    }
    // Returns without a commit, because each step of the prop makes its own. PutProp reads the
    // line to its end.
    if (line.Accept("put")) return PutProp(line, context);

    if (line.Accept("stamp")) {
      DrawStamp(line, step.Rows, context);
    } else if (line.Accept("text")) {
      DrawText(line, context);
    } else if (line.Accept("line")) {
      DrawLine(line, context);
    } else {
      DrawShape(line, context);
    }
    line.ExpectEnd();
    Commit(line);
  }

  void PutProp(Line& line, const Context& context) {
    const std::string name = line.TakeWord();
    const auto named = recipe.Props.find(name);
    if (named == recipe.Props.end()) line.Fail(fmt::format("no prop is named '{}'", name));
    // A prop that puts itself would recurse forever. The limit also refuses a chain of different
    // props more than 16 deep.
    if (context.Nesting == kMaxNesting) line.Fail(fmt::format("'{}' contains itself", name));
    const Prop& prop = named->second;
    const std::vector<CellBounds> places = TakeBoxes(line);
    const int turns = TakeQuarterTurns(line);

    Inks colors = *context.Colors;
    Line defaults = prop.Parameters;
    // The defaults come first, so that the words of this line replace them. Both are looked up in
    // the caller's colours.
    TakeBindings(defaults, context, colors);
    TakeBindings(line, context, colors);

    Context inner{&colors, context.Place, context.Only, context.Nesting + 1};
    // Turns add to those of the enclosing prop.
    for (int turn = 0; turn < turns; ++turn) inner.Place = inner.Place.Turned();
    for (const CellBounds& place : places) {
      // Uses the caller's axes, so turning a prop does not move its origin. Only the lower corner
      // of the place counts, not its size.
      inner.Place.Origin = context.Place.ToCanvas(place.Min);
      for (const Step& step : prop.Steps) Perform(step, inner);
    }
  }

  void DrawShape(Line& line, const Context& context) {
    const std::string name = line.TakeWord();
    const Ink ink = TakeInk(line, context);
    for (const CellBounds& box : TakeBoxes(line)) {
      if (!VisitShape(name, box, [&](Cell cell) { Mark(cell, ink, context); })) {
        line.Fail(fmt::format("no shape is named '{}'", name));
      }
    }
  }

  void DrawLine(Line& line, const Context& context) {
    const Ink ink = TakeInk(line, context);
    // "width 3" gives 2, which makes every cell of the line a cube of 3 by 3 by 3, with that cell
    // at its lowest corner.
    const int extra = line.Accept("width") ? line.TakeInteger() - 1 : 0;
    const auto dab = [&](Cell corner) {
      VisitBox({corner, corner + Cell{extra, extra, extra}},
               [&](Cell cell) { Mark(cell, ink, context); });
    };
    // Each end is the start of the next stretch. A point with no "to" after it draws nothing.
    for (Cell from = TakeCell(line); line.Accept("to");) {
      const Cell to = TakeCell(line);
      VisitLine(from, to, dab);
      from = to;
    }
  }

  void DrawStamp(Line& line, const std::vector<std::string>& rows, const Context& context) {
    const std::vector<CellBounds> places = TakeBoxes(line);
    // Rows see only "." and the names bound on this line, not the recipe's other colours.
    Inks key{{".", recipe.Colors.at("none")}};
    TakeBindings(line, context, key);
    // The first row is the highest: three rows get y = 2, 1 and 0.
    for (int y = static_cast<int>(rows.size()); const std::string& row : rows) {
      --y;
      for (int x = 0; x < std::ssize(row); ++x) {
        const Ink ink = ParseInk(row.substr(x, 1), key, line);
        for (const CellBounds& place : places) MarkPixel(place, x, y, ink, context);
      }
    }
  }

  void DrawText(Line& line, const Context& context) {
    const Ink ink = TakeInk(line, context);
    const std::vector<CellBounds> places = TakeBoxes(line);
    int pen = 0;
    for (const char character : line.TakeRest()) {
      if (!letters.contains(character))
        line.Fail(fmt::format("there is no letter '{}'", character));
      const Picture& glyph = letters.at(character);
      const int top = glyph.GetHeight() - 1;
      VisitBox({{}, {glyph.GetWidth() - 1, top, 0}}, [&](Cell pixel) {
        // Pictures count rows from the top but cells count upwards, so pixel.Y = 0 reads the
        // glyph's last row.
        if (glyph.Get(pixel.X, top - pixel.Y) == Color{}) return;
        for (const CellBounds& place : places)
          MarkPixel(place, pen + pixel.X, pixel.Y, ink, context);
      });
      // Leaves one blank column between letters. The pen counts pixels, which MarkPixel scales to
      // the size of the place.
      pen += glyph.GetWidth() + 1;
    }
  }

  /// A pixel of an upright picture is as large as `place`, which is the one at its lower left.
  void MarkPixel(const CellBounds& place, int x, int y, const Ink& ink, const Context& context) {
    // For a place 2 wide and 3 high, pixel (4, 1) is shifted by (8, 3).
    const Cell offset{x * place.GetSize().X, y * place.GetSize().Y, 0};
    VisitBox(place, [&](Cell cell) { Mark(cell + offset, ink, context); });
  }

  void Mark(Cell local, const Ink& ink, const Context& context) {
    const Cell cell = context.Place.ToCanvas(local);
    // The noise comes from the canvas cell, so copies of a prop differ in their mix, while stripes
    // follow the local cell and move with the prop.
    const std::uint32_t noise = Noise(cell, seed);
    // The last two digits decide the scatter and the rest choose the pigment: 1234567 passes at 70
    // percent, as 67 is below it, and hands on 12345.
    if (static_cast<int>(noise % 100) < context.Only.Percent && Admits(context.Only, cell)) {
      marks.emplace_back(cell, ink.At(local, noise / 100));
    }
  }

  bool Admits(const Filter& filter, Cell cell) const {
    using enum Filter::Cells;
    const Pigment* here = canvas.Get(cell);
    // `Filled` needs a pigment in the cell, `Empty` and `Resting` need none there, and `All`
    // accepts both.
    if (filter.Kind == Filled ? !here : filter.Kind != All && here) return false;
    // A resting cell is judged by the one beneath it, so "drop" with "over" tests what it would
    // land on.
    const Pigment* support = filter.Kind == Resting ? canvas.Get(cell - Cell{0, 1, 0}) : here;
    if (!filter.Over) return filter.Kind != Resting || support;
    // Whole pigments are compared, material included, so a shade matches only if the ink lists it.
    return support && std::ranges::count(filter.Over->Pigments, *support) > 0;
  }

  /// A step's marks wait until it is done, so that its filter never sees its own work.
  void Commit(const Line& line) {
    try {
      // Marks are applied in order, so the last one wins where several hit the same cell.
      for (const auto& [cell, pigment] : marks) canvas.Apply(cell, pigment);
    } catch (const std::out_of_range& error) {
      line.Fail(error.what());
    }
    marks.clear();
    // Gives the next step other noise, so that two scatters over the same cells do not pick the
    // same ones.
    ++seed;
  }

  const Recipe& recipe;
  const Glyphs& letters;
  Canvas canvas;
  std::vector<std::pair<Cell, Pigment>> marks;
  std::uint32_t seed = 1;
};

}  // namespace

Quendra::BlockModel Sculpt(const Recipe& recipe, const Glyphs& letters) {
  return Sculptor(recipe, letters).Run();
}

}  // namespace Content
