/*
 * Checks the palette operations directly on small models, without an editor. They share one rule:
 * cell values are palette index plus one, 0 is empty, and after a change of order each cell must
 * show the same colour and material as before. The tests therefore compare either exact cell
 * values or the looks worked out from cells, palette and material bytes together. Sorting works in
 * two steps, since it returns a table of new indices that UpdateColors then applies to the cells.
 * Refused operations are checked to leave the model as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "editor/palette/PaletteEdits.h"

namespace {

using namespace Carvex;
using testing::ElementsAre;

const KelColor kRed(255, 0, 0);
const KelColor kGreen(0, 255, 0);
const KelColor kBlue(0, 0, 255);

/// A row of cells along x holding `values`, with the given palette.
BlockModel MakeModel(std::vector<KelColor> palette, const std::vector<std::uint8_t>& values) {
  // An empty list still gives a model one cell wide, and that cell stays empty. The tests of
  // models without blocks rely on this.
  BlockModel model(static_cast<int>(std::max<std::size_t>(values.size(), 1)), 1, 1);
  // The palette's size has to be read before the move in the next line.
  model.PaletteMaterials = std::vector<std::uint8_t>(palette.size(), 0);
  model.Palette = std::move(palette);
  for (int x = 0; x < static_cast<int>(values.size()); ++x) model.Blocks.Set({x, 0, 0}, values[x]);
  return model;
}

std::vector<std::uint8_t> CellsOf(const BlockModel& model) {
  const auto cells = model.Blocks.Cells();
  return {cells.begin(), cells.end()};
}

/// The colour and material that every cell shows, empty cells as transparent black.
std::vector<std::pair<KelColor, std::uint8_t>> LooksOf(const BlockModel& model) {
  // Compares models by what can be seen, so two of them may number their colours differently and
  // still be equal here.
  std::vector<std::pair<KelColor, std::uint8_t>> looks;
  for (const std::uint8_t value : model.Blocks.Cells()) {
    if (value == 0) {
      looks.emplace_back(KelColor(0, 0, 0, 0), 0);
    } else {
      // Value 0 is handled above because it would give the index -1.
      looks.emplace_back(model.Palette[value - 1], model.PaletteMaterials[value - 1]);
    }
  }
  return looks;
}

/// 255 random colours, each with a material byte, and cells that use some of them.
BlockModel MakeRandomModel(unsigned seed, int usedColors) {
  // A fixed seed makes each run use the same model.
  std::mt19937 random(seed);
  std::vector<KelColor> palette;
  std::vector<std::uint8_t> materials;
  for (int i = 0; i < 255; ++i) {
    palette.emplace_back(static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                         static_cast<std::uint8_t>(random()));
    materials.push_back(static_cast<std::uint8_t>(random() % 4));
  }
  std::vector<std::uint8_t> values(600);
  for (std::uint8_t& value : values) {
    // About one cell in five is empty. The rest take 1, 4, 7 and so on, up to 1 + (usedColors - 1)
    // * 3, so unused colours lie between the used ones. With 40 the highest value is 118 and with
    // 85 it is 253; from 86 on it could pass 255 and wrap in the byte.
    value = random() % 5 == 0 ? 0 : static_cast<std::uint8_t>(1 + random() % 255 % usedColors * 3);
  }
  BlockModel model = MakeModel(palette, values);
  // Replaces the zeros that MakeModel has set.
  model.PaletteMaterials = materials;
  return model;
}

TEST(PaletteEdits, RemovingAColorMovesItsCellsOntoThePreviousOne) {
  struct Case {
    int index;
    std::vector<KelColor> palette;
    std::vector<std::uint8_t> cells;
  };
  // Each case starts from the cells 1, 2, 3, 0. Removing index 1 sends 2 to 1 and 3 to 2. Index 0
  // has no previous colour, so its cells keep 1 and show the new first colour, green. Removing
  // index 2 sends 3 to 2. The empty cell stays 0 in all three.
  const Case cases[] = {
      {1, {kRed, kBlue}, {1, 1, 2, 0}},
      {0, {kGreen, kBlue}, {1, 1, 2, 0}},
      {2, {kRed, kGreen}, {1, 2, 2, 0}},
  };
  for (const Case& c : cases) {
    BlockModel model = MakeModel({kRed, kGreen, kBlue}, {1, 2, 3, 0});
    model.PaletteMaterials = std::vector<std::uint8_t>{1, 2, 3};
    RemoveColor(model, c.index);
    EXPECT_EQ(model.Palette.ToVector(), c.palette) << c.index;
    EXPECT_EQ(CellsOf(model), c.cells) << c.index;
    std::vector<std::uint8_t> materials{1, 2, 3};
    // The material bytes have to lose the same position as the palette, or later colours would
    // take on their neighbour's material.
    materials.erase(materials.begin() + c.index);
    EXPECT_EQ(model.PaletteMaterials.ToVector(), materials) << c.index;
  }
}

TEST(PaletteEdits, RemovingRefusesTheOnlyColorAndBadIndices) {
  BlockModel single = MakeModel({kRed}, {1});
  EXPECT_THROW(RemoveColor(single, 0), std::logic_error);
  EXPECT_EQ(single.Palette.size(), 1u);

  BlockModel model = MakeModel({kRed, kGreen}, {1, 2});
  // Index 2 is one past the end of two colours. Both bad indices must be refused before a cell is
  // renumbered, which the last check confirms.
  EXPECT_THROW(RemoveColor(model, 2), std::out_of_range);
  EXPECT_THROW(RemoveColor(model, -1), std::out_of_range);
  EXPECT_EQ(CellsOf(model), (std::vector<std::uint8_t>{1, 2}));
}

TEST(PaletteEdits, MovingRenumbersTheCellsBetween) {
  BlockModel model = MakeModel({kRed, kGreen, kBlue, KelColor::White, KelColor::Black, kRed},
                               {1, 2, 3, 4, 5, 6, 0});
  // Only values between the two places change: 5 becomes 2, while 2, 3, 4 become 3, 4, 5. The
  // sixth entry is red like the first but keeps its value, so cells follow positions and not equal
  // colours.
  MoveColor(model, 4, 1);
  EXPECT_THAT(CellsOf(model), ElementsAre(1, 3, 4, 5, 2, 6, 0));
  EXPECT_THAT(model.Palette.ToVector(),
              ElementsAre(kRed, KelColor::Black, kGreen, kBlue, KelColor::White, kRed));
  // The opposite move restores the first numbering exactly.
  MoveColor(model, 1, 4);
  EXPECT_THAT(CellsOf(model), ElementsAre(1, 2, 3, 4, 5, 6, 0));
  EXPECT_THROW(MoveColor(model, 0, 6), std::out_of_range);
}

TEST(PaletteEdits, ReorderingKeepsTheLookOfEveryCell) {
  // A one-by-one removal of the unused colours is the reference for the one-pass removal.
  const auto removeOneByOne = [](BlockModel& model) {
    const std::vector<bool> used = FindUsedColors(model);
    // Runs from the back because a removal shifts the indices behind it. In this direction the
    // flags in `used`, taken once, stay right for the entries still to come.
    for (int index = static_cast<int>(used.size()) - 1; index >= 0; --index) {
      if (!used[index]) RemoveColor(model, index);
    }
  };
  for (const unsigned seed : {1u, 2u, 3u}) {
    // At most 40 of the 255 colours are in use, so the removal below has well over 200 entries to
    // take out.
    BlockModel model = MakeRandomModel(seed, 40);
    const auto looks = LooksOf(model);

    MoveColor(model, 200, 3);
    EXPECT_EQ(LooksOf(model), looks);
    MoveColor(model, 7, 254);
    EXPECT_EQ(LooksOf(model), looks);
    UpdateColors(model, SortColorsByHSV(model));
    EXPECT_EQ(LooksOf(model), looks);

    // The reference gets a palette and material bytes of its own, so the two ways of removing
    // start from equal but separate data.
    BlockModel reference = model.Copy(/*sharePalette=*/false);
    reference.PaletteMaterials = model.PaletteMaterials.Clone();
    removeOneByOne(reference);
    const UnusedColorRemoval removal = RemoveUnusedColors(model);
    EXPECT_FALSE(removal.KeptLastColor);
    // Removed and remaining colours must add up to the full palette, so none is lost without being
    // reported.
    EXPECT_EQ(removal.Removed.size() + model.Palette.size(), 255u);
    EXPECT_EQ(LooksOf(model), looks);
    // Equal looks are not enough here: the one-pass removal must also number the cells just as the
    // step-by-step one does.
    EXPECT_EQ(CellsOf(model), CellsOf(reference));
    EXPECT_EQ(model.Palette, reference.Palette);
    EXPECT_EQ(model.PaletteMaterials, reference.PaletteMaterials);
  }
}

