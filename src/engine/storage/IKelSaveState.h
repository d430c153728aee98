#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Kelvane {

/// A back end of the settings: named ints, floats and texts, with booleans as the ints 1 and 0.
/// Changes stay in memory until `Save`. Main thread only.
class IKelSaveState {
 public:
  virtual ~IKelSaveState() = default;

  virtual void SetBool(std::string_view prefName, bool value) = 0;
  virtual bool GetBool(std::string_view prefName) = 0;
  virtual void SetInt(std::string_view prefName, int value) = 0;
  virtual int GetInt(std::string_view prefName) = 0;
  virtual void SetFloat(std::string_view prefName, float value) = 0;
  virtual float GetFloat(std::string_view prefName) = 0;

  /// A key can be present and have no text.
  virtual void SetString(std::string_view prefName, std::optional<std::string> value) = 0;
  virtual std::optional<std::string> GetString(std::string_view prefName) = 0;

  virtual bool HasKey(std::string_view prefName) = 0;
  virtual void DeleteKey(std::string_view prefName) = 0;
  virtual void DeleteAll() = 0;

  /// Removes the stored copy.
  virtual void DeleteSaveData() = 0;
  virtual void Load() = 0;
  virtual void Save() = 0;

  bool GetBool(std::string_view prefName, bool defaultValue) {
    return HasKey(prefName) ? GetBool(prefName) : defaultValue;
  }

  /// These return false, and leave `value`, for a missing key.
  bool TryGetBool(std::string_view key, bool& value) {
    return TryGet(key, value, &IKelSaveState::GetBool);
  }
  bool TryGetInt(std::string_view key, int& value) {
    return TryGet(key, value, &IKelSaveState::GetInt);
  }
  bool TryGetFloat(std::string_view key, float& value) {
    return TryGet(key, value, &IKelSaveState::GetFloat);
  }
  bool TryGetString(std::string_view key, std::optional<std::string>& value) {
    return TryGet(key, value, &IKelSaveState::GetString);
  }

 private:
  template <typename T>
  bool TryGet(std::string_view key, T& value, T (IKelSaveState::*get)(std::string_view)) {
    if (!HasKey(key)) return false;
    value = (this->*get)(key);
    return true;
  }
};

/// The base of the back ends: whatever one does not override throws std::logic_error.
class KelSaveStateBase : public IKelSaveState {
 public:
  using IKelSaveState::GetBool;

  void SetBool(std::string_view prefName, bool value) override { SetInt(prefName, value ? 1 : 0); }
  bool GetBool(std::string_view prefName) override { return GetInt(prefName) == 1; }

  void SetInt(std::string_view, int) override { Refuse(); }
  int GetInt(std::string_view) override { Refuse(); }
  void SetFloat(std::string_view, float) override { Refuse(); }
  float GetFloat(std::string_view) override { Refuse(); }
  void SetString(std::string_view, std::optional<std::string>) override { Refuse(); }
  std::optional<std::string> GetString(std::string_view) override { Refuse(); }
  bool HasKey(std::string_view) override { Refuse(); }
  void DeleteKey(std::string_view) override { Refuse(); }
  void DeleteAll() override { Refuse(); }
  void DeleteSaveData() override { Refuse(); }
  void Load() override { Refuse(); }
  void Save() override { Refuse(); }

 private:
  [[noreturn]] static void Refuse() {
    throw std::logic_error("This settings operation is not implemented");
  }
};

}  // namespace Kelvane
