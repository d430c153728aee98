/*
 * Gives each storage test its own folder with a manager over it, and makes StorageServices hand
 * out that manager so that code using the global services works there too. Save and Load go
 * through the manager, while NamesOnDisk reads the folder directly and can expose leftovers. The
 * destructor resets the global state for the next test.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/storage/KelSaveState.h"
#include "engine/storage/SimpleStorageManager.h"
#include "engine/storage/StorageServices.h"
#include "engine/util/AppStore.h"
#include "support/TempFolder.h"

namespace Testing {

/// A storage manager over an empty folder, standing in for the game's.
class StorageFixture : public testing::Test {
 protected:
  StorageFixture() {
    Kelvane::StorageServices::GetManager = [this] { return &storage; };
  }

  ~StorageFixture() override {
    Kelvane::KelSaveState::Reset();
    Kelvane::StorageServices::Reset();
    Kelvane::AppStore::Reset();
  }

  void Save(std::string_view name, std::string_view text) {
    const auto file = storage.OpenSaveFile(name, false, true);
    file->Write(text);
    // Puts the replacement in place and reports late write errors. Without it the new text would
    // be discarded.
    file->Close();
  }

  std::string Load(std::string_view name) {
    return storage.OpenSaveFile(name, true, false)->ReadAllText();
  }

  /// What really lies in the folder, hidden files included.
  std::vector<std::string> NamesOnDisk() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.GetPath())) {
      names.push_back(entry.path().filename());
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(names);
    return names;
  }

  static void RefuseSpaceOn(Kelvane::EAppStore store) {
    Kelvane::AppStore::StoreType = store;
    // A null grant stands for refused space.
    Kelvane::StorageServices::Reserve = [](std::size_t) { return nullptr; };
  }

  // Must be declared before the manager, whose initializer uses its path.
  TempFolder folder;
  Kelvane::SimpleStorageManager storage{folder.GetPath()};
};

}  // namespace Testing