TEST(PaletteEdits, RemovingUnusedColorsOfAnEmptyModelKeepsTheLastOne) {
  BlockModel model = MakeModel({kRed, kGreen, kBlue, KelColor::White, KelColor::Black}, {});
  const UnusedColorRemoval removal = RemoveUnusedColors(model);
  // Nothing is in use, so all five could go. The indices refer to the old palette, and the entry
  // that survives is the last one, at index 4.
  EXPECT_THAT(removal.Removed, ElementsAre(0, 1, 2, 3));
  EXPECT_TRUE(removal.KeptLastColor);
  EXPECT_THAT(model.Palette.ToVector(), ElementsAre(KelColor::Black));
  EXPECT_EQ(model.PaletteMaterials.size(), 1u);
}

TEST(PaletteEdits, SortingOrdersByMaterialHueValueAndSaturation) {
  // Hues of 0.1 and 0.9; three of hue 0.5 that differ in value or saturation.
  const KelColor orange(255, 153, 0);
  const KelColor hue09(255, 0, 153);
  const KelColor dark(0, 128, 128);
  const KelColor bright(0, 255, 255);
  const KelColor pale(128, 255, 255);
  BlockModel model = MakeModel({orange, hue09, dark, pale, bright, kBlue}, {1, 2, 3, 4, 5, 6});
  // Blue gets the byte 3, which puts it first whatever its hue is.
  model.PaletteMaterials = std::vector<std::uint8_t>{0, 0, 0, 0, 0, 3};

  const std::vector<int> inverse = SortColorsByHSV(model);
  // After the material, hue falls from 0.9 to 0.1. Within hue 0.5, bright and pale have full value
  // and come before dark, and bright, being more saturated, comes before pale.
  EXPECT_THAT(model.Palette.ToVector(), ElementsAre(kBlue, hue09, bright, pale, dark, orange));
  EXPECT_THAT(model.PaletteMaterials.ToVector(), ElementsAre(3, 0, 0, 0, 0, 0));
  // Entry i is the new index of old colour i: orange goes from 0 to 5 and dark from 2 to 4.
  EXPECT_THAT(inverse, ElementsAre(5, 1, 4, 3, 2, 0));
  // The sort leaves the cells alone. Until this call they still hold old positions and show wrong
  // colours.
  UpdateColors(model, inverse);
  EXPECT_THAT(CellsOf(model), ElementsAre(6, 2, 5, 4, 3, 1));
}

