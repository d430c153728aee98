#include "engine/storage/SaveData.h"

#include "engine/storage/StorageServices.h"
#include "engine/util/AppStore.h"

namespace Kelvane::SaveData {

void WriteText(IStorageManager& storage, std::string_view filename, std::string_view text) {
  const bool rationed =
      AppStore::StoreType == EAppStore::WiiU || AppStore::StoreType == EAppStore::N3DS;
  const auto space = rationed ? StorageServices::RequireSpace(text.size()) : nullptr;

  StorageServices::WriteInside(space.get(), [&] {
    const auto file = storage.OpenSaveFile(filename, false, true);
    file->Write(text);
    file->Close();
  });
}

}  // namespace Kelvane::SaveData
