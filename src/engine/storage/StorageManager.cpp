/*
 * Looks the device's data folder up on each call while no path is set.
 */
#include "engine/storage/StorageManager.h"

#include "host/Device.h"

namespace Kelvane {

std::string StorageManager::GetStoragePath() {
  return storagePath.empty() ? Host::Device::Get().DataFolder : storagePath;
}

}  // namespace Kelvane
