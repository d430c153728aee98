#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "editor/edit/Carvex.h"

namespace Kelvane {
class HorizontalStack;
class ToolTouchButton;
class UIElement;
class VerticalStack;
}  // namespace Kelvane

namespace Carvex {

/// A button that reports `inputName` and clicks.
std::shared_ptr<ToolTouchButton> MakeToolButton(const std::string& inputName,
                                                const std::string& imageName);
/// The same, for a command that plays its own sound.
std::shared_ptr<ToolTouchButton> MakeSilentToolButton(const std::string& inputName,
                                                      const std::string& imageName);
/// A toggle without an input name. `toggleGroup` may be empty.
std::shared_ptr<ToolTouchButton> MakeToolToggle(const std::string& imageName,
                                                const std::string& toolText,
                                                const std::string& toggleGroup);

using ElementList = std::initializer_list<std::shared_ptr<UIElement>>;

/// Rows and columns of a panel: they keep to whichever side of the screen their panel is on.
std::shared_ptr<HorizontalStack> MakeToolRow(ElementList children);
std::shared_ptr<VerticalStack> MakeToolColumn(ElementList children);

/// An empty element, `units` of the UI scale high.
std::shared_ptr<UIElement> MakeGap(float units);

}  // namespace Carvex
