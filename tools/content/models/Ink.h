#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/common/Source.h"
#include "engine/util/KelColor.h"
#include "voxel/grid/Cell.h"

namespace Content {

using Quendra::Cell;

/// What a step does to one cell.
struct Pigment {
  enum class Effect { Fill, Erase, Leave };

  Effect Action = Effect::Fill;
  Kelvane::KelColor Color;
  /// A stock material, counted from 1, or 0.
  std::uint8_t Material = 0;

  bool operator==(const Pigment&) const = default;
};

/// One pigment, or several that are mixed at random or take turns in stripes.
struct Ink {
  std::vector<Pigment> Pigments;
  /// 1 for each axis along which the pigments take turns; all 0 for a random mix.
  Cell StripeAxes;
  int StripeWidth = 1;

  const Pigment& At(Cell cell, std::uint32_t noise) const;
};

using Inks = std::map<std::string, Ink, std::less<>>;

Kelvane::KelColor TakeColor(Line& line);

/// Takes "RRGGBB" and, if the line goes on, the name of a stock material.
Ink TakeInkDefinition(Line& line);

/// Reads an expression such as "red", "red--", "stone~", "red|blue" or "red/white@xz2" over the
/// names in `inks`. A mistake is reported against `line`.
Ink ParseInk(std::string_view text, const Inks& inks, const Line& line);

/// The parts of `text` between any of the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

}  // namespace Content
