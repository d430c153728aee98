/*
 * Keeps a level's tile layers as byte grids and turns them into collision answers, gradient values
 * and drawn tiles, and reads and writes levels as XML. Loading first fills plain records, with
 * cells still as base64 text; Initialize then decodes that text into the grid and attaches the
 * shared context, tile set and mask. The box queries share one cell walk that calls a small
 * visitor, and the draw calls share one cell loop. Edits change the grid and leave the text alone,
 * so PreSave must run before a layer is serialised.
 */
#include "engine/toolkit2d/tiles/TileLayer.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/scene/Kel2DCollidableObject.h"
#include "engine/core/scene/PixelCollision.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelMask.h"
#include "engine/storage/Xml.h"
#include "engine/toolkit2d/tiles/TileContext.h"
#include "engine/toolkit2d/tiles/TileSet.h"
#include "engine/util/Base64.h"
#include "engine/util/KelUtil.h"
#include "math/Convert.h"

namespace Kelvane {

namespace {

// The order must match ETileLayerType, because ToString uses the enum's number as an index here.
// The same strings are the values in level files, so renaming one changes what files can be read.
constexpr std::array<std::string_view, 4> kLayerTypeNames = {"Decoration", "Collision", "Trigger",
                                                             "Gradient"};

// Each of these lists members in file order, for a reader and a writer alike.

void MembersOfContext(auto xml, auto& context) {
  xml.Member("TileSize", context.TileSize);
  xml.Member("NumTilesX", context.NumTilesX);
  xml.Member("NumTilesY", context.NumTilesY);
  xml.Member("Scale", context.Scale);
}

// The offsets, Visible and the grid itself are not stored. Cells travel as TileData, which is
// current only after PreSave.
void MembersOfLayer(auto xml, auto& layer) {
  xml.Member("Name", layer.Name);
  xml.Member("TileData", layer.TileData);
  xml.Member("TileSetName", layer.TileSetName);
  xml.Member("Depth", layer.Depth);
  xml.Member("IsBaseLayer", layer.IsBaseLayer);
  xml.Enum("LayerType", layer.LayerType, kLayerTypeNames);
}

}  // namespace

// A number outside the four names makes at() throw std::out_of_range instead of reading past the
// array.
std::string_view ToString(ETileLayerType type) {
  return kLayerTypeNames.at(static_cast<std::size_t>(type));
}

void TileLayer::Initialize(const std::string& defaultTileSetName,
                           std::shared_ptr<Kelvane::TileContext> tileContext) {
  if (!tileContext) throw std::invalid_argument("A tile layer needs a tile context");
  // Runs before the tile counts are used, so a refused size never leads to an allocation.
  tileContext->Check();
  // Everything is built aside first, so that a failure leaves the layer as it was.
  TileGrid grid(tileContext->NumTilesX, tileContext->NumTilesY);
  // Empty text is valid and means a new layer, whose cells all stay 0.
  if (!TileData.empty()) {
    const std::vector<std::uint8_t> bytes = Base64::Decode(TileData);
    const std::size_t needed = grid.GetCells().size();
    // Surplus bytes are tolerated and ignored, but too few are refused. A map of 20 x 15 tiles
    // needs at least 300 bytes.
    if (bytes.size() < needed) {
      throw std::out_of_range("The cells of layer \"" + Name + "\" hold " +
                              std::to_string(bytes.size()) + " bytes, not " +
                              std::to_string(needed));
    }
    for (int y = 0; y < grid.GetHeight(); ++y) {
      for (int x = 0; x < grid.GetWidth(); ++x) {
        grid.Set(x, y,
                 bytes[static_cast<std::size_t>(x) +
                       static_cast<std::size_t>(grid.GetWidth()) * static_cast<std::size_t>(y)]);
      }
    }
  }
  std::shared_ptr<Kelvane::TileSet> set;
  std::shared_ptr<KelMask> mask;
  // Trigger and gradient layers get no set and no mask here, and a set assigned earlier is
  // replaced by null. Pixel collisions and drawing on such a layer throw std::logic_error while
  // that holds.
  if (LayerType == ETileLayerType::Decoration || LayerType == ETileLayerType::Collision) {
    set = TileContext::GetTileSet(TileSetName.empty() ? defaultTileSetName : TileSetName);
    // Each layer makes its own mask even when layers share a set, because the pixel tests move the
    // mask's MaskRectangle from tile to tile.
    if (set && set->TileImage) mask = std::make_shared<KelMask>(set->TileImage);
  }
  // From here on there are only moves, which do not throw, so the four members change together.
  TileContext = std::move(tileContext);
  tiles = std::move(grid);
  TileSet = std::move(set);
  tileMask = std::move(mask);
}

void TileLayer::PreSave() { TileData = Base64::Encode(tiles.GetCells()); }

// The top left corner stays fixed and added cells are 0. Going from 10 x 8 to 6 x 12 keeps 6
// columns and 8 rows and appends 4 empty rows. A negative size throws in the grid's constructor,
// before the old cells are touched. TileData keeps the old cells until PreSave.
void TileLayer::Resize(int newWidth, int newHeight) {
  TileGrid grid(newWidth, newHeight);
  const int columns = std::min(newWidth, tiles.GetWidth());
  const int rows = std::min(newHeight, tiles.GetHeight());
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) grid.Set(x, y, tiles.Get(x, y));
  }
  tiles = std::move(grid);
}

