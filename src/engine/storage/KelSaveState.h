#pragma once

#include <memory>
#include <utility>

#include "engine/storage/IKelSaveState.h"

namespace Kelvane {

/// The app's settings. Every call goes to the current back end.
class KelSaveState {
 public:
  /// A `StorageKelSaveState`, unless another has been set.
  static IKelSaveState& GetCurrentSaveState();
  static void SetCurrentSaveState(std::shared_ptr<IKelSaveState> state) {
    current = std::move(state);
  }

  /// Drops the back end with its unsaved values, as at the start of a new process.
  static void Reset() { current.reset(); }

  static void SetBool(std::string_view prefName, bool value) {
    GetCurrentSaveState().SetBool(prefName, value);
  }
  static void SetInt(std::string_view prefName, int value) {
    GetCurrentSaveState().SetInt(prefName, value);
  }
  static void SetFloat(std::string_view prefName, float value) {
    GetCurrentSaveState().SetFloat(prefName, value);
  }
  static void SetString(std::string_view prefName, std::optional<std::string> value) {
    GetCurrentSaveState().SetString(prefName, std::move(value));
  }

  static bool GetBool(std::string_view prefName, bool defaultValue = false) {
    return GetCurrentSaveState().GetBool(prefName, defaultValue);
  }

  /// These have no default: ask `HasKey` first, or use the `TryGet` forms.
  static int GetInt(std::string_view prefName) { return GetCurrentSaveState().GetInt(prefName); }
  static float GetFloat(std::string_view prefName) {
    return GetCurrentSaveState().GetFloat(prefName);
  }
  static std::optional<std::string> GetString(std::string_view prefName) {
    return GetCurrentSaveState().GetString(prefName);
  }

  static bool TryGetBool(std::string_view key, bool& value) {
    return GetCurrentSaveState().TryGetBool(key, value);
  }
  static bool TryGetInt(std::string_view key, int& value) {
    return GetCurrentSaveState().TryGetInt(key, value);
  }
  static bool TryGetFloat(std::string_view key, float& value) {
    return GetCurrentSaveState().TryGetFloat(key, value);
  }
  static bool TryGetString(std::string_view key, std::optional<std::string>& value) {
    return GetCurrentSaveState().TryGetString(key, value);
  }

  static bool HasKey(std::string_view prefName) { return GetCurrentSaveState().HasKey(prefName); }
  static void DeleteKey(std::string_view prefName) { GetCurrentSaveState().DeleteKey(prefName); }
  static void DeleteAll() { GetCurrentSaveState().DeleteAll(); }
  static void DeleteSaveData() { GetCurrentSaveState().DeleteSaveData(); }
  static void Load() { GetCurrentSaveState().Load(); }
  static void Save() { GetCurrentSaveState().Save(); }

 private:
  static inline std::shared_ptr<IKelSaveState> current;
};

}  // namespace Kelvane
