#pragma once

#include "engine/storage/SimpleStorageManager.h"

namespace Kelvane {

/// The app's own storage.
class StorageManager : public SimpleStorageManager {
 public:
  /// Rooted at the storage path as it is now.
  StorageManager() : SimpleStorageManager(GetStoragePath()) {}

  /// The device's data folder, unless another has been set; setting "" goes back to that.
  static std::string GetStoragePath();
  static void SetStoragePath(std::string path) { storagePath = std::move(path); }

 private:
  static inline std::string storagePath;
};

}  // namespace Kelvane