int TileLayer::GetLayerWidth() const { return TileContext ? TileContext->GetWidth() : 0; }

int TileLayer::GetLayerHeight() const { return TileContext ? TileContext->GetHeight() : 0; }

// Methods that need the tile size get it here, so using a layer before Initialize gives an error
// naming the layer and not a null dereference.
int TileLayer::Size() const {
  if (!TileContext) throw std::logic_error("Tile layer \"" + Name + "\" is not initialised");
  return TileContext->TileSize;
}

// With tiles of 16 pixels the point (40, 20) reads cell (2, 1). A cell index outside the grid
// throws std::out_of_range from the grid.
int TileLayer::GetTileFromWorldPosition(float x, float y) const {
  const float size = static_cast<float>(Size());
  return tiles.Get(TruncateToInt(x / size), TruncateToInt(y / size));
}

// Blends the four nearest cells, first along x in two rows, then along y between them. With tiles
// of 16 and x = 32, fx is (32 - 8) / 16 = 1.5, halfway between columns 1 and 2; if these hold 3
// and 12 in both rows, the blend is 7.5 and the result 0.5.
float TileLayer::GetInterpolatedGradientValue(float x, float y) const {
  const float size = static_cast<float>(Size());
  const int columns = tiles.GetWidth();
  const int rows = tiles.GetHeight();
  // Written as a negated condition so that NaN, for which every comparison is false, is refused
  // too. An empty grid also fails here, which keeps columns - 1 and rows - 1 from being negative
  // below.
  if (!(x >= 0 && y >= 0 && x < size * columns && y < size * rows)) {
    throw std::out_of_range("The gradient has no value at (" + std::to_string(x) + ", " +
                            std::to_string(y) + ")");
  }
  // Cell centres lie half a tile in; beyond the outer centres the edge value holds.
  const float fx = std::clamp((x - size * 0.5f) / size, 0.0f, static_cast<float>(columns - 1));
  const float fy = std::clamp((y - size * 0.5f) / size, 0.0f, static_cast<float>(rows - 1));
  const int ix = TruncateToInt(fx);
  const int iy = TruncateToInt(fy);
  const float tx = fx - static_cast<float>(ix);
  const float ty = fy - static_cast<float>(iy);
  // In the last column there is no right neighbour, so the cell is paired with itself; tx is 0
  // there and the result is unaffected. Rows work the same way.
  const int ix1 = std::min(ix + 1, columns - 1);
  const int iy1 = std::min(iy + 1, rows - 1);
  const auto cell = [&](int cx, int cy) { return static_cast<float>(tiles.Get(cx, cy)); };
  const float top = KelUtil::Lerp(cell(ix, iy), cell(ix1, iy), tx);
  const float bottom = KelUtil::Lerp(cell(ix, iy1), cell(ix1, iy1), tx);
  return KelUtil::Lerp(top, bottom, ty) / 15;
}

