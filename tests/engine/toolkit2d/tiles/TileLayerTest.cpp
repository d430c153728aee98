/*
 * Checks tile layers and the level text that stores them, from single cells up to drawing. Cells
 * enter a layer as Base64 bytes that Initialize decodes against a context holding the map and tile
 * sizes, and PreSave encodes them again. A cell value is one more than the tile it shows, and 0 is
 * empty, which the collision and drawing cases rely on. Tile sets are found by name in a registry
 * shared by the whole process, so tests that fill it clear it before and after. The drawing tests
 * push a scene that records calls in place of painting, then compare positions and source
 * rectangles.
 */
#include <gtest/gtest.h>

#include <limits>

#include "TileArt.h"
#include "engine/core/KelGame2D.h"
#include "engine/core/scene/Kel2DCollidableObject.h"
#include "engine/core/scene/KelScene2D.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelMask.h"
#include "engine/storage/Xml.h"
#include "engine/toolkit2d/tiles/TileContext.h"
#include "engine/toolkit2d/tiles/TileLayer.h"
#include "engine/toolkit2d/tiles/TileSet.h"
#include "engine/util/Base64.h"
#include "support/game/GameFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;

// Scale is left at the context's own default, so tests that depend on it set it afterwards.
std::shared_ptr<TileContext> Context(int tileSize, int width, int height) {
  auto context = std::make_shared<TileContext>();
  context->TileSize = tileSize;
  context->NumTilesX = width;
  context->NumTilesY = height;
  return context;
}

/// A layer whose cells are given row by row.
std::shared_ptr<TileLayer> MakeLayer(const std::shared_ptr<TileContext>& context,
                                     const std::vector<std::uint8_t>& cells,
                                     ETileLayerType type = ETileLayerType::Decoration) {
  auto layer = std::make_shared<TileLayer>();
  layer->LayerType = type;
  // The cells take the same route as those of a loaded level: they are encoded here and decoded by
  // Initialize, so the vector must hold at least width × height bytes.
  layer->TileData = Base64::Encode(cells);
  layer->Initialize("", context);
  return layer;
}

TEST(TileLayerTest, CellsRoundTripThroughBase64) {
  const auto context = Context(16, 3, 2);
  TileLayer layer;
  layer.Initialize("", context);
  layer.SetTile(0, 0, 1);
  layer.SetTile(2, 0, 5);
  layer.SetTile(1, 1, 2);
  layer.PreSave();
  // Cells are stored row by row, so (2, 0) is byte 2 and (1, 1) is byte 1 × 3 + 1 = 4. Six bytes
  // make exactly two Base64 groups of three, hence 8 characters and no padding.
  EXPECT_EQ(Base64::Decode(layer.TileData), (std::vector<std::uint8_t>{1, 0, 5, 0, 2, 0}));
  EXPECT_EQ(layer.TileData.size(), 8u);
  EXPECT_EQ(layer.TileData.find('='), std::string::npos);

  TileLayer read;
  read.TileData = layer.TileData;
  read.Initialize("", context);
  EXPECT_EQ(read.GetTiles(), layer.GetTiles());
}

TEST(TileLayerTest, ResizeKeepsTheOverlap) {
  const auto layer = MakeLayer(Context(16, 3, 2), {1, 0, 5, 0, 2, 0});
  // From 3 × 2 to 2 × 3 the value 5 at (2, 0) falls outside and is lost, while the new third row
  // starts empty. Cells keep their column and row, not their position in the byte array.
  layer->Resize(2, 3);
  TileGrid expected(2, 3);
  expected.Set(0, 0, 1);
  expected.Set(1, 1, 2);
  EXPECT_EQ(layer->GetTiles(), expected);
}

