/*
 * Changes values through the render and lighting panels and checks what reaches the document, what
 * the panel shows and when a render follows. Each test prepares the document, opens render mode
 * and then a panel, since the panel's editors can be found only while it is open. A change lands
 * in the document while the panel is still open, but its render waits for the second tap on the
 * same button.
 */
#include <gtest/gtest.h>

#include <utility>

#include "RenderModeFixture.h"
#include "editor/render/LightingDisplay.h"
#include "editor/render/RenderValueEditors.h"
#include "engine/draw/KelImage.h"
#include "engine/ui/pickers/ColorPicker.h"
#include "engine/ui/widgets/NinePatch.h"
#include "voxel/render/BlockRendererBase.h"

namespace Testing {
namespace {

using namespace Carvex;

using RenderPanelValuesTest = RenderModeFixture;

TEST_F(RenderPanelValuesTest, APresetTakesEffectInOneRenderOnceThePanelCloses) {
  SetBlocks({2, 0, 2}, {5, 5, 5}, 3);
  UseQuickSettings();
  // Starts away from 0, so that the preset's 0 further down is a real change.
  GetDocument().RenderSettings.RenderApertureSize = 0.05f;
  OpenRenderMode();
  TapButton("ToolModeRender");
  TapButton("Presets");
  TapButton("Medium Quality");
  Step(BlockRendererInterface::RestartDelayFrames + 1);

  const BlockScene& document = GetDocument();
  EXPECT_EQ(document.RenderSettings.RenderAA, 8);
  EXPECT_EQ(document.RenderSettings.RenderMaxAODist, 4);
  EXPECT_EQ(document.Sun.Size, 50);
  EXPECT_EQ(document.RenderSettings.RenderApertureSize, 0);
  EXPECT_EQ(document.RenderSettings.RenderCastAA, 2);
  EXPECT_EQ(document.RenderHeight, 480);
  // The preset changed many values and more than the restart delay has passed, yet the open panel
  // still holds the render back.
  EXPECT_FALSE(GetRenderMode().IsRendering());

  TapButton("ToolModeRender");
  EXPECT_TRUE(GetRenderMode().IsRendering());
  WaitForRender();
  // The preset's quality of 8 gives 8 * 8 = 64 samples.
  EXPECT_EQ(GetRenderMode().GetRenderer().SamplesSoFar, 8 * 8);
  EXPECT_EQ(GetRenderMode().GetRenderImage()->Height, 480);
}

TEST_F(RenderPanelValuesTest, ThePresetMenuCanBeLeftByTouchWithoutAChoice) {
  UseQuickSettings(90, 6);
  OpenRenderMode();
  TapButton("ToolModeRender");
  TapButton("Presets");
  ASSERT_TRUE(HasButton("Quick Preview"));
  SaveScreenshot("render-preset-menu");
  TapButton("Cancel");
  EXPECT_FALSE(HasButton("Quick Preview"));
  // The menu has to be gone as a popup too, not only its buttons.
  EXPECT_EQ(GetRenderMode().GetPopupCount(), 0);
  Step(3);
  EXPECT_EQ(GetDocument().RenderSettings.RenderAA, 6);
  EXPECT_EQ(GetDocument().RenderHeight, 90);
}

TEST_F(RenderPanelValuesTest, TheQualityShowsTheNumberOfSamples) {
  UseQuickSettings(90, 12);
  OpenRenderMode();
  TapButton("ToolModeRender");
  EXPECT_TRUE(ShowsText("144"));

  QualityLeftRightEditor& quality = *FindAll<QualityLeftRightEditor>().front();
  // The text shows the square of the value: 7 gives 7 * 7 = 49.
  for (const auto& [value, text] : {std::pair{4, "16"}, {7, "49"}, {32, "1024"}}) {
    quality.SetValue(static_cast<float>(value));
    Settle();
    EXPECT_TRUE(ShowsText(text)) << value;
  }
}

TEST_F(RenderPanelValuesTest, DofQualityFollowsTheRenderQualityDownButNotUp) {
  UseQuickSettings(90, 8);
  GetDocument().RenderSettings.RenderCastAA = 6;
  OpenRenderMode();
  TapButton("ToolModeRender");
  const auto editors = FindAll<QualityLeftRightEditor>();
  // Both editors have the same type and are told apart only by their order: render quality first,
  // then depth of field.
  ASSERT_EQ(editors.size(), 2u);
  QualityLeftRightEditor& quality = *editors[0];
  QualityLeftRightEditor& dof = *editors[1];
  ASSERT_EQ(dof.GetValue(), 6);

  // Within this test the name hides the fixture's Step(), so the loop uses Settle.
  struct Step {
    float Quality;
    float Dof;
  };
  // The rows build on each other: from 6, quality 5 pulls the second value down to 5 and quality 4
  // to 4, and then 16 and 32 leave it at 4.
  for (const auto [setTo, expectedDof] : {Step{5, 5}, Step{4, 4}, Step{16, 4}, Step{32, 4}}) {
    quality.SetValue(setTo);
    Settle();
    EXPECT_EQ(dof.GetValue(), expectedDof) << "at quality " << setTo;
    EXPECT_EQ(GetDocument().RenderSettings.RenderCastAA, expectedDof);
  }
}

TEST_F(RenderPanelValuesTest, TheHighestSunKeepsShowingNinetyAndAsksForNoFurtherRenders) {
  SetBlocks({2, 0, 2}, {5, 5, 5}, 3);
  UseQuickSettings();
  OpenRenderMode();
  TapButton("ToolModeLighting");
  Find<LightingDisplay>()->GetSunInclination().SetValue(90);
  Settle();
  // A right angle would be 1.5707963; the stored angle stays 0.01 below it.
  EXPECT_FLOAT_EQ(GetDocument().Sun.GetUpDownAngle(), 1.5607964f);
  // The stored angle is about 89.4 degrees, so the text must keep the value that was set instead
  // of reading it back.
  EXPECT_TRUE(ShowsText("90"));

  TapButton("ToolModeLighting");
  WaitForRender();
  ASSERT_TRUE(GetRenderMode().IsRenderFinished());
  TapButton("ToolModeLighting");
  Step(10);
  // Opening the panel again must not write a slightly different angle, which would count as a
  // change and drop the finished render.
  EXPECT_TRUE(GetRenderMode().IsRenderFinished()) << "Nothing has changed";
}

TEST_F(RenderPanelValuesTest, TheSunColourIsPickedInAFramedPickerAndRendered) {
  SetBlocks({2, 0, 2}, {5, 5, 5}, 3);
  UseQuickSettings();
  OpenRenderMode();
  TapButton("ToolModeLighting");
  std::shared_ptr<Kelvane::NinePatch> swatch;
  for (const auto& patch : FindAll<Kelvane::NinePatch>(Find<LightingDisplay>())) {
    // Of the patches in the display only one with a click action can be the swatch; plain frames
    // are passed over.
    if (patch->ClickAction) swatch = patch;
  }
  ASSERT_TRUE(swatch);
  Tap(*swatch);

  // The picker lies on a popup frame, as it does in the editor, not bare over the picture.
  const auto picker = Find<Kelvane::ColorPicker>();
  ASSERT_TRUE(picker);
  const Kelvane::UILayout& pickerBox = picker->ContentLayout;
  bool framed = false;
  for (const auto& patch : FindAll<Kelvane::NinePatch>()) {
    const Kelvane::UILayout& box = patch->ContentLayout;
    // A patch of the picker's own size does not count as a frame; it must be larger in both
    // directions.
    framed = framed || (box.Contains(pickerBox) && box.Width > pickerBox.Width &&
                        box.Height > pickerBox.Height);
  }
  EXPECT_TRUE(framed);
  SaveScreenshot("sun-colour-picker");

  TapButton("EnterRGB");
  // The notice may or may not come up, and it has to be closed before the prompt can be answered.
  if (ShowsText("Don't show this again")) TapButton("Continue");
  AnswerPrompt("250-200-100");
  Settle();
  // The colour is checked after this tap and before the panel closes, so it must already be in the
  // document by then.
  TapButton("Select");
  EXPECT_EQ(GetDocument().Sun.Color, KelColor(250, 200, 100));
  TapButton("ToolModeLighting");
  EXPECT_TRUE(GetRenderMode().IsRendering());
}

}  // namespace
}  // namespace Testing
