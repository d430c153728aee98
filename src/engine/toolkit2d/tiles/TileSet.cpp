/*
 * Cuts an image into a grid of square tiles, draws single tiles from it and generates images meant
 * for such cutting. Construction ends in Initialize, which needs both the image and the tile
 * context and fills a table of source rectangles; mean colours, animation and drawing all work
 * from that table. Update shifts rectangles within the table and leaves the image alone, so a tile
 * number keeps its slot while the picture it draws changes. The generators are static and paint
 * into a Canvas, which lets a constructor run one before the object exists.
 */
#include "engine/toolkit2d/tiles/TileSet.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/KelGame.h"
#include "engine/core/scene/KelScene2D.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/KelImage.h"
#include "engine/toolkit2d/tiles/TileContext.h"
#include "engine/toolkit2d/tiles/TriggerType.h"
#include "engine/util/Utf8.h"
#include "math/Convert.h"

namespace Kelvane {

namespace {

// Tiles per side of the generated grids. 16 × 16 gives tile numbers 0..255, just what the 8-bit
// tile number of Draw can hold.
constexpr int kGridTiles = 16;

KelGame& RequireGame() {
  if (!KelGame::Instance) throw std::logic_error("A tile set needs a running game");
  return *KelGame::Instance;
}

/// The pixels of a font. Its glyphs lie in the font's own rectangle of a texture that may hold more
/// than the font.
struct GlyphSource {
  const KelImage& Image;
  std::vector<KelColor> Texture;
};

/// A top-down canvas of `KelColor` that becomes an image.
struct Canvas {
  // The cast comes before the product, so width * height is not computed in int.
  Canvas(int width, int height)
      : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height) {}

  // Overwrites without blending and checks no bounds: column and row must lie inside the canvas.
  void FillTile(int column, int row, int tileSize, KelColor color) {
    for (int y = row * tileSize; y < (row + 1) * tileSize; ++y) {
      for (int x = column * tileSize; x < (column + 1) * tileSize; ++x) Set(x, y, color);
    }
  }
  void Set(int x, int y, KelColor color) {
    Pixels[static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x)] = color;
  }
  /// Lays the opaque pixels of the glyph with its top-left corner at (x, y), clipped to both.
  void DrawGlyph(const GlyphSource& source, const KelFontGlyph& glyph, int x, int y) {
    const KelImage& image = source.Image;
    const int textureWidth = image.GetActualWidth();
    const int textureHeight = image.GetActualHeight();
    for (int gy = 0; gy < glyph.Height; ++gy) {
      for (int gx = 0; gx < glyph.Width; ++gx) {
        // A glyph's position counts from the font's own rectangle, so the image's offset is added
        // to reach the whole texture: offset 100, glyph X 8 and gx 2 read texture column 110.
        const int sx = image.XOffset + glyph.X + gx;
        const int sy = image.YOffset + glyph.Y + gy;
        const int dx = x + gx;
        const int dy = y + gy;
        if (sx < 0 || sy < 0 || sx >= textureWidth || sy >= textureHeight) continue;
        if (dx < 0 || dy < 0 || dx >= Width || dy >= Height) continue;
        const KelColor pixel = source.Texture[static_cast<std::size_t>(sy) * textureWidth + sx];
        // Skipping clear pixels keeps the tile's fill visible around the strokes. Other pixels
        // replace the fill, alpha included.
        if (pixel.A != 0) Set(dx, dy, pixel);
      }
    }
  }
  std::shared_ptr<KelImage> ToImage() const {
    return KelImage::FromColorData(std::span<const KelColor>(Pixels), Width, Height, true);
  }

  int Width;
  int Height;
  std::vector<KelColor> Pixels;
};

void CheckTileSize(int tileSize) {
  if (tileSize <= 0) throw std::invalid_argument("A tile size must be positive");
}

}  // namespace

TileSet::TileSet(std::shared_ptr<KelImage> tileSetImage,
                 std::shared_ptr<Kelvane::TileContext> context)
    : TileContext(std::move(context)), TileImage(std::move(tileSetImage)) {
  Initialize();
}

TileSet::TileSet(const std::string& imageName, std::shared_ptr<Kelvane::TileContext> context)
    : TileSet(RequireGame().GetImage(imageName), std::move(context)) {}

