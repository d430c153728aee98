/*
 * Exercises a file selector on real temporary folders: listing, walking through folders, choosing,
 * saving, creating and deleting. The storage passes calls on to the disk but throws for chosen
 * paths, which brings out the selector's error popups and recovery. Make registers a selector
 * without showing it, so that a test can still change its options, and Open pushes it and lets it
 * settle. Results are read from the rows, the files on disk, the paths handed to the file action
 * and the count of recoveries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/KelGame.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/storage/SimpleStorageManager.h"
#include "engine/ui/files/FileSelector.h"
#include "engine/ui/lists/SwipeList.h"
#include "engine/util/AppStore.h"
#include "engine/util/Utf8.h"
#include "support/TempFolder.h"
#include "support/storage/CountedHandle.h"
#include "support/ui/WidgetFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;
namespace fs = std::filesystem;

/// Real folders, in which chosen paths fail.
class FailingStorage : public SimpleStorageManager {
 public:
  explicit FailingStorage(const fs::path& root) : SimpleStorageManager(root.string()) {}

  std::vector<std::string> GetFileNames(std::string_view path, std::string_view pattern) override {
    // Paths are compared exactly as the selector passes them, relative to the storage root, such
    // as "Models/bad". With the set empty, every call goes through to the disk.
    if (unlistable.contains(std::string(path))) throw std::runtime_error("cannot list");
    return SimpleStorageManager::GetFileNames(path, pattern);
  }
  void DeleteDirectory(std::string_view path) override {
    if (undeletable.contains(std::string(path))) throw std::runtime_error("cannot delete");
    SimpleStorageManager::DeleteDirectory(path);
  }
  void DeleteFile(std::string_view path) override {
    if (undeletable.contains(std::string(path))) throw std::runtime_error("cannot delete");
    SimpleStorageManager::DeleteFile(path);
  }

  std::set<std::string> unlistable;
  std::set<std::string> undeletable;
};

class FileSelectorTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    storage = std::make_shared<FailingStorage>(files.GetPath());
    fs::create_directories(files / "Models");
  }

  FileSelector& Make(bool canCreateFolders = true) {
    selector = std::make_shared<FileSelector>("Pick one", canCreateFolders);
    selector->StorageManager = storage;
    selector->SetRootPath("Models");
    selector->FileAction = [this](const std::string& path) { chosen.push_back(path); };
    // Counts the calls, so a test can require exactly one recovery for each error.
    selector->RecoverFromFileError = [this] { ++recoveries; };
    GetGame().AddGameState("Files", selector);
    return *selector;
  }

  // Builds a default selector if the test made none. Called again after the selector was left, it
  // pushes the same object, so whatever state that kept shows up.
  FileSelector& Open() {
    if (!selector) Make();
    GetGame().PushGameState("Files", false);
    Settle();
    return *selector;
  }

  bool IsOpen() const { return GetGame().GetCurrentGameState() == selector; }

  std::vector<std::string> GetRows() const { return GetFileList().GetItems(); }
  SwipeList& GetFileList() const { return *FindAll<SwipeList>().at(0); }
  // The index counts rows as listed, with folders ahead of files.
  void TapRow(int index) { Tap(GetFileList().GetItemLayout(index).Center()); }

  TempFolder files;
  // Lies apart from the storage root, as the target of a link that must not be followed.
  TempFolder outside;
  std::shared_ptr<FailingStorage> storage;
  std::shared_ptr<FileSelector> selector;
  std::vector<std::string> chosen;
  int recoveries = 0;
};

TEST_F(FileSelectorTest, ListsFoldersFirstAndOnlyAllowedFiles) {
  for (const char* name : {"b.omb", "a.OMB", "c.vox", "plain"})
    WriteFile(files / "Models" / name, "x");
  fs::create_directories(files / "Models/zeta");
  fs::create_directories(files / "Models/Alpha");

  // The match ignores case, so "a.OMB" is listed while "c.vox" and "plain" are not.
  Make(false).AllowedExtensions = std::vector<std::string>{".omb"};
  Open();
  EXPECT_EQ(GetRows(), (std::vector<std::string>{"-> Alpha", "-> zeta", "a", "b"}));
  EXPECT_FALSE(HasButton("Back"));
  EXPECT_FALSE(HasButton("New Folder"));

  // An empty list allows no file at all, unlike a list that was never set, which lets files
  // through. Folders are shown either way.
  selector->AllowedExtensions = std::vector<std::string>{};
  selector->UpdateListing();
  EXPECT_EQ(GetRows(), (std::vector<std::string>{"-> Alpha", "-> zeta"}));
}

TEST_F(FileSelectorTest, EntersFoldersAndWalksBack) {
  WriteFile(files / "Models/inner/deep.omb", "x");
  Open();
  TapRow(0);
  EXPECT_EQ(selector->GetCurrentPath(), "Models/inner");
  EXPECT_EQ(GetRows(), std::vector<std::string>{"deep"});

  TapButton("Back");
  EXPECT_EQ(selector->GetCurrentPath(), "Models");
  EXPECT_TRUE(IsOpen());
  PressAction("MenuBack");  // At the root it leaves, as "Cancel" does.
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(chosen.empty());
}

TEST_F(FileSelectorTest, CancelLeavesFromAFolderEvenWhenBackCameInTheSameFrame) {
  /// Reports both names while held, as two fingers lifted together would.
  class BackAndCancel : public TouchButton {
   public:
    BackAndCancel() : TouchButton("MenuBack") {}
    // Adds "Cancel" in each frame of the touch, so both names are let go together when it ends.
    void Touched() override {
      TouchButton::Touched();
      KelInputManager::Instance->AddPressed("Cancel");
    }
  };

  WriteFile(files / "Models/inner/deep.omb", "x");
  Open();
  TapRow(0);
  ASSERT_EQ(selector->GetCurrentPath(), "Models/inner");
  // The captured touch goes to this button although it is in no layout, so the touch position does
  // not matter.
  GetGame().GetUserInterface().CaptureTouch(0, std::make_shared<BackAndCancel>());
  TouchDown({1, 1});
  TouchCancel({1, 1});
  Settle();
  // "Back" alone would also end at "Models", but with the selector still open. Leaving shows that
  // "Cancel" won.
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(selector->GetCurrentPath(), "Models");
  EXPECT_TRUE(chosen.empty());
}

TEST_F(FileSelectorTest, TheMouseWheelScrollsTheListByWholeRows) {
  // Two-digit names sort as their numbers do, so row i is file 10 + i, from row 0 to row 29.
  for (int i = 10; i < 40; ++i) WriteFile(files / "Models" / (std::to_string(i) + ".omb"), "x");
  Open();
  const SwipeList& list = GetFileList();
  /// How many rows are scrolled out of view at the top.
  const auto rowsAbove = [&list] {
    // The distance from the list's top up to row 0, in rows: with rows 40 high and row 0 starting
    // 120 above the top, this is 3.
    return (list.ContentLayout.Offset.Y - list.GetItemLayout(0).Offset.Y) / list.ItemHeight;
  };
  const auto scroll = [this](float notches) {
    GetDevice().Scroll(notches);
    Settle();
  };

  scroll(-1);
  EXPECT_FLOAT_EQ(rowsAbove(), 3);
  scroll(-1);
  EXPECT_FLOAT_EQ(rowsAbove(), 6);
  scroll(1);
  EXPECT_FLOAT_EQ(rowsAbove(), 3);
  // Asks for 15 rows up where only 3 are left, and stops at the top.
  scroll(5);
  EXPECT_FLOAT_EQ(rowsAbove(), 0);

  scroll(-100);  // The last row ends at the bottom of the list, no further.
  EXPECT_NEAR(list.GetItemLayout(29).Bottom(), list.ContentLayout.Bottom(), 0.01f);
  const float bottom = rowsAbove();
  scroll(1);
  // The bottom may cut through a row. From 20.4 rows, say, a notch up goes to 17.4 and then on to
  // the whole row 17, so it moves by 3 or a little more.
  EXPECT_GE(bottom - rowsAbove(), 3);
  EXPECT_FLOAT_EQ(rowsAbove(), std::floor(rowsAbove()));

  const int shown = static_cast<int>(rowsAbove());
  TapRow(shown);  // The rows under the mouse are the ones shown.
  EXPECT_EQ(chosen, std::vector<std::string>{"Models/" + std::to_string(10 + shown)});
}

TEST_F(FileSelectorTest, ChoosingAFileHandsOnItsPathAfterLeaving) {
  WriteFile(files / "Models/a.omb", "x");
  Open();
  // Replaces the fixture's action to check that the state is already left when the path arrives.
  selector->FileAction = [this](const std::string& path) {
    EXPECT_FALSE(IsOpen());
    chosen.push_back(path);
  };
  TapRow(0);
  EXPECT_EQ(chosen, std::vector<std::string>{"Models/a"});
  // The action gets the path as listed, without its extension, while the chosen file keeps the
  // full name.
  EXPECT_EQ(selector->GetChosenFile(), "Models/a.omb");
}

TEST_F(FileSelectorTest, DeletingAListedFileRemovesItWithOrWithoutExtensions) {
  // A row may read "a" or "a.omb", and the delete has to find the same file from either.
  for (const bool showExtensions : {false, true}) {
    WriteFile(files / "Models/a.omb", "x");
    WriteFile(files / "Models/keep.omb", "x");
    Open();
    selector->ShowExtensions = showExtensions;
    selector->UpdateListing();
    ASSERT_EQ(GetRows().front(), showExtensions ? "a.omb" : "a");

    selector->DeleteFileWithPrompt(0);
    Settle();
    EXPECT_TRUE(ShowsText(showExtensions ? "delete 'a.omb'?" : "delete 'a'?"));
    TapButton("Yes");
    EXPECT_FALSE(fs::exists(files / "Models/a.omb")) << showExtensions;
    EXPECT_TRUE(fs::exists(files / "Models/keep.omb"));
    EXPECT_EQ(GetRows().size(), 1u);
    EXPECT_EQ(selector->GetPopupCount(), 0);
    // Leaves the selector so that the next round can push it again.
    GetGame().PopGameState();
    Settle();
  }
}

TEST_F(FileSelectorTest, DeletingAFolderRemovesALinkWithoutFollowingIt) {
  WriteFile(outside / "precious.omb", "x");
  WriteFile(files / "Models/tree/sub/leaf.omb", "x");
  fs::create_directories(files / "Models/tree");
  fs::create_directory_symlink(outside.GetPath(), files / "Models/tree/link");
  Open();

  // Row 0 is "tree", the only entry.
  selector->DeleteFolderWithPrompt(0);
  Settle();
  EXPECT_TRUE(ShowsText("'tree' and all of its contents?"));
  TapButton("Yes");
  EXPECT_FALSE(fs::exists(files / "Models/tree"));
  // Going through the link would have deleted this file; only the link itself may go.
  EXPECT_TRUE(fs::exists(outside / "precious.omb"));
  EXPECT_EQ(selector->GetPopupCount(), 0);
}

TEST_F(FileSelectorTest, AFailedFolderDeleteShowsOneErrorAndLeavesCleanly) {
  WriteFile(files / "Models/tree/sub/leaf.omb", "x");
  // Both folders refuse to go, which makes two failures for the single popup expected below.
  storage->undeletable = {"Models/tree/sub", "Models/tree"};
  Open();
  // Kept to check that input returns to the screen, and not to the closed popup or the selector.
  const UIElementPtr screenInput = GetScreen().GetElement();

  selector->DeleteFolderRecursively("tree");
  Settle();
  EXPECT_EQ(selector->GetPopupCount(), 1);
  EXPECT_FALSE(fs::exists(files / "Models/tree/sub/leaf.omb"));  // It went on where it could.

  TapButton("Continue");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(selector->GetPopupCount(), 0);
  // Confirming the error leaves the selector and reports the failure once, however many deletes
  // failed.
  EXPECT_EQ(recoveries, 1);
  EXPECT_EQ(GetGame().GetUserInterface().ActiveInputUIElement, screenInput);
}

TEST_F(FileSelectorTest, ADeviceThatRationsSaveDataGetsItsReservationBackAfterEveryDelete) {
  AppStore::StoreType = EAppStore::WiiU;  // Until the run ends, as the reservation.
  int reserved = 0;
  int released = 0;
  GrantCountedSpace(reserved, released);
  WriteFile(files / "Models/a.omb", "x");
  WriteFile(files / "Models/stuck.omb", "x");
  WriteFile(files / "Models/tree/leaf.omb", "x");
  storage->undeletable = {"Models/stuck.omb"};
  Open();
  ASSERT_EQ(GetRows(), (std::vector<std::string>{"-> tree", "a", "stuck"}));

  // Index 2 is "stuck": the folder row counts as well.
  selector->DeleteFileWithPrompt(2);
  Settle();
  TapButton("Yes");
  EXPECT_TRUE(ShowsText("cannot delete"));
  // The reservation is returned although the delete threw.
  EXPECT_EQ(released, reserved);
  TapButton("Continue");

  // Confirming the error closed the selector, so it has to be opened again.
  Open();
  selector->DeleteFileWithPrompt(1);
  Settle();
  TapButton("Yes");
  selector->DeleteFolderRecursively("tree");
  Settle();
  EXPECT_FALSE(fs::exists(files / "Models/a.omb"));
  EXPECT_FALSE(fs::exists(files / "Models/tree"));
  // One each for "stuck", "a" and "tree". A folder takes a single reservation, whatever it holds.
  EXPECT_EQ(reserved, 3);
  EXPECT_EQ(released, 3);
}

TEST_F(FileSelectorTest, AFolderThatCannotBeListedSendsTheSelectorBackToItsRoot) {
  fs::create_directories(files / "Models/bad");
  storage->unlistable = {"Models/bad"};
  Open();
  TapRow(0);
  EXPECT_TRUE(ShowsText("cannot list"));
  TapButton("Continue");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(recoveries, 1);

  Open();
  // Had it stayed in "Models/bad", opening would fail again each time.
  EXPECT_EQ(selector->GetCurrentPath(), "Models");
  EXPECT_EQ(selector->GetPopupCount(), 0);
  EXPECT_EQ(GetRows(), std::vector<std::string>{"-> bad"});
}

TEST_F(FileSelectorTest, TypedNamesStayInTheCurrentFolder) {
  // Dots and slashes each become "_", so "../up" turns into three of them and "up". Blank names
  // shrink to nothing, and each byte that is not valid UTF-8 becomes one "_".
  const struct {
    std::string typed;
    std::string expected;
  } cases[] = {
      {"x.y", "x_y"},         {"", ""},           {"   ", ""},
      {"..", "__"},           {"../up", "___up"}, {"a/b", "a_b"},
      {"ab\xff\xfe", "ab__"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FileSelector::SanitizeFilename(c.typed), c.expected) << c.typed;

  // This is 1002 bytes long, as the last letter takes two in UTF-8. The checks set bounds for the
  // shortened name and not an exact length.
  const std::string longName = FileSelector::SanitizeFilename(std::string(1000, 'e') + "\u00e9");
  EXPECT_TRUE(Utf8::IsValid(longName));
  EXPECT_GE(longName.size(), 40u);
  EXPECT_LE(longName.size(), 240u);

  Open();
  // "Save As" is offered in save mode, and the button needs a layout before it can be tapped.
  selector->SetIsSaveMode(true);
  Settle();
  TapButton("Save As");
  AnswerPrompt("   ");
  // A blank name is refused and the selector stays open, with nothing chosen.
  EXPECT_TRUE(IsOpen());
  TapButton("Save As");
  AnswerPrompt("../x.y");
  EXPECT_FALSE(IsOpen());
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(fs::path(chosen[0]).parent_path(), "Models");
  EXPECT_EQ(chosen[0], "Models/___x_y");
}

TEST_F(FileSelectorTest, WithoutAStoreItShowsItsOwnList) {
  // The store is chosen as the run starts, before anything looks at it.
  Options.StoreName = "None";
  // No selector exists yet, so Open builds it in the new run, under the new store.
  Restart();
  ASSERT_EQ(AppStore::StoreType, EAppStore::None);
  WriteFile(files / "Models/a.omb", "x");
  Open();
  EXPECT_FALSE(FileSelector::DoNativeFileSelector);
  EXPECT_EQ(GetRows(), std::vector<std::string>{"a"});
  TapButton("Cancel");
  EXPECT_FALSE(IsOpen());
}

TEST_F(FileSelectorTest, NewFolderRefusesAnExistingName) {
  fs::create_directories(files / "Models/old");
  Open();
  TapButton("New Folder");
  AnswerPrompt("old");
  EXPECT_TRUE(ShowsText("A folder by that name already exists."));
  TapButton("Continue");
  EXPECT_TRUE(IsOpen());

  TapButton("New Folder");
  AnswerPrompt("fresh");
  EXPECT_TRUE(fs::is_directory(files / "Models/fresh"));
  // The new folder is listed at once and in order, without the test asking for an update.
  EXPECT_EQ(GetRows(), (std::vector<std::string>{"-> fresh", "-> old"}));

  // A typed path makes one folder here.
  TapButton("New Folder");
  AnswerPrompt("../up/x");
  // With its slashes replaced, the typed path is one plain name and cannot climb out of "Models".
  EXPECT_EQ(GetRows(), (std::vector<std::string>{"-> ___up_x", "-> fresh", "-> old"}));
  EXPECT_FALSE(fs::exists(files / "up"));
}

TEST_F(FileSelectorTest, ARootWithAPathBelowItHasAWayBack) {
  WriteFile(files / "Models/a/b/deep.omb", "x");
  Make();
  // Starts two folders below the root. What follows "Models" is "/a/b", which splits at the
  // slashes into "", "a" and "b", so the way back takes three steps.
  selector->SetRootPath("Models", "Models/a/b");
  Open();
  EXPECT_EQ(selector->GetCurrentPath(), "Models/a/b");
  EXPECT_EQ(GetRows(), std::vector<std::string>{"deep"});
  TapButton("Back");
  EXPECT_EQ(selector->GetCurrentPath(), "Models/a");
  TapButton("Back");
  TapButton("Back");  // The empty part before the first "/" is a step of its own.
  EXPECT_EQ(selector->GetCurrentPath(), "Models");
  EXPECT_FALSE(HasButton("Back"));

  // A start path that is not below the root is dropped in favour of the root.
  selector->SetRootPath("Models", "Elsewhere/a");
  EXPECT_EQ(selector->GetCurrentPath(), "Models");
}

}  // namespace
}  // namespace Testing
