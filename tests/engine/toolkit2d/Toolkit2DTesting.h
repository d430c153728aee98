/*
 * Lets 2D tests run on pictures and fonts made in code, and look at draw calls as plain data. A
 * RecordedScene joins a pixel scene to a Recorder, so whatever the scene's objects draw ends up in
 * Items, in call order. Tests then compare positions, colours and rectangles there without
 * rendering anything.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/KelPixelScene.h"
#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/Pictures.h"

namespace Testing {

/// A picture whose pixels the image keeps, so that masks read them without the device.
inline std::shared_ptr<Kelvane::KelImage> KeptImageOf(const Picture& picture) {
  // The width is taken from the first row, so the picture needs at least one.
  return Kelvane::KelImage::FromColorData(ColorsOf(picture), int(picture[0].size()),
                                          int(picture.size()), true);
}

/// A blank sheet of that size.
inline std::shared_ptr<Kelvane::KelImage> SheetOf(int width, int height) {
  return std::make_shared<Kelvane::KelImage>(width, height);
}

/// Glyphs 5 wide and 10 high for 'A' to 'z' and the digits, side by side.
inline std::shared_ptr<Kelvane::KelFont> MakeFont() {
  std::vector<Kelvane::KelFontGlyph> glyphs;
  // The loop runs from the space to the tilde, which makes 95 glyphs. They share one 5 by 10 cell
  // at the origin of the image, as tests with this font need its measures and not its shapes.
  for (char16_t c = u' '; c <= u'~'; ++c) glyphs.push_back({c, 0, 0, 5, 10});
  return std::make_shared<Kelvane::KelFont>(std::make_shared<Kelvane::KelImage>(8, 10), glyphs);
}

/// Everything drawn through it, in order.
struct Drawn {
  enum Kind { Placed, Stretched, Rectangle, Text };
  // Tells which of the fields below carry data: Characters is filled for Text, Destination for
  // Stretched and Rectangle. The others are left empty or at a neutral value such as a scale of 1.
  Kind What;
  float X;
  float Y;
  float Depth;
  Kelvane::Rectangle Source;
  Kelvane::Rectangle Destination;
  Kelvane::KelColor Color;
  float Scale;
  Kelvane::SpriteEffects Effects;
  std::string Characters;
};

class Recorder : public Kelvane::Kel2DGraphicsContext {
 public:
  using Image = std::shared_ptr<Kelvane::KelImage>;
  using Kel2DGraphicsContext::DrawImage;

  void DrawImage(const Image& image, float x, float y, float depth, Kelvane::KelColor color,
                 float scale, Kelvane::SpriteEffects effects) override {
    // No source was passed, so the bounds of the whole image are noted, and the item reads like
    // one drawn with an explicit source.
    Items.push_back(
        {Drawn::Placed, x, y, depth, image->GetBounds(), {}, color, scale, effects, {}});
  }
  void DrawImage(const Image&, float x, float y, float depth, const Kelvane::Rectangle& source,
                 Kelvane::KelColor color, float scale, Kelvane::SpriteEffects effects) override {
    Items.push_back({Drawn::Placed, x, y, depth, source, {}, color, scale, effects, {}});
  }
  void DrawImage(const Image&, float depth, const Kelvane::Rectangle& source,
                 const Kelvane::Rectangle& destination, Kelvane::KelColor color,
                 Kelvane::SpriteEffects effects) override {
    // X and Y repeat the corner of the destination, so a test can check the position in the same
    // way for each kind.
    Items.push_back({Drawn::Stretched,
                     float(destination.X),
                     float(destination.Y),
                     depth,
                     source,
                     destination,
                     color,
                     1,
                     effects,
                     {}});
  }
  void DrawRectangle(const Kelvane::Rectangle& destination, float depth,
                     Kelvane::KelColor color) override {
    Items.push_back({Drawn::Rectangle,
                     float(destination.X),
                     float(destination.Y),
                     depth,
                     {},
                     destination,
                     color,
                     1,
                     {},
                     {}});
  }
  void DrawText(std::string_view text, const Kelvane::KelFont&, float x, float y, float depth,
                Kelvane::KelColor color, float scale) override {
    // The text is copied because the view may point to characters that are gone by the time a test
    // reads the item.
    Items.push_back({Drawn::Text, x, y, depth, {}, {}, color, scale, {}, std::string(text)});
  }

  // Grows with each call and is not emptied here, so a test that draws twice finds both results.
  std::vector<Drawn> Items;
};

/// A pixel scene that draws into a recorder.
struct RecordedScene {
  // The scene keeps the address of the recorder in this same object, so the object must stay where
  // it is while the scene can still draw.
  RecordedScene() { Scene->GraphicsContext = &Drawn; }

  Recorder Drawn;
  std::shared_ptr<Kelvane::KelPixelScene> Scene = std::make_shared<Kelvane::KelPixelScene>();
};

}  // namespace Testing
