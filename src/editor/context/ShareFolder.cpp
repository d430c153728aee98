/*
 * Finds the storage folder: the base data path of a SimpleStorageManager, or the general storage
 * path when the manager is another kind.
 */
#include "editor/context/ShareFolder.h"

#include "editor/edit/Carvex.h"
#include "engine/core/KelGame.h"
#include "engine/storage/StorageManager.h"

namespace Carvex {

std::string GetShareFolder() {
  const auto* storage =
      dynamic_cast<const SimpleStorageManager*>(KelGame::Instance->StorageManager.get());
  return storage ? storage->GetBaseDataPath() : StorageManager::GetStoragePath();
}

}  // namespace Carvex
