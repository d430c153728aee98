/*
 * Wraps the hooks that the running game fills in, so that callers need not test for a missing
 * manager or a missing reservation hook.
 */
#include "engine/storage/StorageServices.h"

#include <fmt/core.h>

namespace Kelvane {

IStorageManager& StorageServices::RequireManager() {
  IStorageManager* manager = GetManager ? GetManager() : nullptr;
  if (!manager) throw StorageManagerException("There is no storage yet");
  return *manager;
}

std::unique_ptr<SaveDataHandle> StorageServices::ReserveSaveData(std::size_t bytes) {
  // Without a hook nothing is rationed, so a handle whose `Release` does nothing stands for
  // success; null would mean refusal.
  return Reserve ? Reserve(bytes) : std::make_unique<SaveDataHandle>();
}

std::unique_ptr<SaveDataHandle> StorageServices::RequireSpace(std::size_t bytes) {
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the handle is returned, not lost.
  if (auto handle = ReserveSaveData(bytes)) return handle;
  throw StorageManagerException(fmt::format("There is no room for {} bytes of save data", bytes));
}

void StorageServices::WriteInside(SaveDataHandle* space, const std::function<void()>& write) {
  try {
    write();
  } catch (...) {
    // Released before the rethrow, so the space is back when a caller's handler runs.
    if (space) space->Release();
    throw;
  }
  if (space) space->Release();
}

void StorageServices::Reset() {
  GetManager = nullptr;
  OpenContent = nullptr;
  Reserve = nullptr;
}

}  // namespace Kelvane