TEST(PaletteEdits, ReorderingLeavesASharingClipboardItsColors) {
  BlockModel model = MakeModel({kRed, kGreen, kBlue}, {1, 2, 3});
  const BlockModel clipboard = model.Copy(/*sharePalette=*/true);
  // Without a shared palette the test would prove nothing, so it stops here if the copy got its
  // own.
  ASSERT_TRUE(clipboard.Palette.IsSharedWith(model.Palette));
  const auto looks = LooksOf(clipboard);

  // Each of these edits changes colours that the clipboard shares at first. They must work on the
  // model's own copy, or the clipboard's cells would change their look.
  MoveColor(model, 0, 2);
  UpdateColors(model, SortColorsByHSV(model));
  RemoveColor(model, 1);
  ASSERT_TRUE(AppendColor(model, KelColor::White));
  EXPECT_EQ(LooksOf(clipboard), looks);
}

TEST(PaletteEdits, AppendingStopsAtTheLastColorThatCellsCanName) {
  BlockModel model = MakeModel(std::vector<KelColor>(254, kRed), {1});
  EXPECT_TRUE(AppendColor(model, kBlue));
  // Index 254 belongs to the cell value 255, the highest a byte can hold, so the next colour is
  // refused.
  EXPECT_EQ(model.Palette[254], kBlue);
  EXPECT_EQ(model.PaletteMaterials.size(), 255u);
  EXPECT_FALSE(AppendColor(model, kGreen));
  EXPECT_EQ(model.Palette.size(), 255u);
}

