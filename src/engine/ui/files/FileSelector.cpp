#include "engine/ui/files/FileSelector.h"

#include <algorithm>
#include <utility>

#include "engine/core/KelGame.h"
#include "engine/core/ResetHook.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/storage/IStorageManager.h"
#include "engine/storage/Path.h"
#include "engine/storage/StorageServices.h"
#include "engine/ui/buttons/DialogButton.h"
#include "engine/ui/layout/Stacks.h"
#include "engine/ui/lists/SwipeList.h"
#include "engine/ui/widgets/NinePatch.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/TR.h"
#include "engine/ui/widgets/TextBlock.h"
#include "engine/util/AppStore.h"
#include "engine/util/Text.h"
#include "engine/util/Utf8.h"

namespace Kelvane {
namespace {

constexpr KelColor kBackground(100, 100, 100);
/// A file system allows 255 bytes in a name, and the caller may add an extension.
constexpr std::size_t kMaxNameBytes = 240;

const ResetHook resetNativeSelector([] { FileSelector::DoNativeFileSelector = false; });

KelGame& Game() { return *KelGame::Instance; }

bool IsReadable(char32_t c) { return c >= U' ' && c != U'\x7F' && c != Utf8::Replacement; }

/// Runs `change`, on a device that rations its storage only if it grants the access. The access is
/// given back also when `change` throws.
void WithSaveAccess(const std::function<void()>& change) {
  if (AppStore::StoreType != EAppStore::WiiU) return change();
  if (const auto handle = Game().ReserveSaveData(0)) {
    StorageServices::WriteInside(handle.get(), change);
  }
}

/// Goes on past a folder that fails, and keeps the first failure.
void DeleteTree(IStorageManager& storage, const std::string& path, std::exception_ptr& failure) {
  try {
    if (storage.IsLink(path)) return storage.DeleteFile(path);
    for (const std::string& name : storage.GetDirectoryNames(path)) {
      DeleteTree(storage, Path::Combine(path, name), failure);
    }
    for (const std::string& name : storage.GetFileNames(path)) {
      storage.DeleteFile(Path::Combine(path, name));
    }
    storage.DeleteDirectory(path);
  } catch (const std::exception&) {
    if (!failure) failure = std::current_exception();
  }
}

}  // namespace

std::string FileSelector::SanitizeFilename(std::string_view filename) {
  std::string name;
  for (const char32_t c : Utf8::Decode(Game().StorageManager->SanitizeFilename(filename))) {
    const std::size_t length = name.size();
    Utf8::Append(name, c != U'.' && IsReadable(c) ? c : U'_');
    if (name.size() > kMaxNameBytes) {
      name.resize(length);
      break;
    }
  }
  return Text::Trim(name).empty() ? "" : name;
}

FileSelector::FileSelector(const std::string& headerText, bool canCreateFolders)
    : PopupGameState(Game().GetImage("PopupOutline")),
      StorageManager(Game().StorageManager),
      canCreateFolders(canCreateFolders) {
  if (!DoNativeFileSelector) BuildUI(headerText);
}

void FileSelector::BuildUI(const std::string& headerText) {
  const auto panel = std::make_shared<Panel>();
  panel->BackgroundColor = kBackground;
  SetElement(panel);

  // The header is drawn last, over the row that is scrolled partly out at the top.
  const auto column = panel->Add<VerticalStack>();
  column->AlignStretch();
  column->DrawInReverse = true;
  column->Add(BuildHeader(headerText));

  const auto separator = column->Add<NinePatch>("Separator");
  separator->HorizontalAlignment = EHorizontalAlignment::Stretch;
  separator->Height = static_cast<float>(2 * KelGame::PixelScale);

  fileList = column->Add<SwipeList>();
  fileList->AlignStretch();
  const float textHeight = KelUI::DefaultScale * static_cast<float>(fileList->Font->GetRowHeight());
  fileList->ItemHeight = 2 * textHeight;
  fileList->ItemYOffset = textHeight / 2;
  fileList->SelectAction = [this](int index) { FileSelected(index); };
  fileList->HoldAction = [this](int index) { ShowContextMenu(index); };
}

UIElementPtr FileSelector::BuildHeader(const std::string& headerText) {
  const auto header = std::make_shared<VerticalStack>();
  header->BackgroundColor = kBackground;
  header->HorizontalAlignment = EHorizontalAlignment::Stretch;
  header->SetPadding(5 * KelUI::DefaultScale, 5 * KelUI::DefaultScale);
  headerTextBlock = header->Add<TextBlock>(headerText);

  const auto buttons = header->Add<HorizontalStack>();
  buttons->HorizontalAlignment = EHorizontalAlignment::Right;
  buttons->Greedy = true;
  buttons->ChildSpacing = static_cast<float>(2 * KelGame::PixelScale);
  const auto addButton = [&](const char* name, const char* caption, bool visible) {
    auto button = buttons->Add<DialogButton>(name, TR::T(caption));
    button->SetVisible(visible);
    return button;
  };
  saveButton = addButton("SaveAs", "Save As", false);
  addButton("NewFolder", "New Folder", canCreateFolders);
  backButton = addButton("MenuBack", "Back", false);
  addButton("Cancel", "Cancel", true);
  return header;
}

void FileSelector::SetHeaderText(const std::string& text) {
  if (!HasUI()) return;
  headerTextBlock->SetText(text);
  KelUI::GetMain().SetNeedLayoutUpdate();
}

void FileSelector::SetIsSaveMode(bool saveMode) {
  isSaveMode = saveMode;
  if (!HasUI()) return;
  saveButton->SetVisible(saveMode);
  KelUI::GetMain().SetNeedLayoutUpdate();
}

void FileSelector::Start() {
  if (!HasUI()) return;
  PopupGameState::Start();
  chosenFile.reset();
  UpdateListing();
}

void FileSelector::Stop() {
  if (HasUI()) PopupGameState::Stop();
}

void FileSelector::Update(float secondsElapsed) {
  PopupGameState::Update(secondsElapsed);
  if (!HasUI() || GetPopupCount() > 0) return;

  const auto clicked = [](std::string_view input, std::string_view sound) {
    const bool wasClicked = KelGame::InputManager->WasClicked(input);
    if (wasClicked) Game().PlaySound(sound);
    return wasClicked;
  };
  if (isSaveMode && clicked("SaveAs", "MenuSelect")) SaveAs();
  if (canCreateFolders && clicked("NewFolder", "MenuSelect")) CreateFolder();
  // Leaving clears the frame's presses, so "Cancel" then finds nothing more to do.
  if (clicked("MenuBack", "MenuBack")) GoBack();
  if (clicked("Cancel", "MenuBack")) Leave();
}

// Moving between folders

std::string FileSelector::GetPathOf(std::string_view name) const {
  return Path::Combine(currentPath, name);
}

void FileSelector::SetRootPath(const std::string& path, std::string_view relativePath) {
  rootPath = path;
  const bool isBelowRoot = !relativePath.empty() && relativePath.starts_with(rootPath);
  const auto folders = isBelowRoot ? Text::Split(relativePath.substr(rootPath.size()), '/')
                                   : std::vector<std::string>();
  ReturnToRoot();
  for (const std::string& folder : folders) {
    backDirStack.push_back(std::exchange(currentPath, GetPathOf(folder)));
  }
  // Otherwise the next start lists the folder, when an error can be shown.
  if (Game().GetCurrentGameState().get() == this) UpdateListing();
}

void FileSelector::ReturnToRoot() {
  backDirStack.clear();
  currentPath = rootPath;
}

void FileSelector::PushPath(const std::string& path) {
  backDirStack.push_back(currentPath);
  currentPath = path;
  UpdateListing();
}

void FileSelector::GoBack() {
  if (backDirStack.empty()) return Leave();
  currentPath = std::move(backDirStack.back());
  backDirStack.pop_back();
  UpdateListing();
}

void FileSelector::Leave() {
  Game().PopGameState();
  KelGame::InputManager->ClearPressed();
}

// The listing

void FileSelector::UpdateListing() {
  ClearFiles();
  try {
    GetFiles();
  } catch (const std::exception& error) {
    ReturnToRoot();
    ShowFileErrorPopup(error);
  }
  DisplayFiles();
}

void FileSelector::ClearFiles() {
  files.clear();
  if (HasUI()) fileList->SetItems({});
}

void FileSelector::GetFiles() {
  for (const std::string& name : StorageManager->GetFileNames(currentPath)) {
    const std::string extension = Path::GetExtension(name);
    if (!IsAllowed(extension)) continue;
    files.push_back({ShowExtensions ? name : Path::GetFileNameWithoutExtension(name), extension});
  }
  if (!ShowFolders) return;
  for (const std::string& name : StorageManager->GetDirectoryNames(currentPath)) {
    files.push_back({.FilePath = name, .IsDirectory = true});
  }
}

bool FileSelector::IsAllowed(std::string_view extension) const {
  return !AllowedExtensions || std::ranges::any_of(*AllowedExtensions, [&](const auto& allowed) {
    return Text::EqualsIgnoreCase(allowed, extension);
  });
}

void FileSelector::DisplayFiles() {
  std::ranges::stable_sort(files, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
  if (!HasUI()) return;

  std::vector<std::string> rows;
  for (const FileMetadata& file : files) rows.push_back(file.ToString());
  fileList->SetItems(std::move(rows));
  backButton->SetVisible(!backDirStack.empty());
  KelUI::GetMain().SetNeedLayoutUpdate();
}

// Choosing and naming

void FileSelector::FileSelected(int index) {
  Game().PlaySound("MenuSelect");
  SelectFile(index);
}

void FileSelector::SelectFile(int index) {
  if (files.at(index).IsDirectory) {
    PushPath(GetPathOf(files[index].FilePath));
  } else {
    DoFileAction(index);
  }
}

void FileSelector::DoFileAction(int index) {
  const FileMetadata& file = files.at(index);
  Finish(GetPathOf(file.FilePath), GetExactPath(file));
}

std::string FileSelector::GetExactPath(const FileMetadata& file) const {
  return GetPathOf(ShowExtensions ? file.FilePath : file.FilePath + file.FileExtension);
}

void FileSelector::Finish(const std::string& path, std::optional<std::string> exactPath) {
  chosenFile = std::move(exactPath);
  Game().PopGameState();
  if (const auto action = FileAction) action(path);
}

void FileSelector::SaveAs() {
  Game().GetKeyboardInput(TR::T("File Name"), TR::T("Please enter the name of the file to save"),
                          DefaultSaveName,
                          [this](const std::string& name, const std::any&) { Save(name); });
}

void FileSelector::Save(const std::string& name) {
  const std::string cleanName = SanitizeFilename(name);
  if (!cleanName.empty()) Finish(GetPathOf(cleanName), std::nullopt);
}

void FileSelector::CreateFolder() {
  Game().GetKeyboardInput(TR::T("Folder Name"), "", "",
                          [this](const std::string& name, const std::any&) { CreateFolder(name); });
}

void FileSelector::CreateFolder(const std::string& name) {
  const std::string cleanName = SanitizeFilename(name);
  if (cleanName.empty()) return;
  try {
    const std::string path = GetPathOf(cleanName);
    if (StorageManager->DirectoryExists(path)) {
      ShowContinuePopup(TR::T("A folder by that name already exists."));
      return;
    }
    StorageManager->CreateDirectory(path);
    UpdateListing();
  } catch (const std::exception& error) {
    ShowFileErrorPopup(error);
  }
}

// Deleting

void FileSelector::DeleteFileWithPrompt(int index) {
  const FileMetadata file = files.at(index);
  ConfirmDeletion("Are you sure you want to\ndelete '{0}'?", file.FilePath,
                  [this, file] { DeleteFile(file); });
}

void FileSelector::DeleteFolderWithPrompt(int index) {
  const std::string name = files.at(index).FilePath;
  ConfirmDeletion("Are you sure you want to delete folder\n'{0}' and all of its contents?", name,
                  [this, name] { DeleteFolderRecursively(name); });
}

void FileSelector::ConfirmDeletion(const std::string& question, const std::string& name,
                                   std::function<void()> action) {
  ShowConfirmationPopup(Text::Replace(TR::T(question), "{0}", name), std::move(action));
}

void FileSelector::DeleteFile(const FileMetadata& file) {
  try {
    WithSaveAccess([&] { StorageManager->DeleteFile(GetExactPath(file)); });
  } catch (const std::exception& error) {
    ShowFileErrorPopup(error);
  }
  UpdateListing();
}

void FileSelector::DeleteFolderRecursively(const std::string& name) {
  WithSaveAccess([&] { DeleteFolder(GetPathOf(name)); });
  UpdateListing();
}

void FileSelector::DeleteFolder(const std::string& folderPath) {
  std::exception_ptr failure;
  DeleteTree(*StorageManager, folderPath, failure);
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    ShowFileErrorPopup(error);
  }
}

std::shared_ptr<InputDialog> FileSelector::ShowFileErrorPopup(const std::exception& error) {
  if (auto open = errorPopup.lock()) return open;
  auto popup = ShowFileErrorPopup(error, [this] {
    errorPopup.reset();
    CloseAllPopups();
    Leave();
    if (const auto recover = RecoverFromFileError) recover();
  });
  errorPopup = popup;
  return popup;
}

}  // namespace Kelvane