TEST(TileLayerTest, BadCellsFailAndLeaveTheLayerAlone) {
  const auto layer = MakeLayer(Context(16, 3, 2), {1, 0, 5, 0, 2, 0});
  const TileGrid before = layer->GetTiles();
  struct Case {
    const char* what;
    std::string tileData;
    std::shared_ptr<TileContext> context;
  };
  const Case cases[] = {
      {"not base64", "AQ*FAAIA", Context(16, 3, 2)},
      {"too few bytes", Base64::Encode(std::vector<std::uint8_t>{1, 2, 3}), Context(16, 3, 2)},
      {"negative width", "", Context(16, -3, 2)},
      {"huge map", "", Context(16, 60000, 60000)},
      {"no tile size", "", Context(0, 3, 2)},
  };
  for (const Case& c : cases) {
    // Each case starts from a copy that already holds good cells, so a failing Initialize can be
    // seen to keep the old grid instead of leaving it cleared or half filled.
    TileLayer copy = *layer;
    copy.TileData = c.tileData;
    EXPECT_ANY_THROW(copy.Initialize("", c.context)) << c.what;
    EXPECT_EQ(copy.GetTiles(), before) << c.what;
  }
  // Extra bytes are ignored.
  TileLayer longer;
  // Eight bytes for a map of six cells: the last two have no cell to go to.
  longer.TileData = Base64::Encode(std::vector<std::uint8_t>{1, 0, 5, 0, 2, 0, 9, 9});
  longer.Initialize("", Context(16, 3, 2));
  EXPECT_EQ(longer.GetTiles(), before);
}

TEST(TileLayerTest, BoxesCoverBothEndCells) {
  // Each cell holds 1 + its column + 10 × its row.
  const auto context = Context(16, 4, 3);
  std::vector<std::uint8_t> cells;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) cells.push_back(static_cast<std::uint8_t>(1 + x + 10 * y));
  }
  const auto layer = MakeLayer(context, cells);
  struct Case {
    Rectangle box;
    std::vector<int> visited;
  };
  // The last column is (X + Width) / 16 and the last row is found likewise, both included. The
  // first box spans columns 16 / 16 = 1 to 32 / 16 = 2 and rows 0 to 1, which gives 2, 12, 3, 13.
  // Boxes that stick out are clipped to the map: the fourth starts at column 3, row 2, and visits
  // only 1 + 3 + 20 = 24.
  const Case cases[] = {
      // A box ending on a border covers the next column and row; columns come first.
      {{16, 0, 16, 16}, {2, 12, 3, 13}}, {{20, 20, 4, 4}, {12}}, {{-40, -40, 50, 45}, {1}},
      {{60, 40, 30, 30}, {24}},          {{100, 100, 5, 5}, {}},
  };
  for (const Case& c : cases) {
    Kel2DCollidableObject entity;
    entity.X = static_cast<float>(c.box.X);
    entity.Y = static_cast<float>(c.box.Y);
    entity.Width = static_cast<float>(c.box.Width);
    entity.Height = static_cast<float>(c.box.Height);
    std::vector<int> visited;
    layer->CheckTileCollision(entity, [&](int value) { visited.push_back(value); });
    EXPECT_EQ(visited, c.visited) << c.box.ToString();
  }
  // The offsets move the layer under the box.
  layer->XOffset = 16;
  EXPECT_TRUE(layer->CollidesWithTile(Rectangle(16, 0, 4, 4), 1));
  EXPECT_FALSE(layer->CollidesWithTile(Rectangle(16, 0, 4, 4), 2));
}

