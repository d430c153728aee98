// What the auto-save keeps when the program ends, or may be ended by the system.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/files/AutoSave.h"
#include "editor/files/FilesFixture.h"
#include "editor/screen/Ravadove.h"

namespace Testing {
namespace {

using namespace Carvex;
using Kelvane::KelColor;
namespace fs = std::filesystem;

constexpr KelColor kBlue(10, 10, 200);
constexpr KelColor kRed(200, 10, 10);
constexpr const char* kQuestion = "An auto-saved model exists. Do you want to load it?";
/// On the floor of the model that the editor starts with.
constexpr Cell kTapped[] = {{14, 0, 16}, {16, 0, 16}, {18, 0, 16}};

class AutoSaveAtQuitTest : public FilesFixture {
 protected:
  // The document that the tests load as "Models/a". Its side of 5 is what the doubling case
  // expects to become 10, and the default materials give the material case a parameter to change
  // in `Materials[1]`.
  void SetUp() override {
    const auto scene = MakeScene({5, 5, 5}, kBlue);
    scene->Model->Materials = RenderMaterial::CreateDefaultMaterials();
    WriteScene("Models/a.omb", *scene);
  }

  // Needs a model without blocks, since the count must come to exactly three. The tapped cells
  // have an empty cell between them. A failed assertion here leaves only this helper, so the
  // calling test runs on.
  void TapBlocks() {
    for (const Cell cell : kTapped) TapAlone(FloorPoint(cell.X, cell.Z));
    ASSERT_EQ(CountBlocks(), 3);
  }
  /// The file's text and when it was written, so that even a write of the same text shows.
  std::optional<std::pair<std::string, fs::file_time_type>> ReadAutoSave() const {
    // No file is a value of its own, so comparing two readings also shows a file that appeared or
    // vanished between them.
    if (!DataFileExists(AutoSave::FileName)) return std::nullopt;
    return std::pair(ReadFile(DataPath(AutoSave::FileName)),
                     fs::last_write_time(DataPath(AutoSave::FileName)));
  }
  /// Deletes the auto-save, then starts again: whatever a run still going writes as it ends is
  /// then asked about.
  void StartWithoutAutoSave() {
    fs::remove(DataPath(AutoSave::FileName));
    StartEditor();
  }
};

// Each round goes through a whole life of the auto-save: no file, three taps, one way of leaving,
// then a new start that must offer the model and bring back the same three blocks.
TEST_F(AutoSaveAtQuitTest, EveryWayOutKeepsTheTapsForTheNextStart) {
  const struct {
    const char* Name;
    std::function<void()> Leave;
  } ways[] = {
      // As the window's close button and SIGTERM do.
      {"closed", [this] { GetDevice().Quit(); }},
      {"menu",
       [this] {
         Choose({"MainMenu", "Exit", "Yes"});
         Step(10);
         // Checked before `StopGame`, which ends the run in every round and would hide a menu
         // entry that did not quit.
         EXPECT_TRUE(GetDevice().HasQuit());
       }},
      // The system may end a paused app without telling it.
      {"paused",
       [this] {
         GetDevice().SetPaused(true);
         // The file has to be there already at the pause; after `StopGame` it could just as well
         // come from the ordinary end of the program.
         EXPECT_TRUE(DataFileExists(AutoSave::FileName));
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Name);
    StartWithoutAutoSave();
    TapBlocks();
    way.Leave();
    StopGame();

    StartEditor();
    ASSERT_TRUE(ShowsText(kQuestion));
    TapButton("Yes");
    EXPECT_EQ(CountBlocks(), 3);
    for (const Cell cell : kTapped) EXPECT_EQ(BlockAt(cell), 1);
  }
}

// `Prepare` brings the editor to a state with nothing left to save, and the quit must then leave
// the auto-save exactly as it was. `HasFile` tells whether one exists before the quit, so
// "unchanged" means either still absent or the same text with the same write time.
TEST_F(AutoSaveAtQuitTest, AQuitWithoutAChangeWritesNothing) {
  WithSamples = true;
  const struct {
    const char* Name;
    std::function<void()> Prepare;
    bool HasFile;
  } cases[] = {
      {"fresh start", [] {}, false},
      {"sample loaded",
       [this] { ASSERT_TRUE(GetEditor().LoadModel("Models/SampleModels/Characters/Dog")); }, false},
      // Render mode fits the render settings to the device, which is no work of the user's.
      {"sample rendered",
       [this] {
         ASSERT_TRUE(GetEditor().LoadModel("Models/SampleModels/Characters/Dog"));
         // Zero here and non-zero after the visit to render mode prove that the scene did change.
         // Without both checks the case could pass with nothing to ignore.
         ASSERT_EQ(GetWorkspace().GetBlockScene().RenderHeight, 0);
         TapButton("DoRender");
         Wait(0.5f);
         TapButton("MenuBack");
         ASSERT_EQ(GetCurrentStateName(), Ravadove::StateName);
         ASSERT_NE(GetWorkspace().GetBlockScene().RenderHeight, 0);
       },
       false},
      // The view is where the user looks, not what they made.
      {"view moved",
       [this] {
         ASSERT_TRUE(GetEditor().LoadModel("Models/a"));
         // A copy, because the gestures below change the workspace's scene in place and a
         // reference would compare it with itself.
         const BlockScene before = GetWorkspace().GetBlockScene();
         const Vector2 middle(640, 360);
         DragTwoFingers(middle, middle + Vector2(200, 0));
         GetDevice().MouseMove(middle);
         GetDevice().Scroll(2);
         PressAction("CursorRight");
         PressAction("CursorUp");
         PressAction("CenterOnCursor");
         const BlockScene& after = GetWorkspace().GetBlockScene();
         // Each part of the view must really have moved, or a quit that writes nothing would prove
         // nothing about it.
         ASSERT_NE(after.CameraTargetPosition, before.CameraTargetPosition);
         ASSERT_NE(after.CameraLeftRightRotation, before.CameraLeftRightRotation);
         ASSERT_NE(after.CameraDistance, before.CameraDistance);
         ASSERT_NE(after.CursorY, before.CursorY);
       },
       false},
      {"undone",
       [this] {
         TapBlocks();
         // One undo for each of the three taps, back to the empty model.
         for (int tap = 0; tap < 3; ++tap) PressAction("Undo");
         ASSERT_EQ(CountBlocks(), 0);
       },
       false},
      {"saved",
       [this] {
         TapBlocks();
         Choose({"ShowDiskMenu", "Save Model As"});
         SaveAs("mine");
         ASSERT_TRUE(DataFileExists("Models/mine.omb"));
       },
       false},
      {"auto-saved",
       [this] {
         TapBlocks();
         Step(2, 301);
       },
       true},
      {"restored",
       [this] {
         // The first run writes its blocks as it stops, and the second takes them back. Restoring
         // leaves the file in place, so the next quit has nothing new to write.
         TapBlocks();
         StopGame();
         StartEditor();
         TapButton("Yes");
         ASSERT_EQ(CountBlocks(), 3);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    StartWithoutAutoSave();
    c.Prepare();
    Settle();
    // Read only after `Settle`, so that a write belonging to the preparation is not blamed on the
    // quit.
    const auto before = ReadAutoSave();
    ASSERT_EQ(before.has_value(), c.HasFile);
    StopGame();
    EXPECT_EQ(ReadAutoSave(), before);
  }
}

// Each case changes one part of a freshly loaded document, pauses, and reads the auto-save back to
// see that the part was both noticed and stored.
TEST_F(AutoSaveAtQuitTest, EveryPartOfTheDocumentThatIsSavedCounts) {
  const struct {
    const char* Name;
    // Gets the live scene of the workspace, while `IsKept` gets the one read back from the file.
    // Cases such as the sun or the ground write straight into the scene without any editor
    // command, so the change has to be found in the document itself.
    std::function<void(BlockScene&)> Change;
    std::function<bool(const BlockScene&)> IsKept;
  } cases[] = {
      {"colour", [this](BlockScene&) { GetEditor().SetColor(kRed); },
       [](const BlockScene& s) { return s.Model->Palette[0] == kRed; }},
      {"material of a colour", [](BlockScene& s) { s.Model->PaletteMaterials[0] = 2; },
       [](const BlockScene& s) { return s.Model->PaletteMaterials[0] == 2; }},
      {"material", [](BlockScene& s) { s.Model->Materials[1].Parameters.at(0)->Value = 0.25f; },
       [](const BlockScene& s) { return s.Model->Materials[1].GetValue(0) == 0.25f; }},
      {"render quality", [](BlockScene& s) { s.RenderSettings.RenderAA = 3; },
       [](const BlockScene& s) { return s.RenderSettings.RenderAA == 3; }},
      {"render height", [](BlockScene& s) { s.RenderHeight = 480; },
       [](const BlockScene& s) { return s.RenderHeight == 480; }},
      {"sun", [](BlockScene& s) { s.Sun.Size = 7; },
       [](const BlockScene& s) { return s.Sun.Size == 7; }},
      {"background", [](BlockScene& s) { s.BackgroundColor = kRed; },
       [](const BlockScene& s) { return s.BackgroundColor == kRed; }},
      {"ground", [](BlockScene& s) { s.GroundType = EGroundType::None; },
       [](const BlockScene& s) { return s.GroundType == EGroundType::None; }},
      {"size",
       [this](BlockScene&) {
         Choose({"ShowDiskMenu", "2x Model", "Continue"});
       },
       [](const BlockScene& s) { return s.Model->GetXSize() == 10; }},
  };
  StartEditor();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_TRUE(GetEditor().LoadModel("Models/a"));
    Settle();
    // A pause without a change comes first, to show that the file found later is due to the change
    // alone. From the second case on, it also shows that the auto-save of the case before is gone.
    GetDevice().SetPaused(true);
    GetDevice().SetPaused(false);
    ASSERT_FALSE(DataFileExists(AutoSave::FileName));

    c.Change(GetWorkspace().GetBlockScene());
    Settle();
    GetDevice().SetPaused(true);
    GetDevice().SetPaused(false);
    const bool written = DataFileExists(AutoSave::FileName);
    EXPECT_TRUE(written);
    // Reading a missing file would give no scene to look at; the plain check above reports it and
    // lets the remaining cases run.
    if (written) {
      EXPECT_TRUE(c.IsKept(*ReadScene(AutoSave::FileName)));
    }
  }
}

TEST_F(AutoSaveAtQuitTest, AFailedWriteIsLoggedAtTheEndAndShownOnAPause) {
  StartEditor();
  TapBlocks();
  // Put in after the taps, so that only the auto-saves meet the failure. It stays set for both
  // pauses and the quit.
  FailingStorage& storage = InstallFailingStorage();
  storage.Failure = EWriteFailure::AtOpen;

  // One report at a time, as for the timer's auto-saves.
  for (int pause = 0; pause < 2; ++pause) {
    GetDevice().SetPaused(true);
    GetDevice().SetPaused(false);
    Settle();
    // The popup of the first pause is still open at the second one, which fails too but must not
    // stack another on top.
    EXPECT_EQ(GetPopupCount(), 1);
  }
  EXPECT_TRUE(ShowsText("An error occured while trying to access the file system:"));
  TapButton("Continue");
  EXPECT_FALSE(DataFileExists(AutoSave::FileName));

  // At the end nobody is left to answer a popup, so the failure must go to the log and must not
  // keep the program from quitting.
  GetDevice().Quit();
  EXPECT_TRUE(GetDevice().HasQuit());
  const std::vector<std::string> errors = GetDevice().TakeErrors();
  // Stops the test here unless there is exactly one message, which also keeps `errors[0]` below
  // within the list.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("could not be auto-saved"), std::string::npos) << errors[0];
  EXPECT_FALSE(DataFileExists(AutoSave::FileName));
}

}  // namespace
}  // namespace Testing
