/*
 * Checks how a clipboard with its own palette is brought into a model: colours are matched or
 * added, the clipboard's cells are renumbered, and a merge that needs too many colours is refused.
 * The first tests call MergePalette on small models made by hand. The later ones paste through the
 * editor and press the anchor button. Throughout, cell value v stands for palette entry v - 1 and
 * 0 is empty; material numbers work the same way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editor/edit/PaletteMerge.h"
#include "editor/screen/Ravadove.h"
#include "support/editor/EditorFixture.h"

namespace Carvex {
namespace {

KelColor Gray(int level) {
  const auto byte = static_cast<std::uint8_t>(level);
  return {byte, byte, byte, 255};
}

/// A model with these colours, no materials, and one block of each value in `used`.
BlockModel ModelOf(std::vector<KelColor> colors, std::vector<std::uint8_t> used = {}) {
  // One cell more than the values, so the grid has a cell even when none are given. That last cell
  // stays 0.
  BlockModel model(BlockGrid({static_cast<int>(used.size()) + 1, 1, 1}));
  // Must come before the move on the next line, which would leave no size to read from colors.
  model.PaletteMaterials = std::vector<std::uint8_t>(colors.size(), 0);
  model.Palette = std::move(colors);
  for (std::size_t i = 0; i < used.size(); ++i) model.Blocks[{static_cast<int>(i), 0, 0}] = used[i];
  return model;
}

std::vector<std::uint8_t> ValuesOf(const BlockModel& model) {
  const auto cells = model.Blocks.Cells();
  // Leaves out the extra empty cell that ModelOf adds at the end.
  return {cells.begin(), cells.end() - 1};
}

TEST(PaletteMergeTest, MatchesEqualColoursToTheLowestEntryAndAddsTheRest) {
  BlockModel model = ModelOf({Gray(10), Gray(20), Gray(10)});
  // Both grays of 10 go to entry 0; 30 is new; 40 is in no cell, so it stays out.
  BlockModel clipboard = ModelOf({Gray(30), Gray(10), Gray(10), Gray(40), Gray(20)}, {1, 2, 3, 5});
  ASSERT_TRUE(MergePalette(model, clipboard));

  EXPECT_EQ(model.Palette.ToVector(), (std::vector{Gray(10), Gray(20), Gray(10), Gray(30)}));
  // Value 1 was gray 30, now entry 3 and so value 4. Values 2 and 3 were both gray 10, which is
  // first found at entry 0, so both become 1. Value 5 was gray 20 at entry 1, so it becomes 2.
  EXPECT_EQ(ValuesOf(clipboard), (std::vector<std::uint8_t>{4, 1, 1, 2}));
  EXPECT_EQ(clipboard.Palette.ToVector(), model.Palette.ToVector());
}

TEST(PaletteMergeTest, AColourWithAnotherMaterialIsAnotherColour) {
  BlockModel model = ModelOf({Gray(10)});
  BlockModel clipboard = ModelOf({Gray(10)}, {1});
  clipboard.Materials = std::vector{RenderMaterial::CreateEmpty("Glow")};
  clipboard.PaletteMaterials = std::vector<std::uint8_t>{1};
  ASSERT_TRUE(MergePalette(model, clipboard));

  // The model's gray has material 0 and the clipboard's has material 1, so the pair does not match
  // and a second entry is added.
  EXPECT_EQ(model.Palette.size(), 2u);
  EXPECT_EQ(model.PaletteMaterials.ToVector(), (std::vector<std::uint8_t>{0, 1}));
  // The material comes along with the colour and, as the model had none, becomes its number 1.
  ASSERT_EQ(model.Materials.size(), 1u);
  EXPECT_EQ(model.Materials[0].Name, "Glow");
  EXPECT_EQ(ValuesOf(clipboard), (std::vector<std::uint8_t>{2}));
}

TEST(PaletteMergeTest, AClipboardThatKeptAnOldListOfMaterialsStillMerges) {
  // The clipboard took the model's arrays; then the model was given materials, one of its colours
  // took material 2 (in the shared array), and a palette edit gave the model arrays of its own.
  for (const bool modelHasMaterials : {true, false}) {
    SCOPED_TRACE(modelHasMaterials ? "the model has the material" : "nobody has it");
    BlockModel model = ModelOf({Gray(10), Gray(20)});
    BlockModel clipboard = ModelOf({}, {1});
    // From here both models use the same arrays, so the write of 2 below also reaches the
    // clipboard. After Clone the model has its own array, and the 0 goes only there. The clipboard
    // is left naming material 2 while its own list of materials is empty.
    SharePalette(model, clipboard);
    if (modelHasMaterials) model.Materials = RenderMaterial::CreateDefaultMaterials();
    model.PaletteMaterials[0] = 2;
    model.PaletteMaterials = model.PaletteMaterials.Clone();
    model.PaletteMaterials[0] = 0;
    ASSERT_TRUE(clipboard.Materials.empty());

    ASSERT_TRUE(MergePalette(model, clipboard));
    // The number is kept if the model has such a material; otherwise the colour falls back to
    // none.
    const std::uint8_t material = modelHasMaterials ? 2 : 0;
    const std::uint8_t value = ValuesOf(clipboard).at(0);
    // Guards the lookups below: a value of 0 would turn into index -1.
    ASSERT_GE(value, 1);
    ASSERT_LE(value, model.Palette.size());
    EXPECT_EQ(model.Palette[value - 1u], Gray(10));
    EXPECT_EQ(model.PaletteMaterials[value - 1u], material);
    EXPECT_LE(std::size_t{material}, model.Materials.size());
  }
}

struct RoomCase {
  int ModelColors;
  int NewColors;
  bool Fits;
};

// The colours of the two sides never match, since {1, 2, i} is not a gray, so each new one needs
// an entry of its own. 250 + 5 = 255 fits and 256 does not.
class PaletteRoomTest : public testing::TestWithParam<RoomCase> {};

TEST_P(PaletteRoomTest, RefusesMoreThanTheCellsCanName) {
  std::vector<KelColor> mine;
  for (int i = 0; i < GetParam().ModelColors; ++i)
    mine.push_back({1, 2, static_cast<std::uint8_t>(i), 255});
  std::vector<KelColor> theirs;
  std::vector<std::uint8_t> used;
  for (int i = 0; i < GetParam().NewColors; ++i) {
    theirs.push_back(Gray(i));
    // Each colour is used by one block, because colours in no cell are not merged and would take
    // no room.
    used.push_back(static_cast<std::uint8_t>(i + 1));
  }
  BlockModel model = ModelOf(mine);
  BlockModel clipboard = ModelOf(theirs, used);
  clipboard.Materials = std::vector{RenderMaterial::CreateEmpty("Glass")};
  clipboard.PaletteMaterials = std::vector<std::uint8_t>(theirs.size(), 0);
  // One new colour carries a material, so a refused merge that had already copied materials would
  // show in the model.
  clipboard.PaletteMaterials[0] = 1;

  EXPECT_EQ(MergePalette(model, clipboard), GetParam().Fits);
  if (GetParam().Fits) {
    // Both cases that fit fill the palette exactly.
    EXPECT_EQ(model.Palette.size(), static_cast<std::size_t>(255));
    return;
  }
  // A refusal changes nothing at all.
  EXPECT_EQ(model.Palette.ToVector(), mine);
  EXPECT_TRUE(model.Materials.empty());
  EXPECT_EQ(ValuesOf(clipboard), used);
  EXPECT_EQ(clipboard.Palette.ToVector(), theirs);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PaletteRoomTest,
                         testing::Values(RoomCase{250, 5, true}, RoomCase{250, 6, false},
                                         RoomCase{0, 255, true}, RoomCase{1, 255, false}));

}  // namespace
}  // namespace Carvex

namespace Testing {
namespace {

using Kelvane::KelColor;
using Quendra::BlockGrid;
using Quendra::Cell;

// Pastes into an empty 8x8x8 model of a running editor.
class AnchorTest : public EditorFixture {
 protected:
  void SetUp() override {
    StartEditor();
    NewModel({8, 8, 8});
  }
  /// Floats a clipboard of its own palette at `position`.
  void Float(Quendra::BlockModel clipboard, Cell position) {
    // The clipboard and the cursor are set before the paste starts, since they decide what floats
    // and where.
    GetWorkspace().SetCopyModel(std::move(clipboard));
    GetWorkspace().SetCursor(position);
    GetEditor().StartPaste();
    Settle();
  }
};

TEST_F(AnchorTest, AClipboardOfAnotherPaletteBringsItsColours) {
  const std::size_t colors = GetModel().Palette.size();
  Quendra::BlockModel other(BlockGrid({4, 1, 1}));
  // The second colour is the model's own entry 5, so its blocks should end up with value 6, while
  // the first colour is expected to be new.
  other.Palette = std::vector<KelColor>{{1, 2, 3, 255}, GetModel().Palette[5]};
  other.PaletteMaterials = std::vector<std::uint8_t>{0, 0};
  // The values alternate 1, 2, 1, 2 along x.
  for (int x = 0; x < 4; ++x) other.Blocks[{x, 0, 0}] = static_cast<std::uint8_t>(x % 2 + 1);
  Float(std::move(other), {6, 0, 0});  // half of it outside
  TapButton("SelectionAnchor");

  EXPECT_FALSE(GetWorkspace().IsPasting());
  ASSERT_EQ(GetModel().Palette.size(), colors + 1);
  EXPECT_EQ(GetModel().Palette[colors], (KelColor{1, 2, 3, 255}));
  // The new colour is appended at index colors, which cells write as colors + 1. Of the four
  // blocks at x = 6 to 9, only those at 6 and 7 are inside the model.
  EXPECT_EQ(GetModel().GetBlock({6, 0, 0}), colors + 1);
  EXPECT_EQ(GetModel().GetBlock({7, 0, 0}), 6);
  EXPECT_EQ(CountBlocks(), 2);

  // Undo takes the blocks, not the colours.
  TapButton("Undo");
  EXPECT_EQ(CountBlocks(), 0);
  EXPECT_EQ(GetModel().Palette.size(), colors + 1);
}

TEST_F(AnchorTest, ARefusedAnchorKeepsPasting) {
  std::vector<KelColor> many;
  // No colour {i, 7, 7} equals one of the {9, 9, i} below, so nothing matches and 250 + 6 = 256 is
  // one too many.
  for (int i = 0; i < 250; ++i) many.push_back({static_cast<std::uint8_t>(i), 7, 7, 255});
  GetModel().Palette = many;
  // Replaced together with the palette, so that there is still one material number for each
  // colour.
  GetModel().PaletteMaterials = std::vector<std::uint8_t>(many.size(), 0);
  Quendra::BlockModel other(BlockGrid({6, 1, 1}));
  std::vector<KelColor> six;
  for (int i = 0; i < 6; ++i) six.push_back({9, 9, static_cast<std::uint8_t>(i), 255});
  other.Palette = six;
  other.PaletteMaterials = std::vector<std::uint8_t>(6, 0);
  for (int x = 0; x < 6; ++x) other.Blocks[{x, 0, 0}] = static_cast<std::uint8_t>(x + 1);
  Float(std::move(other), {0, 0, 0});
  TapButton("SelectionAnchor");

  EXPECT_TRUE(ShowsText("There is not enough room in the color palette"));
  TapButton("Continue");
  // The clipboard still floats after the message, and neither blocks nor colours have reached the
  // model.
  EXPECT_TRUE(GetWorkspace().IsPasting());
  EXPECT_EQ(CountBlocks(), 0);
  EXPECT_EQ(GetModel().Palette.size(), 250u);
}

}  // namespace
}  // namespace Testing