// A null context is passed on as tile size 0, which the generator refuses with
// std::invalid_argument. The context is copied, not moved, because the order in which the two
// arguments are evaluated is unspecified and the first one reads it.
TileSet::TileSet(const std::vector<std::shared_ptr<TriggerType>>& triggerTypes,
                 std::shared_ptr<Kelvane::TileContext> context)
    : TileSet(GenerateAlphanumericTileImage(triggerTypes, *RequireGame().GetFont("SmallFont"),
                                            context ? context->TileSize : 0),
              context) {}

int TileSet::GetNumTilesX() const {
  if (!TileImage || !TileContext || TileContext->TileSize <= 0) return 0;
  return TileImage->Width / TileContext->TileSize;
}

int TileSet::GetNumTilesY() const {
  if (!TileImage || !TileContext || TileContext->TileSize <= 0) return 0;
  return TileImage->Height / TileContext->TileSize;
}

void TileSet::Initialize() {
  if (!TileImage) throw std::logic_error("A tile set has no image");
  if (!TileContext) throw std::logic_error("A tile set has no tile context");
  CheckTileSize(TileContext->TileSize);
  const int size = TileContext->TileSize;
  // Integer division drops a partial tile at the right or bottom edge: a width of 100 at size 32
  // gives 3 columns and leaves 4 pixels unused.
  const int columns = GetNumTilesX();
  const int rows = GetNumTilesY();
  // Puts every rectangle back in its home cell, which also undoes the shifts of MoveStrip. With 16
  // columns and size 32, tile 19 lies at column 3, row 1 and gets {96, 32, 32, 32}.
  tileRectangles.assign(static_cast<std::size_t>(columns) * rows, {});
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      tileRectangles[static_cast<std::size_t>(y) * columns + x] = {x * size, y * size, size, size};
    }
  }
  if (TileImage->HaveData()) CalculateTileColors();
}

// Averages each channel on its own, alpha included, over the rectangles as they lie now. The
// division rounds down: if 128 of 256 pixels have red 255, the sum 32640 gives 127. The pixel
// count cannot be zero, since Initialize admits only positive tile sizes.
void TileSet::CalculateTileColors() {
  TileColors.assign(tileRectangles.size(), {});
  for (std::size_t n = 0; n < tileRectangles.size(); ++n) {
    const Rectangle& r = tileRectangles[n];
    long long sums[4] = {};
    for (int y = r.Y; y < r.GetBottom(); ++y) {
      for (int x = r.X; x < r.GetRight(); ++x) {
        const KelColor c = TileImage->GetPixel(x, y);
        sums[0] += c.R;
        sums[1] += c.G;
        sums[2] += c.B;
        sums[3] += c.A;
      }
    }
    const long long count = static_cast<long long>(r.Width) * r.Height;
    TileColors[n] = KelColor(static_cast<int>(sums[0] / count), static_cast<int>(sums[1] / count),
                             static_cast<int>(sums[2] / count), static_cast<int>(sums[3] / count));
  }
}

// Counts tiles from 0, so the value of a non-empty map cell needs 1 subtracted before it is passed
// here or to Draw.
const Rectangle& TileSet::GetTileRectangle(std::uint8_t tile) const {
  if (tile >= tileRectangles.size()) {
    throw std::out_of_range("Tile " + std::to_string(tile) + " is not in a set of " +
                            std::to_string(tileRectangles.size()) + " tiles");
  }
  return tileRectangles[tile];
}

// Column 3, row 1 of a set with 16 columns gives 3 + 16 + 1 = 20, the cell value of tile 19.
std::uint8_t TileSet::GetTile(int x, int y) const {
  return static_cast<std::uint8_t>(x + y * GetNumTilesX() + 1);
}

// A strip moves by at most one tile per call, however large `seconds` is.
void TileSet::Update(float seconds) {
  for (TileAnimation& animation : TileAnimations) {
    animation.Update(seconds);
    if (animation.Dirty) MoveStrip(animation);
  }
}

// Rotates the strip by one frame. Rectangles are matched by where they lie now, not by tile
// number, and the wrap keeps them inside the strip, so the next call finds the same ones. With
// size 16, start 2 and 3 frames the strip spans 32 to 80: 32 becomes 48, 48 becomes 64, and 64
// reaches 80 and returns to 32.
void TileSet::MoveStrip(const TileAnimation& animation) {
  const int size = TileContext->TileSize;
  const int row = size * animation.YTileOffset;
  const int first = size * animation.XTileOffsetStart;
  const int end = size * (animation.XTileOffsetStart + animation.NumFrames);
  for (Rectangle& r : tileRectangles) {
    if (r.Y != row || r.X < first || r.X >= end) continue;
    r.X += size;
    if (r.X == end) r.X = first;
  }
}

