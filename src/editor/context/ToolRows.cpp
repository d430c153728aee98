/*
 * Builds the buttons, rows, columns and gaps that tool panels are put together from. The plain,
 * silent and toggle buttons all start in MakeToolButton, and the latter two then change its
 * properties. Rows and columns come from one template and differ only in the type of stack.
 */
#include "editor/context/ToolRows.h"

#include "engine/draw/KelUI.h"
#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/layout/Stacks.h"

namespace Carvex {
namespace {

// Passing an ElementList on copies no elements. The caller's braced list lasts only until the call
// ends, so the list itself must not be kept.
template <typename Stack>
std::shared_ptr<Stack> MakeStack(ElementList children) {
  auto stack = std::make_shared<Stack>();
  stack->MatchParentHorizontalAlignment = true;
  stack->SetChildren(children);
  return stack;
}

}  // namespace

std::shared_ptr<ToolTouchButton> MakeToolButton(const std::string& inputName,
                                                const std::string& imageName) {
  return std::make_shared<ToolTouchButton>(inputName, imageName);
}

std::shared_ptr<ToolTouchButton> MakeSilentToolButton(const std::string& inputName,
                                                      const std::string& imageName) {
  auto button = MakeToolButton(inputName, imageName);
  button->PlaySound = false;
  return button;
}

std::shared_ptr<ToolTouchButton> MakeToolToggle(const std::string& imageName,
                                                const std::string& toolText,
                                                const std::string& toggleGroup) {
  auto button = MakeToolButton("", imageName);
  button->IsToggleButton = true;
  button->ToolText = toolText;
  button->SetToggleGroup(toggleGroup);
  return button;
}

std::shared_ptr<HorizontalStack> MakeToolRow(ElementList children) {
  return MakeStack<HorizontalStack>(children);
}

std::shared_ptr<VerticalStack> MakeToolColumn(ElementList children) {
  return MakeStack<VerticalStack>(children);
}

std::shared_ptr<UIElement> MakeGap(float units) {
  auto gap = std::make_shared<UIElement>();
  // The height follows the UI scale: 4 units at a scale of 2 give 8. The width is left at its
  // default.
  gap->Height = units * KelUI::DefaultScale;
  return gap;
}

}  // namespace Carvex
