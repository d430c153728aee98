// Models whose meshes would pass the editor's budget of faces, wherever they would come in: each is
// refused with the open model, the clipboard and the auto-save as they were.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>

#include "editor/edit/Clipboard.h"
#include "editor/edit/FaceBudget.h"
#include "editor/edit/Fills.h"
#include "editor/files/AutoSave.h"
#include "editor/files/FilesFixture.h"
#include "editor/screen/Ravadove.h"
#include "editor/tools/ModelCommands.h"
#include "engine/storage/MemoryStream.h"
#include "host/KeyCode.h"
#include "support/voxel/Terrain.h"
#include "voxel/formats/VoxFileFormat.h"
#include "voxel/grid/Surface.h"

namespace Testing {
namespace {

using namespace Carvex;
using Kelvane::KelColor;

constexpr KelColor kMarker(201, 13, 77);

/// Worked out from the pattern of `MakeCrowded`, not by the code under test.
std::int64_t CrowdedFaces(Cell size) {
  return std::int64_t{size.X} * size.Y / 2 * (4 * size.Z + 2);
}

/// The shallowest crowded model of 128 × 128 columns with more than `faces` faces.
Cell CrowdedAbove(std::int64_t faces) {
  Cell size{128, 128, 1};
  while (CrowdedFaces(size) <= faces) ++size.Z;
  return size;
}

std::string Refusal(std::int64_t faces, EFacesOf of) { return RefuseFaces(faces, of).value(); }

/// The faces of a box of cells that touches no other.
std::int64_t BoxFaces(Cell size) {
  return 2 * (std::int64_t{size.X} * size.Y + std::int64_t{size.Y} * size.Z +
              std::int64_t{size.Z} * size.X);
}

/// Crowded columns 60 cells deep, whose faces leave room for exactly a slab of 128 × 64 × 3 cells
/// within the budget.
constexpr Cell kColumns{128, 128, 60};

/// The columns of `kColumns` at the grid's low corner, and nothing else.
BlockGrid NearlyFull(Cell size) {
  const BlockGrid columns = MakeCrowded(kColumns).Blocks;
  BlockGrid grid(size);
  for (int x = 0; x < kColumns.X; ++x) {
    for (int y = 0; y < kColumns.Y; ++y) {
      for (int z = 0; z < kColumns.Z; ++z) grid[{x, y, z}] = columns[{x, y, z}];
    }
  }
  return grid;
}

void FillCells(BlockGrid& grid, Cell min, Cell max, std::uint8_t value) {
  for (int x = min.X; x <= max.X; ++x) {
    for (int y = min.Y; y <= max.Y; ++y) {
      for (int z = min.Z; z <= max.Z; ++z) grid[{x, y, z}] = value;
    }
  }
}

/// Face by face, as plainly as it can be said: the count that the workspace keeps is checked
/// against this.
std::int64_t CountFacesPlainly(const BlockGrid& grid) {
  std::int64_t faces = 0;
  const Cell size = grid.GetSize();
  for (int x = 0; x < size.X; ++x) {
    for (int y = 0; y < size.Y; ++y) {
      for (int z = 0; z < size.Z; ++z) {
        if (grid.Get({x, y, z}) == 0) continue;
        for (const Cell step : {Cell{1, 0, 0}, Cell{-1, 0, 0}, Cell{0, 1, 0}, Cell{0, -1, 0},
                                Cell{0, 0, 1}, Cell{0, 0, -1}}) {
          faces += grid.Get(Cell{x, y, z} + step) == 0;
        }
      }
    }
  }
  return faces;
}

std::unique_ptr<BlockScene> SceneOf(BlockModel model) {
  auto scene = std::make_unique<BlockScene>();
  scene->SetModel(std::make_shared<BlockModel>(std::move(model)), true);
  return scene;
}

std::string VoxFile(const BlockScene& scene) {
  Kelvane::MemoryStream stream;
  VoxFileFormat::SaveFile(scene, true, stream);
  return stream.GetText();
}

class CrowdedModelsTest : public FilesFixture {
 protected:
  void SetUp() override { StartEditor(); }

  /// Makes `model`'s cells the document's, with the editor's own palette.
  void ShowCells(const BlockModel& model) { ShowCells(model.Blocks); }
  void ShowCells(const BlockGrid& cells) {
    NewModel(cells.GetSize());
    GetModel().Blocks = cells;
    GetWorkspace().UpdateModel();
  }