TEST(TileLayerTest, CollisionQueries) {
  // Only cell (1, 1) differs from 3. A box 20 high reaches row 20 / 16 = 1 and so takes in that
  // empty cell, while one 10 high stays in row 0.
  const auto layer = MakeLayer(Context(16, 2, 2), {3, 3, 3, 0});
  struct Case {
    Rectangle box;
    bool with3;
    bool only3;
  };
  const Case cases[] = {
      {{0, 0, 20, 10}, true, true},
      {{0, 0, 20, 20}, true, false},
      {{20, 20, 4, 4}, false, false},
      // Wholly off the map: no cell differs, and none matches.
      {{200, 200, 4, 4}, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(layer->CollidesWithTile(c.box, 3), c.with3) << c.box.ToString();
    EXPECT_EQ(layer->CollidesOnlyWithTile(c.box, 3), c.only3) << c.box.ToString();
  }
}

TEST(TileLayerTest, GradientIsBilinearOverCellCentres) {
  const auto layer = MakeLayer(Context(16, 2, 2), {0, 15, 0, 15}, ETileLayerType::Gradient);
  struct Case {
    float x;
    float y;
    float value;
  };
  // Values 0 to 15 map to 0 to 1, and a cell has its exact value at its centre, here x = 8 and x =
  // 24. At x = 20 the weight of the right cell is (20 - 8) / 16 = 0.75. At x = 2 there is no cell
  // further left to blend with, so the result stays 0.
  for (const Case c : {Case{16, 8, 0.5f}, Case{20, 8, 0.75f}, Case{8, 8, 0}, Case{2, 2, 0},
                       // Within the last half tile the edge value holds.
                       Case{24, 8, 1}, Case{31.5f, 31.5f, 1}}) {
    EXPECT_FLOAT_EQ(layer->GetInterpolatedGradientValue(c.x, c.y), c.value) << c.x << ", " << c.y;
  }
  // Two cells of 16 pixels end at 32, so 32 is the first position outside; the edge value is not
  // carried beyond the map.
  EXPECT_THROW(layer->GetInterpolatedGradientValue(32, 8), std::out_of_range);
  EXPECT_THROW(layer->GetInterpolatedGradientValue(-1, 8), std::out_of_range);
  // 20 / 16 is column 1, whose stored value 15 comes back unscaled. 40 / 16 would be column 2 of a
  // map that has two.
  EXPECT_EQ(layer->GetTileFromWorldPosition(20, 3), 15);
  EXPECT_THROW(layer->GetTileFromWorldPosition(40, 3), std::out_of_range);
}

TEST(TileLayerTest, OnlyDecorationAndCollisionLayersTakeASet) {
  TileContext::ClearTileSets();
  const auto context = Context(4, 2, 2);
  TileContext::AddTileSet("Ground",
                          std::make_shared<TileSet>(TileArt::MakeTileSetImage(2, 1, 4), context));
  for (const auto type : {ETileLayerType::Decoration, ETileLayerType::Collision,
                          ETileLayerType::Trigger, ETileLayerType::Gradient}) {
    // A layer's own set name goes before the default passed to Initialize: "Other" is not
    // registered, so the set can only have come from "Ground".
    TileLayer named;
    named.LayerType = type;
    named.TileSetName = "Ground";
    named.Initialize("Other", context);
    TileLayer byDefault;
    byDefault.LayerType = type;
    byDefault.Initialize("Ground", context);
    const bool takesSet = type == ETileLayerType::Decoration || type == ETileLayerType::Collision;
    EXPECT_EQ(named.TileSet != nullptr, takesSet) << ToString(type);
    EXPECT_EQ(byDefault.TileSet != nullptr, takesSet) << ToString(type);
  }
  TileContext::ClearTileSets();
}

/// Pixel collisions need a set with a mask: tile 0 is solid, tile 1 is clear.
TEST(TileLayerTest, PixelCollisionAndItsCentre) {
  TileContext::ClearTileSets();
  const auto context = Context(8, 2, 1);
  // The image is two tiles of 8 × 8 side by side, 16 pixels to a row, so the index is y * 16 + x
  // and only the left tile is filled.
  std::vector<KelColor> pixels(16 * 8, KelColor::Transparent);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) pixels[static_cast<std::size_t>(y * 16 + x)] = KelColor::White;
  }
  TileContext::AddTileSet("Solid",
                          std::make_shared<TileSet>(TileArt::MakeImage(16, 8, pixels), context));
  const auto layer = std::make_shared<TileLayer>();
  layer->LayerType = ETileLayerType::Collision;
  // Cell values 1 and 2 show tiles 0 and 1, so the left half of the map is solid and the right
  // half is clear.
  layer->TileData = Base64::Encode(std::vector<std::uint8_t>{1, 2});
  layer->Initialize("Solid", context);

  const auto solid = TileArt::MakeImage(4, 4, std::vector<KelColor>(16, KelColor::White));
  KelMask mask(solid);
  mask.MaskRectangle = {0, 0, 4, 4};
  Kel2DCollidableObject entity;
  entity.Width = entity.Height = 4;
  // The object covers pixels 6 to 9 both ways. Columns 8 and 9 lie over the clear tile and rows 8
  // and 9 below the map, which leaves a 2 × 2 overlap from 6 up to 8 with its centre at 7.
  entity.X = entity.Y = 6;
  float cx = 0;
  float cy = 0;
  EXPECT_TRUE(layer->CheckCollision(entity, mask));
  ASSERT_TRUE(layer->GetCollisionCenter(entity, mask, cx, cy));
  // The shared pixels are columns 6 and 7 of rows 6 and 7.
  EXPECT_FLOAT_EQ(cx, 7);
  EXPECT_FLOAT_EQ(cy, 7);

  // Over the clear tile only.
  entity.X = 10;
  entity.Y = 2;
  EXPECT_FALSE(layer->CheckCollision(entity, mask));
  EXPECT_FALSE(layer->GetCollisionCenter(entity, mask, cx, cy));
  // Both variables still held 7 from the hit above, so the zeros show that a miss overwrites the
  // outputs.
  EXPECT_EQ(cx, 0);
  EXPECT_EQ(cy, 0);

  // A trigger layer takes no tile set, so it has no pixels to test; asking for a pixel collision
  // is an error and not a quiet miss.
  const auto noSet = MakeLayer(context, {1, 2}, ETileLayerType::Trigger);
  EXPECT_THROW(noSet->CheckCollision(entity, mask), std::logic_error);
  TileContext::ClearTileSets();
}

