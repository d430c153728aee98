/*
 * Stands in front of a real storage manager and forwards calls to it. Opening a save file for
 * writing is the one call that looks at Failure; depending on its value the call throws, or
 * returns a stream that throws halfway through a write or at its close. A test sets Failure before
 * the action that should break, and clears it to let writes through again.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/storage/IStorageManager.h"

namespace Testing {

/// Where a write to storage breaks down.
enum class EWriteFailure { AtOpen, MidWrite, AtClose };

/// The game's storage, except that writes fail at a chosen point. A stream that fails is dropped
/// unclosed, as after any error.
class FailingStorage : public Kelvane::IStorageManager {
 public:
  // Shares ownership, so the wrapped manager stays alive after this object has taken its place in
  // the game.
  explicit FailingStorage(std::shared_ptr<Kelvane::IStorageManager> inner)
      : inner(std::move(inner)) {}

  /// Nothing fails while this is empty.
  std::optional<EWriteFailure> Failure;

  std::string SanitizeFilename(std::string_view name) override {
    return inner->SanitizeFilename(name);
  }
  bool FileExists(std::string_view name) override { return inner->FileExists(name); }
  // Does not look at Failure: deleting and renaming still work while writes break.
  void DeleteFile(std::string_view name) override { inner->DeleteFile(name); }
  bool DirectoryExists(std::string_view path) override { return inner->DirectoryExists(path); }
  void CreateDirectory(std::string_view path) override { inner->CreateDirectory(path); }
  void DeleteDirectory(std::string_view path) override { inner->DeleteDirectory(path); }
  void RenameDirectory(std::string_view path, std::string_view newPath) override {
    inner->RenameDirectory(path, newPath);
  }
  std::vector<std::string> GetFileNames(std::string_view path, std::string_view pattern) override {
    return inner->GetFileNames(path, pattern);
  }
  std::vector<std::string> GetDirectoryNames(std::string_view path,
                                             std::string_view pattern) override {
    return inner->GetDirectoryNames(path, pattern);
  }
  // Reads Failure at the moment of the call. Read-only opens pass straight through, whatever it
  // holds.
  std::unique_ptr<Kelvane::Stream> OpenSaveFile(std::string_view name, bool readOnly,
                                                bool truncate) override;
  std::unique_ptr<Kelvane::StorageLock> TryLock(std::string_view name) override {
    return inner->TryLock(name);
  }
  void Update(float secondsElapsed) override { inner->Update(secondsElapsed); }
  bool GetSuppressNumericMapSave() const override { return inner->GetSuppressNumericMapSave(); }
  void SetSuppressNumericMapSave(bool suppress) override {
    inner->SetSuppressNumericMapSave(suppress);
  }

 private:
  // The one that does the work. It is dereferenced without a check, so it must not be null.
  std::shared_ptr<Kelvane::IStorageManager> inner;
};

}  // namespace Testing
