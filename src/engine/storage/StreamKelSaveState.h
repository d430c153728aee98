#pragma once

#include <functional>
#include <memory>
#include <variant>

#include "engine/storage/IKelSaveState.h"
#include "engine/storage/Stream.h"
#include "engine/util/OrderedMap.h"

namespace Kelvane {

/// Settings kept as text, two lines to an entry: a type letter (I, F or S) with the key, then the
/// value. The format has no escapes, so a line break in a key or a text is refused with
/// std::invalid_argument, as is reading a value of another type. A missing key is
/// std::out_of_range.
class StreamKelSaveState : public KelSaveStateBase {
 public:
  void SetInt(std::string_view prefName, int value) override { Set(prefName, value); }
  int GetInt(std::string_view prefName) override;
  void SetFloat(std::string_view prefName, float value) override { Set(prefName, value); }
  float GetFloat(std::string_view prefName) override;
  void SetString(std::string_view prefName, std::optional<std::string> value) override;
  std::optional<std::string> GetString(std::string_view prefName) override;
  bool HasKey(std::string_view prefName) override { return prefs.Contains(prefName); }
  void DeleteKey(std::string_view prefName) override { prefs.Remove(prefName); }
  void DeleteAll() override { prefs.Clear(); }

 protected:
  /// Adds the stream's entries; when one is damaged it throws, and those before it stay.
  void LoadFromStream(Stream& loadStream);

  /// Writes every entry that has a value, and closes the stream.
  void SaveToStream(Stream& saveStream) const;

  /// Replaces the entries by as many as can be read from what `open` gives, which may be null.
  void LoadQuietly(const std::function<std::unique_ptr<Stream>()>& open);

 private:
  using Value = std::variant<int, float, std::optional<std::string>>;

  void Set(std::string_view prefName, Value value);
  template <typename T>
  const T& Get(std::string_view prefName) const;

  OrderedMap<std::string, Value> prefs;
};

/// The file "PlayerPrefs" in the game's storage. `Load` and `Save` log their errors and never
/// throw.
class StorageKelSaveState : public StreamKelSaveState {
 public:
  /// Goes before the file's name.
  std::string SavePrefix;

  void Load() override;
  void Save() override;
  void DeleteSaveData() override;

 private:
  std::string GetSaveFileName() const { return SavePrefix + "PlayerPrefs"; }
};

/// A file anywhere in the file system. Only `Load` keeps its errors to itself.
class FileKelSaveState : public StreamKelSaveState {
 public:
  std::string SaveFileName;

  void Load() override;
  void Save() override;
  void DeleteSaveData() override;
};

/// Read-only settings that ship as content.
class ContentKelSaveState : public StreamKelSaveState {
 public:
  std::string SaveFileName;

  void Load() override;
  void Save() override {}
  void DeleteSaveData() override {}
};

}  // namespace Kelvane
