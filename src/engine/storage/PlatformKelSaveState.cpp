#include "engine/storage/PlatformKelSaveState.h"

#include "host/Preferences.h"

namespace Kelvane {

using Host::Preferences;

void PlatformKelSaveState::SetInt(std::string_view prefName, int value) {
  Preferences::Get().Set(std::string(prefName), value);
}

int PlatformKelSaveState::GetInt(std::string_view prefName) {
  return Preferences::Get().GetInt(std::string(prefName));
}

void PlatformKelSaveState::SetFloat(std::string_view prefName, float value) {
  Preferences::Get().Set(std::string(prefName), value);
}

float PlatformKelSaveState::GetFloat(std::string_view prefName) {
  return Preferences::Get().GetFloat(std::string(prefName));
}

void PlatformKelSaveState::SetString(std::string_view prefName, std::optional<std::string> value) {
  Preferences::Get().Set(std::string(prefName), value.value_or(""));
}

std::optional<std::string> PlatformKelSaveState::GetString(std::string_view prefName) {
  return Preferences::Get().GetString(std::string(prefName));
}

bool PlatformKelSaveState::HasKey(std::string_view prefName) {
  return Preferences::Get().HasKey(std::string(prefName));
}

void PlatformKelSaveState::DeleteKey(std::string_view prefName) {
  Preferences::Get().DeleteKey(std::string(prefName));
}

void PlatformKelSaveState::DeleteAll() { Preferences::Get().DeleteAll(); }

void PlatformKelSaveState::Save() { Preferences::Get().Save(); }

}  // namespace Kelvane