// Walks the cells under a scene box for all the collision queries. The visitor receives the box
// already moved into the layer's own space, then column, row and value. With tiles of 16, a box
// from 10 to 32 covers columns 0 to 2. The template is defined in this source file, so its callers
// must be here as well.
template <typename Visit>
void TileLayer::VisitCells(const Rectangle& box, Visit&& visit) const {
  const int size = Size();
  // YOffset is cut to whole pixels because boxes are integral; AccumulateCollisionCenter must cut
  // it the same way to agree on where the cells lie.
  const Rectangle r(box.X - XOffset, box.Y - TruncateToInt(YOffset), box.Width, box.Height);
  // Both ends are included, so a box ending on a tile border also covers the next tile.
  const int firstColumn = r.GetLeft() / size;
  const int lastColumn = r.GetRight() / size;
  const int firstRow = r.GetTop() / size;
  const int lastRow = r.GetBottom() / size;
  for (int column = firstColumn; column <= lastColumn; ++column) {
    // Parts of the box off the map are skipped, since reading them from the grid would throw.
    if (column < 0 || column >= tiles.GetWidth()) continue;
    for (int row = firstRow; row <= lastRow; ++row) {
      if (row < 0 || row >= tiles.GetHeight()) continue;
      // Leaves both loops at once, not just the current column.
      if (!visit(r, column, row, tiles.Get(column, row))) return;
    }
  }
}

bool TileLayer::CollidesWithTile(const Kel2DCollidableObject& entity, int collideTile) const {
  return CollidesWithTile(entity.GetBoundingBox(), collideTile);
}

// The visitor overwrites found at every cell and stops at the first match, so the last value
// written is the answer. A box wholly off the map finds nothing, and collideTile 0 looks for empty
// cells.
bool TileLayer::CollidesWithTile(const Rectangle& boundingBox, int collideTile) const {
  bool found = false;
  VisitCells(boundingBox, [&](const Rectangle&, int, int, std::uint8_t value) {
    found = value == collideTile;
    return !found;
  });
  return found;
}

bool TileLayer::CollidesOnlyWithTile(const Kel2DCollidableObject& entity, int collideTile) const {
  return CollidesOnlyWithTile(entity.GetBoundingBox(), collideTile);
}

// Stops at the first differing cell. A box that covers no cell of the map yields true, because
// nothing contradicts it.
bool TileLayer::CollidesOnlyWithTile(const Rectangle& boundingBox, int collideTile) const {
  bool only = true;
  VisitCells(boundingBox, [&](const Rectangle&, int, int, std::uint8_t value) {
    only = value == collideTile;
    return only;
  });
  return only;
}

// Reports per cell and not per distinct value: a box over two cells holding 5 calls
// collideAction(5) twice. The function must have a target, or the first non-empty cell throws
// std::bad_function_call.
void TileLayer::CheckTileCollision(
    const Kel2DCollidableObject& entity,
    const std::function<void(int collideAction)>& collideAction) const {
  VisitCells(entity.GetBoundingBox(), [&](const Rectangle&, int, int, std::uint8_t value) {
    if (value != 0) collideAction(value);
    return true;
  });
}

// TileSet is tested along with the mask because it is a public member that can be reset after
// Initialize, and the pixel visitors dereference both.
const KelMask& TileLayer::RequireMask() const {
  if (!tileMask || !TileSet) {
    throw std::logic_error("Tile layer \"" + Name + "\" has no tile mask for pixel collisions");
  }
  return *tileMask;
}

// Tests tile after tile until one shares a solid pixel with the mask. Although const, it rewrites
// the layer's mask rectangle for every tile, so two calls on the same layer must not run at the
// same time.
bool TileLayer::CheckCollision(const Kel2DCollidableObject& entity, const KelMask& mask) const {
  RequireMask();
  const int size = Size();
  bool hit = false;
  VisitCells(entity.GetBoundingBox(),
             [&](const Rectangle& r, int column, int row, std::uint8_t value) {
               if (value == 0) return true;
               // Cell value 1 stands for tile 0, hence the subtraction; value 0 has already been
               // skipped and cannot wrap round.
               Rectangle source = TileSet->GetTileRectangle(static_cast<std::uint8_t>(value - 1));
               source.X += TileSet->TileImage->XOffset;
               source.Y += TileSet->TileImage->YOffset;
               tileMask->MaskRectangle = source;
               // The box r has had the layer's offsets taken off, so the cell's rectangle is given
               // without them.
               hit = PixelCollision::IntersectPixels(
                   r, mask, {column * size, row * size, size, size}, *tileMask);
               return !hit;
             });
  return hit;
}

