/*
 * Checks the generators that fill a grid with a lattice, a sphere shell, a city or an island, and
 * then the editor commands that double a model or create the large sphere. The generator tests
 * work on bare grids and compare cells with a rule computed here. The command tests drive a
 * running editor through its menus and buttons, and let it settle before reading the model.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "editor/edit/FaceBudget.h"
#include "editor/edit/ModelGenerators.h"
#include "editor/screen/Ravadove.h"
#include "support/editor/EditorFixture.h"
#include "support/voxel/PlainMesher.h"
#include "voxel/BlockScene.h"
#include "voxel/grid/Surface.h"

namespace Testing {
namespace {

using Quendra::BlockGrid;
using Quendra::Cell;

// Counts the cells that are not empty, whatever their colour.
int Count(const BlockGrid& blocks) {
  int count = 0;
  for (const std::uint8_t value : blocks.Cells()) count += value != 0;
  return count;
}

TEST(ModelGeneratorsTest, TheLatticeHasBarsOnEvenLinesAndTheFarFaces) {
  BlockGrid blocks({33, 33, 33});
  // Both cells expected to be filled have two even coordinates, so they lie along a bar; the two
  // expected to be empty have none.
  Carvex::GenerateLattice(blocks);
  EXPECT_EQ((blocks[{1, 1, 1}]), 0);
  EXPECT_NE((blocks[{0, 0, 1}]), 0);
  EXPECT_NE((blocks[{32, 1, 32}]), 0);
  EXPECT_EQ((blocks[{31, 1, 31}]), 0);
}

TEST(ModelGeneratorsTest, TheSphereShellIsOneCellThick) {
  BlockGrid blocks({40, 40, 40});
  Carvex::GenerateSphereShell(blocks);
  // Radius 24 around the middle: only the corners of the cube are far enough.
  const auto distance = [](Cell cell) {
    // Measured from the middle of the cell to the middle of the cube, 40 / 2 = 20.
    const float dx = cell.X + 0.5f - 20, dy = cell.Y + 0.5f - 20, dz = cell.Z + 0.5f - 20;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
  };
  int wrong = 0;
  for (int x = 0; x < 40; ++x) {
    for (int y = 0; y < 40; ++y) {
      for (int z = 0; z < 40; ++z) {
        // Truncation makes the shell the distances from 24 up to but not including 25. Cell {0, 5,
        // 20} is off by 19.5, 14.5 and 0.5, which is about 24.3, so it belongs to it.
        const bool on = static_cast<int>(distance({x, y, z})) == 24;
        wrong += on != ((blocks[{x, y, z}]) == 2);
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(Count(blocks), 0);
}

// The cases include chunks that do not divide the grid or are larger than it, a height of 40 in a
// grid of 8, and a negative height.
struct CityCase {
  int Size;
  int ChunkSize;
  int BackHeight;
  int FrontHeight;
};

class CityTest : public testing::TestWithParam<CityCase> {};

TEST_P(CityTest, StaysInTheGridWhateverTheHeights) {
  const CityCase& city = GetParam();
  BlockGrid blocks({city.Size, city.Size, city.Size});
  // A fixed seed, so a failing case can be repeated.
  Kelvane::KelRandom random(7);
  Carvex::GenerateCity(blocks, city.ChunkSize, city.BackHeight, city.FrontHeight, random);
  EXPECT_LE(Count(blocks), city.Size * city.Size * city.Size);
  // The highest building stands at the back, and none is above the sky.
  EXPECT_LE(Count(blocks), city.Size * city.Size * std::max(city.BackHeight, 0));
}

INSTANTIATE_TEST_SUITE_P(Cities, CityTest,
                         testing::Values(CityCase{16, 4, 12, 2}, CityCase{16, 16, 10, 3},
                                         CityCase{8, 3, 40, -5}, CityCase{8, 20, 4, 4},
                                         CityCase{9, 1, 9, 0}));

TEST(ModelGeneratorsTest, AnIslandIsWornFromBelowAndKeepsItsGrass) {
  BlockGrid blocks({32, 32, 32});
  Kelvane::KelRandom random(3);
  Carvex::GenerateIsland(blocks, random);
  EXPECT_LT(Count(blocks), 32 * 32 * 32);

  // Erosion takes the lowest block of a column, so what is left of one hangs from the grass.
  int broken = 0;
  for (int x = 0; x < 32; ++x) {
    for (int z = 0; z < 32; ++z) {
      // Skips the worn part from below. From the first block up, every cell must be 12, and 5 at y
      // = 31, so a gap higher up counts as broken.
      int y = 0;
      while (y < 32 && (blocks[{x, y, z}]) == 0) ++y;
      for (; y < 32; ++y) broken += (blocks[{x, y, z}]) != (y == 31 ? 5 : 12);
    }
  }
  EXPECT_EQ(broken, 0);
}

class ModelCommandsTest : public EditorFixture {
 protected:
  void SetUp() override { StartEditor(); }
};

TEST_F(ModelCommandsTest, DoublingMakesEveryCellEightAndCannotBeUndone) {
  NewModel({3, 2, 4});
  SetBlock({0, 0, 0}, 2);
  SetBlock({2, 1, 3}, 4);

  Choose({"ShowDiskMenu", "2x Model", "Continue"});
  Settle();

  ASSERT_EQ(GetModel().GetSize(), (Cell{6, 4, 8}));
  // Two blocks become 2 * 8 = 16. The one at {2, 1, 3} now fills {4, 2, 6} to {5, 3, 7}, whose two
  // corners are checked below.
  EXPECT_EQ(CountBlocks(), 16);
  for (const Cell cell : {Cell{0, 0, 0}, Cell{1, 1, 1}, Cell{0, 1, 1}}) {
    EXPECT_EQ(GetModel().GetBlock(cell), 2);
  }
  for (const Cell cell : {Cell{4, 2, 6}, Cell{5, 3, 7}}) EXPECT_EQ(GetModel().GetBlock(cell), 4);
  PressAction("Undo");
  EXPECT_EQ(GetInfoText(), "Nothing to Undo");
}

TEST_F(ModelCommandsTest, DoublingPastTheLimitIsRefused) {
  const int limit = Carvex::Workspace::GetMaxModelSize();
  // The smallest size whose double is over the limit: with a limit of 100, 51 would give 102,
  // while 50 would just fit.
  NewModel({limit / 2 + 1, 1, 1});
  Choose({"ShowDiskMenu", "2x Model"});
  EXPECT_TRUE(ShowsText("Model dimensions cannot exceed " + std::to_string(limit) + "."));
  TapButton("Continue");
  EXPECT_EQ(GetModel().GetXSize(), limit / 2 + 1);
}

TEST_F(ModelCommandsTest, TheLargeSphereCanBeEditedWithoutAHistory) {
  GetEditor().CreateCircleModel();
  Settle();
  ASSERT_EQ(GetModel().GetSize(), (Cell{512, 512, 512}));
  const int cells = CountBlocks();
  EXPECT_GT(cells, 0);
  // Its mesh is within the editor's budget of faces.
  const int faces = GetModel().GetMeshBuilder()->NumQuads;
  // The mesh holds one quad for each exposed face, without merging neighbours.
  EXPECT_EQ(faces, Quendra::CountExposedFaces(GetModel().Blocks));
  EXPECT_LE(faces, Carvex::MaxVisibleFaces);

  // The shell is wider than the cube: only its corners are inside.
  Cell onShell{433, 433, 433};
  while (GetModel().GetBlock(onShell) == 0) onShell = onShell + Cell{1, 1, 1};
  GetWorkspace().SetCursor(onShell);
  TapButton("DrawModeDelete");
  PressAction("ToolMainAction");
  EXPECT_EQ(GetModel().GetBlock(onShell), 0);
  EXPECT_EQ(CountBlocks(), cells - 1);
  PressAction("Undo");
  // The count stays the same after Undo, so the deleted block has not come back.
  EXPECT_EQ(CountBlocks(), cells - 1);

  TapButton("ToolModeSelection");
  GetWorkspace().SetSelectionStart({250, 0, 250});
  // Both corners belong to the selection, so 250 to 260 and 0 to 10 are 11 cells on each axis. The
  // sum below also relies on the box having been empty, well inside the shell.
  GetWorkspace().SetCursor({260, 10, 260});
  GetWorkspace().Selecting = true;
  PressAction("SelectionFill");
  EXPECT_EQ(CountBlocks(), cells - 1 + 11 * 11 * 11);
  EXPECT_EQ(GetModel().GetBlock({255, 5, 255}), 1);

  Quendra::BlockModel& model = GetModel();
  // The edits only mark parts of the mesh, so it has to be updated before its quads are read. Both
  // lists are sorted because edits may leave the quads in another order.
  model.UpdateDirtyBlocks();
  EXPECT_EQ(SortedByPlace(VisibleQuads(*model.GetMeshBuilder())),
            SortedByPlace(PlainQuads(model, Carvex::Workspace::GetStockSun())));
}

}  // namespace
}  // namespace Testing
