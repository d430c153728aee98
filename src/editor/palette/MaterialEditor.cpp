/*
 * Runs a popup that edits a private copy of one material. The constructor takes the copy, builds
 * the fixed rows and then fills a stack with one value editor per parameter. Edited numbers live
 * in those editors until `Save` reads them back by position, stores the copy in the model and has
 * the list rebuilt. Changing the type swaps the copy for a new material, so the editors are
 * rebuilt with it.
 */
#include "editor/palette/MaterialEditor.h"

#include <stdexcept>
#include <utility>

#include "editor/palette/MaterialListDisplay.h"
#include "engine/core/KelGame.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/states/EditorGameState.h"
#include "engine/ui/values/LeftRightValueEditor.h"
#include "engine/ui/widgets/TextBlock.h"
#include "engine/util/Utf8.h"

namespace Carvex {
namespace {

constexpr const char* kHelpText =
    "Glowing Materials:\n\n  Emissiveness: How bright the glow is.\n\n\nTransparent Materials:\n\n"
    "  Transparency: What percentage of light is let through.\n\n"
    "  Scattering: How much the direction of the light is scattered.\n\n"
    "  Tint: How much the light that goes through is colored.";

// Called from the constructor's initializer list, so a bad index throws before any contents are
// built. The sign is tested first, because a negative number cast to `size_t` would become a huge
// one.
RenderMaterial CopyMaterial(const BlockModel& model, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= model.Materials.size()) {
    throw std::out_of_range("Editing a material: the model has no material " +
                            std::to_string(index));
  }
  return model.Materials[index].ShallowCopy();
}

// `at` throws for a type without a name, so a new material type needs an entry in `TypeNames` too.
std::string TypeName(ERenderMaterialType type) {
  return std::string(MaterialEditor::TypeNames.at(static_cast<std::size_t>(type)));
}

std::shared_ptr<HorizontalStack> MakeRow(VerticalStack& stack) {
  auto row = stack.Add<HorizontalStack>();
  row->HorizontalAlignment = EHorizontalAlignment::Stretch;
  return row;
}

/// A button at the right end of its row.
template <typename T, typename... Arguments>
std::shared_ptr<T> AddAtRight(ListUIElement& row, Arguments&&... arguments) {
  auto button = row.Add<T>(std::forward<Arguments>(arguments)...);
  button->HorizontalAlignment = EHorizontalAlignment::Right;
  button->Greedy = true;
  return button;
}

}  // namespace

MaterialEditor::MaterialEditor(EditorContext& context, std::shared_ptr<MaterialListDisplay> list,
                               int index)
    : InputDialog(KelUI::DefaultUnpressedNinePatch),
      context(context),
      list(std::move(list)),
      index(index),
      material(CopyMaterial(context.GetWorkspace().GetModel(), index)) {
  // Has to come before `UpdateParameters`, which fills the `parameterStack` that is created here.
  SetContents(BuildContents());
  UpdateParameters();
  // `Save` closes the popup itself, hence `CloseOnInput` is off.
  AddInput({.ButtonName = "Continue",
            .Text = "Save",
            .Action = [this] { Save(); },
            .CloseOnInput = false});
  AddInput({.ButtonName = "MenuBack", .Text = "Cancel"});
  SetCloseAction([&screen = context.GetScreen()] { screen.ClosePopup(); });
}

UIElementPtr MaterialEditor::BuildContents() {
  const float unit = KelUI::DefaultScale;
  const auto stack = std::make_shared<VerticalStack>();
  stack->Width = 200 * unit;
  stack->ChildSpacing = 2 * unit;

  const auto nameRow = MakeRow(*stack);
  nameText = nameRow->Add<TextBlock>(material.Name);
  nameText->VerticalAlignment = EVerticalAlignment::Center;
  AddAtRight<TextTouchButton>(*nameRow, "Blah", "Rename")->ReleaseAction = [this] { Rename(); };

  const auto typeRow = MakeRow(*stack);
  typeRow->Add<TextBlock>("Type: ")->VerticalAlignment = EVerticalAlignment::Center;
  typeButton = AddAtRight<TextTouchButton>(*typeRow, "Blah", TypeName(material.MaterialType));
  typeButton->ReleaseAction = [this] { ChangeType(); };

  parameterStack = stack->Add<VerticalStack>();
  parameterStack->HorizontalAlignment = EHorizontalAlignment::Stretch;
  // Has no `ReleaseAction`, unlike the two buttons above: `HandleInput` looks for a click under
  // this name.
  AddAtRight<ToolTouchButton>(*stack, "ShowMaterialHelp", "Help");
  return stack;
}

// Needs a `shared_ptr` that already owns the dialog, so it cannot be called from the constructor.
std::shared_ptr<MaterialEditor> MaterialEditor::Self() {
  return std::static_pointer_cast<MaterialEditor>(shared_from_this());
}

// Child i of the stack must belong to parameter i, which `Save` relies on; adding any other
// element here would break its cast. Values not yet saved go away with the old editors.
void MaterialEditor::UpdateParameters() {
  parameterStack->SetChildren({});
  for (const auto& parameter : material.Parameters) {
    const auto editor = parameterStack->Add<LeftRightValueEditor>(parameter->Name + ":");
    editor->MinValue = 0;
    editor->MaxValue = 1;
    editor->SetValue(parameter->Value);
    editor->HorizontalAlignment = EHorizontalAlignment::Stretch;
  }
  KelUI::GetMain().SetNeedLayoutUpdate();
}

void MaterialEditor::Rename() {
  KelGame::Instance->GetKeyboardInput(
      "Material Name:", "Please enter a name for the material", material.Name,
      [self = Self()](const std::string& text, const std::any& userData) {
        self->DoRename(text, userData);
      });
}

void MaterialEditor::DoRename(const std::string& text, const std::any& /*userData*/) {
  if (text.empty()) return;
  material.Name = Utf8::Truncate(text, static_cast<int>(MaxNameLength));
  nameText->SetText(material.Name);
  KelUI::GetMain().SetNeedLayoutUpdate();
}

void MaterialEditor::ChangeType() {
  // Steps round the three types: 0 gives 1, 1 gives 2, and 2 gives 3 % 3 = 0.
  const auto next = (static_cast<std::size_t>(material.MaterialType) + 1) % TypeNames.size();
  // A whole new material is made, since the parameters differ by type; the name is the one thing
  // carried over.
  material = RenderMaterial::Create(static_cast<ERenderMaterialType>(next), material.Name);
  typeButton->SetText(TypeName(material.MaterialType));
  UpdateParameters();
}

void MaterialEditor::Save() {
  const std::vector<UIElementPtr>& editors = parameterStack->GetChildren();
  // Stops at the shorter of the two lists, so a mismatch cannot read past either end.
  for (std::size_t i = 0; i < material.Parameters.size() && i < editors.size(); ++i) {
    material.Parameters[i]->Value =
        std::static_pointer_cast<LeftRightValueEditor>(editors[i])->GetValue();
  }
  BlockModel& model = context.GetWorkspace().GetModel();
  // The index was checked when the dialog was made and is not checked again, so the model's
  // materials must not shrink while it is open.
  model.Materials[index] = material;
  // Comes after the write, so that the list shows the new name.
  list->SetMaterials(model.Materials.Span());
  context.GetScreen().ClosePopup();
}

void MaterialEditor::HandleInput(KelInputManager& inputManager) {
  InputDialog::HandleInput(inputManager);
  if (inputManager.WasClicked("ShowMaterialHelp")) context.GetScreen().ShowContinuePopup(kHelpText);
}

}  // namespace Carvex
