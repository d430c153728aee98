#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/storage/IStorageManager.h"

namespace Kelvane {

/// Reserved save-data space. A subclass gives it back on destruction at the latest.
class SaveDataHandle {
 public:
  virtual ~SaveDataHandle() = default;

  /// Nothing needs giving back on a device without quotas.
  virtual void Release() {}
};

/// What storage needs from the running game, which fills these in. Main thread only.
struct StorageServices {
  /// The manager in which the settings are kept.
  static inline std::function<IStorageManager*()> GetManager;

  /// Opens an item of the content; throws if it is missing.
  static inline std::function<std::unique_ptr<Stream>(std::string_view path)> OpenContent;

  /// Set only where space is rationed; returns null to refuse.
  static inline std::function<std::unique_ptr<SaveDataHandle>(std::size_t bytes)> Reserve;

  /// Throws StorageManagerException while there is no manager.
  static IStorageManager& RequireManager();

  /// Null when the space is refused.
  static std::unique_ptr<SaveDataHandle> ReserveSaveData(std::size_t bytes);

  /// Throws StorageManagerException when the space is refused.
  static std::unique_ptr<SaveDataHandle> RequireSpace(std::size_t bytes);

  /// Runs `write`, then gives `space` back, also when `write` throws. Null holds nothing.
  static void WriteInside(SaveDataHandle* space, const std::function<void()>& write);

  /// Puts everything back as it is in a new process.
  static void Reset();
};

}  // namespace Kelvane
