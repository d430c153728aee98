#include "engine/storage/KelSaveState.h"

#include "engine/storage/StreamKelSaveState.h"

namespace Kelvane {

IKelSaveState& KelSaveState::GetCurrentSaveState() {
  if (!current) current = std::make_shared<StorageKelSaveState>();
  return *current;
}

}  // namespace Kelvane