  /// With the select tool.
  void Select(Cell min, Cell max) {
    GetWorkspace().SetSelectionStart(min);
    GetWorkspace().SetCursor(max);
    GetWorkspace().Selecting = true;
  }
  void FillSelection(Cell min, Cell max) {
    Select(min, max);
    PressAction("SelectionFill");
  }

  int GetNumQuads() const { return GetModel().GetMeshBuilder()->NumQuads; }
};

TEST(FaceBudgetTest, ARefusalGivesTheCountAndTheLimit) {
  EXPECT_EQ(RefuseFaces(0, EFacesOf::Model), std::nullopt);
  EXPECT_EQ(RefuseFaces(MaxVisibleFaces, EFacesOf::Result), std::nullopt);
  EXPECT_EQ(RefuseFaces(33'619'968, EFacesOf::Model),
            "This model has 33,619,968 visible faces;\nthe editor can show at most 2,000,000.");
  EXPECT_EQ(RefuseFaces(MaxVisibleFaces + 1, EFacesOf::Result),
            "This would make 2,000,001 visible faces;\nthe editor can show at most 2,000,000.");
}

TEST_F(CrowdedModelsTest, AFileWithTooManyFacesLeavesTheOpenModelAsItWas) {
  const Cell crowded = CrowdedAbove(MaxVisibleFaces);
  const auto scene = SceneOf(MakeCrowded(crowded));
  WriteScene("Models/crowded.omb", *scene);
  WriteFile(DataPath("Models/crowded.vox"), VoxFile(*scene));

  // An edited document with a path, a history, a clipboard and an auto-save.
  WriteScene("Models/mine.omb", *MakeScene({4, 4, 4}, kMarker));
  ASSERT_TRUE(GetEditor().LoadModel("Models/mine"));
  GetWorkspace().BeginUndo();
  GetWorkspace().UpdateBlock({2, 2, 2}, 2);
  GetWorkspace().SetCopyModel(BlockModel(3));
  WriteFile(DataPath(AutoSave::FileName), "saved");
  const BlockModel* model = &GetModel();

  for (const char* path : {"Models/crowded", "Models/crowded.vox"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(GetEditor().LoadModel(path));
    Settle();
    EXPECT_TRUE(ShowsText(Refusal(CrowdedFaces(crowded), EFacesOf::Model)));
    TapButton("Continue");

    EXPECT_EQ(&GetModel(), model);
    EXPECT_EQ(GetModel().GetBlock({2, 2, 2}), 2);
    EXPECT_EQ(GetWorkspace().ModelPath, "Models/mine.omb");
    EXPECT_NE(GetWorkspace().GetCopyModel(), nullptr);
    EXPECT_EQ(ReadFile(DataPath(AutoSave::FileName)), "saved");
  }
  GetEditor().Undo();
  EXPECT_EQ(GetModel().GetBlock({2, 2, 2}), 0);

  // One layer less, and the model is within the budget: its mesh really has that many quads.
  const Cell within = crowded - Cell{0, 0, 1};
  ASSERT_LE(CrowdedFaces(within), MaxVisibleFaces);
  WriteScene("Models/within.omb", *SceneOf(MakeCrowded(within)));
  ASSERT_TRUE(GetEditor().LoadModel("Models/within"));
  EXPECT_EQ(GetNumQuads(), CrowdedFaces(within));
  GetDevice().TakeErrors();
}

TEST_F(CrowdedModelsTest, ARefusedRestoreKeepsTheAutoSaveAsAnUnreadableOne) {
  const Cell crowded = CrowdedAbove(MaxVisibleFaces);
  const std::string file = SceneOf(MakeCrowded(crowded))->ToXml();
  StopGame();
  WriteFile(DataPath(AutoSave::FileName), file);
  StartEditor();
  ASSERT_TRUE(ShowsText("An auto-saved model exists. Do you want to load it?"));
  TapButton("Yes");
  EXPECT_TRUE(ShowsText(Refusal(CrowdedFaces(crowded), EFacesOf::Model)));
  TapButton("Continue");
  EXPECT_NE(GetModel().GetSize(), crowded);
  EXPECT_EQ(ReadFile(DataPath(AutoSave::FileName)), file);

  // The next auto-save sets it aside first, as it does with a damaged file.
  SetBlock({1, 0, 1}, 3);
  Step(2, 301);
  EXPECT_EQ(ReadFile(DataPath(AutoSave::DamagedFileName)), file);
  EXPECT_EQ(ReadScene(AutoSave::FileName)->Model->GetBlock({1, 0, 1}), 3);
  GetDevice().TakeErrors();
}

TEST_F(CrowdedModelsTest, AnInsertWithTooManyFacesKeepsTheClipboard) {
  const Cell crowded = CrowdedAbove(MaxVisibleFaces);
  WriteScene("Models/crowded.omb", *SceneOf(MakeCrowded(crowded)));
  GetEditor().Files.InsertModel("Models/crowded");
  Settle();
  EXPECT_TRUE(ShowsText(Refusal(CrowdedFaces(crowded), EFacesOf::Model)));
  TapButton("Continue");
  EXPECT_EQ(GetWorkspace().GetCopyModel(), nullptr);
  EXPECT_FALSE(GetEditor().InPaste());
  GetDevice().TakeErrors();
}

TEST_F(CrowdedModelsTest, APasteIsRefusedWhenItsResultWouldHaveTooManyFaces) {
  // Each half of the crowded model is within the budget, and both together are not.
  const Cell whole = CrowdedAbove(MaxVisibleFaces);
  const Cell half{whole.X, whole.Y / 2, whole.Z};
  ASSERT_LE(CrowdedFaces(half), MaxVisibleFaces);
  BlockModel lowerHalf = MakeCrowded(whole);
  for (int x = 0; x < whole.X; ++x) {
    for (int y = half.Y; y < whole.Y; ++y) std::ranges::fill(lowerHalf.Blocks.Row(x, y), 0);
  }
  ShowCells(lowerHalf);
  const std::size_t colors = GetModel().Palette.size();
  BlockModel clipboard = MakeCrowded(half);
  clipboard.Palette[0] = kMarker;
  GetWorkspace().SetCopyModel(std::move(clipboard));

  // On the upper half, the columns carry on the pattern of the lower one.
  GetWorkspace().SetCursor({0, half.Y, 0});
  GetEditor().StartPaste();
  EXPECT_FALSE(GetEditor().AnchorCopyModel());
  Settle();
  EXPECT_TRUE(ShowsText(Refusal(CrowdedFaces(whole), EFacesOf::Result)));
  TapButton("Continue");
  EXPECT_EQ(GetModel().Blocks, lowerHalf.Blocks);
  EXPECT_EQ(GetModel().Palette.size(), colors);
  EXPECT_EQ(GetNumQuads(), CrowdedFaces(half));
  EXPECT_TRUE(GetEditor().InPaste());

  // Onto the lower half itself, the paste adds no face.
  GetWorkspace().SetCursor({0, 0, 0});
  GetEditor().StartPaste();
  EXPECT_TRUE(GetEditor().AnchorCopyModel());
  EXPECT_EQ(GetNumQuads(), CrowdedFaces(half));
}

TEST_F(CrowdedModelsTest, DoublingIsRefusedWhenItsFourfoldFacesPassTheBudget) {
  Cell size{128, 128, 1};
  while (4 * CrowdedFaces(size) <= MaxVisibleFaces) ++size.Z;
  ShowCells(MakeCrowded(size));
  Choose({"ShowDiskMenu", "2x Model"});
  EXPECT_TRUE(ShowsText(Refusal(4 * CrowdedFaces(size), EFacesOf::Result)));
  TapButton("Continue");
  EXPECT_EQ(GetModel().GetSize(), size);

  const Cell within = size - Cell{0, 0, 1};
  ShowCells(MakeCrowded(within));
  Choose({"ShowDiskMenu", "2x Model", "Continue"});
  Settle();
  EXPECT_EQ(GetModel().GetSize(), within + within);
  EXPECT_EQ(GetNumQuads(), 4 * CrowdedFaces(within));
}

TEST_F(CrowdedModelsTest, AGeneratorsCellsWithTooManyFacesAreRefused) {
  ShowCells(MakeCrowded({4, 4, 4}));
  const BlockGrid before = GetModel().Blocks;
  const Cell crowded = CrowdedAbove(MaxVisibleFaces);
  EXPECT_FALSE(TakeGeneratedModel(GetEditor(), MakeCrowded(crowded).Blocks));
  Settle();
  EXPECT_TRUE(ShowsText(Refusal(CrowdedFaces(crowded), EFacesOf::Result)));
  TapButton("Continue");
  EXPECT_EQ(GetModel().Blocks, before);

  const Cell within = crowded - Cell{0, 0, 1};
  EXPECT_TRUE(TakeGeneratedModel(GetEditor(), MakeCrowded(within).Blocks));
  EXPECT_EQ(GetModel().GetSize(), within);
}

TEST_F(CrowdedModelsTest, AFillOrACutThatWouldPassTheBudgetChangesNothing) {
  ShowCells(NearlyFull({128, 128, 64}));
  const std::int64_t start = CrowdedFaces(kColumns);
  ASSERT_EQ(start + BoxFaces({128, 64, 3}), MaxVisibleFaces);
  TapButton("ToolModeSelection");
  const BlockGrid before = GetModel().Blocks;
  FillSelection({0, 0, 62}, {15, 15, 63});
  const BlockGrid small = GetModel().Blocks;
  ASSERT_NE(small, before);
  const int quads = GetNumQuads();

  // A slab beyond the columns, of 128 × 128 × 3: its mesh is never built.
  FillSelection({0, 0, 61}, {127, 127, 63});
  EXPECT_TRUE(ShowsText(Refusal(start + BoxFaces({128, 128, 3}), EFacesOf::Result)));
  TapButton("Continue");
  EXPECT_EQ(GetModel().Blocks, small);
  EXPECT_EQ(GetNumQuads(), quads);
  EXPECT_TRUE(GetEditor().InSelection());

  // The history holds the small fill alone, and can still redo it.
  TapButton("Undo");
  EXPECT_EQ(GetModel().Blocks, before);
  TapButton("Undo");
  EXPECT_EQ(GetInfoText(), "Nothing to Undo");
  TapButton("Redo");
  EXPECT_EQ(GetModel().Blocks, small);
  TapButton("Redo");
  EXPECT_EQ(GetInfoText(), "Nothing to Redo");

  // Half of it takes the model to the budget exactly.
  FillSelection({0, 0, 61}, {127, 63, 63});
  EXPECT_EQ(GetPopupCount(), 0);
  EXPECT_EQ(GetNumQuads(), MaxVisibleFaces);

  // A hole inside the slab would uncover more faces than the cut takes.
  const BlockGrid full = GetModel().Blocks;
  Select({1, 1, 62}, {126, 62, 62});
  TapButton("SelectionCut");
  EXPECT_TRUE(ShowsText(Refusal(MaxVisibleFaces + BoxFaces({126, 62, 1}), EFacesOf::Result)));
  TapButton("Continue");
  EXPECT_EQ(GetModel().Blocks, full);
  EXPECT_EQ(GetWorkspace().GetCopyModel(), nullptr);
  EXPECT_TRUE(GetEditor().InSelection());
  EXPECT_EQ(GetNumQuads(), MaxVisibleFaces);
}

TEST_F(CrowdedModelsTest, ATapThatWouldPassTheBudgetIsRefused) {
  BlockGrid cells = NearlyFull({128, 128, 64});
  FillCells(cells, {0, 0, 61}, {127, 63, 63}, 1);
  ShowCells(cells);
  ASSERT_EQ(CountExposedFaces(GetModel().Blocks), MaxVisibleFaces);
  // An empty cell between four columns.
  const Cell notch = cells[{5, 5, 10}] ? Cell{5, 6, 10} : Cell{5, 5, 10};
  ASSERT_EQ(cells[notch], 0);

  // The toggle mode's button fills the cell at the cursor, or empties it.
  TapButton("DrawModeSelect");
  struct Tap {
    Cell At;
    /// What the tap would make of the model's faces.
    std::int64_t Faces;
  };
  std::int64_t faces = MaxVisibleFaces;
  int count = 0;
  for (const Tap& tap : {
           Tap{{0, 100, 63}, MaxVisibleFaces + 6},  // alone
           Tap{notch, MaxVisibleFaces - 2},         // covering four faces
           Tap{{5, 5, 62}, MaxVisibleFaces + 4},    // a hole in the slab
           Tap{notch, MaxVisibleFaces},             // the notch again
           Tap{{5, 5, 62}, MaxVisibleFaces + 6},
       }) {
    SCOPED_TRACE(::testing::Message() << "tap " << ++count);
    const std::uint8_t value = BlockAt(tap.At);
    GetWorkspace().SetCursor(tap.At);
    PressAction("ToolMainAction");
    if (tap.Faces > MaxVisibleFaces) {
      EXPECT_TRUE(ShowsText(Refusal(tap.Faces, EFacesOf::Result)));
      TapButton("Continue");
      EXPECT_EQ(BlockAt(tap.At), value);
    } else {
      EXPECT_EQ(GetPopupCount(), 0);
      EXPECT_NE(BlockAt(tap.At), value);
      faces = tap.Faces;
    }
    EXPECT_EQ(CountExposedFaces(GetModel().Blocks), faces);
  }

  // The add mode writes in every frame while its key is held: the popup, once up, holds back the
  // editor's input.
  TapButton("DrawModeAdd");
  GetWorkspace().SetCursor({0, 100, 63});
  GetDevice().KeyDown(Kelvane::Host::KeyCode::Space);
  Step(10);
  GetDevice().KeyUp(Kelvane::Host::KeyCode::Space);
  Settle();
  EXPECT_EQ(GetPopupCount(), 1);
  TapButton("Continue");
  EXPECT_EQ(BlockAt({0, 100, 63}), 0);
}

TEST_F(CrowdedModelsTest, AModelTooLargeForTheHistoryIsRefusedTheSame) {
  const Cell size{UndoEntry::MaxSide + 1, 128, 64};
  ShowCells(NearlyFull(size));
  const std::int64_t start = CrowdedFaces(kColumns);
  TapButton("ToolModeSelection");
  const BlockGrid before = GetModel().Blocks;

  const Cell last = size - Cell{1, 1, 1};
  FillSelection({200, 0, 0}, last);
  EXPECT_TRUE(ShowsText(Refusal(start + BoxFaces(size - Cell{200, 0, 0}), EFacesOf::Result)));
  TapButton("Continue");
  EXPECT_EQ(GetModel().Blocks, before);

  FillSelection({200, 0, 0}, {last.X, 63, 1});
  EXPECT_EQ(GetPopupCount(), 0);
  EXPECT_EQ(GetNumQuads(), start + BoxFaces({last.X - 199, 64, 2}));
}

TEST_F(CrowdedModelsTest, TheCountOfFacesFollowsEveryEditUndoAndRedo) {
  // Small enough that the edits are followed both write by write and by counting afresh.
  constexpr int kSide = 12;
  NewModel({kSide, kSide, kSide});
  Workspace& workspace = GetWorkspace();
  std::mt19937 random(18);
  const auto below = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
  const auto anyCell = [&] { return Cell{below(kSide), below(kSide), below(kSide)}; };
  const auto anyValue = [&] { return static_cast<std::uint8_t>(below(3) == 0 ? 0 : 1 + below(4)); };
  const auto anyBox = [&] {
    const Cell a = anyCell();
    const Cell b = anyCell();
    return CellBounds{Cell::Min(a, b), Cell::Max(a, b)};
  };

  for (int step = 0; step < 2000; ++step) {
    switch (below(8)) {
      case 0:
      case 1: {
        // A stroke of taps close together, some on one cell twice, and some beside the grid.
        workspace.BeginUndo();
        const Cell start = anyCell();
        for (int tap = below(6); tap >= 0; --tap) {
          workspace.UpdateBlock(start + Cell{below(3) - 1, below(3) - 1, below(3) - 1}, anyValue());
        }
        break;
      }
      case 2: {
        const auto shape = static_cast<EShape>(below(static_cast<int>(EShape::EllipsoidShell) + 1));
        FillShape(workspace, shape, anyBox(), anyValue());
        break;
      }
      case 3: workspace.ReAddBlock(anyCell(), 1 + below(4)); break;
      case 4:
        CutToClipboard(workspace, anyBox());
        workspace.GetCopyModel()->SetPosition(anyCell().ToVector3());
        WriteClipboard(workspace);
        break;
      case 5:
      case 6:
        for (int undo = below(3); undo >= 0; --undo) workspace.Undo();
        break;
      case 7:
        for (int redo = below(3); redo >= 0; --redo) workspace.Redo();
        break;
    }
    ASSERT_EQ(workspace.GetVisibleFaces(), CountFacesPlainly(GetModel().Blocks))
        << "after step " << step;
  }
}

}  // namespace
}  // namespace Testing
