/*
 * Parses colour expressions into inks and picks the pigment that an ink gives to a cell. ParseInk
 * cuts the text at '@', splits the front into terms and joins their pigments in the order written.
 * At then chooses among them, by noise for a mix or by position for stripes.
 */
#include "content/models/Ink.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/util/KelUtil.h"
#include "voxel/RenderMaterial.h"

namespace Content {
namespace {

using Kelvane::KelColor;

constexpr int kShadePercent = 14;
constexpr int kMottlePercent = 5;

/// Moves a pigment towards white, or towards black when `percent` is negative.
Pigment Shade(Pigment pigment, int percent) {
  // At 14 percent, 100 becomes 100 + 155 * 14 / 100 = 121; at -14 percent it becomes 86.
  const auto shade = [&](int value) {
    return value + (percent < 0 ? value : 255 - value) * percent / 100;
  };
  const KelColor color = pigment.Color;
  pigment.Color = KelColor(shade(color.R), shade(color.G), shade(color.B));
  return pigment;
}

// Marks act in turn on the whole list: '~' makes three pigments of each, so "red~+" lightens all
// three.
void ApplyMark(char mark, std::vector<Pigment>& pigments) {
  std::vector<Pigment> shaded;
  for (const Pigment& pigment : pigments) {
    if (mark == '~') {
      shaded.insert(shaded.end(),
                    {pigment, Shade(pigment, kMottlePercent), Shade(pigment, -kMottlePercent)});
    } else {
      shaded.push_back(Shade(pigment, mark == '+' ? kShadePercent : -kShadePercent));
    }
  }
  pigments = shaded;
}

Ink ParseShadedName(std::string_view text, const Inks& inks, const Line& line) {
  // Only marks at the end are cut off, so a name may have a '-' inside. Text made up of marks
  // alone gives an empty name, because `npos + 1` is 0.
  const std::string_view name = text.substr(0, text.find_last_not_of("+-~") + 1);
  const auto named = inks.find(name);
  if (named == inks.end()) line.Fail(fmt::format("no colour is named '{}'", name));
  Ink ink = named->second;
  for (const char mark : text.substr(name.size())) ApplyMark(mark, ink.Pigments);
  return ink;
}

/// Reads the "xz2" of "red/white@xz2".
void SetStripes(Ink& ink, std::string_view text, const Line& line) {
  const std::string_view axes = text.substr(0, text.find_first_not_of("xyz"));
  const auto has = [&](char axis) { return axes.find(axis) != axes.npos ? 1 : 0; };
  ink.StripeAxes = {has('x'), has('y'), has('z')};
  ink.StripeWidth = axes == text ? 1 : line.ToInteger(text.substr(axes.size()));
  // A width of 0 would make At divide by zero.
  if (axes.empty() || ink.StripeWidth < 1) line.Fail("stripes need an axis and a width");
}

// Plain division rounds towards zero, which would make the stripe around 0 too wide. With a
// divisor of 2, both -2 and -1 give -1.
int FloorDivide(int value, int divisor) { return value / divisor - (value % divisor < 0); }

}  // namespace

const Pigment& Ink::At(Cell cell, std::uint32_t noise) const {
  if (StripeAxes == Cell{}) return Pigments[noise % Pigments.size()];
  // The stripe numbers of the axes add up, so "red/white@xz2" gives a checkerboard: (2, 0, 0) has
  // stripe 1, white, and (2, 0, 2) has stripe 2, red again.
  const int stripe = StripeAxes.X * FloorDivide(cell.X, StripeWidth) +
                     StripeAxes.Y * FloorDivide(cell.Y, StripeWidth) +
                     StripeAxes.Z * FloorDivide(cell.Z, StripeWidth);
  const int count = static_cast<int>(Pigments.size());
  // The stripe can be negative, for which `%` would give a negative index.
  return Pigments[Kelvane::KelUtil::Mod(stripe, count)];
}

KelColor TakeColor(Line& line) { return KelColor::FromNativeColor(line.TakeColor()); }

Ink TakeInkDefinition(Line& line) {
  Pigment pigment{.Color = TakeColor(line)};
  if (!line.AtEnd()) {
    const std::string name = line.TakeRest();
    const auto stock = Quendra::RenderMaterial::CreateDefaultMaterials();
    const auto material = std::ranges::find(stock, name, &Quendra::RenderMaterial::Name);
    if (material == stock.end()) line.Fail(fmt::format("no material is named '{}'", name));
    pigment.Material = static_cast<std::uint8_t>(material - stock.begin() + 1);
  }
  return {{pigment}};
}

Ink ParseInk(std::string_view text, const Inks& inks, const Line& line) {
  const std::size_t at = text.find('@');
  Ink ink;
  // Both separators only join pigments; whether these mix or alternate depends on the '@' part.
  for (const std::string_view term : Split(text.substr(0, at), "|/")) {
    const Ink part = ParseShadedName(term, inks, line);
    // A single term without '@' keeps the stripes of the ink it names. Joined terms pass on their
    // pigments alone.
    if (term == text) return part;
    ink.Pigments.insert(ink.Pigments.end(), part.Pigments.begin(), part.Pigments.end());
  }
  if (at != text.npos) SetStripes(ink, text.substr(at + 1), line);
  return ink;
}

// The parts are views into `text`, whose characters must outlive them. Empty text gives one empty
// part.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  for (std::size_t end; (end = text.find_first_of(separators)) != text.npos;) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

}  // namespace Content