TEST(TileLevelTest, SavedLevelReadsBackTheSame) {
  TileLevel level;
  level.Name = "Caves";
  level.TileContext = Context(8, 3, 2);
  level.TileContext->Scale = 2;
  level.BackgroundColor = KelColor(1, 2, 3, 4);
  level.TileLayers = {MakeLayer(level.TileContext, {1, 2, 3, 4, 5, 6}),
                      MakeLayer(level.TileContext, {0, 0, 7, 0, 0, 8}, ETileLayerType::Trigger)};
  level.TileLayers[0]->Name = "Ground";
  level.TileLayers[0]->IsBaseLayer = true;
  level.TileLayers[0]->Depth = 0.5f;
  const std::string text = level.Save();
  EXPECT_NE(text.find("<LayerType>Trigger</LayerType>"), std::string::npos);

  const TileLevel read = TileLevel::Load(text, "Caves.xml", "");
  EXPECT_EQ(read.Name, "Caves");
  EXPECT_EQ(read.TileContext->Scale, 2);
  EXPECT_EQ(read.BackgroundColor, level.BackgroundColor);
  ASSERT_EQ(read.TileLayers.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(read.TileLayers[i]->GetTiles(), level.TileLayers[i]->GetTiles());
    EXPECT_EQ(read.TileLayers[i]->LayerType, level.TileLayers[i]->LayerType);
    // The layers read from a level share the level's own context object, so a later change of its
    // scale or size reaches them all.
    EXPECT_EQ(read.TileLayers[i]->TileContext, read.TileContext);
  }
  EXPECT_TRUE(read.TileLayers[0]->IsBaseLayer);
  EXPECT_EQ(read.TileLayers[0]->Depth, 0.5f);
}

TEST(TileLevelTest, LineBreaksInNamesReadBackAsWritten) {
  // An XML reader turns "\r\n" and a lone "\r" into "\n", so a carriage return written raw would
  // come back changed. The suffixes "1" and "2" keep the three names apart, so that a mix-up
  // between them would show.
  for (const std::string name : {"A\rB", "A\r\nB", "A\nB", "\r"}) {
    TileLevel level;
    level.Name = name;
    level.TileContext = Context(8, 1, 1);
    level.TileLayers = {MakeLayer(level.TileContext, {1})};
    level.TileLayers[0]->Name = name + "1";
    level.TileLayers[0]->TileSetName = name + "2";
    const TileLevel read = TileLevel::Load(level.Save(), "Names.xml", "");
    EXPECT_EQ(read.Name, name);
    ASSERT_EQ(read.TileLayers.size(), 1u);
    EXPECT_EQ(read.TileLayers[0]->Name, name + "1");
    EXPECT_EQ(read.TileLayers[0]->TileSetName, name + "2");
  }
}

