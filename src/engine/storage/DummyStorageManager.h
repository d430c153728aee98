/*
 * Fills the storage interface with operations that refuse to run, so a call made by mistake fails
 * loudly instead of seeming to succeed. `IsLink` is not overridden and still answers false.
 */
#pragma once

#include "engine/storage/IStorageManager.h"

namespace Kelvane {

/// For a game without storage: everything but `Update` throws std::logic_error.
class DummyStorageManager : public IStorageManager {
 public:
  // No return value is needed here or below, because `Refuse` is [[noreturn]] and control never
  // comes back.
  std::string SanitizeFilename(std::string_view) override { Refuse(); }
  bool FileExists(std::string_view) override { Refuse(); }
  void DeleteFile(std::string_view) override { Refuse(); }
  bool DirectoryExists(std::string_view) override { Refuse(); }
  void CreateDirectory(std::string_view) override { Refuse(); }
  void DeleteDirectory(std::string_view) override { Refuse(); }
  void RenameDirectory(std::string_view, std::string_view) override { Refuse(); }
  std::vector<std::string> GetFileNames(std::string_view, std::string_view = "*") override {
    Refuse();
  }
  std::vector<std::string> GetDirectoryNames(std::string_view, std::string_view = "*") override {
    Refuse();
  }
  std::unique_ptr<Stream> OpenSaveFile(std::string_view, bool, bool) override { Refuse(); }
  // Replaces the base's StorageManagerException with the same std::logic_error as the rest.
  std::unique_ptr<StorageLock> TryLock(std::string_view) override { Refuse(); }
  // Does nothing rather than throw, since it is called every frame even when no storage is used.
  void Update(float) override {}
  bool GetSuppressNumericMapSave() const override { Refuse(); }
  void SetSuppressNumericMapSave(bool) override { Refuse(); }

 private:
  [[noreturn]] static void Refuse() { throw std::logic_error("Storage is not implemented"); }
};

}  // namespace Kelvane
