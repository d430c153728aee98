/*
 * Draws named pictures from a line-based notation. A heading line names one or more pictures and
 * empties a shared canvas; each later line changes that canvas by a row of letters or a chain of
 * steps, and the result is copied to all of those names. Steps may use pictures drawn earlier, so
 * the order of the source matters. Parts can be used in the same way as images but are left out of
 * the result.
 */
#include "content/images/PixelArt.h"

#include <fmt/core.h>

#include <stdexcept>

#include "content/images/Effects.h"

namespace Content {
namespace {

constexpr char kOutlineLetter = 'k';

class PixelArtReader {
 public:
  explicit PixelArtReader(const Palette& palette) : palette(palette) {}

  void Read(Line& line) {
    if (line.Accept("image")) {
      Begin(line, images);
    } else if (line.Accept("part")) {
      Begin(line, parts);
    } else if (targets.empty()) {
      line.Fail("expected 'image' or 'part'");
    } else {
      Draw(line);
    }
  }

  const Pictures& GetImages() const { return images; }

 private:
  void Begin(Line& line, Pictures& pictures) {
    targets.clear();
    canvas = {};
    do {
      const std::string name = line.TakeWord();
      if (images.contains(name) || parts.contains(name)) {
        line.Fail(fmt::format("'{}' is drawn twice", name));
      }
      // The entry is created at once, so a name repeated on the same line is refused as well.
      // Adding to a map leaves its other entries in place, which keeps these pointers valid.
      targets.push_back(&pictures[name]);
    } while (!line.AtEnd());
  }

  void Draw(Line& line) {
    try {
      if (line.Accept("+")) {
        for (Line& step : line.TakeClauses()) {
          // Each step works on the canvas that the step before it left.
          canvas = Apply(step);
          step.ExpectEnd();
        }
      } else {
        canvas.AddRow(TakeLetters(line));
        line.ExpectEnd();
      }
    } catch (const std::logic_error& error) {
      line.Fail(error.what());
    }
    // Copying after every line means that no closing line is needed. A step that names the picture
    // being drawn gets it as it stood after the previous line.
    for (Picture* target : targets) *target = canvas;
  }

  Picture Apply(Line& step) const {
    // Braces evaluate from left to right, so the width is read before the height.
    if (step.Accept("blank")) return Picture{step.TakeInteger(), step.TakeInteger()};
    if (step.Accept("copy")) return TakePicture(step);
    if (step.Accept("mirror")) return Mirror(canvas);
    if (step.Accept("flip")) return Flip(canvas);
    if (step.Accept("transpose")) return Transpose(canvas);
    if (step.Accept("enlarge")) return Enlarge(canvas, step.TakeInteger());
    if (step.Accept("shade")) return Shade(canvas);
    if (step.Accept("outline")) return Outline(canvas, palette.at(kOutlineLetter), Corners::Cut);
    if (step.Accept("recolor")) return Recolor(step);
    if (step.Accept("stamp")) return StampAt(canvas, TakePicture(step), step);
    if (step.Accept("onto")) return StampAt(TakePicture(step), canvas, step);
    if (step.Accept("box")) return DrawBox(step);
    step.Fail(fmt::format("unknown step '{}'", step.TakeWord()));
  }

  Picture Recolor(Line& step) const {
    const std::vector<Color> from = TakeLetters(step);
    const std::vector<Color> to = TakeLetters(step);
    if (from.size() != to.size()) step.Fail("each colour needs one replacement");
    // Pixels are compared with the old canvas and the first match wins, so "ab" to "ba" swaps two
    // colours instead of turning both into one.
    return Picture::Generate(canvas.GetWidth(), canvas.GetHeight(), [&](int x, int y) {
      for (std::size_t i = 0; i < from.size(); ++i) {
        if (canvas.Get(x, y) == from[i]) return to[i];
      }
      return canvas.Get(x, y);
    });
  }

  static Picture StampAt(const Picture& below, const Picture& above, Line& step) {
    // Taken on its own because the order in which function arguments are evaluated is not fixed.
    const int left = step.TakeInteger();
    return Stamp(below, above, left, step.TakeInteger());
  }

  Picture DrawBox(Line& step) const {
    const RoundedBox box{step.TakeNumber(), step.TakeNumber(), step.TakeNumber(), step.TakeNumber(),
                         step.TakeNumber()};
    return FillBox(canvas, box, step.TakeColor());
  }

  std::vector<Color> TakeLetters(Line& line) const {
    std::vector<Color> colors;
    for (const char letter : line.TakeWord()) {
      if (!palette.contains(letter)) line.Fail(fmt::format("'{}' is not in the palette", letter));
      colors.push_back(palette.at(letter));
    }
    return colors;
  }

  const Picture& TakePicture(Line& line) const {
    const std::string name = line.TakeWord();
    // Begin refuses a name that either map holds, so the order of these lookups does not matter.
    if (parts.contains(name)) return parts.at(name);
    if (images.contains(name)) return images.at(name);
    line.Fail(fmt::format("'{}' has not been drawn yet", name));
  }

  const Palette& palette;
  Pictures images;
  Pictures parts;
  /// The picture being drawn, and its entry under each of its names.
  Picture canvas;
  std::vector<Picture*> targets;
};

}  // namespace

Palette ReadPalette(Source source) {
  Palette palette;
  for (Line& line : source) {
    const std::string letter = line.TakeWord();
    if (letter.size() != 1 || palette.contains(letter[0])) line.Fail("expected a new letter");
    palette[letter[0]] = line.TakeColor();
    line.ExpectEnd();
  }
  return palette;
}

Pictures ReadPixelArt(Source source, const Palette& palette) {
  PixelArtReader reader(palette);
  for (Line& line : source) reader.Read(line);
  return reader.GetImages();
}

}  // namespace Content