TEST(TileLevelTest, BadFilesAreClearErrors) {
  const auto file = [](const std::string& context, const std::string& data) {
    return "<TileLevel><Name>X</Name><TileContext>" + context +
           "</TileContext><TileLayers><TileLayer><Name>A</Name><TileData>" + data +
           "</TileData><LayerType>Decoration</LayerType></TileLayer></TileLayers></TileLevel>";
  };
  // A map of 2 × 2 needs four bytes. Four Base64 characters without padding carry only three,
  // which is the "too few bytes" case, while eight characters with two of padding carry the four
  // that the good file at the end needs.
  const std::string good = "<TileSize>8</TileSize><NumTilesX>2</NumTilesX><NumTilesY>2</NumTilesY>";
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"negative width",
       file("<TileSize>8</TileSize><NumTilesX>-2</NumTilesX><NumTilesY>2</NumTilesY>", "")},
      {"huge size", file("<TileSize>8</TileSize><NumTilesX>2000000000</"
                         "NumTilesX><NumTilesY>2000000000</NumTilesY>",
                         "")},
      {"no tile size", file("<NumTilesX>2</NumTilesX><NumTilesY>2</NumTilesY>", "")},
      {"bad base64", file(good, "AQID!!")},
      {"too few bytes", file(good, "AQID")},
      {"no context", "<TileLevel><Name>X</Name></TileLevel>"},
      {"unknown layer type",
       "<TileLevel><TileContext>" + good +
           "</TileContext><TileLayers><TileLayer><LayerType>Lava</LayerType></TileLayer>"
           "</TileLayers></TileLevel>"},
  };
  for (const Case& c : cases) {
    // The message is examined as well as the type: it must name the file that was passed in, so
    // that a user can tell which level is bad.
    try {
      TileLevel::Load(c.text, "Bad.xml", "");
      ADD_FAILURE() << c.what << " was read";
    } catch (const XmlError& error) {
      EXPECT_NE(std::string(error.what()).find("Bad.xml"), std::string::npos) << c.what;
    }
  }
  EXPECT_NO_THROW(TileLevel::Load(file(good, "AQIDBA=="), "Good.xml", ""));
}

/// A level of `layers` empty layers: a dozen bytes each, however large the map.
std::string EmptyLayers(const std::string& context, int layers) {
  std::string text = "<TileLevel><TileContext>" + context + "</TileContext><TileLayers>";
  for (int i = 0; i < layers; ++i) text += "<TileLayer/>";
  return text + "</TileLayers></TileLevel>";
}

/// The same level with a first layer whose depth is no number.
std::string UnreadableFirst(std::string level) {
  const std::string empty = "<TileLayer/>";
  // Only the first empty layer is replaced, so the number of layers stays the same.
  return level.replace(level.find(empty), empty.size(),
                       "<TileLayer><Depth>deep</Depth></TileLayer>");
}

std::string ContextXml(int tileSize, int width, int height, int scale) {
  return "<TileSize>" + std::to_string(tileSize) + "</TileSize><NumTilesX>" +
         std::to_string(width) + "</NumTilesX><NumTilesY>" + std::to_string(height) +
         "</NumTilesY><Scale>" + std::to_string(scale) + "</Scale>";
}

