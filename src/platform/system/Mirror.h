#pragma once

#include <memory>
#include <unordered_map>

namespace Kelvane::Platform {

/// The device's copies of the host's objects of one type, each kept as long as its original lives.
template <typename Original, typename Copy>
class Mirror {
 public:
  /// Makes the copy from `arguments` if there is none yet.
  template <typename... Arguments>
  Copy& Get(const std::shared_ptr<const Original>& original, const Arguments&... arguments) {
    return entries.try_emplace(original->GetId(), original, arguments...).first->second.Value;
  }

  void DropOrphans() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.Source.expired(); });
  }

 private:
  struct Entry {
    template <typename... Arguments>
    explicit Entry(const std::shared_ptr<const Original>& source, const Arguments&... arguments)
        : Source(source), Value(arguments...) {}

    std::weak_ptr<const Original> Source;
    Copy Value;
  };

  std::unordered_map<int, Entry> entries;
};

}  // namespace Kelvane::Platform
