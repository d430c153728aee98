/*
 * Adds the sample folder's restrictions and a menu for a held entry to the general file selector.
 * Saving, creating a folder and opening the menu first test the current folder, and go on only
 * outside the samples. Renaming takes two calls: the first asks for a name and passes the entry's
 * index along, the second gets both back and renames.
 */
#include "editor/files/ModelSelectorBase.h"

#include <any>
#include <exception>

#include "editor/context/MenuEntries.h"
#include "editor/files/SampleFolder.h"
#include "engine/core/KelGame.h"
#include "engine/storage/IStorageManager.h"
#include "engine/ui/menus/GameMenu.h"

namespace Carvex {

ModelSelectorBase::ModelSelectorBase(const std::string& headerText, bool canCreateFolders)
    : FileSelector(headerText, canCreateFolders) {}

bool ModelSelectorBase::IsInSampleFolder() const {
  // The qualifier is needed, since this member hides the namespace's function of the same name.
  return Carvex::IsInSampleFolder(GetCurrentPath());
}

void ModelSelectorBase::SaveAs() {
  if (IsInSampleFolder()) {
    ShowContinuePopup("Models cannot be saved in the\nSampleModels folder.");
    return;
  }
  FileSelector::SaveAs();
}

void ModelSelectorBase::CreateFolder() {
  if (IsInSampleFolder()) {
    ShowContinuePopup("New folders cannot be created in the\nSampleModels folder.");
    return;
  }
  FileSelector::CreateFolder();
}

void ModelSelectorBase::ShowContextMenu(int index) {
  if (IsInSampleFolder()) return;
  GameMenuItems items;
  if (files.at(index).IsDirectory) {
    items = {Closing("Delete Folder", [this, index] { DeleteFolderWithPrompt(index); }),
             Closing("Rename Folder", [this, index] { RenameFolder(index); }), Closing("Cancel")};
  } else {
    items = {Closing("Delete File", [this, index] { DeleteFileWithPrompt(index); }),
             Closing("Cancel")};
  }
  ShowPopup(std::make_shared<GameMenu>(items, GetCloseAction()));
}

void ModelSelectorBase::RenameFolder(int index) {
  KelGame::Instance->GetKeyboardInput(
      "Rename folder:", "Please enter the new folder name", files.at(index).FilePath,
      [this](const std::string& name, const std::any& userData) {
        // The cast needs the exact type that was passed in, so the index must go in as an int.
        RenameFolder(name, std::any_cast<int>(userData));
      },
      index);
}

void ModelSelectorBase::RenameFolder(const std::string& newName, int index) {
  const std::string cleanName = SanitizeFilename(newName);
  // A name of which sanitizing leaves nothing counts as a cancel.
  if (cleanName.empty()) return;
  try {
    // The entry is looked up again by its index, so the listing must not have changed since the
    // question. An index past its end throws inside the try and is shown like a storage error.
    StorageManager->RenameDirectory(GetPathOf(files.at(index).FilePath), GetPathOf(cleanName));
  } catch (const std::exception& error) {
    // The selector stays, so the user sees that the old name is still there.
    PopupGameState::ShowFileErrorPopup(error, nullptr);
  }
  UpdateListing();
}

}  // namespace Carvex
