/*
 * Turns typed settings into pairs of text lines and back, over whatever stream a subclass opens.
 * Loading runs through `LoadQuietly`, which empties the entries, gets a stream from the subclass's
 * callback and passes it to `LoadFromStream`; that stores through the public setters, so their
 * checks hold for files too. Saving runs through `SaveToStream`, whose closing `Close` makes the
 * new content final.
 */
#include "engine/storage/StreamKelSaveState.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/storage/FileStream.h"
#include "engine/storage/StorageServices.h"
#include "engine/util/NumberText.h"
#include "engine/util/Text.h"
#include "host/Log.h"

namespace Kelvane {
namespace {

using OptionalText = std::optional<std::string>;

// A break inside an entry would shift the pairing of all lines after it.
void RequireOneLine(std::string_view text) {
  if (text.find_first_of("\r\n") != std::string_view::npos) {
    throw std::invalid_argument("A setting cannot hold a line break");
  }
}

}  // namespace

void StreamKelSaveState::Set(std::string_view prefName, Value value) {
  RequireOneLine(prefName);
  prefs.Set(prefName, std::move(value));
}

template <typename T>
const T& StreamKelSaveState::Get(std::string_view prefName) const {
  // Types are not converted: what `SetInt` stored cannot be read by `GetFloat`.
  if (const T* value = std::get_if<T>(&prefs.At(prefName))) return *value;
  throw std::invalid_argument(fmt::format("The setting \"{}\" is of another type", prefName));
}

int StreamKelSaveState::GetInt(std::string_view prefName) { return Get<int>(prefName); }

float StreamKelSaveState::GetFloat(std::string_view prefName) { return Get<float>(prefName); }

void StreamKelSaveState::SetString(std::string_view prefName, OptionalText value) {
  if (value) RequireOneLine(*value);
  Set(prefName, std::move(value));
}

OptionalText StreamKelSaveState::GetString(std::string_view prefName) {
  return Get<OptionalText>(prefName);
}

void StreamKelSaveState::LoadFromStream(Stream& loadStream) {
  const std::vector<std::string> lines = Text::SplitLines(loadStream.ReadAllText());
  // Lines go in pairs: "Ilives", "3", "Sname", "Ann" give the int lives = 3 at i = 0 and the text
  // name = "Ann" at i = 2.
  for (std::size_t i = 0; i < lines.size(); i += 2) {
    // Must come first, as `substr(1)` and `front()` need a character.
    if (lines[i].empty()) throw std::invalid_argument(fmt::format("Line {} is empty", i + 1));
    const std::string key = lines[i].substr(1);
    const OptionalText value = i + 1 < lines.size() ? OptionalText(lines[i + 1]) : std::nullopt;
    switch (lines[i].front()) {
      case 'I': SetInt(key, NumberText::ParseInt(value.value_or(""))); break;
      case 'F': SetFloat(key, NumberText::ParseFloat(value.value_or(""))); break;
      case 'S': SetString(key, value); break;
      default: break;
    }
  }
}

// A null text has no form in the file, so its entry is left out and the key is missing after a
// reload.
void StreamKelSaveState::SaveToStream(Stream& saveStream) const {
  for (const auto& [key, value] : prefs) {
    if (const int* integer = std::get_if<int>(&value)) {
      saveStream.Write(fmt::format("I{}\n{}\n", key, *integer));
    } else if (const float* real = std::get_if<float>(&value)) {
      saveStream.Write(fmt::format("F{}\n{}\n", key, NumberText::WriteSignificant(*real)));
    } else if (const OptionalText& text = std::get<OptionalText>(value)) {
      saveStream.Write(fmt::format("S{}\n{}\n", key, *text));
    }
  }
  saveStream.Close();
}

void StreamKelSaveState::LoadQuietly(const std::function<std::unique_ptr<Stream>()>& open) {
  // Emptied before opening, so a failed load leaves no earlier settings behind.
  DeleteAll();
  try {
    if (const std::unique_ptr<Stream> stream = open()) LoadFromStream(*stream);
  } catch (const std::exception& error) {
    Host::Log(fmt::format("** The settings could not be read in full: {}", error.what()));
  }
}

void StorageKelSaveState::Load() {
  LoadQuietly([name = GetSaveFileName()] {
    // Asked for inside the callback, so that a missing manager is logged by `LoadQuietly` and not
    // thrown.
    IStorageManager& storage = StorageServices::RequireManager();
    return storage.FileExists(name) ? storage.OpenSaveFile(name, true, false) : nullptr;
  });
}

void StorageKelSaveState::Save() {
  try {
    SaveToStream(*StorageServices::RequireManager().OpenSaveFile(GetSaveFileName(), false, true));
  } catch (const std::exception& error) {
    Host::Log(fmt::format("** The settings could not be saved: {}", error.what()));
  }
}

void StorageKelSaveState::DeleteSaveData() {
  StorageServices::RequireManager().DeleteFile(GetSaveFileName());
}

void FileKelSaveState::Load() {
  LoadQuietly([this] { return std::make_unique<FileStream>(SaveFileName, FileMode::Read); });
}

void FileKelSaveState::Save() {
  // If a write throws, the stream is destroyed unclosed and the old file stays.
  FileStream file(SaveFileName, FileMode::Replace);
  SaveToStream(file);
}

void FileKelSaveState::DeleteSaveData() { std::filesystem::remove(SaveFileName); }

void ContentKelSaveState::Load() {
  // An unset hook throws std::bad_function_call, which ends in the log like a missing item.
  LoadQuietly([this] { return StorageServices::OpenContent(SaveFileName); });
}

}  // namespace Kelvane
