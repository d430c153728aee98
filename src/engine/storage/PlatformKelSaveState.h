#pragma once

#include "engine/storage/IKelSaveState.h"

namespace Kelvane {

/// Settings kept in the device's own key-value store. A missing key reads as 0 or as empty text.
class PlatformKelSaveState : public KelSaveStateBase {
 public:
  void SetInt(std::string_view prefName, int value) override;
  int GetInt(std::string_view prefName) override;
  void SetFloat(std::string_view prefName, float value) override;
  float GetFloat(std::string_view prefName) override;
  void SetString(std::string_view prefName, std::optional<std::string> value) override;
  std::optional<std::string> GetString(std::string_view prefName) override;
  bool HasKey(std::string_view prefName) override;
  void DeleteKey(std::string_view prefName) override;
  void DeleteAll() override;
  void DeleteSaveData() override { DeleteAll(); }
  void Load() override {}
  void Save() override;
};

}  // namespace Kelvane
