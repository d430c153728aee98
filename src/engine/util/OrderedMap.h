#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kelvane {

/// A hash map that is walked in the order in which its keys were first added. Adding and finding
/// take constant time, removing takes linear time; adding and removing invalidate references.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class OrderedMap {
 public:
  /// Text keys can be looked up by a view.
  using KeyView =
      std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

  /// Adds a default value for a new key.
  Value& operator[](KeyView key) {
    if (Value* value = Find(key)) return *value;
    return Append(key, Value());
  }

  /// A key that is already there keeps its place.
  Value& Set(KeyView key, Value value) {
    if (Value* old = Find(key)) return *old = std::move(value);
    return Append(key, std::move(value));
  }

  /// Null for a missing key.
  const Value* Find(KeyView key) const {
    const auto found = positions.find(Key(key));
    return found == positions.end() ? nullptr : &entries[found->second].second;
  }
  Value* Find(KeyView key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  /// Throws std::out_of_range for a missing key.
  const Value& At(KeyView key) const {
    if (const Value* value = Find(key)) return *value;
    if constexpr (std::is_same_v<Key, std::string>) {
      throw std::out_of_range("There is no entry \"" + std::string(key) + '"');
    }
    throw std::out_of_range("There is no entry with this key");
  }
  Value& At(KeyView key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

  bool Contains(KeyView key) const { return Find(key) != nullptr; }

  /// False when the key was missing.
  bool Remove(KeyView key) {
    const auto removed = positions.extract(Key(key));
    if (!removed) return false;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
    for (std::size_t i = removed.mapped(); i < entries.size(); ++i) positions[entries[i].first] = i;
    return true;
  }

  void Clear() {
    entries.clear();
    positions.clear();
  }

  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }

  /// Pairs of key and value. The keys must not be changed.
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  Value& Append(KeyView key, Value value) {
    auto& entry = entries.emplace_back(Key(key), std::move(value));
    positions.emplace(entry.first, entries.size() - 1);
    return entry.second;
  }

  std::vector<std::pair<Key, Value>> entries;
  std::unordered_map<Key, std::size_t, Hash> positions;
};

}  // namespace Kelvane
