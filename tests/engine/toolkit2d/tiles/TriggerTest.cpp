/*
 * Covers the list that holds triggers by name and by tile, and the trigger type that finds its own
 * cells in a layer. The list cases add entries, provoke clashes and watch the order of updates.
 * The last case encodes a small layer by hand, since the layer reads its cells from Base64 text.
 */
#include <gtest/gtest.h>

#include "engine/toolkit2d/tiles/TileContext.h"
#include "engine/toolkit2d/tiles/TileLayer.h"
#include "engine/toolkit2d/tiles/TriggerList.h"
#include "engine/toolkit2d/tiles/TriggerType.h"
#include "engine/util/Base64.h"

namespace Kelvane {
namespace {

// Notes its name in a list shared by all instances, which shows the order across several triggers.
// The base update is still called, so that `UpdateAction` runs. A test must clear the shared list
// before it counts.
class CountingTrigger : public TriggerType {
 public:
  void Update(float seconds) override {
    TriggerType::Update(seconds);
    updates.push_back(TriggerString);
  }
  static inline std::vector<std::string> updates;
};

TEST(TriggerListTest, NamesAndTilesAreUnique) {
  TriggerList<TriggerType> list;
  auto door = std::make_shared<TriggerType>();
  door->TriggerString = "Old";
  door->TriggerTile = 99;
  list.AddEntry("Door", 3, door);
  // The list writes its own name and tile into the trigger, replacing what was set before.
  EXPECT_EQ(door->TriggerString, "Door");
  EXPECT_EQ(door->TriggerTile, 3);

  struct Case {
    std::string name;
    int tile;
    std::string message;
  };
  // In the third case both name and tile are taken, and the name is reported, so it's checked
  // first.
  for (const Case& c : {Case{"Door", 4, "The trigger list already contains [Door]"},
                        Case{"Key", 3, "The trigger list already contains tile [3]"},
                        Case{"Door", 3, "The trigger list already contains [Door]"}}) {
    try {
      list.AddEntry(c.name, c.tile, std::make_shared<TriggerType>());
      ADD_FAILURE() << c.name << " was added";
    } catch (const std::exception& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
  // A refused entry leaves the list as it was.
  EXPECT_EQ(list.size(), 1u);
  EXPECT_EQ(list["Door"], door);
  EXPECT_EQ(list[3], door);
  // Unlike `std::map`, a lookup with an unknown key throws and adds nothing.
  EXPECT_THROW(list["Key"], std::out_of_range);
  EXPECT_THROW(list[4], std::out_of_range);
}

TEST(TriggerListTest, UpdatesInTheOrderOfAdding) {
  TriggerList<CountingTrigger> list;
  // The order differs from sorting by name (Alpha, Mid, Zed) and by tile (Zed, Mid, Alpha), so
  // neither could pass by chance.
  for (const auto& [name, tile] :
       {std::pair{"Zed", 1}, std::pair{"Alpha", 9}, std::pair{"Mid", 4}}) {
    list.AddEntry(name, tile, std::make_shared<CountingTrigger>());
  }
  float seen = 0;
  list["Alpha"]->UpdateAction = [&](float seconds) { seen += seconds; };
  CountingTrigger::updates.clear();
  list.Update(0.25f);
  EXPECT_EQ(CountingTrigger::updates, (std::vector<std::string>{"Zed", "Alpha", "Mid"}));
  EXPECT_EQ(seen, 0.25f);
  list.Clear();
  EXPECT_EQ(list.size(), 0u);
  EXPECT_FALSE(list.Contains(9));
}

TEST(TriggerTypeTest, FindsItsCellsRowByRow) {
  auto context = std::make_shared<TileContext>();
  context->TileSize = 8;
  context->NumTilesX = 3;
  context->NumTilesY = 4;
  auto layer = std::make_shared<TileLayer>();
  layer->LayerType = ETileLayerType::Trigger;
  std::vector<std::uint8_t> cells(12, 0);
  // A cell's index is y * 3 + x, so index 10 is (1, 3). The 6 belongs to another trigger and must
  // be left out.
  cells[2] = 5;      // (2, 0)
  cells[1 + 9] = 5;  // (1, 3)
  cells[4] = 6;
  layer->TileData = Base64::Encode(cells);
  layer->Initialize("", context);

  TriggerType trigger;
  trigger.CreateTileList(5, layer);
  EXPECT_EQ(trigger.Tiles, (std::vector<TilePosition>{{2, 0}, {1, 3}}));
  EXPECT_EQ(trigger.GetTileLayer(), layer);
  // Without an action an update does nothing.
  EXPECT_NO_THROW(trigger.Update(1));
}

}  // namespace
}  // namespace Kelvane
