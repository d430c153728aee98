#include "editor/edit/PaletteMerge.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace Carvex {
namespace {

std::bitset<256> ValuesIn(std::span<const std::uint8_t> values) {
  std::array<bool, 256> seen{};
  for (const std::uint8_t value : values) seen[value] = true;
  std::bitset<256> set;
  for (std::size_t value = 1; value < seen.size(); ++value) set[value] = seen[value];
  return set;
}

std::optional<std::size_t> FindColor(const BlockModel& model, KelColor color,
                                     std::uint8_t material) {
  for (std::size_t i = 0; i < std::min(model.Palette.size(), MaxPaletteColors); ++i) {
    if (model.Palette[i] == color && model.PaletteMaterials[i] == material) return i;
  }
  return std::nullopt;
}

void MergeMaterials(BlockModel& model, const BlockModel& clipboard) {
  if (model.Materials.empty()) model.Materials = clipboard.Materials;

  const auto toTake =
      ValuesIn(clipboard.PaletteMaterials.Span()) & ~ValuesIn(model.PaletteMaterials.Span());
  // A number the clipboard has no entry for is the model's own; see `KnownMaterial`.
  for (std::size_t number = 1; number < toTake.size() && number <= clipboard.Materials.size();
       ++number) {
    if (!toTake[number]) continue;
    if (model.Materials.size() < number) model.Materials = model.Materials.Resized(number);
    model.Materials[number - 1] = clipboard.Materials[number - 1];
  }
}

/// A material byte of the clipboard's palette may name no entry of its own list, as after a list
/// was shortened under a colour that uses it: the model's material of that number serves, and one
/// that neither has is dropped rather than left to fault the renderers.
std::uint8_t KnownMaterial(const BlockModel& model, const BlockModel& clipboard,
                           std::uint8_t material) {
  const std::size_t known = std::max(model.Materials.size(), clipboard.Materials.size());
  return material <= known ? material : 0;
}

}  // namespace

void SharePalette(const BlockModel& source, BlockModel& target) {
  target.Palette = source.Palette;
  target.PaletteMaterials = source.PaletteMaterials;
  target.Materials = source.Materials;
}

bool MergePalette(BlockModel& model, BlockModel& clipboard) {
  // The new palette is worked out aside, so that a refusal leaves no trace.
  std::vector<KelColor> colors = model.Palette.ToVector();
  std::vector<std::uint8_t> materials = model.PaletteMaterials.Resized(colors.size()).ToVector();
  std::array<std::uint8_t, 256> newValues{};

  const auto used = ValuesIn(clipboard.Blocks.Cells());
  for (std::size_t value = 1; value < used.size(); ++value) {
    if (!used[value]) continue;
    const KelColor color = clipboard.Palette[value - 1];
    const std::uint8_t material =
        KnownMaterial(model, clipboard, clipboard.PaletteMaterials[value - 1]);
    const std::size_t index = FindColor(model, color, material).value_or(colors.size());
    if (index >= MaxPaletteColors) return false;
    if (index == colors.size()) {
      colors.push_back(color);
      materials.push_back(material);
    }
    newValues[value] = static_cast<std::uint8_t>(index + 1);
  }

  MergeMaterials(model, clipboard);
  model.Palette = std::move(colors);
  model.PaletteMaterials = std::move(materials);
  SharePalette(model, clipboard);
  for (std::uint8_t& value : clipboard.Blocks.Cells()) value = newValues[value];
  return true;
}

}  // namespace Carvex
