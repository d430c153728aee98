// Where the stores of other devices handle files in their own way.

#include <gmock/gmock.h>

#include "editor/files/FileSelectors.h"
#include "editor/files/FilesFixture.h"
#include "editor/screen/Ravadove.h"
#include "engine/storage/KelSaveState.h"
#include "host/TextPrompt.h"

namespace Testing {
namespace {

using namespace Carvex;

class StoreVariantsTest : public FilesFixture {};

TEST_F(StoreVariantsTest, IosExplainsFileSharingUntilTheUserDeclines) {
  // The store is chosen before StartEditor, because the start already depends on it: ShowFolders
  // is checked straight after.
  Options.StoreName = "IOS";
  StartEditor();
  EXPECT_FALSE(ExportImportSelector::Instance->ShowFolders);

  Choose({"ShowDiskMenu", "Export/Import", "Import Model (.omb or .vox)"});
  EXPECT_TRUE(ShowsText("Use iTunes File Sharing to place models to import"));
  TapButton("Continue");
  EXPECT_EQ(GetCurrentStateName(), ExportImportSelector::StateName);
  // Leaving with "Continue" stores no choice, so the next import must show the explanation again.
  TapButton("Cancel");

  Choose({"ShowDiskMenu", "Export/Import", "Import Model (.omb or .vox)"});
  TapButton("Don't show this again");
  EXPECT_EQ(GetCurrentStateName(), ExportImportSelector::StateName);
  // The choice is kept in the save state under this key, and the third import then goes straight
  // to the selector.
  EXPECT_TRUE(Kelvane::KelSaveState::GetBool("DontShowImportPopupAgain"));
  TapButton("Cancel");

  Choose({"ShowDiskMenu", "Export/Import", "Import Model (.omb or .vox)"});
  EXPECT_EQ(GetCurrentStateName(), ExportImportSelector::StateName);
  TapButton("Cancel");

  // Exports stay in the app's folder, and the user is told so.
  Choose({"ShowDiskMenu", "Export/Import", "Export .vox (MagicaVoxel)"});
  EXPECT_TRUE(ShowsText("Model has been exported to the application\ndocuments folder."));
  EXPECT_TRUE(DataFileExists("Export.vox"));
}

TEST_F(StoreVariantsTest, TheHandheldWritesExportsToTheCard) {
  Options.StoreName = "N3DS";
  Options.UpperScreen = true;
  StartEditor();
  SetBlock({1, 1, 1}, 2);

  Choose({"ShowDiskMenu", "Export Model to SD Card", "Export .vox (MagicaVoxel)"});
  ASSERT_TRUE(IsPromptOpen());
  // The prompt opens with "Export" as its text, and the answer below replaces it.
  EXPECT_EQ(Kelvane::Host::TextPrompt::Get().GetText(), "Export");
  // The dot in the typed name tests the clean-up: "my.model" must arrive as my_model.vox, with the
  // underscore in place of the dot and the extension added.
  AnswerPrompt("my.model");
  Settle();
  EXPECT_TRUE(ShowsText("Please do not remove the SD Card"));
  TapButton("Write Model to SD Card");

  EXPECT_TRUE(ShowsText("Model exported successfully."));
  // The named file in Exports must hold the same bytes as Export.vox in the data folder, so both
  // have to exist with equal content after the export.
  EXPECT_EQ(ReadFile(DataPath("Exports/my_model.vox")), ReadFile(DataPath("Export.vox")));
}

}  // namespace
}  // namespace Testing
