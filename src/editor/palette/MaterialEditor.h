#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "editor/context/EditorContext.h"
#include "engine/ui/dialogs/InputDialog.h"

namespace Kelvane {
class TextBlock;
class TextTouchButton;
}  // namespace Kelvane

namespace Carvex {

class MaterialListDisplay;

/// The dialog that renames one of the model's materials, changes its type and sets its parameters.
/// It works on a copy: until "Save" the model's material stays as it was, and "Cancel" keeps it.
class MaterialEditor : public InputDialog {
 public:
  /// Shown, indexed by the material type.
  static constexpr std::array<std::string_view, 3> TypeNames = {"None", "Glowing", "Transparent"};
  /// The most characters that a name keeps.
  static constexpr std::size_t MaxNameLength = 20;

  /// Edits `Materials[index]` of the model; throws `std::out_of_range` when there is none. `list`
  /// is rebuilt on "Save".
  MaterialEditor(EditorContext& context, std::shared_ptr<MaterialListDisplay> list, int index);

  /// One value editor per parameter, from 0 to 1.
  void UpdateParameters();
  /// Asks for the name on the keyboard.
  void Rename();
  /// Empty text keeps the old name; a longer one is cut to `MaxNameLength` characters.
  void DoRename(const std::string& text, const std::any& userData);
  /// None, then Glowing, then Transparent, with the default parameters of the new type.
  void ChangeType();
  /// Writes the edited values into the model's material and returns to the list.
  void Save();

  void HandleInput(KelInputManager& inputManager) override;

  const RenderMaterial& GetMaterial() const { return material; }

 private:
  UIElementPtr BuildContents();
  std::shared_ptr<MaterialEditor> Self();
  void ShowName();

  EditorContext& context;
  const std::shared_ptr<MaterialListDisplay> list;
  const int index;
  RenderMaterial material;
  std::shared_ptr<TextBlock> nameText;
  std::shared_ptr<TextTouchButton> typeButton;
  std::shared_ptr<VerticalStack> parameterStack;
};

}  // namespace Carvex
