/*
 * Checks the two base64 text forms of a model's cells. BlockDataRLE holds pairs of run length and
 * value, and BlockData, the legacy form, holds records of x, y, z and value. Encoding fills the
 * text member from the cells; decoding overwrites the cells and then clears the text.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/util/Base64.h"
#include "support/voxel/Terrain.h"
#include "voxel/BlockModel.h"

namespace Quendra {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes CellsOf(const BlockModel& model) {
  return {model.Blocks.Cells().begin(), model.Blocks.Cells().end()};
}

TEST(BlockModelText, RunsFollowTheGridsOrderAndStopAt255) {
  BlockModel corner(2, 1, 2);
  corner.Blocks[{0, 0, 0}] = 1;
  corner.EncodeData();
  EXPECT_EQ(corner.BlockDataRLE, "AQEDAA==");

  BlockModel rod(1, 1, 600);
  std::ranges::fill(rod.Blocks.Cells(), 3);
  rod.EncodeData();
  // The bytes are 255, 3, 255, 3, 90, 3: a length has one byte, so 600 equal cells split into 255
  // + 255 + 90.
  EXPECT_EQ(rod.BlockDataRLE, "/wP/A1oD");
}

TEST(BlockModelText, RunsOfEveryLengthEndWhereTheValueChanges) {
  for (std::uint8_t length = 1; length < 255; ++length) {
    BlockModel model(1, 1, 255);
    std::ranges::fill(model.Blocks.Cells().first(length), 9);
    model.EncodeData();
    // Both lengths stay between 1 and 254, so each run fits one pair.
    const auto rest = static_cast<std::uint8_t>(255 - length);
    ASSERT_EQ(Base64::Decode(*model.BlockDataRLE), (Bytes{length, 9, rest, 0}));
  }
}

TEST(BlockModelText, DecodingSkipsEmptyRunsAndEmptiesWhatNoRunReaches) {
  BlockModel model(1, 2, 2);
  std::ranges::fill(model.Blocks.Cells(), 1);
  // The run of zero 7s writes nothing, two cells become 5, and the last 0 is accepted without a
  // value. The cells after that held 1 and must be cleared.
  model.BlockDataRLE = Base64::Encode(Bytes{0, 7, 2, 5, 0});
  model.DecodeData();
  EXPECT_EQ(CellsOf(model), (Bytes{5, 5, 0, 0}));
  EXPECT_FALSE(model.BlockDataRLE);
}

TEST(BlockModelText, TheLegacyFormHasOneRecordPerFilledCell) {
  BlockModel model(3, 2, 4);
  model.Blocks[{2, 1, 3}] = 5;
  model.Blocks[{0, 1, 0}] = 2;
  model.EncodeDataBak();
  EXPECT_EQ(model.NumBlocks, 2);
  // Records follow the grid's order, not the order of the writes above.
  EXPECT_EQ(Base64::Decode(*model.BlockData), (Bytes{0, 1, 0, 2, 2, 1, 3, 5}));

  // Starting from noise shows that cells without a record are emptied.
  BlockModel decoded = Testing::MakeNoise({3, 2, 4}, 0.9, 1);
  decoded.BlockData = model.BlockData;
  decoded.BlockDataRLE = "";
  decoded.DecodeData();
  EXPECT_EQ(decoded.Blocks, model.Blocks);
  EXPECT_FALSE(decoded.BlockData);
  EXPECT_FALSE(decoded.BlockDataRLE);
}

}  // namespace
}  // namespace Quendra
