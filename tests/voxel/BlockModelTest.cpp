/*
 * Checks a voxel model as a grid of byte cells: reading and writing, point lookup, opacity,
 * copying, whole-model transforms and measuring the filled part. Cell value 0 is empty, and a
 * value v above 0 uses entry v - 1 of the palette and of the material bytes. Most tests write to
 * Blocks directly, because only the cells matter to them; an edit made through UpdateBlock stays
 * pending until UpdateDirtyBlocks. The position can be read only after RenderMesh has run.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "support/voxel/PlainMesher.h"
#include "support/voxel/Terrain.h"
#include "voxel/BlockModel.h"

namespace Quendra {
namespace {

TEST(BlockModel, ReadsAnyCellButWritesOnlyInsideTheGrid) {
  BlockModel model(2, 3, 4);
  std::ranges::fill(model.Blocks.Cells(), 1);
  EXPECT_EQ(model.GetBlock(1, 2, 3), 1);
  EXPECT_EQ(model.GetCenter(), Vector3(1, 1.5f, 2));

  // Each cell lies one step past a different side of the 2 × 3 × 4 grid. Reading there gives an
  // empty cell, but all three ways of writing must throw, so that a bad index cannot land on some
  // other cell of the flat storage.
  for (Cell outside : {Cell{-1, 0, 0}, {0, -1, 0}, {1, 0, -1}, {2, 0, 0}, {0, 3, 0}, {0, 0, 4}}) {
    EXPECT_EQ(model.GetBlock(outside), 0);
    EXPECT_FALSE(model.IsOpaque(outside));
    EXPECT_FALSE(model.IsInBounds(outside.ToVector3()));
    EXPECT_THROW(model.Blocks.Set(outside, 2), std::out_of_range);
    EXPECT_THROW(model.UpdateBlock(outside, 2), std::out_of_range);
    EXPECT_THROW(model.ReAddBlock(outside, 2), std::out_of_range);
  }
}

TEST(BlockModel, RefusesImpossibleSides) {
  EXPECT_THROW(BlockModel(1, -1, 1), std::invalid_argument);
  // Three sides of 2^22 make 2^66 cells, more than 64 bits can count, so the limit must hold even
  // where the plain product would overflow.
  EXPECT_THROW(BlockModel(1 << 22), std::length_error);
  EXPECT_THROW(BlockModel(4).Scale(0), std::invalid_argument);
  // 4 × 2^30 is 2^32, which does not fit a 32-bit side; wrapped, it would be 0 and pass for an
  // empty grid.
  EXPECT_THROW(BlockModel(4).Scale(1 << 30), std::length_error);
}

TEST(BlockModel, FindsTheCellThatHoldsAPoint) {
  const BlockModel model(2, 3, 4);
  EXPECT_EQ(model.GetBlockPosition({1.999f, 0, 3.5f}), (Cell{1, 0, 3}));
  // Converting -0.5 to int truncates it to 0, a valid index, so the sign has to be looked at
  // before the conversion. NaN compares false with everything, so a check for "too low or too
  // high" alone would let it through.
  EXPECT_FALSE(model.GetBlockPosition({-0.5f, 0, 0}));
  EXPECT_FALSE(model.GetBlockPosition({0, std::numeric_limits<float>::quiet_NaN(), 0}));
}

TEST(BlockModel, CellKeysRoundTrip) {
  // X takes the lowest byte, Y the next and Z the third: 1 + 2 × 256 + 255 × 65536 = 0xFF0201.
  EXPECT_EQ(BlockModel::GetHashCode(1, 2, 255), 0xFF0201);
  EXPECT_EQ(BlockModel::GetIndicesFromHashCode(0xFF0201), (Cell{1, 2, 255}));
}

TEST(BlockModel, OnlyGlassIsNotOpaque) {
  using enum ERenderMaterialType;
  BlockModel model(1, 1, 5);
  model.Materials = {RenderMaterial::Create(None, "Plain"),
                     RenderMaterial::Create(Emissive, "Glow"),
                     RenderMaterial::Create(Transparent, "Glass")};
  // A material byte of 0 means no material, and byte m means Materials[m - 1]. Cell value 4
  // therefore goes through byte 3 to "Glass", while values 1, 2 and 3 have no material, "Plain"
  // and "Glow", which are all opaque. Value 0 at z = 0 is empty and so not opaque either.
  model.PaletteMaterials = {0, 1, 2, 3};
  for (int z = 0; z < 5; ++z) model.Blocks.Set({0, 0, z}, z);

  for (int z = 0; z < 5; ++z) EXPECT_EQ(model.IsOpaque(0, 0, z), z >= 1 && z <= 3) << z;
}

TEST(BlockModel, CopySharesOrSeparatesThePaletteAndNeverTheCells) {
  BlockModel model = Testing::MakeNoise({3, 4, 5}, 0.5, 1);
  model.Materials = RenderMaterial::CreateDefaultMaterials();
  model.PaletteMaterials[0] = 7;
  const BlockModel sharing = model.Copy(true);
  const BlockModel separate = model.Copy(false);
  EXPECT_EQ(sharing.Blocks, model.Blocks);

  // Writing an element goes through to the sharing copy, whereas assigning a whole new palette
  // further down only rebinds this model. The cells are separate in both kinds of copy, and
  // material bytes and materials are not carried over: the 7 set above reads as 0 in the copy.
  model.Palette[0] = KelColor::Red;
  model.Blocks.Set({0, 0, 0}, 200);
  EXPECT_EQ(sharing.Palette[0], KelColor::Red);
  EXPECT_EQ(separate.Palette[0], KelColor(222, 238, 214));
  EXPECT_NE(sharing.Blocks, model.Blocks);
  EXPECT_EQ(sharing.PaletteMaterials[0], 0);
  EXPECT_TRUE(sharing.Materials.empty());

  model.Palette = {KelColor::Blue};
  EXPECT_EQ(sharing.Palette.size(), 16u) << "replacing a palette leaves its other holders alone";
}

TEST(BlockModel, CopyHasAMaterialByteForEveryColorOfALongPalette) {
  BlockModel model(1);
  model.Palette = model.Palette.Resized(255, KelColor::Red);
  model.PaletteMaterials = model.PaletteMaterials.Resized(255);
  model.Blocks.Set({0, 0, 0}, 255);

  BlockModel copy = model.Copy(false);
  // Cell value 255 reads material byte 254, so a copy that kept only the default number of bytes
  // would be read past its end by IsOpaque and RenderMesh.
  EXPECT_EQ(copy.PaletteMaterials.ToVector(), std::vector<std::uint8_t>(255));
  EXPECT_TRUE(copy.IsOpaque(0, 0, 0));
  copy.RenderMesh(Sun());
  EXPECT_EQ(copy.GetMeshBuilder()->NumQuads, 6);
}

// One row of the transform table. Source runs backwards, from a cell of the result to the cell of
// the old model that it must equal, so each result cell is checked exactly once even when Scale
// repeats a source cell. The lambdas capture nothing, which lets them convert to plain function
// pointers.
struct Transform {
  const char* Name;
  void (*Apply)(BlockModel&);
  Cell NewSize;
  Cell (*Source)(Cell to);
};

// Each starts from a model of 3 × 4 × 5.
const Transform kTransforms[] = {
    {"Resize", [](BlockModel& m) { m.Resize(5, 2, 7); }, {5, 2, 7}, [](Cell c) { return c; }},
    {"Crop", [](BlockModel& m) { m.Resize(2, 6, 3); }, {2, 6, 3}, [](Cell c) { return c; }},
    {"Scale",
     [](BlockModel& m) { m.Scale(3); },
     {9, 12, 15},
     [](Cell c) {
       return Cell{c.X / 3, c.Y / 3, c.Z / 3};
     }},
    {"RotateRight",
     [](BlockModel& m) { m.RotateRight(); },
     {5, 4, 3},
     [](Cell c) {
       // The new Z runs over the old X, 0 to 2, and the new X over the old Z, 0 to 4. Result cell
       // {0, 0, 0} thus comes from {2, 0, 0}; for RotateLeft it comes from {0, 0, 4}.
       return Cell{2 - c.Z, c.Y, c.X};
     }},
    {"RotateLeft",
     [](BlockModel& m) { m.RotateLeft(); },
     {5, 4, 3},
     [](Cell c) {
       return Cell{c.Z, c.Y, 4 - c.X};
     }},
    {"MirrorX",
     [](BlockModel& m) { m.MirrorX(); },
     {3, 4, 5},
     [](Cell c) {
       return Cell{2 - c.X, c.Y, c.Z};
     }},
    {"MirrorY",
     [](BlockModel& m) { m.MirrorY(); },
     {3, 4, 5},
     [](Cell c) {
       return Cell{c.X, 3 - c.Y, c.Z};
     }},
    {"MirrorZ",
     [](BlockModel& m) { m.MirrorZ(); },
     {3, 4, 5},
     [](Cell c) {
       return Cell{c.X, c.Y, 4 - c.Z};
     }},
};

TEST(BlockModel, TransformsMoveEveryCellIncludingAPendingOne) {
  for (const Transform& transform : kTransforms) {
    SCOPED_TRACE(transform.Name);
    BlockModel model = Testing::MakeNoise({3, 4, 5}, 0.8, 2);
    BlockGrid before = model.Blocks;
    // The model gets the same edit through UpdateBlock, still pending when the transform starts.
    // The cell {0, 1, 0} survives even the smaller sizes of Resize and Crop, so a lost or
    // misplaced edit shows up in each row.
    before.Set({0, 1, 0}, 99);
    model.UpdateBlock(0, 1, 0, 99);

    transform.Apply(model);
    model.UpdateDirtyBlocks();

    BlockGrid expected(transform.NewSize);
    for (int x = 0; x < transform.NewSize.X; ++x) {
      for (int y = 0; y < transform.NewSize.Y; ++y) {
        for (int z = 0; z < transform.NewSize.Z; ++z) {
          // For the enlarging rows the source may lie outside the old grid, as {4, 1, 6} does for
          // Resize, and the new cell must then be empty.
          expected.Set({x, y, z}, before.Get(transform.Source({x, y, z})));
        }
      }
    }
    EXPECT_EQ(model.Blocks, expected);
  }
}

TEST(BlockModel, MeasuresAndShrinksToTheFilledCells) {
  BlockModel model(10);
  model.Blocks.Set({2, 3, 6}, 1);
  model.Blocks.Set({5, 3, 4}, 2);
  model.Blocks.Set({5, 3, 7}, 3);
  // Max is the last filled cell itself, while the bounding box ends one further, at that cell's
  // far side: 5, 3, 7 becomes 6, 4, 8.
  EXPECT_EQ(model.GetUsedBounds(), (CellBounds{{2, 3, 4}, {5, 3, 7}}));
  EXPECT_EQ(model.GetUsedBoundingBox(), BoundingBox({2, 3, 4}, {6, 4, 8}));

  EXPECT_THROW(model.GetPosition(), std::logic_error);
  model.RenderMesh(Sun());
  model.SetPosition({10, 20, 30});
  EXPECT_EQ(model.GetUsedBoundingBox(), BoundingBox({12, 23, 34}, {16, 24, 38}));

  model.ShrinkToUsedArea();
  // Each side is Max - Min + 1, so 5 - 2 + 1 = 4 along X, and cells move by -Min: {2, 3, 6}
  // becomes {0, 0, 2}.
  BlockGrid expected({4, 1, 4});
  expected.Set({0, 0, 2}, 1);
  expected.Set({3, 0, 0}, 2);
  expected.Set({3, 0, 3}, 3);
  EXPECT_EQ(model.Blocks, expected);
}

TEST(BlockModel, AnEmptyModelHasNoBoundsAndDoesNotShrink) {
  for (Cell size : {Cell{3, 4, 5}, {0, 0, 0}, {3, 4, 0}}) {
    BlockModel model(size.X, size.Y, size.Z);
    // With no filled cell, Min stays at the largest int and Max at the smallest. Subtracting them
    // would overflow, so ShrinkToUsedArea has to leave such a model as it is.
    EXPECT_EQ(model.GetUsedBounds().Min.X, std::numeric_limits<int>::max());
    EXPECT_EQ(model.GetUsedBounds().Max.Z, std::numeric_limits<int>::min());
    model.ShrinkToUsedArea();
    EXPECT_EQ(model.GetSize(), size);
  }
}

}  // namespace
}  // namespace Quendra
