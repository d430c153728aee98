#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "editor/files/ModelSelectorBase.h"
#include "engine/core/KelGame.h"

namespace Carvex {

// The three selectors that the editor pushes. Each is made once, keeps itself in `Instance` from
// its construction to its destruction, and is reached only through that.

/// Model files, with their extensions hidden. Root "Models" of the game's storage.
class ModelSelector final : public ModelSelectorBase {
 public:
  static constexpr const char* StateName = "ModelSelector";
  static constexpr const char* RootFolder = "Models";
  static inline ModelSelector* Instance = nullptr;

  /// `recoverFromFileError` runs once a file error has been acknowledged.
  explicit ModelSelector(std::function<void()> recoverFromFileError);
  ~ModelSelector() override;
};

/// Palette files, which have no extension. Root "Palettes" of the game's storage.
class PaletteSelector final : public ModelSelectorBase {
 public:
  static constexpr const char* StateName = "PaletteSelector";
  static constexpr const char* RootFolder = "Palettes";
  static inline PaletteSelector* Instance = nullptr;

  explicit PaletteSelector(std::function<void()> recoverFromFileError);
  ~PaletteSelector() override;
};

/// The folder that files are exchanged through, with extensions shown and no New Folder.
class ExportImportSelector final : public ModelSelectorBase {
 public:
  static constexpr const char* StateName = "ExportImportSelector";
  static inline ExportImportSelector* Instance = nullptr;

  ExportImportSelector();
  ~ExportImportSelector() override;

  /// Where files are exchanged on this device: the storage root where the files go and its root
  /// folder in it, relative to that.
  struct Place {
    std::shared_ptr<IStorageManager> Storage;
    std::string Root;
    bool ShowFolders = true;
  };
  static Place FindPlace();

  /// Only where the exchange folder is the app's own, as on iOS.
  void ShowContextMenu(int index) override;
  /// Never reports an error.
  void DeleteFile(const FileMetadata& file) override;

 protected:
  /// Leaves out hidden entries (names starting with "."): the folder is often the home folder.
  void GetFiles() override;
};

/// The selector, set up for one use. Throws while the selectors have not been made.
template <typename Selector>
Selector& PrepareSelector(const std::string& header, bool saveMode,
                          std::function<void(const std::string& path)> action) {
  if (!Selector::Instance) throw std::logic_error("The file selectors have not been made");
  Selector& selector = *Selector::Instance;
  selector.SetHeaderText(header);
  selector.SetIsSaveMode(saveMode);
  selector.FileAction = std::move(action);
  return selector;
}

/// Shows the selector over the current state, which goes on running beneath it.
template <typename Selector>
void PushSelector() {
  KelGame::Instance->PushGameState(Selector::StateName, /*stopPrevious=*/false);
}

}  // namespace Carvex
