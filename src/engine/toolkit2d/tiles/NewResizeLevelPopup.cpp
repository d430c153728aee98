/*
 * Builds a dialog with two size fields and two buttons, and passes the choice to the level editor.
 * One class serves both creating and resizing: `isResize` picks the button's label and the editor
 * call. The sizes are read when the confirming action runs, so changes made until then count.
 */
#include "engine/toolkit2d/tiles/NewResizeLevelPopup.h"

#include "engine/draw/KelUI.h"
#include "engine/toolkit2d/tiles/TileLevelEditor.h"
#include "engine/ui/layout/Dock.h"
#include "engine/ui/layout/Stacks.h"
#include "engine/ui/states/PopupGameState.h"
#include "engine/ui/values/LeftRightValueEditor.h"
#include "engine/ui/widgets/TR.h"
#include "math/Convert.h"

namespace Kelvane {

namespace {

std::shared_ptr<LeftRightValueEditor> MakeSizeEditor(VerticalStack& stack, const char* label,
                                                     int maxValue, int value) {
  auto editor = stack.Add<LeftRightValueEditor>(TR::T(label));
  editor->HorizontalAlignment = EHorizontalAlignment::Center;
  editor->IntAlign = true;
  // No side can be chosen below 8 tiles; the upper limit comes from the level editor.
  editor->MinValue = 8;
  editor->MaxValue = static_cast<float>(maxValue);
  editor->SetIsEditable(true);
  // Set last, when the range and whole-number mode are already in place.
  editor->SetValue(static_cast<float>(value));
  return editor;
}

}  // namespace

NewResizeLevelPopup::NewResizeLevelPopup(bool isResize, int defaultWidth, int defaultHeight)
    : InputDialog(PopupGameState::DefaultPopupNinePatch.Get()), isResize(isResize) {
  const auto contents = std::make_shared<Dock>();
  SetContents(contents);
  const auto stack = contents->Add<VerticalStack>();
  stack->HorizontalAlignment = EHorizontalAlignment::Stretch;
  stack->ChildSpacing = KelUI::DefaultScale * 10;
  widthEditor = MakeSizeEditor(*stack, "Width:", TileLevelEditor::MaxLevelWidth(), defaultWidth);
  heightEditor =
      MakeSizeEditor(*stack, "Height:", TileLevelEditor::MaxLevelHeight(), defaultHeight);
  // An empty element, there only for its height, which leaves room below the fields: 20 at a
  // `DefaultScale` of 2.
  stack->Add<UIElement>()->Height = KelUI::DefaultScale * 10;

  // The actions capture a plain `this`, so they must not run after the popup is destroyed.
  AddInput({.ButtonName = "Continue",
            .Text = TR::T(isResize ? "Resize" : "Create"),
            .Action = [this] { CreateLevel(); }});
  AddInput({.ButtonName = "MenuBack", .Text = TR::T("Cancel"), .Action = [this] { Cancel(); }});
}

void NewResizeLevelPopup::CreateLevel() {
  TileLevelEditor* editor = TileLevelEditor::Instance;
  // Without a level editor, confirming does nothing.
  if (!editor) return;
  // The fields hold floats while the editor takes whole tiles; a fraction would be dropped, 24.9
  // becoming 24.
  const int width = TruncateToInt(widthEditor->GetValue());
  const int height = TruncateToInt(heightEditor->GetValue());
  if (isResize) {
    editor->ResizeLevel(width, height);
  } else {
    editor->CreateLevel(width, height);
  }
}

void NewResizeLevelPopup::Cancel() {
  if (TileLevelEditor::Instance) TileLevelEditor::Instance->CancelCreateLevel();
}

}  // namespace Kelvane
