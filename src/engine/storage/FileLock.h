#pragma once

#include <memory>
#include <string>

#include "engine/storage/IStorageManager.h"

namespace Kelvane {

/// An flock(2) on a file. It belongs to one open file, so two locks on one file conflict also
/// within one process. The file is made when missing and never deleted: were it deleted, a newcomer
/// would lock a new file of that name while the old holder still held the first.
class FileLock final : public StorageLock {
 public:
  /// Null while another holds the lock. Throws std::system_error, naming the file, when it cannot
  /// be opened or locked.
  static std::unique_ptr<FileLock> TryTake(const std::string& path);

  ~FileLock() override;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  explicit FileLock(int descriptor) : descriptor(descriptor) {}

  int descriptor;
};

}  // namespace Kelvane
