#include "editor/files/FileSelectors.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <utility>

#include "engine/core/KelGame.h"
#include "engine/storage/SimpleStorageManager.h"
#include "engine/util/AppStore.h"

namespace Carvex {
namespace {

template <typename T>
void Forget(T* self) {
  if (T::Instance == self) T::Instance = nullptr;
}

/// The home folder relative to the file system's root, or "" for the root itself.
std::string GetHomeFolder() {
  const char* home = std::getenv("HOME");
  std::string folder = home ? home : "";
  while (folder.starts_with('/')) folder.erase(0, 1);
  return folder;
}

}  // namespace

ModelSelector::ModelSelector(std::function<void()> recoverFromFileError)
    : ModelSelectorBase("", /*canCreateFolders=*/true) {
  RecoverFromFileError = std::move(recoverFromFileError);
  Instance = this;
}

ModelSelector::~ModelSelector() { Forget(this); }

PaletteSelector::PaletteSelector(std::function<void()> recoverFromFileError)
    : ModelSelectorBase("", /*canCreateFolders=*/true) {
  RecoverFromFileError = std::move(recoverFromFileError);
  Instance = this;
}

PaletteSelector::~PaletteSelector() { Forget(this); }

ExportImportSelector::ExportImportSelector() : ModelSelectorBase("", /*canCreateFolders=*/false) {
  ShowExtensions = true;
  Instance = this;
}

ExportImportSelector::~ExportImportSelector() { Forget(this); }

ExportImportSelector::Place ExportImportSelector::FindPlace() {
  if (AppStore::StoreType == EAppStore::IOS) {
    return {.Storage = KelGame::Instance->StorageManager, .Root = "", .ShowFolders = false};
  }
  // A phone keeps its shared files on the card; elsewhere the user's own folder stands in.
  std::error_code error;
  const bool hasCard = std::filesystem::is_directory("/sdcard", error);
  return {.Storage = std::make_shared<SimpleStorageManager>("/"),
          .Root = hasCard ? "sdcard" : GetHomeFolder()};
}

void ExportImportSelector::GetFiles() {
  ModelSelectorBase::GetFiles();
  std::erase_if(files, [](const FileMetadata& file) { return file.FilePath.starts_with('.'); });
}

void ExportImportSelector::ShowContextMenu(int index) {
  if (AppStore::StoreType == EAppStore::IOS) ModelSelectorBase::ShowContextMenu(index);
}

void ExportImportSelector::DeleteFile(const FileMetadata& file) {
  try {
    StorageManager->DeleteFile(GetPathOf(file.FilePath));
  } catch (const std::exception&) {
    // The listing that follows shows whether the file is gone.
  }
  UpdateListing();
}

}  // namespace Carvex
