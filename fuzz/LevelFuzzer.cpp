#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/storage/Xml.h"
#include "engine/toolkit2d/tiles/TileContext.h"
#include "engine/toolkit2d/tiles/TileLayer.h"
#include "engine/util/Utf8.h"
#include "math/Rectangle.h"

namespace {

using namespace Kelvane;

/// Larger levels reach no other code, and are slow to fill under sanitizers. One changed digit
/// makes such a file, so they would take up nearly all of the time.
constexpr long long kMaxCells = 1 << 16;

long long CellsOf(const TileLevel& level) {
  if (!level.TileContext) return 0;
  const TileContext& context = *level.TileContext;
  return static_cast<long long>(context.NumTilesX) * context.NumTilesY *
         static_cast<long long>(level.TileLayers.size());
}

bool AsksForLargeLevel(std::string_view text) {
  try {
    return CellsOf(Xml::Deserialize<TileLevel>(text, "")) > kMaxCells;
  } catch (const XmlError&) {
    return false;  // The reader refuses it, before it makes any grid.
  }
}

void Require(bool holds, const char* what) {
  if (!holds) throw std::logic_error(what);
}

/// Asks every cell of the map and a tile's width around it, as a game's collision queries do.
void QueryCells(const TileContext& context, const TileLayer& layer) {
  Require(layer.GetLayerWidth() == context.GetWidth(), "The layer's width is not the map's");
  if (context.NumTilesX == 0 || context.NumTilesY == 0) return;
  const int size = context.TileSize;
  const Rectangle around(-size, -size, size * (context.NumTilesX + 2),
                         size * (context.NumTilesY + 2));
  layer.CollidesWithTile(around, 1);
  layer.CollidesOnlyWithTile(around, 0);
  const float last = static_cast<float>(size) * (static_cast<float>(context.NumTilesX) - 0.5f);
  const float bottom = static_cast<float>(size) * (static_cast<float>(context.NumTilesY) - 0.5f);
  for (const float value : {layer.GetInterpolatedGradientValue(0, 0),
                            layer.GetInterpolatedGradientValue(last, bottom)}) {
    Require(value >= 0 && value <= 17, "A gradient value is outside the cells' range");
  }
}

bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

/// The characters that XML 1.0 allows in a document.
bool IsXmlCharacter(char32_t c) {
  if (c < 0x20) return c == U'\t' || c == U'\n' || c == U'\r';
  return c < 0xD800 || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

/// A name as the writer stores it: bytes that are not UTF-8, and characters that XML forbids,
/// become replacement characters. Every other character, a carriage return too, comes back.
bool SameName(const std::string& read, const std::string& reread) {
  std::u32string characters = Utf8::Decode(read);
  std::ranges::replace_if(characters, std::not_fn(IsXmlCharacter), Utf8::Replacement);
  return reread == Utf8::Encode(characters);
}

/// Saving and reading again gives the same level.
void RequireSameLevel(const TileLevel& level, const TileLevel& reread) {
  Require(SameName(level.Name, reread.Name), "Saving changed the name");
  Require(reread.TileLayers.size() == level.TileLayers.size(), "Saving changed the layers");
  for (std::size_t i = 0; i < level.TileLayers.size(); ++i) {
    const TileLayer& a = *level.TileLayers[i];
    const TileLayer& b = *reread.TileLayers[i];
    Require(a.GetTiles() == b.GetTiles(), "Saving changed the cells");
    Require(SameName(a.Name, b.Name) && SameName(a.TileSetName, b.TileSetName),
            "Saving changed a name");
    Require(a.LayerType == b.LayerType && a.IsBaseLayer == b.IsBaseLayer,
            "Saving changed a layer's kind");
    Require(SameFloat(a.Depth, b.Depth), "Saving changed a depth");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (AsksForLargeLevel(text)) return 0;
  TileLevel level;
  try {
    level = TileLevel::Load(text, "The level", "");
  } catch (const XmlError&) {
    return 0;
  }
  // Any other exception is a finding: it escapes, and ends the run.
  Require(CellsOf(level) <= TileLevel::MaxCells, "The reader let a level past its bounds");
  for (const auto& layer : level.TileLayers) QueryCells(*level.TileContext, *layer);
  RequireSameLevel(level, TileLevel::Load(level.Save(), "The saved copy", ""));
  return 0;
}
