#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/files/FileMetadata.h"
#include "engine/ui/states/PopupGameState.h"

namespace Kelvane {

class IStorageManager;
class SwipeList;
class TextBlock;

/// A screen that browses a tree of folders and hands on the path that the user chose or typed.
/// Register it once, set it up before each push, and it pops itself. It keeps its folder and its
/// settings from one use to the next.
class FileSelector : public PopupGameState {
 public:
  /// Set it before making a selector, on a device that has a file dialog of its own: the selector
  /// then has no UI and does nothing.
  static inline bool DoNativeFileSelector = false;

  /// Makes typed text the name of one entry, without an extension. Empty if nothing is left.
  static std::string SanitizeFilename(std::string_view filename);

  FileSelector(const std::string& headerText, bool canCreateFolders);

  void SetHeaderText(const std::string& text);
  /// Save mode offers "Save As".
  bool IsSaveMode() const { return isSaveMode; }
  void SetIsSaveMode(bool saveMode);

  /// Goes to the root, or to `relativePath` if that begins with the root, with a way back from it.
  void SetRootPath(const std::string& path, std::string_view relativePath = {});
  /// Enters a folder, given by its whole path.
  void PushPath(const std::string& path);
  const std::string& GetCurrentPath() const { return currentPath; }
  /// The listing, in the order of its rows. An index outside it throws `std::out_of_range` below.
  const std::vector<FileMetadata>& GetEntries() const { return files; }

  /// While `FileAction` runs, and until the next use: the exact path of the file that was chosen
  /// from the list, extension and all ("Models/a.b.omb"). Nothing for a typed name.
  const std::optional<std::string>& GetChosenFile() const { return chosenFile; }

  /// Enters the folder or chooses the file; `FileSelected` also plays the sound.
  void FileSelected(int index);
  void SelectFile(int index);

  void DeleteFileWithPrompt(int index);
  void DeleteFolderWithPrompt(int index);
  /// Deletes a folder of the current one, and lists what is left.
  void DeleteFolderRecursively(const std::string& name);
  /// Deletes as much as it can and shows the first error. Links are removed and never followed.
  void DeleteFolder(const std::string& folderPath);
  /// Makes a folder of a typed name.
  void CreateFolder(const std::string& name);

  virtual void ClearFiles();
  /// Adds the current folder's entries to `files`. May throw.
  virtual void GetFiles();
  virtual void DisplayFiles();
  /// When the folder cannot be read, shows the error and goes back to the root.
  virtual void UpdateListing();
  /// Asks for a name, and passes it to `Save`.
  virtual void SaveAs();
  virtual void Save(const std::string& name);
  /// Asks for a name, and makes that folder.
  virtual void CreateFolder();
  virtual void DoFileAction(int index);
  /// Runs when an entry is held.
  virtual void ShowContextMenu(int /*index*/) {}
  virtual void DeleteFile(const FileMetadata& file);

  void Start() override;
  void Update(float secondsElapsed) override;
  void Stop() override;
  /// Acknowledging the error leaves the selector, so only the first is shown.
  std::shared_ptr<InputDialog> ShowFileErrorPopup(const std::exception& error) override;
  using PopupGameState::ShowFileErrorPopup;

  /// Runs after the selector has popped itself. The path has an extension only when a file was
  /// chosen with `ShowExtensions` set; see `GetChosenFile`.
  std::function<void(const std::string& path)> FileAction;
  bool ShowExtensions = false;
  /// Each with its dot, in any case. Without a list every file is shown.
  std::optional<std::vector<std::string>> AllowedExtensions;
  /// Kept for the owner; a tap on a folder always enters it.
  bool SelectFolders = false;
  /// The text that "Save As" offers.
  std::string DefaultSaveName;
  /// The game's, unless another is set.
  std::shared_ptr<IStorageManager> StorageManager;
  bool ShowFolders = true;
  /// Runs when an error has been acknowledged and the selector has left.
  std::function<void()> RecoverFromFileError;

 protected:
  /// The path of a name in the current folder.
  std::string GetPathOf(std::string_view name) const;

  std::vector<FileMetadata> files;

 private:
  void BuildUI(const std::string& headerText);
  UIElementPtr BuildHeader(const std::string& headerText);
  bool HasUI() const { return fileList != nullptr; }
  bool IsAllowed(std::string_view extension) const;
  std::string GetExactPath(const FileMetadata& file) const;
  void ReturnToRoot();
  void GoBack();
  void Leave();
  void Finish(const std::string& path, std::optional<std::string> exactPath);
  void ConfirmDeletion(const std::string& question, const std::string& name,
                       std::function<void()> action);

  std::string rootPath;
  std::string currentPath;
  /// The folders to go back to, the nearest last.
  std::vector<std::string> backDirStack;
  std::optional<std::string> chosenFile;
  const bool canCreateFolders;
  bool isSaveMode = false;
  std::weak_ptr<InputDialog> errorPopup;
  std::shared_ptr<SwipeList> fileList;
  std::shared_ptr<TextBlock> headerTextBlock;
  UIElementPtr saveButton;
  UIElementPtr backButton;
};

}  // namespace Kelvane