TEST(PaletteEdits, MergingKeepsUsedColorsAndAppendsNewOnesOnce) {
  BlockModel model = MakeModel({kRed, kGreen, kBlue}, {3, 0, 1});
  model.PaletteMaterials = std::vector<std::uint8_t>{2, 0, 5};
  // Differs from red in alpha alone and must still count as a new colour.
  const KelColor halfRed(255, 0, 0, 128);

  ASSERT_TRUE(MergeColors(
      model, std::vector<KelColor>{kBlue, KelColor::White, halfRed, KelColor::White, kGreen}));
  // Green is unused and goes first, then returns from the file at the end. Red and blue stay in
  // place with their material bytes 2 and 5, and the added colours get 0.
  EXPECT_THAT(model.Palette.ToVector(), ElementsAre(kRed, kBlue, KelColor::White, halfRed, kGreen));
  EXPECT_THAT(model.PaletteMaterials.ToVector(), ElementsAre(2, 5, 0, 0, 0));
  // With green gone, blue moves from index 2 to 1, so the value 3 becomes 2.
  EXPECT_THAT(CellsOf(model), ElementsAre(2, 0, 1));
}

TEST(PaletteEdits, MergingRefusesWhatWouldNotFit) {
  BlockModel model = MakeRandomModel(4, 85);
  const auto looks = LooksOf(model);
  const auto palette = model.Palette.ToVector();
  std::vector<KelColor> file;
  // The 250 colours differ from one another in blue, so they cannot be merged into fewer. Only
  // five places would be left for the colours in use, and the model has far more.
  for (int i = 0; i < 250; ++i) file.emplace_back(1, 2, static_cast<std::uint8_t>(i));

  EXPECT_FALSE(MergeColors(model, file));
  EXPECT_EQ(model.Palette.ToVector(), palette);
  EXPECT_EQ(LooksOf(model), looks);

  BlockModel empty = MakeModel({kRed, kGreen}, {});
  // A file without colours is refused too, and the unused colours of the model stay although a
  // merge would drop them.
  EXPECT_FALSE(MergeColors(empty, std::vector<KelColor>{}));
  EXPECT_THAT(empty.Palette.ToVector(), ElementsAre(kRed, kGreen));
}

TEST(PaletteEdits, ReplacingCutsTheFileAndUnassignsMaterials) {
  BlockModel model = MakeModel({kRed, kGreen}, {});
  model.PaletteMaterials = std::vector<std::uint8_t>{1, 2};
  model.Materials = RenderMaterial::CreateDefaultMaterials();

  // Cuts the list to the 255 colours that cells can name and gives each the material byte 0. The
  // 16 materials themselves are kept.
  ReplacePalette(model, std::vector<KelColor>(300, kBlue));
  EXPECT_EQ(model.Palette.size(), 255u);
  EXPECT_EQ(model.PaletteMaterials.ToVector(), std::vector<std::uint8_t>(255, 0));
  EXPECT_EQ(model.Materials.size(), 16u);
  // An empty list must be refused before the old palette is dropped.
  EXPECT_THROW(ReplacePalette(model, {}), std::invalid_argument);
  EXPECT_EQ(model.Palette.size(), 255u);
}

}  // namespace
