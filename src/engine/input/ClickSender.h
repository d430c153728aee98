#pragma once

#include <compare>
#include <cstdint>

namespace Kelvane {

/// Says who is asking `KelInputManager::WasClicked`. Keep one as a member. Every new sender is
/// distinct from all earlier ones, even at the same address; a copy is the same sender.
class ClickSender {
 public:
  // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the defaulted <=> for a literal 0.
  auto operator<=>(const ClickSender&) const = default;

 private:
  static inline std::uint64_t lastID = 0;
  std::uint64_t id = ++lastID;
};

}  // namespace Kelvane
