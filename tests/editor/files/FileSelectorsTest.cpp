// The editor's three file selectors, as the user meets them.

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "editor/files/FileSelectors.h"
#include "editor/files/FilesFixture.h"
#include "engine/core/KelGame.h"
#include "engine/storage/SimpleStorageManager.h"

namespace Testing {
namespace {

using namespace Carvex;
using testing::ElementsAre;
namespace fs = std::filesystem;

// Leaves StartEditor to the tests, so that they can lay out folders and files before the editor
// first looks at them.
class FileSelectorsTest : public FilesFixture {
 protected:
  /// Opens the model selector in save mode on a folder of "Models".
  void OpenModelSelector(const std::string& folder) {
    // Needs a started editor, since both the selector instance and the game are used at once.
    ModelSelector& selector = *ModelSelector::Instance;
    selector.SetHeaderText("Save Model");
    selector.SetIsSaveMode(true);
    selector.FileAction = [this](const std::string& path) { chosen = path; };
    selector.SetRootPath(ModelSelector::RootFolder, folder);
    GetGame().PushGameState(ModelSelector::StateName, false);
    Settle();
  }

  // The path that the selector last handed to FileAction, empty until a file is picked.
  std::string chosen;
};

// SampleModels2 begins with the same letters as the protected folder. A check by plain text prefix
// would refuse it too, so the protection has to end at a folder boundary.
TEST_F(FileSelectorsTest, SampleFolderRefusesChangesButOtherFoldersDoNot) {
  // Both folders get the same contents, so a difference in behaviour can come from the path alone.
  // Creating Inner creates its parents as well, which the file beside it needs.
  for (const char* folder : {"Models/SampleModels/Scenes", "Models/SampleModels2/Scenes"}) {
    fs::create_directories(DataPath(folder) / "Inner");
    WriteFile(DataPath(folder) / "x.omb", "");
  }
  StartEditor();

  struct Case {
    std::string Folder;
    bool Refused;
  };
  // The protected folder itself, a folder inside it, and the lookalike. The second case shows that
  // the protection reaches down into subfolders.
  for (const Case& c : {Case{"Models/SampleModels", true}, Case{"Models/SampleModels/Scenes", true},
                        Case{"Models/SampleModels2/Scenes", false}}) {
    SCOPED_TRACE(c.Folder);
    OpenModelSelector(c.Folder);
    ASSERT_EQ(ModelSelector::Instance->GetCurrentPath(), c.Folder);

    // A refusal is a message that Continue closes, while an allowed action opens a text prompt
    // that has to be cancelled. Either way the selector must be clear again for the next button.
    const auto answer = [&] {
      if (c.Refused) {
        TapButton("Continue");
      } else {
        CancelPrompt();
        Settle();
      }
    };
    TapButton("Save As");
    EXPECT_EQ(ShowsText("Models cannot be saved in the\nSampleModels folder."), c.Refused);
    EXPECT_EQ(IsPromptOpen(), !c.Refused);
    answer();

    TapButton("New Folder");
    EXPECT_EQ(ShowsText("New folders cannot be created in the\nSampleModels folder."), c.Refused);
    EXPECT_EQ(IsPromptOpen(), !c.Refused);
    answer();

    // Takes the last row, whatever it is called, because the three folders do not list the same
    // entries.
    HoldRow(GetRows().back());
    EXPECT_EQ(ModelSelector::Instance->GetPopupCount() > 0, !c.Refused);
    // An allowed hold opens a popup with a Cancel of its own, so two taps are needed: one for the
    // popup, one to leave the selector. After a refused hold the single tap below leaves at once.
    if (!c.Refused) TapButton("Cancel");
    TapButton("Cancel");
    EXPECT_EQ(GetCurrentStateName(), "Ravadove");
  }
}

// Works on one folder from step to step: a file is deleted, a folder is renamed, then a rename
// runs into an existing name. The expected rows build on the step before, so the order matters.
TEST_F(FileSelectorsTest, HeldEntriesOfferDeletionAndFoldersARename) {
  fs::create_directories(DataPath("Models/Old"));
  fs::create_directories(DataPath("Models/Taken"));
  WriteFile(DataPath("Models/a.omb"), "");
  StartEditor();
  OpenModelSelector("Models");
  // Folders come before files and carry an arrow, and a.omb is listed without its extension.
  // SampleModels is there although the test did not create it.
  EXPECT_THAT(GetRows(), ElementsAre("-> Old", "-> SampleModels", "-> Taken", "a"));

  HoldRow("a");
  // A file offers no rename; that choice appears for folders below.
  EXPECT_THAT(GetActiveTexts(), ElementsAre("Delete File", "Cancel"));
  TapButton("Delete File");
  TapButton("Yes");
  EXPECT_FALSE(DataFileExists("Models/a.omb"));
  EXPECT_THAT(GetRows(), ElementsAre("-> Old", "-> SampleModels", "-> Taken"));

  HoldRow("-> Old");
  EXPECT_THAT(GetActiveTexts(), ElementsAre("Delete Folder", "Rename Folder", "Cancel"));
  TapButton("Rename Folder");
  // The dot in the answer becomes an underscore, both on disk and in the row.
  AnswerPrompt("New.Name");
  Settle();
  EXPECT_TRUE(fs::is_directory(DataPath("Models/New_Name")));
  EXPECT_THAT(GetRows(), ElementsAre("-> New_Name", "-> SampleModels", "-> Taken"));

  // A rename that fails says so, and the selector stays with both folders.
  HoldRow("-> New_Name");
  TapButton("Rename Folder");
  AnswerPrompt("Taken");
  Settle();
  EXPECT_TRUE(ShowsText("An error occured while trying to access the file system:"));
  TapButton("Continue");
  EXPECT_EQ(GetCurrentStateName(), ModelSelector::StateName);
  EXPECT_THAT(GetRows(), ElementsAre("-> New_Name", "-> SampleModels", "-> Taken"));
}

TEST_F(FileSelectorsTest, ExchangeFolderShowsExtensionsAndIgnoresHolds) {
  TempFolder exchange;
  WriteFile(exchange / "Inbox/b.vox", "");
  WriteFile(exchange / "Inbox/a.OMB", "");
  WriteFile(exchange / "Inbox/c.png", "");
  StartEditor();

  ExportImportSelector& selector = *ExportImportSelector::Instance;
  EXPECT_FALSE(HasButton("New Folder"));
  // This selector browses a storage of its own. Rooted at the temporary folder, it takes "Inbox"
  // relative to that folder and not to the game's data.
  selector.StorageManager = std::make_shared<Kelvane::SimpleStorageManager>(exchange.GetPath());
  selector.AllowedExtensions = {{".omb", ".vox"}};
  selector.SetRootPath("Inbox");
  GetGame().PushGameState(ExportImportSelector::StateName, false);
  Settle();
  EXPECT_FALSE(HasButton("New Folder"));
  EXPECT_THAT(GetRows(), ElementsAre("a.OMB", "b.vox"));

  HoldRow("b.vox");
  EXPECT_EQ(selector.GetPopupCount(), 0);

  // A hold offers no deletion here, so the method is called directly. Entry 1 is b.vox, the second
  // of the two rows, and the list must follow without being reopened.
  selector.DeleteFile(selector.GetEntries().at(1));
  EXPECT_FALSE(fs::exists(exchange / "Inbox/b.vox"));
  EXPECT_THAT(GetRows(), ElementsAre("a.OMB"));
}

// The exchange folder is often the home folder, full of hidden settings folders.
TEST_F(FileSelectorsTest, ExchangeFolderHidesHiddenEntries) {
  // Covers a hidden folder and a hidden file. Both hold or carry an allowed extension, so the
  // leading dot alone must keep them out of the list.
  TempFolder exchange;
  WriteFile(exchange / "Home/.config/x.omb", "");
  WriteFile(exchange / "Home/.hidden.omb", "");
  WriteFile(exchange / "Home/Models/y.omb", "");
  WriteFile(exchange / "Home/shown.omb", "");
  StartEditor();

  ExportImportSelector& selector = *ExportImportSelector::Instance;
  selector.StorageManager = std::make_shared<Kelvane::SimpleStorageManager>(exchange.GetPath());
  selector.AllowedExtensions = {{".omb", ".vox"}};
  selector.SetRootPath("Home");
  GetGame().PushGameState(ExportImportSelector::StateName, false);
  Settle();
  EXPECT_THAT(GetRows(), ElementsAre("-> Models", "shown.omb"));
}

// No root path is set, so the selector has to open on the Palettes folder by itself.
TEST_F(FileSelectorsTest, ThePaletteSelectorBrowsesThePaletteFolder) {
  WriteFile(DataPath("Palettes/Warm"), "");
  fs::create_directories(DataPath("Palettes/Mine"));
  StartEditor();
  PaletteSelector& selector = *PaletteSelector::Instance;
  selector.SetHeaderText("Load Palette");
  selector.FileAction = [this](const std::string& path) { chosen = path; };
  GetGame().PushGameState(PaletteSelector::StateName, false);
  Settle();
  SaveScreenshot("PaletteSelector");
  EXPECT_TRUE(ShowsText("Load Palette"));
  EXPECT_TRUE(HasButton("New Folder"));
  EXPECT_THAT(GetRows(), ElementsAre("-> Mine", "Warm"));
  TapRow("Warm");
  // The action receives the path from the data folder down, not just the name in the row, and the
  // selector closes after the pick.
  EXPECT_EQ(chosen, "Palettes/Warm");
  EXPECT_EQ(GetCurrentStateName(), "Ravadove");
}

// A plain file called Models stands where the folder belongs. Listing it fails for any user, which
// taking away access rights would not ensure for one with full rights.
TEST_F(FileSelectorsTest, AFolderThatCannotBeReadSendsTheUserBackAndRepairsTheFolders) {
  StartEditor();
  fs::remove_all(DataPath("Models"));
  WriteFile(DataPath("Models"), "");
  PressAction("DiskLoad");
  EXPECT_TRUE(ShowsText("An error occured while trying to access the file system:"));

  // The file must go before Continue, because no folder can be created while a file holds its
  // name.
  fs::remove(DataPath("Models"));
  TapButton("Continue");
  EXPECT_EQ(GetCurrentStateName(), "Ravadove");
  // The editor's recovery installs the folders again.
  Step(3);
  EXPECT_TRUE(fs::is_directory(DataPath("Models/SampleModels")));
  // The repair itself must not raise another error message.
  EXPECT_EQ(GetPopupCount(), 0);
}

// The outcome depends on the machine that runs the test: /sdcard goes first, then HOME. Where
// neither exists, the checks above that choice still hold.
TEST_F(FileSelectorsTest, ExchangeFolderIsTheCardOrTheHomeFolder) {
  StartEditor();
  const ExportImportSelector::Place place = ExportImportSelector::FindPlace();
  const auto storage = std::dynamic_pointer_cast<Kelvane::SimpleStorageManager>(place.Storage);
  // The cast gives null for a storage of another type, so this has to stop the test before the
  // pointer is used.
  ASSERT_TRUE(storage);
  EXPECT_EQ(storage->GetBaseDataPath(), "/");
  EXPECT_TRUE(fs::is_directory(fs::path("/") / place.Root)) << place.Root;
  if (fs::is_directory("/sdcard")) {
    // The place is joined to the base path "/", so "sdcard" stands for /sdcard.
    EXPECT_EQ(place.Root, "sdcard");
  } else if (const char* home = std::getenv("HOME")) {
    EXPECT_EQ(fs::path("/") / place.Root, fs::path(home));
  }
}

}  // namespace
}  // namespace Testing
