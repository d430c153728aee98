// Models whose meshes would pass the editor's budget of faces, wherever they would come in: each is
// refused with the open model, the clipboard and the auto-save as they were.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "editor/edit/FaceBudget.h"
#include "editor/files/AutoSave.h"
#include "editor/files/FilesFixture.h"
#include "editor/screen/Ravadove.h"
#include "editor/tools/ModelCommands.h"
#include "engine/storage/MemoryStream.h"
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
  void ShowCells(const BlockModel& model) {
    NewModel(model.GetSize());
    GetModel().Blocks = model.Blocks;
    GetWorkspace().UpdateModel();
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

}  // namespace
}  // namespace Testing
