/*
 * Drives the palette commands through the editor's menus, popups and prompts, then compares the
 * palette, the cell values and the selection with the expected result. A cell stores its palette
 * index plus one and 0 when empty, so a command that moves or removes a colour also has to
 * renumber the cells, and the undo checks expect such a command to drop the recorded history. A
 * test sets a known palette and usually a row of cells, may fill the clipboard or record an undo
 * step, and then runs the command. The second fixture adds a palette folder in storage for export
 * and load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "editor/edit/Clipboard.h"
#include "editor/files/FileSelectors.h"
#include "editor/palette/PaletteFile.h"
#include "editor/screen/Ravadove.h"
#include "engine/storage/SaveData.h"
#include "engine/storage/StorageServices.h"
#include "engine/ui/lists/SwipeList.h"
#include "engine/ui/pickers/PaletteInterface.h"
#include "support/editor/EditorFixture.h"

namespace {

using namespace Carvex;
using testing::ElementsAre;

const KelColor kRed(255, 0, 0);
const KelColor kGreen(0, 255, 0);
const KelColor kBlue(0, 0, 255);

class PaletteCommandsTest : public Testing::EditorFixture {
 protected:
  void SetUp() override {
    StartEditor();
    NewModel({8, 8, 8});
  }

  std::vector<KelColor> Palette() const { return GetModel().Palette.ToVector(); }
  int Selected() const { return GetEditor().GetPaletteInterface().SelectedColorIndex; }

  // Starts a test from a known palette with one zero material byte per colour. The bytes are sized
  // before the colours are moved away, and the palette interface is reset because the model was
  // changed behind its back.
  void UsePalette(std::vector<KelColor> colors) {
    GetModel().PaletteMaterials = std::vector<std::uint8_t>(colors.size(), 0);
    GetModel().Palette = std::move(colors);
    GetEditor().ResetPaletteInterface();
    Settle();
  }

  /// Cells 1, 2, 3, ... along x on the floor.
  void FillRow(int count) {
    // The value is the palette index plus one, so cell x shows colour x, and the row needs a
    // palette of at least `count` colours.
    for (int x = 0; x < count; ++x) SetBlock({x, 0, 0}, static_cast<std::uint8_t>(x + 1));
  }
  std::vector<std::uint8_t> Row(int count) const {
    std::vector<std::uint8_t> values;
    for (int x = 0; x < count; ++x) values.push_back(GetModel().GetBlock(x, 0, 0));
    return values;
  }

  /// One recorded step, in a corner that the tests leave alone, of the first colour.
  void MakeUndoStep() {
    // The block placed here has the value 1, so the first colour counts as used in any test that
    // calls this.
    GetWorkspace().BeginUndo();
    GetWorkspace().UpdateBlock({7, 7, 7}, 1);
  }
  // This really takes the step back when there is one. A test that needs the step afterwards has
  // to redo it.
  bool CanUndo() { return GetWorkspace().Undo() == EUndoResult::Undone; }

  /// Types a colour into the open picker and hands it on.
  void PickColor(const std::string& rgb) {
    // The RGB entry may first show a notice that can be switched off, so the helper confirms it
    // only when it is there.
    TapButton("EnterRGB");
    if (ShowsText("Don't show this again")) TapButton("Continue");
    AnswerPrompt(rgb);
    Settle();
    TapButton("Select");
  }
};

TEST_F(PaletteCommandsTest, NewColorAppendsAndSelectsIt) {
  const std::vector<KelColor> before = Palette();
  Choose({"ShowColorMenu", "New Color"});
  SaveScreenshot("ColorPicker");
  PickColor("10-20-30");

  ASSERT_EQ(Palette().size(), before.size() + 1);
  EXPECT_EQ(Palette().back(), KelColor(10, 20, 30));
  EXPECT_EQ(GetModel().PaletteMaterials.size(), Palette().size());
  // The selection counts from zero, so the old size is the index of the appended colour.
  EXPECT_EQ(Selected(), static_cast<int>(before.size()));
  EXPECT_EQ(GetPopupCount(), 0);

  // The key opens the same picker, which starts from the selected colour.
  PressAction("AddColor");
  Settle();
  TapButton("Select");
  // The picker is confirmed without a change and the same colour is appended a second time, so
  // adding does not filter duplicates.
  EXPECT_EQ(Palette().size(), before.size() + 2);
  EXPECT_EQ(Palette().back(), KelColor(10, 20, 30));
}

TEST_F(PaletteCommandsTest, AFullPaletteTakesNoNewColor) {
  // Cells are bytes and 0 means empty, which leaves the values 1 to 255 for colours. The command
  // has to refuse before the picker opens, hence the check that its RGB button is absent.
  UsePalette(std::vector<KelColor>(255, kRed));
  Choose({"ShowColorMenu", "New Color"});
  EXPECT_TRUE(ShowsText("at most 255 colors"));
  EXPECT_FALSE(HasButton("EnterRGB"));
  EXPECT_EQ(Palette(), std::vector<KelColor>(255, kRed));
}

TEST_F(PaletteCommandsTest, EditColorReplacesTheSelectedOneEverywhere) {
  UsePalette({kRed, kGreen, kBlue});
  FillRow(3);
  // The row is copied before the edit. Cell 1 of the copy must still show the new colour, so
  // editing reaches the clipboard, while moving and sorting leave its colours alone.
  CopyToClipboard(GetWorkspace(), {{0, 0, 0}, {2, 0, 0}});
  SelectColor(1);
  Choose({"ShowColorMenu", "Edit Color"});
  PickColor("40-50-60");

  EXPECT_THAT(Palette(), ElementsAre(kRed, KelColor(40, 50, 60), kBlue));
  EXPECT_EQ(GetWorkspace().GetCopyModel()->GetBlockColor(1, 0, 0), KelColor(40, 50, 60));
}

TEST_F(PaletteCommandsTest, DeletingAUsedColorAsksFirst) {
  UsePalette({kRed, kGreen, kBlue});
  FillRow(3);
  // Gives the history a step, so that the test can tell a refused deletion, which keeps it, from a
  // confirmed one, which drops it.
  MakeUndoStep();
  SelectColor(1);

  Choose({"ShowColorMenu", "Delete Color"});
  EXPECT_TRUE(ShowsText("This color is currently being used"));
  TapButton("No");
  EXPECT_THAT(Palette(), ElementsAre(kRed, kGreen, kBlue));
  EXPECT_THAT(Row(3), ElementsAre(1, 2, 3));
  EXPECT_TRUE(CanUndo());
  // Puts back the step that the check above has just undone, so that the confirmed deletion has a
  // history to drop.
  ASSERT_TRUE(GetWorkspace().Redo());

  Choose({"ShowColorMenu", "Delete Color", "Yes"});
  EXPECT_THAT(Palette(), ElementsAre(kRed, kBlue));
  // Cells of the deleted colour fall back to the previous one and higher values move down by one:
  // 2 becomes 1 and 3 becomes 2.
  EXPECT_THAT(Row(3), ElementsAre(1, 1, 2));
  // The index stays at 1, which now names blue.
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(GetPopupCount(), 0);
  EXPECT_FALSE(CanUndo());
}

TEST_F(PaletteCommandsTest, DeletingAnUnusedColorNeedsNoQuestion) {
  // The last entry goes, and the selection moves onto the new last one.
  UsePalette({kRed, kGreen, kBlue});
  // Only the first colour is in use, so deleting index 2 changes the look of no cell and no
  // question is asked.
  SetBlock({0, 0, 0}, 1);
  SelectColor(2);
  Choose({"ShowColorMenu", "Delete Color"});
  EXPECT_THAT(Palette(), ElementsAre(kRed, kGreen));
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(GetPopupCount(), 0);
}

TEST_F(PaletteCommandsTest, TheLastColorStaysAndSoDoesTheHistory) {
  UsePalette({kRed});
  MakeUndoStep();
  Choose({"ShowColorMenu", "Delete Color"});
  EXPECT_TRUE(ShowsText("The last remaining color"));
  TapButton("Continue");
  EXPECT_EQ(GetPopupCount(), 0);
  EXPECT_THAT(Palette(), ElementsAre(kRed));
  // A refused deletion must not touch the history, unlike one that goes through.
  EXPECT_TRUE(CanUndo());
}

TEST_F(PaletteCommandsTest, DeleteUnusedColors) {
  // Without blocks four of five go, with a word about the fifth.
  UsePalette({kRed, kGreen, kBlue, KelColor::White, KelColor::Black});
  Choose({"ShowColorMenu", "Palette Options", "Delete Unused Colors"});
  EXPECT_TRUE(ShowsText("The last remaining color"));
  EXPECT_THAT(Palette(), ElementsAre(KelColor::Black));

  // With blocks, those that show keep their colours.
  TapButton("Continue");
  // The first pass left a single colour, so the palette is set up again.
  UsePalette({kRed, kGreen, kBlue, KelColor::White, KelColor::Black});
  SetBlock({0, 0, 0}, 2);
  SetBlock({1, 0, 0}, 5);
  MakeUndoStep();
  Choose({"ShowColorMenu", "Palette Options", "Delete Unused Colors"});
  // The recorded step used the first colour.
  EXPECT_THAT(Palette(), ElementsAre(kRed, kGreen, KelColor::Black));
  // Colours 3 and 4 were unused and are gone, so the value 5 moves down by two to 3, while 2 has
  // nothing removed below it and stays.
  EXPECT_THAT(Row(2), ElementsAre(2, 3));
  EXPECT_EQ(GetPopupCount(), 0);
  EXPECT_FALSE(CanUndo());
}

TEST_F(PaletteCommandsTest, DraggingAColorMovesIt) {
  UsePalette({kRed, kGreen, kBlue, KelColor::White, KelColor::Black});
  FillRow(5);
  CopyToClipboard(GetWorkspace(), {{0, 0, 0}, {4, 0, 0}});
  MakeUndoStep();
  const PaletteInterface& grid = GetEditor().GetPaletteInterface();

  // Box indices count from zero. Black goes from index 4 to 1, so its cell changes from 5 to 2,
  // and the colours it passes move up by one: 2, 3, 4 become 3, 4, 5.
  Drag(grid.GetBoxLayout(4).Center(), grid.GetBoxLayout(1).Center());
  EXPECT_THAT(Palette(), ElementsAre(kRed, KelColor::Black, kGreen, kBlue, KelColor::White));
  EXPECT_THAT(Row(5), ElementsAre(1, 3, 4, 5, 2));
  // The selection ends on the colour that was dragged, at its new index.
  EXPECT_EQ(Selected(), 1);
  EXPECT_FALSE(CanUndo());
  // The clipboard keeps its own colours.
  EXPECT_EQ(GetWorkspace().GetCopyModel()->GetBlockColor(4, 0, 0), KelColor::Black);
  EXPECT_EQ(GetWorkspace().GetCopyModel()->GetBlockColor(1, 0, 0), kGreen);
}

TEST_F(PaletteCommandsTest, SortColors) {
  const KelColor orange(255, 153, 0);
  const KelColor pink(255, 0, 153);
  GetModel().Materials = RenderMaterial::CreateDefaultMaterials();
  UsePalette({orange, kBlue, pink, KelColor(0, 128, 128)});
  // Set after UsePalette, which fills the material bytes with zeros.
  GetModel().PaletteMaterials = std::vector<std::uint8_t>{0, 0, 0, 3};
  FillRow(4);
  CopyToClipboard(GetWorkspace(), {{0, 0, 0}, {3, 0, 0}});
  MakeUndoStep();

  Choose({"ShowColorMenu", "Palette Options", "Sort Colors"});
  // The higher material byte comes first, so the teal colour with 3 leads. The others follow by
  // falling hue: pink at 0.9, blue at about 0.67, orange at 0.1.
  EXPECT_THAT(Palette(), ElementsAre(KelColor(0, 128, 128), pink, kBlue, orange));
  EXPECT_THAT(GetModel().PaletteMaterials.ToVector(), ElementsAre(3, 0, 0, 0));
  // The order is exactly reversed here, so the cells 1, 2, 3, 4 become 4, 3, 2, 1 and each keeps
  // its look.
  EXPECT_THAT(Row(4), ElementsAre(4, 3, 2, 1));
  EXPECT_FALSE(CanUndo());
  EXPECT_EQ(GetWorkspace().GetCopyModel()->GetBlockColor(0, 0, 0), orange);
}

class PaletteFilesTest : public PaletteCommandsTest {
 protected:
  void SetUp() override {
    PaletteCommandsTest::SetUp();
    // The folder has to exist before a test writes into it. A failed assertion below ends the
    // setup and the test body is skipped.
    Storage().CreateDirectory(PaletteFolder);
    // The game makes the selector that the palette commands push.
    ASSERT_NE(PaletteSelector::Instance, nullptr);
  }

  static IStorageManager& Storage() { return StorageServices::RequireManager(); }
  static std::vector<KelColor> ReadFile(const std::string& name) {
    return ReadPaletteFile(Storage(), std::string(PaletteFolder) + "/" + name);
  }
  static void WriteFile(const std::string& name, const std::vector<KelColor>& colors) {
    WritePaletteFile(Storage(), std::string(PaletteFolder) + "/" + name, colors);
  }

  // Stops once the name is given. If the file exists, the overwrite question is still open and the
  // caller has to answer it.
  void ExportAs(const std::string& name) {
    Choose({"ShowColorMenu", "Palette Options", "Export Palette"});
    TapButton("SaveAs");
    AnswerPrompt(name);
    Settle();
  }
  // Finds the entry by its text and taps the centre of its row, so the test does not depend on the
  // order of the list. The assertions leave this helper only; the calling test runs on.
  void LoadWithMerge(const std::string& name) {
    Choose({"ShowColorMenu", "Palette Options", "Load Palette"});
    const auto list = Find<SwipeList>();
    ASSERT_NE(list, nullptr);
    const auto item = std::ranges::find(list->GetItems(), name);
    ASSERT_NE(item, list->GetItems().end()) << name << " is not listed";
    Tap(list->GetItemLayout(static_cast<int>(item - list->GetItems().begin())).Center());
    Settle();
  }
};

TEST_F(PaletteFilesTest, ExportWritesThePaletteAndAsksBeforeOverwriting) {
  UsePalette({kRed, kGreen});
  ExportAs("Two");
  EXPECT_THAT(ReadFile("Two"), ElementsAre(kRed, kGreen));
  EXPECT_EQ(GetGame().GetCurrentGameStateName(), "Ravadove");

  UsePalette({kBlue});
  ExportAs("Two");
  EXPECT_TRUE(ShowsText("Overwrite existing file?"));
  TapButton("No");
  // Answering No leaves the file with its two colours, although the model now holds just blue.
  EXPECT_THAT(ReadFile("Two"), ElementsAre(kRed, kGreen));

  ExportAs("Two");
  TapButton("Yes");
  EXPECT_THAT(ReadFile("Two"), ElementsAre(kBlue));
}

TEST_F(PaletteFilesTest, AFailedExportSaysSo) {
  // A folder where the file would go.
  Storage().CreateDirectory("Palettes/Taken");
  ExportAs("Taken");
  EXPECT_TRUE(ShowsText("An error occured while trying to access the file system"));
  GetDevice().TakeErrors();
}

TEST_F(PaletteFilesTest, LoadingMergesTheNewColors) {
  UsePalette({kRed, kGreen, kBlue});
  SetBlock({0, 0, 0}, 3);
  WriteFile("Mixed", {kBlue, KelColor::White, KelColor::White, kRed});

  LoadWithMerge("Mixed");
  // Only blue is in use, so red and green are dropped first. The file's blue is already there, its
  // white is added once despite appearing twice, and its red comes back at the end.
  EXPECT_THAT(Palette(), ElementsAre(kBlue, KelColor::White, kRed));
  EXPECT_THAT(GetModel().PaletteMaterials.ToVector(), ElementsAre(0, 0, 0));
  // Blue moved from index 2 to 0, so the cell that held 3 now holds 1.
  EXPECT_EQ(GetModel().GetBlock(0, 0, 0), 1);
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(GetPopupCount(), 0);
}

TEST_F(PaletteFilesTest, LoadingSomethingElseChangesNothing) {
  UsePalette({kRed, kGreen});
  // The root element is the expected one, but the colour has nothing except R. The load must fail
  // as a whole, without a partly read palette.
  SaveData::WriteText(Storage(), "Palettes/x.xml",
                      "<ArrayOfKelColor><KelColor><R>1</R></KelColor></ArrayOfKelColor>");
  LoadWithMerge("x");
  EXPECT_TRUE(ShowsText("An error occurred while loading the Palette."));
  EXPECT_THAT(Palette(), ElementsAre(kRed, kGreen));
}

TEST_F(PaletteFilesTest, LoadingIntoANewModelReplacesThePalette) {
  GetModel().Materials = RenderMaterial::CreateDefaultMaterials();
  UsePalette({kRed, kGreen});
  GetModel().PaletteMaterials = std::vector<std::uint8_t>{4, 2};
  WriteFile("Three", {kBlue, kBlue, KelColor::White});

  // This path replaces where the menu's load merges: the old colours go although nothing was
  // asked, the double blue stays, and the material bytes are reset to the new length. The model's
  // list of materials is kept.
  GetEditor().LoadPalette("Palettes/Three");
  EXPECT_THAT(Palette(), ElementsAre(kBlue, kBlue, KelColor::White));
  EXPECT_THAT(GetModel().PaletteMaterials.ToVector(), ElementsAre(0, 0, 0));
  EXPECT_EQ(GetModel().Materials.size(), 16u);
}

}  // namespace
