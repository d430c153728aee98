/*
 * Fills a popup with buttons that give the selected colour a material. Two numberings meet here: a
 * material number is one more than its place in `Materials`, with 0 for none, and the selected
 * value is one more than the colour's place in the palette. `SetMaterials` builds the buttons from
 * its own copy of the materials, and must run again when the materials or the selected colour
 * change, since the pressed look is fixed at that moment.
 */
#include "editor/palette/MaterialListDisplay.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "editor/palette/MaterialEditor.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/pickers/PaletteInterface.h"
#include "engine/ui/states/EditorGameState.h"

namespace Carvex {
namespace {

/// Swaps the frames, so that the button looks held down.
void ShowAsChosen(BorderedTouchButton& button) {
  button.SetUnpressedNinePatch(KelUI::DefaultPressedNinePatch);
  button.SetPressedNinePatch(KelUI::DefaultUnpressedNinePatch);
}

std::shared_ptr<TextTouchButton> MakeChoice(const std::string& caption, bool chosen) {
  auto button = std::make_shared<TextTouchButton>(caption);
  button->HorizontalAlignment = EHorizontalAlignment::Stretch;
  if (chosen) ShowAsChosen(*button);
  return button;
}

std::shared_ptr<VerticalStack> MakeColumn() {
  auto column = std::make_shared<VerticalStack>();
  column->HorizontalAlignment = EHorizontalAlignment::Stretch;
  column->Greedy = true;
  return column;
}

}  // namespace

void MaterialListDisplay::SetMaterials(std::span<const RenderMaterial> newMaterials) {
  materials.assign(newMaterials.begin(), newMaterials.end());
  SetChildren({});

  const auto close = Add(MakeChoice("Close", false));
  close->ReleaseAction = [this] { context.GetScreen().ClosePopup(); };
  const std::uint8_t current = SelectedMaterial();
  Add(MakeChoice("No Material", current == 0))->ReleaseAction = [this] { SetMaterial(0); };

  const auto columns = Add<HorizontalStack>();
  columns->HorizontalAlignment = EHorizontalAlignment::Stretch;
  std::shared_ptr<VerticalStack> column;
  for (int i = 0; i < static_cast<int>(materials.size()); ++i) {
    // A column starts at 0 and at 8 and nowhere else: with 20 materials the first holds 8 and the
    // second 12. With none, no column is made.
    if (i == 0 || i == ColumnLength) column = columns->Add(MakeColumn());
    column->Add(MakeRow(materials[i], i));
  }
  KelUI::GetMain().SetNeedLayoutUpdate();
}

UIElementPtr MaterialListDisplay::MakeRow(const RenderMaterial& material, int index) {
  const auto row = std::make_shared<HorizontalStack>();
  row->HorizontalAlignment = EHorizontalAlignment::Stretch;

  // The material at index 0 is number 1, because 0 already means "No Material".
  const auto number = static_cast<std::uint8_t>(index + 1);
  const auto choice = row->Add(MakeChoice(material.Name, number == SelectedMaterial()));
  choice->VerticalAlignment = EVerticalAlignment::Stretch;
  choice->ReleaseAction = [this, number] { SetMaterial(number); };

  const auto edit = row->Add<ToolTouchButton>("ToolModeDraw");
  // Captures the index rather than the material, whose storage is replaced by the next
  // `SetMaterials`. The editor receives a shared pointer to this list, so that it can rebuild it
  // on saving.
  edit->ReleaseAction = [this, index] {
    const auto self = std::static_pointer_cast<MaterialListDisplay>(shared_from_this());
    context.GetScreen().ShowPopup(std::make_shared<MaterialEditor>(context, self, index));
  };
  return row;
}

std::uint8_t MaterialListDisplay::SelectedMaterial() {
  const BlockModel& model = context.GetWorkspace().GetModel();
  // A selected value of 0 wraps to a huge index here, fails the test below and reads as no
  // material.
  const auto index = static_cast<std::size_t>(context.GetSelectedValue() - 1);
  return index < model.PaletteMaterials.size() ? model.PaletteMaterials[index] : 0;
}

void MaterialListDisplay::SetMaterial(std::uint8_t materialIndex) {
  Workspace& workspace = context.GetWorkspace();
  BlockModel& model = workspace.GetModel();
  // The number is one-based, so one equal to the size is valid: with three materials, 0 to 3 pass.
  if (materialIndex > model.Materials.size()) {
    throw std::out_of_range("The model has no material " + std::to_string(materialIndex));
  }
  // The material array may be shorter than the palette, which the lookup above reads as no
  // material; writing needs an entry for the selected colour.
  if (model.PaletteMaterials.size() != model.Palette.size()) {
    model.PaletteMaterials = model.PaletteMaterials.Resized(model.Palette.size());
  }
  model.PaletteMaterials[context.GetSelectedValue() - 1] = materialIndex;

  context.GetPaletteInterface().SetColors(model.Palette.Share(), /*preserveIndex=*/true);
  workspace.UpdateModel();
  // The list closes before the colour menu opens, so that the close applies to the list.
  context.GetScreen().ClosePopup();
  context.ShowColorMenu();
}

}  // namespace Carvex