// Adds to the caller's sums and count without resetting them. Start them at zero; several layers
// can then be summed before one division.
void TileLayer::AccumulateCollisionCenter(const Kel2DCollidableObject& entity, const KelMask& mask,
                                          float& centerX, float& centerY, int& numPixels) const {
  RequireMask();
  const int size = Size();
  const Rectangle box = entity.GetBoundingBox();
  VisitCells(box, [&](const Rectangle&, int column, int row, std::uint8_t value) {
    if (value == 0) return true;
    Rectangle source = TileSet->GetTileRectangle(static_cast<std::uint8_t>(value - 1));
    source.X += TileSet->TileImage->XOffset;
    source.Y += TileSet->TileImage->YOffset;
    tileMask->MaskRectangle = source;
    // The original box is used here, so the offsets are added to the cell instead. That makes the
    // summed centres scene positions.
    const Rectangle cell(XOffset + column * size, TruncateToInt(YOffset) + row * size, size, size);
    PixelCollision::AccumulateIntersectionCenter(box, mask, cell, *tileMask, centerX, centerY,
                                                 numPixels);
    return true;
  });
}

// Divides the accumulated sums by the pixel count: x centres 10.5 and 12.5 sum to 23 over 2
// pixels, giving 11.5.
bool TileLayer::GetCollisionCenter(const Kel2DCollidableObject& entity, const KelMask& mask,
                                   float& centerX, float& centerY) const {
  float sumX = 0;
  float sumY = 0;
  int numPixels = 0;
  AccumulateCollisionCenter(entity, mask, sumX, sumY, numPixels);
  if (numPixels == 0) {
    centerX = centerY = 0;
    return false;
  }
  centerX = sumX / static_cast<float>(numPixels);
  centerY = sumY / static_cast<float>(numPixels);
  return true;
}

void TileLayer::Draw(KelColor tint, float scale, const Rectangle& drawRectangle) const {
  DrawCells(tiles, XOffset, YOffset, Depth, tint, scale, drawRectangle);
}

void TileLayer::Draw(KelColor tint, float scale) const {
  Draw(tint, scale, {0, 0, tiles.GetWidth(), tiles.GetHeight()});
}

void TileLayer::DrawTiles(const TileGrid& grid, int xOffset, int yOffset, float depth,
                          KelColor tint, float scale, const Rectangle& drawRectangle) const {
  DrawCells(grid, xOffset, static_cast<float>(yOffset), depth, tint, scale, drawRectangle);
}

// Serves the layer's own grid and foreign grids alike; IsBaseLayer, the set and the tile size come
// from this layer in both cases. The rectangle counts cells, its right and bottom ends are
// excluded, and a cell outside the grid throws.
void TileLayer::DrawCells(const TileGrid& grid, int xOffset, float yOffset, float depth,
                          KelColor tint, float scale, const Rectangle& drawRectangle) const {
  if (!TileSet) throw std::logic_error("Tile layer \"" + Name + "\" has no tile set to draw with");
  const int size = Size();
  const int tileCount = TileSet->GetTileCount();
  for (int row = drawRectangle.GetTop(); row < drawRectangle.GetBottom(); ++row) {
    for (int column = drawRectangle.GetLeft(); column < drawRectangle.GetRight(); ++column) {
      const std::uint8_t value = grid.Get(column, row);
      if (value == 0 && !IsBaseLayer) continue;
      // For value 0 the cast wraps -1 to 255. A base layer therefore draws tile 255 for an empty
      // cell if the set has 256 tiles, and nothing if it has fewer.
      const auto tile = static_cast<std::uint8_t>(value - 1);
      // An empty base cell shows the set's last possible tile, when the set has one.
      if (value == 0 && tile >= tileCount) continue;
      // Each position is computed from the column number and not by adding steps, so rounding does
      // not pile up: size 5 at scale 1.5 gives 0, 7, 15. The layer offset is not scaled.
      const float x = static_cast<float>(xOffset + TruncateToInt(size * column * scale));
      const float y = yOffset + static_cast<float>(TruncateToInt(size * row * scale));
      TileSet->Draw(x, y, tile, depth, tint, scale);
    }
  }
}

