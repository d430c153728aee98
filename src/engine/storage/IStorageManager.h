#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Stream.h"

namespace Kelvane {

/// A failure of storage that is not the file system's own; those are std::system_error.
class StorageManagerException : public std::runtime_error {
 public:
  explicit StorageManagerException(const std::string& message = "A storage operation failed")
      : std::runtime_error(message) {}
  StorageManagerException(const std::string& message, const std::exception& cause)
      : std::runtime_error(message + ": " + cause.what()) {}
};

/// A lock held until this goes, or until the process ends, however it ends.
class StorageLock {
 public:
  virtual ~StorageLock() = default;
};

/// Writable storage. Relative paths lie under the manager's own folder. Every operation but the two
/// existence tests throws when it fails. Main thread only.
class IStorageManager {
 public:
  virtual ~IStorageManager() = default;

  /// Makes text usable as one component of a path.
  virtual std::string SanitizeFilename(std::string_view fileName) = 0;

  virtual bool FileExists(std::string_view filename) = 0;

  /// A missing file is no error, but a missing folder is.
  virtual void DeleteFile(std::string_view filename) = 0;

  virtual bool DirectoryExists(std::string_view path) = 0;

  /// Whether the entry only points at a file or folder elsewhere. `DeleteFile` removes such a link.
  virtual bool IsLink(std::string_view /*path*/) { return false; }

  /// Creates missing parents too. An existing folder is no error.
  virtual void CreateDirectory(std::string_view path) = 0;

  /// The folder must be empty.
  virtual void DeleteDirectory(std::string_view path) = 0;

  /// Nothing may exist at `newPath`.
  virtual void RenameDirectory(std::string_view path, std::string_view newPath) = 0;

  /// The names, without their folder, that match `pattern` (see `Path::MatchesPattern`).
  virtual std::vector<std::string> GetFileNames(std::string_view path,
                                                std::string_view pattern = "*") = 0;
  virtual std::vector<std::string> GetDirectoryNames(std::string_view path,
                                                     std::string_view pattern = "*") = 0;

  /// Opens a file at position 0, creating it unless `readOnly`. With `truncate` the stream starts
  /// empty and replaces the old file only when its `Close` succeeds.
  virtual std::unique_ptr<Stream> OpenSaveFile(std::string_view filename, bool readOnly,
                                               bool truncate) = 0;

  /// Takes a lock that one holder at a time has among all the processes that use this storage; null
  /// while another holds it. `filename` stands for the lock: a file in the storage that holds
  /// nothing, is never deleted and keeps its name under a file-name table. Throws when the lock
  /// cannot be made, as in a storage that is no folder of the file system, which has no locks.
  virtual std::unique_ptr<StorageLock> TryLock(std::string_view /*filename*/) {
    throw StorageManagerException("This storage has no locks");
  }

  /// Called once a frame; saves a changed file-name table.
  virtual void Update(float secondsElapsed) = 0;

  /// While set, `Update` holds the table back.
  virtual bool GetSuppressNumericMapSave() const = 0;
  virtual void SetSuppressNumericMapSave(bool suppress) = 0;
};

}  // namespace Kelvane