TEST(TileLevelTest, TheWholeLevelIsBounded) {
  // 4096 × 4096 is 2^24 cells, which one layer may still hold; it is the sum over ten layers that
  // goes too far.
  const std::string huge = ContextXml(16, 4096, 4096, 1);
  struct Case {
    const char* what;
    std::string text;
    const char* limit;
  };
  // Each text breaks one bound, and the message must name that bound. 73 layers of 1280 × 720 are
  // 67,276,800 cells in all, too many, while 72 with 66,355,200 still load below. A height of 64 ×
  // 65535 × 5 = 20,971,200 pixels fits an int but passes 2^24, beyond which a float no longer
  // holds every whole number.
  const Case cases[] = {
      {"10 empty layers of 16M cells", EmptyLayers(huge, 10), "cells in all"},
      {"400 empty layers", EmptyLayers(huge, 400), "at most 256"},
      {"257 layers of one cell", EmptyLayers(ContextXml(16, 1, 1, 1), 257), "at most 256"},
      // Counted before they are read: the bad depth of the first is never looked at.
      {"257 layers, one unreadable", UnreadableFirst(EmptyLayers(ContextXml(16, 1, 1, 1), 257)),
       "at most 256"},
      {"73 of the largest new levels", EmptyLayers(ContextXml(16, 1280, 720, 1), 73),
       "cells in all"},
      {"one layer of 2^24 + 1 cells", EmptyLayers(ContextXml(16, 65535, 257, 1), 1),
       "cells a layer"},
      {"a width past int", EmptyLayers(ContextXml(4096, 65535, 1, 256), 1), "pixels"},
      {"a height past float", EmptyLayers(ContextXml(64, 1, 65535, 5), 1), "pixels"},
  };
  TileLevel open = TileLevel::Load(EmptyLayers(ContextXml(8, 3, 2, 2), 2), "Open.xml", "");
  // A cell that is not empty gives the open level something to lose when a later load fails.
  open.TileLayers[0]->SetTile(2, 1, 7);
  const std::string saved = open.Save();
  for (const Case& c : cases) {
    try {
      // Load must throw before the assignment happens, so the level that is already open keeps its
      // content; saving it again after each case confirms that.
      open = TileLevel::Load(c.text, "Big.xml", "");
      ADD_FAILURE() << c.what << " was read";
    } catch (const XmlError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("Big.xml"), std::string::npos) << message;
      EXPECT_NE(message.find(c.limit), std::string::npos) << message;
    }
    EXPECT_EQ(open.Save(), saved) << c.what;
  }

  // What the editor's largest levels need still loads.
  const TileLevel largest = TileLevel::Load(EmptyLayers(ContextXml(16, 1280, 720, 1), 72), "", "");
  EXPECT_EQ(largest.TileLayers.size(), 72u);
  EXPECT_EQ(TileLevel::Load(EmptyLayers(ContextXml(16, 1, 1, 1), 256), "", "").TileLayers.size(),
            256u);
  // 64 × 65535 × 4 = 16,776,960 pixels stays just under 2^24 = 16,777,216, so this is a widest
  // case that still passes.
  const TileLevel wide = TileLevel::Load(EmptyLayers(ContextXml(64, 65535, 1, 4), 1), "", "");
  EXPECT_EQ(wide.TileLayers[0]->GetLayerWidth(), 16776960);
  EXPECT_EQ(wide.TileLayers[0]->GetLayerHeight(), 256);
}

TEST(TileLevelTest, PixelSizesOfAnUncheckedMapDoNotOverflow) {
  TileContext context;
  context.TileSize = 4096;
  context.NumTilesX = 65535;
  context.NumTilesY = 2;
  context.Scale = 256;
  EXPECT_THROW(context.Check(), std::invalid_argument);
  // The size is guarded in the getter too, since a context can be used without Check. The width of
  // 4096 × 65535 × 256 does not fit an int, but the height of 2,097,152 does and is still
  // returned.
  EXPECT_THROW(context.GetWidth(), std::out_of_range);
  EXPECT_EQ(context.GetHeight(), 4096 * 2 * 256);
  // Three factors of 2^31 - 1 make nearly 2^93, more than 64 bits hold, so computing the product
  // in a 64-bit integer and comparing afterwards would not be enough.
  context.NumTilesX = context.NumTilesY = std::numeric_limits<int>::max();
  context.TileSize = context.Scale = std::numeric_limits<int>::max();
  EXPECT_THROW(context.GetWidth(), std::out_of_range);
}

/// Records the tiles that a layer draws.
class RecordingScene : public KelScene2D {
 public:
  struct Drawn {
    float X;
    float Y;
    Rectangle Source;
    friend bool operator==(const Drawn&, const Drawn&) = default;
  };
  std::vector<Drawn> Calls;

 protected:
  // Only the position and source are kept, so image, depth, colour and scale go unchecked by the
  // tests that use this scene.
  void DrawPlaced(const std::shared_ptr<KelImage>& /*image*/, float x, float y, float /*depth*/,
                  const Rectangle& srcRect, KelColor /*color*/, float /*scale*/,
                  SpriteEffects /*spriteEffects*/) override {
    Calls.push_back({x, y, srcRect});
  }
};

class TileLayerDrawTest : public GameFixture {
 protected:
  void SetUp() override {
    StartGame<KelGame2D>();
    // The layer is given no scene when it draws; it reaches this one because it has been pushed
    // onto the running game.
    GetGame().PushScene(scene);
  }
  std::shared_ptr<RecordingScene> scene = std::make_shared<RecordingScene>();
};

