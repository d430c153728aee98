/*
 * Presses one action twice and compares root element and picture: hiding sets the root to null,
 * and showing must bring back the same element, not a rebuilt one, and an identical picture.
 */
#include <gtest/gtest.h>

#include "engine/draw/KelUI.h"
#include "support/editor/EditorFixture.h"

namespace Testing {
namespace {

class ToggleUITest : public EditorFixture {};

TEST_F(ToggleUITest, HidesAndRestoresTheSameInterface) {
  StartEditor();
  Kelvane::KelUI& ui = GetGame().GetUserInterface();
  const Kelvane::UIElementPtr root = ui.GetRootUIElement();
  ASSERT_NE(root, nullptr);
  const Screenshot shown = Capture();
  PressAction("ToggleUI");
  EXPECT_EQ(ui.GetRootUIElement(), nullptr);
  EXPECT_NE(Capture(), shown);
  PressAction("ToggleUI");
  EXPECT_EQ(ui.GetRootUIElement(), root);
  EXPECT_EQ(Capture(), shown);
}

}  // namespace
}  // namespace Testing
