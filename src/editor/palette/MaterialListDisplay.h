#pragma once

#include <cstdint>
#include <span>

#include "editor/context/EditorContext.h"
#include "engine/ui/layout/Stacks.h"

namespace Carvex {

/// The popup that assigns one of the model's materials to the selected colour, or none, and leads
/// to the material editor. Shown as a popup of the editor screen.
class MaterialListDisplay : public VerticalStack {
 public:
  /// The first column takes this many materials; the second takes the rest.
  static constexpr int ColumnLength = 8;

  /// Empty until `SetMaterials`.
  explicit MaterialListDisplay(EditorContext& context) : context(context) {}

  /// Rebuilds the buttons: "Close", "No Material", then one row per material, the current choice
  /// drawn pressed.
  void SetMaterials(std::span<const RenderMaterial> materials);
  /// Gives the selected colour the material with this number (0 for none), closes the list and
  /// reopens the colour menu. Throws `std::out_of_range` for a number that has no material.
  void SetMaterial(std::uint8_t materialIndex);

  /// The array that the buttons were made for.
  std::span<const RenderMaterial> GetMaterials() const { return materials; }

 private:
  std::uint8_t SelectedMaterial();
  UIElementPtr MakeRow(const RenderMaterial& material, int index);

  EditorContext& context;
  std::vector<RenderMaterial> materials;
};

}  // namespace Carvex