TEST_F(TileLayerDrawTest, BaseLayersDrawEmptyCellsWhenTheSetHasTheirTile) {
  const auto context = Context(1, 2, 2);
  context->Scale = 3;
  struct Case {
    bool isBase;
    int setTiles;
    std::size_t drawn;
  };
  // In a base layer an empty cell shows tile 255, as 0 - 1 gives in a byte. That is column 15, row
  // 15 of a set 16 tiles wide, so a set of 256 draws all four cells, while one of 16 lacks the
  // tile and draws only the filled cell.
  for (const Case c : {Case{false, 256, 1}, Case{true, 256, 4}, Case{true, 16, 1}}) {
    const auto layer = MakeLayer(context, {0, 0, 0, 2});
    layer->IsBaseLayer = c.isBase;
    layer->XOffset = 10;
    layer->TileSet =
        std::make_shared<TileSet>(TileArt::MakeTileSetImage(16, c.setTiles / 16, 1), context);
    scene->Calls.clear();
    ASSERT_NO_THROW(layer->Draw(KelColor::White, 3));
    ASSERT_EQ(scene->Calls.size(), c.drawn) << c.isBase << " " << c.setTiles;
    // Cell (1, 1) holds tile 1.
    EXPECT_EQ(scene->Calls.back(), (RecordingScene::Drawn{13, 3, {1, 0, 1, 1}}));
    if (c.drawn == 4) {
      EXPECT_EQ(scene->Calls[0].Source, Rectangle(15, 15, 1, 1));
    }
  }
}

TEST_F(TileLayerDrawTest, TheLayerKeepsTheFractionOfItsVerticalOffset) {
  const auto context = Context(4, 1, 2);
  const auto layer = MakeLayer(context, {1, 2});
  layer->TileSet = std::make_shared<TileSet>(TileArt::MakeTileSetImage(2, 1, 4), context);
  layer->XOffset = 3;
  // Both signs are tried because truncation goes towards zero: cutting the offset would move 2.5
  // up to 2 but -2.5 down to -2. Row 1 must land at 8.5 and 3.5.
  for (const float offset : {2.5f, -2.5f}) {
    layer->YOffset = offset;
    scene->Calls.clear();
    layer->Draw(KelColor::White, 1.5f);
    // Row 1 lies trunc(4 × 1 × 1.5) = 6 below the offset.
    EXPECT_EQ(scene->Calls, (std::vector<RecordingScene::Drawn>{{3, offset, {0, 0, 4, 4}},
                                                                {3, offset + 6, {4, 0, 4, 4}}}))
        << offset;
    // A block drawn at whole offsets of its own is placed at them.
    scene->Calls.clear();
    TileGrid block(1, 1);
    block.Set(0, 0, 2);
    // The block's position replaces the layer's offsets: it lands at x = 5 although XOffset is
    // still 3.
    layer->DrawTiles(block, 5, -7, 0.5f, KelColor::White, 1, {0, 0, 1, 1});
    EXPECT_EQ(scene->Calls, (std::vector<RecordingScene::Drawn>{{5, -7, {4, 0, 4, 4}}}));
  }
}

TEST_F(TileLayerDrawTest, DrawingNeedsATileTheSetHas) {
  const auto context = Context(4, 2, 1);
  // Value 9 means tile 8, and the set has only tiles 0 and 1.
  const auto layer = MakeLayer(context, {9, 1});
  layer->TileSet = std::make_shared<TileSet>(TileArt::MakeTileSetImage(2, 1, 4), context);
  EXPECT_THROW(layer->Draw(KelColor::White, 1), std::out_of_range);
  // The range starts at column 1, past the bad cell, but is two columns wide and so reaches column
  // 2, outside the map. Ranges are not clipped here.
  EXPECT_THROW(layer->Draw(KelColor::White, 1, {1, 0, 2, 1}), std::out_of_range);
  const auto bare = MakeLayer(context, {1, 1});
  EXPECT_THROW(bare->Draw(KelColor::White, 1), std::logic_error);
}

}  // namespace
}  // namespace Testing
