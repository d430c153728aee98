// Loading and saving the document and the clipboard, as the user does it.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string_view>

#include "editor/files/AutoSave.h"
#include "editor/files/FileSelectors.h"
#include "editor/files/FilesFixture.h"
#include "editor/screen/Ravadove.h"
#include "engine/ui/pickers/PaletteInterface.h"
#include "host/TextPrompt.h"

namespace Testing {
namespace {

using namespace Carvex;
using Kelvane::KelColor;

// First palette colours of the two files below, which tell them apart once loaded.
constexpr KelColor kRed(200, 10, 10);
constexpr KelColor kBlue(10, 10, 200);

// Puts two files on disk before the editor starts. Their names agree up to a dot, so code that
// takes ".b" for an extension would turn a.b into a and reach the wrong file.
class ModelFilesTest : public FilesFixture {
 protected:
  void SetUp() override {
    WriteScene("Models/a.b.omb", *MakeScene({4, 4, 4}, kRed));
    WriteScene("Models/a.omb", *MakeScene({5, 5, 5}, kBlue));
    StartEditor();
  }

  // The path of the open document within the data folder, empty while it is untitled.
  const std::string& GetPath() { return GetWorkspace().ModelPath; }
};

// The first save has to go through the selector and its name prompt, the second goes straight to
// the file.
TEST_F(ModelFilesTest, SaveOfAnUntitledModelAsksForANameWithoutDots) {
  SetBlock({3, 0, 3}, 4);
  PressAction("DiskSave");
  EXPECT_EQ(GetCurrentStateName(), ModelSelector::StateName);
  EXPECT_TRUE(ShowsText("Save Model"));
  TapButton("Save As");
  // An untitled document has no name to suggest.
  EXPECT_EQ(Host::TextPrompt::Get().GetText(), "");
  AnswerPrompt("my.model");
  Settle();

  EXPECT_EQ(GetCurrentStateName(), Ravadove::StateName);
  // The dot of the answer became an underscore, and the extension was added.
  EXPECT_EQ(GetPath(), "Models/my_model.omb");
  EXPECT_EQ(ReadScene("Models/my_model.omb")->Model->GetBlock({3, 0, 3}), 4);

  // Titled now, so the button saves at once.
  SetBlock({3, 0, 3}, 5);
  PressAction("DiskSave");
  EXPECT_EQ(GetCurrentStateName(), Ravadove::StateName);
  EXPECT_EQ(GetInfoText(), "Model Saved");
  EXPECT_EQ(ReadScene("Models/my_model.omb")->Model->GetBlock({3, 0, 3}), 5);
}

// Choosing an existing file asks before it is replaced. "No" must leave the file as it was and the
// document untitled; "Yes" writes the file and takes over its path.
TEST_F(ModelFilesTest, SaveAsOntoAFileAsksFirst) {
  SetBlock({1, 1, 1}, 3);
  const std::string before = ReadFile(DataPath("Models/a.omb"));

  Choose({"ShowDiskMenu", "Save Model As"});
  TapRow("a");
  EXPECT_TRUE(ShowsText("Overwrite existing file?"));
  TapButton("No");
  EXPECT_EQ(ReadFile(DataPath("Models/a.omb")), before);
  EXPECT_EQ(GetPath(), "");

  Choose({"ShowDiskMenu", "Save Model As"});
  TapRow("a");
  TapButton("Yes");
  EXPECT_EQ(GetPath(), "Models/a.omb");
  EXPECT_EQ(ReadScene("Models/a.omb")->Model->GetBlock({1, 1, 1}), 3);
}

// Loads and saves a.b.omb while a.omb lies beside it. After both kinds of save the neighbour must
// still have its old bytes.
TEST_F(ModelFilesTest, AFileWithDotsInItsNameIsTheOneLoadedAndSaved) {
  const std::string other = ReadFile(DataPath("Models/a.omb"));
  PressAction("DiskLoad");
  EXPECT_TRUE(ShowsText("Load Model"));
  TapRow("a.b");
  EXPECT_EQ(GetModel().Palette[0], kRed);
  EXPECT_EQ(GetPath(), "Models/a.b.omb");

  SetBlock({2, 2, 2}, 1);
  PressAction("DiskSave");
  EXPECT_EQ(ReadScene("Models/a.b.omb")->Model->GetBlock({2, 2, 2}), 1);
  EXPECT_EQ(ReadFile(DataPath("Models/a.omb")), other);

  // Saving it under its own name again asks, and writes that file.
  Choose({"ShowDiskMenu", "Save Model As"});
  TapRow("a.b");
  TapButton("Yes");
  EXPECT_EQ(GetPath(), "Models/a.b.omb");
  EXPECT_EQ(ReadFile(DataPath("Models/a.omb")), other);
}

// A path without an extension finds its .omb file, and one that names .OMB is kept in that
// spelling. The .VOX file is empty, so its load has to fail.
TEST_F(ModelFilesTest, PathsFindTheirFiles) {
  WriteFile(DataPath("Models/x.OMB"), ReadFile(DataPath("Models/a.b.omb")));
  WriteFile(DataPath("Models/x.VOX"), "");
  struct Case {
    std::string Path;
    bool Loads;
    std::string ModelPath;
  };
  for (const Case& c :
       {Case{"Models/a", true, "Models/a.omb"}, Case{"Models/x.OMB", true, "Models/x.OMB"},
        Case{"Models/x.VOX", false, ""}}) {
    SCOPED_TRACE(c.Path);
    // Gives up the path of the case before. Without this the failed load would leave
    // "Models/x.OMB" and not the empty path that is expected.
    NewModel({3, 3, 3});
    EXPECT_EQ(GetEditor().LoadModel(c.Path), c.Loads);
    Settle();
    EXPECT_EQ(GetPath(), c.ModelPath);
    EXPECT_EQ(ShowsText("An error occurred while loading the model."), !c.Loads);
    if (!c.Loads) TapButton("Continue");
  }
  GetDevice().TakeErrors();
}

// A load must take nothing over from the document before it, and must fill in what the file lacks
// or holds in an unusable form.
TEST_F(ModelFilesTest, ALoadStartsAfreshAndCompletesTheFile) {
  // A transparent background, and fewer material bytes than colours.
  WriteFile(DataPath("Models/short.omb"),
            "<BlockScene><BackgroundColor><R>10</R><G>20</G><B>30</B><A>0</A></BackgroundColor>"
            "<Model><XSize>2</XSize><YSize>1</YSize><ZSize>2</ZSize><Palette>"
            "<KelColor><R>1</R><G>2</G><B>3</B><A>255</A></KelColor>"
            "<KelColor><R>4</R><G>5</G><B>6</B><A>255</A></KelColor></Palette>"
            "<PaletteMaterials>AQ==</PaletteMaterials><Materials><RenderMaterial><Name>G</Name>"
            "<MaterialType>Emissive</MaterialType></RenderMaterial></Materials>"
            "<BlockDataRLE>AgE=</BlockDataRLE></Model></BlockScene>");
  // Sets up what the load has to clear: an edit with its undo step, a clipboard model and an
  // auto-save file.
  SetBlock({0, 0, 0}, 1);
  GetWorkspace().BeginUndo();
  GetWorkspace().UpdateBlock({1, 0, 0}, 1);
  GetWorkspace().SetCopyModel(BlockModel(2));
  WriteFile(DataPath(AutoSave::FileName), "");

  ASSERT_TRUE(GetEditor().LoadModel("Models/short"));
  Settle();
  const BlockScene& document = GetWorkspace().GetBlockScene();
  // The file has an alpha of 0, and the background comes out opaque.
  EXPECT_EQ(document.BackgroundColor, KelColor(10, 20, 30, 255));
  // There are two palette colours, so the list is filled up with 0 to two entries.
  EXPECT_THAT(GetModel().PaletteMaterials.ToVector(), testing::ElementsAre(1, 0));
  ASSERT_EQ(GetModel().Materials.size(), 1u);
  // The material in the file names no emissiveness, so this is the value that the load supplies.
  EXPECT_EQ(GetModel().Materials[0].GetValue(RenderMaterial::Emissiveness), 0.5f);
  EXPECT_FALSE(DataFileExists(AutoSave::FileName));
  EXPECT_EQ(GetWorkspace().GetCopyModel(), nullptr);
  EXPECT_EQ(GetEditor().GetPaletteInterface().SelectedColorIndex, 0);
  // The step recorded before the load belongs to the old model and must not be applied to the new
  // one.
  GetEditor().Undo();
  EXPECT_EQ(GetInfoText(), "Nothing to Undo");
}

// A file is judged before the open document is touched. Whatever is wrong with it, the model,
// path, history, clipboard and auto-save stay as they were.
TEST_F(ModelFilesTest, DamagedFilesLeaveTheOpenModelAsItWas) {
  const std::string small = MakeScene({4, 1, 4}, kRed)->ToXml();
  // Gives the small scene with one piece of its text exchanged. The piece must occur in it, or
  // find returns npos and replace throws std::out_of_range.
  const auto resized = [&](const char* from, const char* to) {
    std::string text = small;
    text.replace(text.find(from), std::string_view(from).size(), to);
    return text;
  };
  struct Case {
    std::string Name;
    std::string Contents;
    std::string Message;
  };
  // Runs from text that is no scene at all to well-formed files with impossible sizes. A side of 0
  // or -4 gives the general message, while a side that is too long gives one that names the size.
  const Case cases[] = {
      {"garbage", "not a model", "An error occurred while loading the model."},
      {"empty", "", "An error occurred while loading the model."},
      {"nomodel", "<BlockScene><CursorX>1</CursorX></BlockScene>",
       "An error occurred while loading the model."},
      {"cut", ReadFile(DataPath("Models/a.omb")).substr(0, 200),
       "An error occurred while loading the model."},
      {"badblocks",
       "<BlockScene><Model><XSize>1</XSize><YSize>1</YSize><ZSize>1</ZSize>"
       "<BlockDataRLE>AwE=</BlockDataRLE></Model></BlockScene>",
       "An error occurred while loading the model."},
      {"flat", resized("<YSize>1</YSize>", "<YSize>0</YSize>"),
       "An error occurred while loading the model."},
      {"negative", resized("<XSize>4</XSize>", "<XSize>-4</XSize>"),
       "An error occurred while loading the model."},
      {"huge", MakeScene({300, 1, 1}, kRed)->ToXml(),
       "Models must be from 1 to 256 blocks on every side.\nThis one is 300x1x1."},
  };

  // An edited document with a path, a history, a clipboard and an auto-save.
  ASSERT_TRUE(GetEditor().LoadModel("Models/a"));
  GetWorkspace().BeginUndo();
  GetWorkspace().UpdateBlock({2, 2, 2}, 2);
  GetWorkspace().SetCopyModel(BlockModel(3));
  WriteFile(DataPath(AutoSave::FileName), "saved");
  // The address is kept, because the model object itself must stay, not be exchanged for an equal
  // one.
  BlockModel* model = &GetModel();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteFile(DataPath("Models/" + c.Name + ".omb"), c.Contents);
    EXPECT_FALSE(GetEditor().LoadModel("Models/" + c.Name));
    Settle();
    EXPECT_TRUE(ShowsText(c.Message));
    // Closes the message, so that the next case cannot pass by finding this one still open.
    TapButton("Continue");

    EXPECT_EQ(&GetModel(), model);
    EXPECT_EQ(GetModel().GetBlock({2, 2, 2}), 2);
    EXPECT_EQ(GetPath(), "Models/a.omb");
    EXPECT_NE(GetWorkspace().GetCopyModel(), nullptr);
    EXPECT_EQ(ReadFile(DataPath(AutoSave::FileName)), "saved");
  }
  // The undo step from before the failed loads still works, and takes the block back out.
  GetEditor().Undo();
  EXPECT_EQ(GetModel().GetBlock({2, 2, 2}), 0);
  GetDevice().TakeErrors();
}

// Numbers that parse but make no sense do not fail the load; they are moved into a usable range.
TEST_F(ModelFilesTest, UnusableNumbersAreBroughtIntoRange) {
  WriteFile(DataPath("Models/wild.omb"),
            "<BlockScene><CursorX>-5</CursorX><CursorY>900</CursorY>"
            "<CameraTargetPosition><X>NaN</X><Y>1e30</Y><Z>2</Z></CameraTargetPosition>"
            "<CameraDistance>inf</CameraDistance><CameraLeftRightRotation>nan"
            "</CameraLeftRightRotation><CameraUpDownRotation>40</CameraUpDownRotation>"
            "<RenderHeight>-3</RenderHeight><Sun><LeftRightAngle>nan</LeftRightAngle>"
            "<DirectStrength>-1</DirectStrength><Size>inf</Size></Sun>"
            "<RenderSettings><RenderAA>0</RenderAA><RenderMaxAODist>nan</RenderMaxAODist>"
            "</RenderSettings><Model><XSize>4</XSize><YSize>2</YSize><ZSize>4</ZSize>"
            "<BlockDataRLE>IAA=</BlockDataRLE></Model>"
            "</BlockScene>");
  ASSERT_TRUE(GetEditor().LoadModel("Models/wild"));
  Settle();
  const BlockScene& document = GetWorkspace().GetBlockScene();
  // -5 becomes 0, and 900 becomes 1, the top layer of a model two blocks high. The file gives no
  // Z, which stays 0.
  EXPECT_EQ(GetWorkspace().GetCursor(), (Cell{0, 1, 0}));
  // Gathers values that the file gives as NaN or infinity, or that depend on one, such as the
  // sun's direction on its angle.
  for (const float value :
       {document.CameraTargetPosition.X, document.CameraTargetPosition.Y, document.CameraDistance,
        document.CameraLeftRightRotation, document.Sun.GetForward().X, document.Sun.Size,
        document.RenderSettings.RenderMaxAODist}) {
    EXPECT_TRUE(std::isfinite(value));
  }
  // The file's 1e30 is finite and would pass the loop above, so it needs a limit of its own.
  EXPECT_LE(document.CameraTargetPosition.Y, 8);
  EXPECT_LE(document.CameraDistance, 10);
  // The file asks for 40. The limit lies just below half of pi, which is straight up or down.
  EXPECT_LE(document.CameraUpDownRotation, 1.57f);
  EXPECT_GE(document.Sun.DirectStrength, 0);
  EXPECT_EQ(document.RenderHeight, 0);
  EXPECT_GE(document.RenderSettings.RenderAA, 1);
  GetDevice().TakeErrors();
}

// However a save breaks, the file on disk, the path and the auto-save must be what they were
// before. Each way of failing is tried on the document's own file and on a new name.
TEST_F(ModelFilesTest, AFailedSaveChangesNothing) {
  ASSERT_TRUE(GetEditor().LoadModel("Models/a"));
  const std::string before = ReadFile(DataPath("Models/a.omb"));
  FailingStorage& storage = InstallFailingStorage();
  for (const EWriteFailure failure :
       {EWriteFailure::AtOpen, EWriteFailure::MidWrite, EWriteFailure::AtClose}) {
    SCOPED_TRACE(static_cast<int>(failure));
    storage.Failure = failure;
    // Stands for the user's last safety copy. It may go once a save has worked, so a failed one
    // has to leave it alone.
    WriteFile(DataPath(AutoSave::FileName), "saved");
    // Makes the document differ from its file. The cell lies in the top layer of the 5x5x5 model.
    SetBlock({0, 4, 0}, 2);

    PressAction("DiskSave");
    EXPECT_TRUE(ShowsText("An error occured while trying to access the file system:"));
    EXPECT_NE(GetInfoText(), "Model Saved");
    TapButton("Continue");
    EXPECT_EQ(ReadFile(DataPath("Models/a.omb")), before);
    EXPECT_EQ(ReadFile(DataPath(AutoSave::FileName)), "saved");

    Choose({"ShowDiskMenu", "Save Model As"});
    SaveAs("fresh");
    TapButton("Continue");
    // Not even a half-written file may stay under the new name, and the document must not take
    // that name over.
    EXPECT_FALSE(DataFileExists("Models/fresh.omb"));
    EXPECT_EQ(GetPath(), "Models/a.omb");
  }
  // With the failure gone the same button works again, and the auto-save is removed because the
  // work is now in its file.
  storage.Failure.reset();
  PressAction("DiskSave");
  EXPECT_EQ(GetInfoText(), "Model Saved");
  EXPECT_EQ(ReadScene("Models/a.omb")->Model->GetBlock({0, 4, 0}), 2);
  EXPECT_FALSE(DataFileExists(AutoSave::FileName));
}

// Samples can be opened but not changed, neither by the save button nor by a save to their path.
// Saving under a new name takes the work to the user's own folder.
TEST_F(ModelFilesTest, TheSampleFolderIsReadOnly) {
  WriteScene("Models/SampleModels/Scenes/x.omb", *MakeScene({3, 3, 3}, kRed));
  WriteScene("Models/SampleModels2/x.omb", *MakeScene({3, 3, 3}, kRed));
  auto tall = MakeScene({3, 3, 3}, kRed);
  // Saved into both folders, since the same file is treated differently depending on where it
  // lies.
  tall->RenderHeight = 480;
  WriteScene("Models/SampleModels/Scenes/tall.omb", *tall);
  WriteScene("Models/tall.omb", *tall);

  ASSERT_TRUE(GetEditor().LoadModel("Models/SampleModels/Scenes/tall"));
  // A render height in a sample is dropped on loading, while the copy outside the folder keeps its
  // 480.
  EXPECT_EQ(GetWorkspace().GetBlockScene().RenderHeight, 0);
  ASSERT_TRUE(GetEditor().LoadModel("Models/tall"));
  EXPECT_EQ(GetWorkspace().GetBlockScene().RenderHeight, 480);

  // Compared byte for byte after both refused saves.
  const std::string sample = ReadFile(DataPath("Models/SampleModels/Scenes/x.omb"));
  ASSERT_TRUE(GetEditor().LoadModel("Models/SampleModels/Scenes/x"));
  SetBlock({1, 1, 1}, 3);
  PressAction("DiskSave");
  EXPECT_TRUE(ShowsText("Models cannot be saved in the\nSampleModels folder."));
  TapButton("Continue");
  // Nor by choosing the file in Save As.
  GetEditor().Files.SaveModelWithOverwriteCheck("Models/SampleModels/Scenes/x");
  Settle();
  EXPECT_TRUE(ShowsText("Models cannot be saved in the\nSampleModels folder."));
  TapButton("Continue");
  EXPECT_EQ(ReadFile(DataPath("Models/SampleModels/Scenes/x.omb")), sample);

  Choose({"ShowDiskMenu", "Save Model As"});
  SaveAs("mine");
  // The document came from Scenes, yet the new file lands in Models, so the selector does not stay
  // in the folder that refuses it.
  EXPECT_EQ(GetPath(), "Models/mine.omb");
  EXPECT_TRUE(DataFileExists("Models/mine.omb"));

  // A folder whose name only begins like the sample folder's is the user's.
  ASSERT_TRUE(GetEditor().LoadModel("Models/SampleModels2/x"));
  SetBlock({1, 1, 1}, 3);
  PressAction("DiskSave");
  EXPECT_EQ(GetInfoText(), "Model Saved");
  EXPECT_EQ(ReadScene("Models/SampleModels2/x.omb")->Model->GetBlock({1, 1, 1}), 3);
}

// The clipboard is written as a separate scene, while the document stays untitled.
TEST_F(ModelFilesTest, TheClipboardIsSavedAsAModelOfItsOwn) {
  // With nothing to save, a message comes up in place of the selector.
  Choose({"ShowDiskMenu", "Save Clipboard"});
  EXPECT_TRUE(ShowsText("There is no model in the clipboard."));
  TapButton("Continue");
  EXPECT_EQ(GetCurrentStateName(), Ravadove::StateName);

  BlockModel clipboard(5, 3, 8);
  clipboard.Blocks.Set({0, 0, 0}, 2);
  clipboard.Blocks.Set({4, 2, 7}, 2);
  GetWorkspace().SetCopyModel(std::move(clipboard));
  // "No" declines the shrinking that is tried further down, so the model keeps its 5x3x8 size.
  Choose({"ShowDiskMenu", "Save Clipboard", "No"});
  EXPECT_TRUE(ShowsText("Save Clipboard"));
  SaveAs("clip");

  const auto saved = ReadScene("Models/clip.omb");
  EXPECT_EQ(saved->Model->GetSize(), (Cell{5, 3, 8}));
  // The saved view looks at the middle of the floor. The numbers fit a whole half of the side plus
  // half a block: 5 / 2 is 2, giving 2.5, and 8 / 2 is 4, giving 4.5.
  EXPECT_EQ(saved->CameraTargetPosition, Vector3(2.5f, 0.5f, 4.5f));
  EXPECT_EQ(saved->CameraDistance, 8);
  EXPECT_EQ(saved->CameraLeftRightRotation, 0.5f);
  EXPECT_EQ(saved->CameraUpDownRotation, 0.5f);
  // The name belongs to the clipboard's file, so the document must not take it over.
  EXPECT_EQ(GetPath(), "");

  // Shrinking keeps the used box, and the clipboard stays shrunk.
  BlockModel sparse(6, 6, 6);
  // The two filled cells span x 2 to 3, y 1 and z 3 to 4, which makes a box of 2x1x2.
  sparse.Blocks.Set({2, 1, 3}, 1);
  sparse.Blocks.Set({3, 1, 4}, 1);
  GetWorkspace().SetCopyModel(std::move(sparse));
  Choose({"ShowDiskMenu", "Save Clipboard", "Yes"});
  // Leaves the selector without saving. The shrinking happened before it opened and is not taken
  // back.
  TapButton("Cancel");
  EXPECT_EQ(GetWorkspace().GetCopyModel()->GetSize(), (Cell{2, 1, 2}));
}

// Starts the editor three times over an auto-save and answers its question in both ways.
TEST_F(ModelFilesTest, AnAutoSavedModelSurvivesAKill) {
  SetBlock({5, 0, 5}, 3);
  // Lets enough time pass for an auto-save to fall due.
  Step(2, 301);
  ASSERT_TRUE(DataFileExists(AutoSave::FileName));
  StopGame();
  // Read after the stop, so that it is exactly what the next start will find.
  const std::string saved = ReadFile(DataPath(AutoSave::FileName));

  // "No" gives the work up. A restore keeps the file, so the work outlives a second kill.
  for (const bool restore : {false, true, true}) {
    SCOPED_TRACE(restore);
    if (!DataFileExists(AutoSave::FileName)) WriteFile(DataPath(AutoSave::FileName), saved);
    StartEditor();
    EXPECT_TRUE(ShowsText("An auto-saved model exists. Do you want to load it?"));
    TapButton(restore ? "Yes" : "No");
    EXPECT_EQ(GetModel().GetBlock({5, 0, 5}), restore ? 3 : 0);
    // Restored work has no path, as the auto-save is no file that the user chose.
    EXPECT_EQ(GetPath(), "");
    EXPECT_EQ(DataFileExists(AutoSave::FileName), restore);
    if (restore) {
      EXPECT_EQ(ReadFile(DataPath(AutoSave::FileName)), saved);
    }
    StopGame();
  }
}

// The auto-save file is the only copy of restored work on disk. It stays until a newer auto-save
// replaces it or the document is saved under a name.
TEST_F(ModelFilesTest, ARestoredModelKeepsItsFileUntilTheWorkIsSafe) {
  SetBlock({5, 0, 5}, 3);
  Step(2, 301);
  StopGame();
  StartEditor();
  TapButton("Yes");

  // The next auto-save takes the place of the file with the same work, edits and all.
  SetBlock({6, 0, 6}, 4);
  Step(1, 200);
  // Time adds up over the steps. At 200 the file still holds the restored work without the new
  // block, and after another 101 the next auto-save has replaced it.
  ASSERT_EQ(ReadScene(AutoSave::FileName)->Model->GetBlock({6, 0, 6}), 0);
  Step(1, 101);
  const auto autoSaved = ReadScene(AutoSave::FileName);
  EXPECT_EQ(autoSaved->Model->GetBlock({5, 0, 5}), 3);
  EXPECT_EQ(autoSaved->Model->GetBlock({6, 0, 6}), 4);

  // Saved under a name, it needs the auto-save no more.
  GetEditor().Files.SaveModelWithOverwriteCheck("Models/mine");
  // The path was given without an extension, which the save adds.
  EXPECT_EQ(GetPath(), "Models/mine.omb");
  EXPECT_EQ(ReadScene("Models/mine.omb")->Model->GetBlock({6, 0, 6}), 4);
  EXPECT_FALSE(DataFileExists(AutoSave::FileName));
}

// An auto-save that cannot be read may still be worth something to its owner. It stays in place
// until something else would overwrite or delete it, and is moved to a copy at that moment.
TEST_F(ModelFilesTest, ADamagedAutoSaveIsSetAsideBeforeAnythingTakesItsPlace) {
  // The tags are left open, so this cannot be read as a scene.
  constexpr std::string_view kDamaged = "<BlockScene><Model>";
  // Where a person finds it.
  constexpr std::string_view kDamagedCopy = "tmp.damaged.omb";
  // Four ways to lose the auto-save file. Rewritten tells whether a new one takes its place at
  // once, which is so for the auto-save itself, while the others leave none behind.
  const struct {
    const char* Name;
    std::function<void()> Replace;
    bool Rewritten;
  } cases[] = {
      {"auto-save", [this] { Step(2, 301); }, true},
      {"save", [this] { GetEditor().Files.SaveModelWithOverwriteCheck("Models/mine"); }, false},
      {"new model",
       [this] {
         GetEditor().NewModel({8, 8, 8});
       },
       false},
      {"load", [this] { ASSERT_TRUE(GetEditor().LoadModel("Models/a")); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Ends the editor of the case before, or in the first case the one from SetUp, so that the
    // damaged file is in place when the next one starts.
    StopGame();
    WriteFile(DataPath(AutoSave::FileName), kDamaged);
    // A copy from an earlier accident, which shows when the new one is made: it must survive the
    // failed restore and be replaced afterwards.
    WriteFile(DataPath(kDamagedCopy), "older");
    StartEditor();
    TapButton("Yes");
    EXPECT_TRUE(ShowsText("An error occurred while loading the model."));
    TapButton("Continue");
    // The restore failed, so the editor goes on with the model it starts with.
    EXPECT_EQ(GetModel().GetSize(), (Cell{32, 32, 32}));
    EXPECT_EQ(ReadFile(DataPath(AutoSave::FileName)), kDamaged);
    EXPECT_EQ(ReadFile(DataPath(kDamagedCopy)), "older");

    // Work done after the failed restore. In the rewritten file this block shows that the contents
    // are new.
    SetBlock({1, 0, 1}, 3);
    c.Replace();
    EXPECT_EQ(ReadFile(DataPath(kDamagedCopy)), kDamaged);
    EXPECT_EQ(DataFileExists(AutoSave::FileName), c.Rewritten);
    if (c.Rewritten) {
      EXPECT_EQ(ReadScene(AutoSave::FileName)->Model->GetBlock({1, 0, 1}), 3);
    }
    // Once aside, it is left alone.
    Step(2, 301);
    // In the cases that had no auto-save left, this one is new. Writing it must not put a readable
    // file over the damaged copy.
    EXPECT_TRUE(DataFileExists(AutoSave::FileName));
    EXPECT_EQ(ReadFile(DataPath(kDamagedCopy)), kDamaged);
  }
  GetDevice().TakeErrors();
}

// Declining deletes the auto-save. If it could not have been loaded, a copy is put aside first,
// because the user turned it down without having seen what was in it.
TEST_F(ModelFilesTest, DecliningADamagedAutoSaveSetsItAside) {
  constexpr std::string_view kDamagedCopy = "tmp.damaged.omb";
  const std::string readable = MakeScene({3, 3, 3}, kRed)->ToXml();
  // Escape has to count as "No". The scene with a side of 300 is well formed but over the limit of
  // 256, so it cannot be opened and is kept like a damaged one.
  const struct {
    const char* Name;
    std::string Contents;
    std::function<void()> Decline;
    bool SetAside;
  } cases[] = {
      {"No", "<BlockScene><Model>", [this] { TapButton("No"); }, true},
      {"Escape", "<BlockScene><Model>", [this] { PressKey(Kelvane::Host::KeyCode::Escape); }, true},
      {"too large", MakeScene({300, 1, 1}, kRed)->ToXml(), [this] { TapButton("No"); }, true},
      // Work that the user could have seen is given up whole.
      {"readable", readable, [this] { TapButton("No"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    StopGame();
    WriteFile(DataPath(AutoSave::FileName), c.Contents);
    // Takes away the copy of the case before, so that a copy found below was made in this one.
    // Removing a file that does not exist is no error.
    std::filesystem::remove(DataPath(kDamagedCopy));
    StartEditor();
    ASSERT_TRUE(ShowsText("An auto-saved model exists. Do you want to load it?"));
    c.Decline();
    Settle();

    // The answer closes the question and brings up no error message, although the file is damaged.
    EXPECT_EQ(GetPopupCount(), 0);
    EXPECT_EQ(GetModel().GetSize(), (Cell{32, 32, 32}));
    EXPECT_FALSE(DataFileExists(AutoSave::FileName));
    // Read into an optional, so that one comparison checks both whether there is a copy and what
    // is in it.
    const auto copy = DataFileExists(kDamagedCopy) ? std::optional(ReadFile(DataPath(kDamagedCopy)))
                                                   : std::nullopt;
    EXPECT_EQ(copy, c.SetAside ? std::optional(c.Contents) : std::nullopt);
  }
  GetDevice().TakeErrors();
}

// While the question is open, the file it asks about must not be overwritten. After a failed
// auto-save the message must not pile up, and a later attempt has to succeed.
TEST_F(ModelFilesTest, AutoSaveWaitsForTheQuestionAndRetriesAfterAFailure) {
  SetBlock({5, 0, 5}, 3);
  Step(2, 301);
  StopGame();
  const std::string lastRun = ReadFile(DataPath(AutoSave::FileName));

  StartEditor();
  ASSERT_TRUE(ShowsText("An auto-saved model exists. Do you want to load it?"));
  // More than enough time for an auto-save, yet the file stays as the last run left it.
  Step(3, 400);
  EXPECT_EQ(ReadFile(DataPath(AutoSave::FileName)), lastRun);
  TapButton("No");
  EXPECT_FALSE(DataFileExists(AutoSave::FileName));

  // Installed after the answer, so that the failure meets nothing but the auto-save.
  FailingStorage& storage = InstallFailingStorage();
  storage.Failure = EWriteFailure::AtOpen;
  Step(2, 301);
  EXPECT_EQ(GetPopupCount(), 1);
  EXPECT_TRUE(ShowsText("An error occured while trying to access the file system:"));
  // A second auto-save falls due while the first message is still open, and adds no other popup.
  Step(2, 301);
  EXPECT_EQ(GetPopupCount(), 1);
  TapButton("Continue");

  storage.Failure.reset();
  // The retry does not come as soon as storage works again. It waits for the usual time, which
  // these two steps do not fill and the next two do.
  Step(2, 100);
  EXPECT_FALSE(DataFileExists(AutoSave::FileName));
  Step(2, 301);
  EXPECT_TRUE(DataFileExists(AutoSave::FileName));
}

}  // namespace
}  // namespace Testing
