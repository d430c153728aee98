/*
 * Compares a count of faces with the budget and words the refusal.
 */
#include "editor/edit/FaceBudget.h"

#include <fmt/format.h>

namespace Carvex {
namespace {

/// In groups of three digits, whatever the locale: 1,906,584.
std::string Grouped(std::int64_t number) {
  std::string digits = std::to_string(number);
  const std::size_t firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so an insertion never shifts a place still to come: 1906584 becomes
  // 1906,584, then 1,906,584. firstDigit keeps a comma from following a minus sign.
  for (std::size_t at = digits.size(); at > firstDigit + 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

}  // namespace

std::optional<std::string> RefuseFaces(std::int64_t faces, EFacesOf of) {
  if (faces <= MaxVisibleFaces) return std::nullopt;
  const char* start = of == EFacesOf::Model ? "This model has" : "This would make";
  return fmt::format("{} {} visible faces;\nthe editor can show at most {}.", start, Grouped(faces),
                     Grouped(MaxVisibleFaces));
}

}  // namespace Carvex
