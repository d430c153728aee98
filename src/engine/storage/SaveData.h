#pragma once

#include <string_view>

#include "engine/storage/IStorageManager.h"
#include "engine/storage/Xml.h"

/// Whole documents in storage. Every failure throws, and a failed write leaves the old file whole.
namespace Kelvane::SaveData {

/// Replaces the file, first reserving the space on the stores that ration it.
void WriteText(IStorageManager& storage, std::string_view filename, std::string_view text);

template <typename T>
void Write(IStorageManager& storage, std::string_view filename, const T& document) {
  WriteText(storage, filename, Xml::Serialize(document));
}

template <typename T>
T Read(IStorageManager& storage, std::string_view filename) {
  return Xml::Deserialize<T>(storage.OpenSaveFile(filename, true, false)->ReadAllText(), filename);
}

}  // namespace Kelvane::SaveData
