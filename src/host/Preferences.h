#pragma once

#include <map>
#include <string>
#include <variant>

namespace Kelvane::Host {

/// The device's own small key-value store, kept in a file of `Device::DataFolder`.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  /// Reads the file on first use.
  static Preferences& Get();

  void Set(const std::string& key, Value value);
  /// `fallback` when the key is missing or holds another type.
  int GetInt(const std::string& key, int fallback = 0);
  float GetFloat(const std::string& key, float fallback = 0);
  std::string GetString(const std::string& key, const std::string& fallback = {});
  bool HasKey(const std::string& key);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  /// Throws `std::runtime_error` when the file cannot be written; the old one is then intact.
  void Save();

 private:
  std::map<std::string, Value>& Values();
  template <typename T>
  T GetOr(const std::string& key, const T& fallback);

  std::map<std::string, Value> values;
  bool loaded = false;
};

}  // namespace Kelvane::Host
