/*
 * Keeps typed settings by key in memory and carries them to and from a file in the data folder.
 * The accessors reach the map through Values, which loads the file on the first call. Changes stay
 * in memory until Save. Without a data folder nothing is read or written, and the settings last
 * only as long as the process.
 */
#include "host/Preferences.h"

#include <bit>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <stdexcept>
#include <utility>

#include "host/Device.h"

// The file has one entry after another: the key, a type letter and the value. Texts are quoted,
// and a float is written as its bits, which keeps it exact.

namespace Kelvane::Host {
namespace {

std::filesystem::path GetFile() {
  return std::filesystem::path(Device::Get().DataFolder) / "DevicePreferences";
}

// False at the end of the file or at an entry that does not parse; the caller must then ignore the
// key and value.
bool ReadEntry(std::istream& stream, std::string& key, Preferences::Value& value) {
  char type = 0;
  stream >> std::quoted(key) >> type;
  if (type == 's') {
    stream >> std::quoted(value.emplace<std::string>());
  } else {
    int number = 0;
    stream >> number;
    value = number;
    // The number holds the float's bits: 1065353216 stands for 1.0.
    if (type == 'f') value = std::bit_cast<float>(number);
  }
  return !stream.fail();
}

void WriteEntry(std::ostream& stream, const std::string& key, const Preferences::Value& value) {
  stream << std::quoted(key);
  if (const auto* text = std::get_if<std::string>(&value)) {
    stream << " s " << std::quoted(*text) << '\n';
  } else if (const auto* number = std::get_if<float>(&value)) {
    stream << " f " << std::bit_cast<int>(*number) << '\n';
  } else {
    stream << " i " << std::get<int>(value) << '\n';
  }
}

}  // namespace

Preferences& Preferences::Get() {
  static Preferences preferences;
  return preferences;
}

// A value of another type gives the fallback and is not converted: GetFloat does not see a stored
// int.
template <typename T>
T Preferences::GetOr(const std::string& key, const T& fallback) {
  const auto entry = Values().find(key);
  const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

void Preferences::Set(const std::string& key, Value value) { Values()[key] = std::move(value); }
int Preferences::GetInt(const std::string& key, int fallback) { return GetOr(key, fallback); }
float Preferences::GetFloat(const std::string& key, float fallback) { return GetOr(key, fallback); }
std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  return GetOr(key, fallback);
}
bool Preferences::HasKey(const std::string& key) { return Values().contains(key); }
void Preferences::DeleteKey(const std::string& key) { Values().erase(key); }
void Preferences::DeleteAll() { Values().clear(); }

void Preferences::Save() {
  if (Device::Get().DataFolder.empty()) return;
  // Written beside the real file and renamed over it only when complete, so a failed write leaves
  // the old settings in place.
  const auto draft = GetFile() += ".new";
  std::ofstream stream(draft);
  for (const auto& [key, value] : Values()) WriteEntry(stream, key, value);
  // Closing flushes the buffer, so the check below also catches a failure of the last write.
  stream.close();
  if (!stream) {
    // Takes the error of a failed removal, which would otherwise be thrown in place of the one
    // below.
    std::error_code neverMade;
    std::filesystem::remove(draft, neverMade);
    throw std::runtime_error("Cannot write " + GetFile().string());
  }
  std::filesystem::rename(draft, GetFile());
}

std::map<std::string, Preferences::Value>& Preferences::Values() {
  // Loading is tried once, even if the folder is still empty, so the folder must be set before the
  // first access.
  if (std::exchange(loaded, true) || Device::Get().DataFolder.empty()) return values;
  std::ifstream stream(GetFile());
  std::string key;
  // A missing file yields no entries. Reading stops at the first bad entry and keeps those before
  // it; of duplicate keys the last wins.
  for (Value value; ReadEntry(stream, key, value);) values[key] = value;
  return values;
}

}  // namespace Kelvane::Host
