#pragma once

#include <string>

#include "editor/edit/Carvex.h"
#include "engine/ui/files/FileSelector.h"

namespace Carvex {

/// The editor's file selectors: they keep the sample folder as it was shipped, and offer to
/// delete or rename a held entry.
class ModelSelectorBase : public FileSelector {
 public:
  ModelSelectorBase(const std::string& headerText, bool canCreateFolders);

  /// Both refuse inside the sample folder.
  void SaveAs() override;
  void CreateFolder() override;
  using FileSelector::CreateFolder;

  /// Nothing inside the sample folder.
  void ShowContextMenu(int index) override;

  /// Asks for the folder's new name.
  void RenameFolder(int index);
  /// The answer. A failure is shown, and the folder keeps its name.
  void RenameFolder(const std::string& newName, int index);

  bool IsInSampleFolder() const;
};

}  // namespace Carvex