void TileSet::Draw(float x, float y, std::uint8_t tile, float depth, KelColor tint,
                   float scale) const {
  const Rectangle& source = GetTileRectangle(tile);
  // The cast also gives null when there is no scene at all, so both cases end in the same
  // exception.
  const auto scene = std::dynamic_pointer_cast<KelScene2D>(RequireGame().GetScene());
  if (!scene) throw std::logic_error("Tiles are drawn into a 2D scene");
  scene->DrawImage(TileImage, x, y, depth, source, tint, scale);
}

std::shared_ptr<KelImage> TileSet::GenerateColorTileImage(const std::vector<KelColor>& colors,
                                                          int tileSize) {
  CheckTileSize(tileSize);
  if (colors.empty()) throw std::invalid_argument("A colour tile image needs a colour");
  Canvas canvas(static_cast<int>(colors.size()) * tileSize, tileSize);
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const KelColor c = colors[i];
    // The fixed alpha replaces whatever alpha the given colour had.
    canvas.FillTile(static_cast<int>(i), 0, tileSize, KelColor(c.R, c.G, c.B, 32));
  }
  return canvas.ToImage();
}

std::shared_ptr<KelImage> TileSet::GenerateGradientImage(int numValues, int tileSize) {
  CheckTileSize(tileSize);
  Canvas canvas(kGridTiles * tileSize, kGridTiles * tileSize);
  // The grid has room for 256 values, yet the fraction still divides by the full `numValues`: with
  // 512, the last tile drawn is 255 / 512, about half opaque. Zero or a negative number skips the
  // loop, so nothing is divided by zero.
  const int values = std::min(numValues, kGridTiles * kGridTiles);
  for (int b = 0; b < values; ++b) {
    const float fraction = static_cast<float>(b) / static_cast<float>(numValues);
    canvas.FillTile(b % kGridTiles, b / kGridTiles, tileSize, KelColor(1.0f, 1.0f, 1.0f, fraction));
  }
  return canvas.ToImage();
}

std::shared_ptr<KelImage> TileSet::GenerateAlphanumericTileImage(
    const std::vector<std::shared_ptr<TriggerType>>& triggerTypes, const KelFont& font,
    int tileSize) {
  CheckTileSize(tileSize);
  Canvas canvas(kGridTiles * tileSize, kGridTiles * tileSize);
  for (int t = 0; t < kGridTiles * kGridTiles; ++t) {
    canvas.FillTile(t % kGridTiles, t / kGridTiles, tileSize, KelColor::Red);
  }
  const auto& fontImage = font.GetFontImage();
  if (!fontImage) throw std::logic_error("The trigger font has no image");
  const GlyphSource glyphs{*fontImage, fontImage->GetData()};
  for (const auto& trigger : triggerTypes) {
    if (!trigger) continue;
    const int t = trigger->TriggerTile;
    if (t < 0 || t >= kGridTiles * kGridTiles) {
      throw std::out_of_range("Trigger tile " + std::to_string(t) + " is not in 0..255");
    }
    const int column = t % kGridTiles;
    const int row = t / kGridTiles;
    // Clears the red and anything an earlier label spilled into this tile. When two triggers share
    // a tile, the later one's label therefore stands.
    canvas.FillTile(column, row, tileSize, KelColor(0, 0, 0, 60));
    float w = 0;
    float h = 0;
    font.MeasureString(trigger->TriggerString, w, h);
    // Centres the text: a width of 11 in a tile of 32 starts 10 pixels in. Text wider than the
    // tile gets a negative margin and runs into the neighbours on both sides.
    int x = column * tileSize + (tileSize - TruncateToInt(w)) / 2;
    const int y0 = row * tileSize + (tileSize - TruncateToInt(h)) / 2;
    for (const char32_t c : Utf8::Decode(trigger->TriggerString)) {
      const KelFontGlyph glyph = font.GetGlyph(c);
      canvas.DrawGlyph(glyphs, glyph, x, y0);
      x += glyph.Width + TruncateToInt(font.Spacing);
    }
  }
  return canvas.ToImage();
}

}  // namespace Kelvane
