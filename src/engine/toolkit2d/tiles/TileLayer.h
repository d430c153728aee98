#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/toolkit2d/tiles/TileGrid.h"
#include "engine/util/KelColor.h"
#include "math/Rectangle.h"

namespace Kelvane {

class Kel2DCollidableObject;
class KelMask;
class TileContext;
class TileSet;
class XmlReader;
class XmlWriter;

enum class ETileLayerType { Decoration, Collision, Trigger, Gradient };

/// A grid of byte cells the size of the map, drawn from a tile set. A cell holds 0 for empty or
/// n + 1 for tile n; a gradient layer's cell holds its value 0..15 itself. The grid is stored as
/// base64 text in `TileData` so that a level is a plain record. Coordinates are scene pixels.
class TileLayer {
 public:
  TileLayer() = default;

  /// Binds the layer to the context and builds its grid from `TileData`, its tile set and its mask.
  /// Throws for a context of a bad size, text that is not base64 (`std::invalid_argument`) or that
  /// holds too few cells (`std::out_of_range`); the layer is unchanged then.
  void Initialize(const std::string& defaultTileSetName,
                  std::shared_ptr<Kelvane::TileContext> tileContext);
  /// Writes `TileData` from the grid.
  void PreSave();
  /// A new grid that keeps the overlapping cells. Call it before the context takes the new size.
  void Resize(int newWidth, int newHeight);

  const TileGrid& GetTiles() const { return tiles; }
  /// Throws `std::out_of_range` outside the grid.
  std::uint8_t GetTile(int x, int y) const { return tiles.Get(x, y); }
  void SetTile(int x, int y, std::uint8_t value) { tiles.Set(x, y, value); }

  int GetLayerWidth() const;
  int GetLayerHeight() const;

  /// The cell under the point; offsets are not applied.
  int GetTileFromWorldPosition(float x, float y) const;
  /// Bilinear over the cell centres, 0..1 for values 0..15; a point within half a tile of the
  /// map's edge takes the edge cells' value. Throws `std::out_of_range` outside the map.
  float GetInterpolatedGradientValue(float x, float y) const;

  /// Whether a covered cell holds `collideTile` (a cell value, tile number + 1).
  bool CollidesWithTile(const Kel2DCollidableObject& entity, int collideTile) const;
  bool CollidesWithTile(const Rectangle& boundingBox, int collideTile) const;
  /// Whether every covered cell inside the map holds `collideTile`.
  bool CollidesOnlyWithTile(const Kel2DCollidableObject& entity, int collideTile) const;
  bool CollidesOnlyWithTile(const Rectangle& boundingBox, int collideTile) const;
  /// Calls `collideAction` with every covered non-empty cell's value.
  void CheckTileCollision(const Kel2DCollidableObject& entity,
                          const std::function<void(int collideAction)>& collideAction) const;
  /// Whether a solid pixel of `mask` over the entity's box meets a solid pixel of a covered tile.
  bool CheckCollision(const Kel2DCollidableObject& entity, const KelMask& mask) const;
  /// The mean of the shared pixels' centres in scene pixels. Without any the centre is (0, 0) and
  /// the answer false.
  bool GetCollisionCenter(const Kel2DCollidableObject& entity, const KelMask& mask, float& centerX,
                          float& centerY) const;
  void AccumulateCollisionCenter(const Kel2DCollidableObject& entity, const KelMask& mask,
                                 float& centerX, float& centerY, int& numPixels) const;

  /// Draws the cells of a rectangle of cells, which must lie in the map.
  void Draw(KelColor tint, float scale, const Rectangle& drawRectangle) const;
  void Draw(KelColor tint, float scale) const;
  /// Draws another grid, such as a copied block, with this layer's set.
  void DrawTiles(const TileGrid& grid, int xOffset, int yOffset, float depth, KelColor tint,
                 float scale, const Rectangle& drawRectangle) const;

  std::string Name;
  /// The cells as base64, row by row from the top.
  std::string TileData;
  std::shared_ptr<Kelvane::TileContext> TileContext;
  int XOffset = 0;
  float YOffset = 0;
  /// Empty means the level's default set.
  std::string TileSetName;
  std::shared_ptr<Kelvane::TileSet> TileSet;
  float Depth = 0;
  /// Draws every cell, empty ones included.
  bool IsBaseLayer = false;
  ETileLayerType LayerType = ETileLayerType::Decoration;
  bool Visible = true;

 private:
  /// The visited cells of a box, columns in the outer loop; `visit` returns false to stop.
  template <typename Visit>
  void VisitCells(const Rectangle& box, Visit&& visit) const;
  int Size() const;
  const KelMask& RequireMask() const;
  /// The layer's own draw keeps the fraction of its `YOffset`.
  void DrawCells(const TileGrid& grid, int xOffset, float yOffset, float depth, KelColor tint,
                 float scale, const Rectangle& drawRectangle) const;

  TileGrid tiles;
  std::shared_ptr<KelMask> tileMask;
};

/// A list of layers over one context.
struct TileLevel {
  static constexpr const char* XmlRoot = "TileLevel";
  /// The tile editor's undo entries name a layer in a byte.
  static constexpr std::size_t MaxLayers = 256;
  /// The cells of all layers together: 64 MB, 72 layers of the largest level the tile editor
  /// makes. A dozen bytes of file ask for a whole layer, so one layer's bound is not enough.
  static constexpr long long MaxCells = 1 << 26;

  /// Throws `std::invalid_argument`, naming the bound, for a map that `TileContext::Check`
  /// refuses, or for layers beyond `MaxLayers` or `MaxCells`.
  static void CheckSize(const Kelvane::TileContext& context, std::size_t layers);
  /// The layers' part of `CheckSize`, for a context that need not be checked yet.
  static void CheckLayers(const Kelvane::TileContext& context, std::size_t layers);

  /// Reads and checks a level file and initialises its layers. Throws `XmlError` for XML that is
  /// malformed or holds a bad size or bad cells, before anything is made from the bad numbers.
  static TileLevel Load(std::string_view text, std::string_view sourceName,
                        const std::string& defaultTileSetName);
  /// Calls `PreSave` on every layer and writes the file.
  std::string Save();

  std::string Name;
  std::shared_ptr<Kelvane::TileContext> TileContext;
  KelColor BackgroundColor;
  std::vector<std::shared_ptr<TileLayer>> TileLayers;
};

std::string_view ToString(ETileLayerType type);

void ReadXml(XmlReader in, TileContext& context);
void WriteXml(XmlWriter out, const TileContext& context);
void ReadXml(XmlReader in, TileLayer& layer);
void WriteXml(XmlWriter out, const TileLayer& layer);
void ReadXml(XmlReader in, TileLevel& level);
void WriteXml(XmlWriter out, const TileLevel& level);

}  // namespace Kelvane