void TileLevel::CheckSize(const Kelvane::TileContext& context, std::size_t layers) {
  context.Check();
  CheckLayers(context, layers);
}

void TileLevel::CheckLayers(const Kelvane::TileContext& context, std::size_t layers) {
  if (layers > MaxLayers) {
    throw std::invalid_argument("A level cannot have " + std::to_string(layers) +
                                " layers (at most " + std::to_string(MaxLayers) + ")");
  }
  // Widened before multiplying so that the product does not wrap in int. A map of 1280 x 720 has
  // 921600 cells: 72 layers make 66355200, within the 67108864 allowed, and 73 make 67276800,
  // which is refused.
  const long long cells = static_cast<long long>(context.NumTilesX) * context.NumTilesY;
  if (cells * static_cast<long long>(layers) > MaxCells) {
    throw std::invalid_argument("A level cannot have " + std::to_string(layers) + " layers of " +
                                std::to_string(context.NumTilesX) + " x " +
                                std::to_string(context.NumTilesY) + " tiles (at most " +
                                std::to_string(MaxCells) + " cells in all)");
  }
}

// Parses the records, then initialises the layers against the one shared context. Bad sizes and
// bad cells surface as standard exceptions and are rethrown as XmlError with the source's name in
// front.
TileLevel TileLevel::Load(std::string_view text, std::string_view sourceName,
                          const std::string& defaultTileSetName) {
  auto level = Xml::Deserialize<TileLevel>(text, sourceName);
  const auto fail = [&](const std::exception& error) {
    throw XmlError(std::string(sourceName) + ": " + error.what());
  };
  // Reading accepts a level without a context, so it is refused here. fail always throws, so the
  // loop below has a context to pass on.
  if (!level.TileContext) fail(std::invalid_argument("The level has no TileContext"));
  try {
    for (const auto& layer : level.TileLayers) {
      if (!layer) throw std::invalid_argument("The level has an empty layer");
      layer->Initialize(defaultTileSetName, level.TileContext);
    }
  } catch (const std::invalid_argument& error) {
    fail(error);
  } catch (const std::out_of_range& error) {
    fail(error);
  }
  return level;
}

// Not const, because PreSave refreshes each layer's TileData first; without that step the file
// would hold the cells as last loaded or saved. The layers must not be null.
std::string TileLevel::Save() {
  for (const auto& layer : TileLayers) layer->PreSave();
  return Xml::Serialize(*this);
}

// Checks as soon as the numbers are read, and reports a bad one through the reader as a file
// error.
void ReadXml(XmlReader in, TileContext& context) {
  MembersOfContext(in, context);
  try {
    context.Check();
  } catch (const std::invalid_argument& error) {
    in.Fail(error.what());
  }
}

void WriteXml(XmlWriter out, const TileContext& context) { MembersOfContext(out, context); }

// Fills the stored members only; the layer has no grid until Initialize runs.
void ReadXml(XmlReader in, TileLayer& layer) { MembersOfLayer(in, layer); }

void WriteXml(XmlWriter out, const TileLayer& layer) { MembersOfLayer(out, layer); }

void ReadXml(XmlReader in, TileLevel& level) {
  in.Member("Name", level.Name);
  in.Member("TileContext", level.TileContext);
  in.Member("BackgroundColor", level.BackgroundColor);
  // Counted before any layer is read, so that a long file of layers is refused before it is
  // taken in, and checked before any layer makes its grid. The context checked itself.
  const std::optional<XmlReader> layers = in.Child("TileLayers");
  // A missing TileLayers element counts as zero layers and leaves the level's list untouched.
  const std::size_t count = layers ? layers->Children("TileLayer").size() : 0;
  try {
    // Without a context a default one stands in, so that the limit on the number of layers still
    // applies.
    TileLevel::CheckLayers(level.TileContext ? *level.TileContext : TileContext(), count);
  } catch (const std::invalid_argument& error) {
    in.Fail(error.what());
  }
  if (layers) layers->Items("TileLayer", level.TileLayers);
}

void WriteXml(XmlWriter out, const TileLevel& level) {
  out.Member("Name", level.Name);
  if (level.TileContext) out.Member("TileContext", *level.TileContext);
  out.Member("BackgroundColor", level.BackgroundColor);
  out.Array("TileLayers", "TileLayer", level.TileLayers);
}

}  // namespace Kelvane
