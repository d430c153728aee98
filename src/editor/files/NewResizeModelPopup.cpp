/*
 * Builds a dialog of three number editors and then either resizes the current model or asks about
 * the palette and makes a new one. The editors hold the chosen sides, and GetSize reads them only
 * when the work is done, so the dialog object has to live until the palette question is answered.
 * A resize acts on the workspace directly, while a new model is made by the editor context.
 */
#include "editor/files/NewResizeModelPopup.h"

#include <utility>

#include "editor/context/EditorContext.h"
#include "editor/context/Prompts.h"
#include "editor/context/ToolRows.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/layout/Dock.h"
#include "engine/ui/states/EditorGameState.h"
#include "engine/ui/states/PopupGameState.h"
#include "engine/ui/values/LeftRightValueEditor.h"
#include "math/Convert.h"

namespace Carvex {

NewResizeModelPopup::NewResizeModelPopup(EditorContext& context, bool isResize,
                                         std::function<void()> loadNewPalette)
    : NewResizeModelPopup(context, context.GetWorkspace().GetModel().GetSize(), isResize,
                          std::move(loadNewPalette)) {}

NewResizeModelPopup::NewResizeModelPopup(EditorContext& context, Cell size, bool isResize,
                                         std::function<void()> loadNewPalette)
    : InputDialog(PopupGameState::DefaultPopupNinePatch),
      context(context),
      loadNewPalette(std::move(loadNewPalette)),
      isResize(isResize) {
  const auto dock = std::make_shared<Dock>();
  const auto column = dock->Add<VerticalStack>();
  column->HorizontalAlignment = EHorizontalAlignment::Center;
  column->ChildSpacing = 10 * KelUI::DefaultScale;
  // Screen labels follow the editor's axes, in which y is up.
  xSize = column->Add(MakeEditor("Width:", size.X));
  // The rows run x, z, y, unlike the order of a Cell. Width 16, Depth 8 and Height 32 come back
  // from GetSize as {16, 32, 8}.
  zSize = column->Add(MakeEditor("Depth:", size.Z));
  ySize = column->Add(MakeEditor("Height:", size.Y));
  column->Add(MakeGap(10));
  SetContents(dock);

  AddInput({.ButtonName = "Continue", .Text = isResize ? "Resize" : "Create", .Action = [this] {
              CreateModel();
            }});
  AddInput({.ButtonName = "MenuBack", .Text = "Cancel"});
}

std::shared_ptr<LeftRightValueEditor> NewResizeModelPopup::MakeEditor(const char* label,
                                                                      int value) {
  auto editor = std::make_shared<LeftRightValueEditor>(label);
  editor->HorizontalAlignment = EHorizontalAlignment::Right;
  editor->IntAlign = true;
  // A side of 0 would leave a model without cells, so the range starts at 1.
  editor->MinValue = 1;
  editor->MaxValue = static_cast<float>(Workspace::GetMaxModelSize());
  editor->SetValue(static_cast<float>(value));
  return editor;
}

Cell NewResizeModelPopup::GetSize() const {
  // The editors work in floats, so each side is rounded to a whole number of cells.
  return {RoundToInt(xSize->GetValue()), RoundToInt(ySize->GetValue()),
          RoundToInt(zSize->GetValue())};
}

// A new model needs this dialog to be owned by a shared pointer, as ShowNewResizeModelPopup makes
// it, because shared_from_this throws otherwise.
void NewResizeModelPopup::CreateModel() {
  if (!isResize) {
    // The dialog is closed by now, so the answers keep what they need.
    const auto shared = std::static_pointer_cast<NewResizeModelPopup>(shared_from_this());
    Ask(context.GetScreen(), "Use current color palette?",
        {{"Yes", "Continue", [shared] { shared->CreateModel(true); }},
         {"Use Default", "UseDefaultPalette", [shared] { shared->CreateModel(false); }},
         {"Load New", "LoadNewPalette", [shared] {
            // The new model comes first, with the default palette, so that the palette loaded next
            // goes to it and not to the model being replaced. Without a callback the default
            // palette stays.
            shared->CreateModel(false);
            if (shared->loadNewPalette) shared->loadNewPalette();
          }}});
    return;
  }
  Workspace& workspace = context.GetWorkspace();
  const Cell size = GetSize();
  // The undo history goes before the sides change, so edits made before a resize can no longer be
  // undone. The workspace is told last, when the model already has its new sides.
  workspace.ClearUndo();
  workspace.GetModel().Resize(size.X, size.Y, size.Z);
  workspace.ModelResized();
}

void NewResizeModelPopup::CreateModel(bool useExistingPalette) {
  context.NewModel(GetSize(), useExistingPalette, /*dontResetAutoSave=*/false);
}

void ShowNewResizeModelPopup(EditorContext& context, Cell size, bool isResize,
                             std::function<void()> loadNewPalette) {
  context.GetScreen().ShowPopup(
      std::make_shared<NewResizeModelPopup>(context, size, isResize, std::move(loadNewPalette)));
}

}  // namespace Carvex
