/*
 * Drives a color picker with simulated fingers, button taps and typed text, and compares the color
 * it reports after each. The fixture opens the picker as an outlined popup and appends each color
 * passed to FinishAction to one list, so a test can tell a handed-on color from a cancelled one.
 * Areas, arrows and buttons are looked up in the laid-out element tree, so a popup has to settle
 * before a point on it is worked out. Some checks allow a small error, because a touch only picks
 * a color to about a pixel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/KelUI.h"
#include "engine/storage/KelSaveState.h"
#include "engine/ui/buttons/ImageTouchButton.h"
#include "engine/ui/pickers/ColorPicker.h"
#include "engine/ui/pickers/ColorPickerAreas.h"
#include "engine/ui/values/LeftRightValueEditor.h"
#include "support/ui/WidgetFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;

class ColorPickerTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    picker = std::make_shared<ColorPicker>(100);
    picker->FinishAction = [this](KelColor color) { finished.push_back(color); };
    GetScreen().ShowPopupWithOutline(picker);
    Settle();
  }

  const UIElement& GetSquare() const { return *FindAll<SaturationValuePicker>().at(0); }
  const UIElement& GetHueBar() const { return *FindAll<HuePicker>().at(0); }
  /// A point of an area, from its top left (0, 0) to its bottom right (1, 1).
  static Vector2 At(const UIElement& area, float x, float y) {
    // Fractions outside 0 to 1 are not clamped here: x = 3 lies two widths past the right edge and
    // y = -2 two heights above the top. The tests use this to drag a finger off an area.
    const UILayout& layout = area.ContentLayout;
    return layout.Offset + Vector2(layout.Width * x, layout.Height * y);
  }

  std::shared_ptr<ColorPicker> picker;
  std::vector<KelColor> finished;
};

TEST_F(ColorPickerTest, ReadsTypedColors) {
  const KelColor old(1, 2, 3, 100);
  // Numbers keep their low byte, so 300 becomes 300 - 256 = 44. A fourth number is ignored and the
  // alpha of 100 stays. Too few digits or numbers, a number too large for 32 bits and empty text
  // all leave the old color whole.
  const struct {
    const char* typed;
    KelColor expected;
  } cases[] = {
      {"10 20 30", {10, 20, 30, 100}},
      {"10,20,30,40", {10, 20, 30, 100}},
      {"300-0-0", {44, 0, 0, 100}},
      {"#FF8000", {255, 128, 0, 100}},
      {"ff8000", {255, 128, 0, 100}},
      {"1A2B3C", {0x1A, 0x2B, 0x3C, 100}},
      {"#102030", {0x10, 0x20, 0x30, 100}},
      {"FF80", old},
      {"10-20", old},
      {"99999999999-0-0", old},
      {"", old},
  };
  for (const auto& c : cases) {
    // Rejected text keeps the current color, so each row has to start from the same one.
    picker->SetColor(old);
    picker->SetColor(std::string_view(c.typed));
    EXPECT_EQ(picker->GetColor(), c.expected) << c.typed;
  }
}

TEST_F(ColorPickerTest, ReadsHexBytes) {
  // The position counts characters, not bytes: 2 reads "ff" and 4 reads "7F".
  EXPECT_EQ(ColorPicker::GetByteFromHex("00ff7F", 2), 255);
  EXPECT_EQ(ColorPicker::GetByteFromHex("00ff7F", 4), 0x7F);
  EXPECT_EQ(ColorPicker::GetByteFromHex("zz", 0), 0);
  // Only one digit is left at 1 and none at 7, and both give 0.
  EXPECT_EQ(ColorPicker::GetByteFromHex("ab", 1), 0);
  EXPECT_EQ(ColorPicker::GetByteFromHex("ab", 7), 0);
}

TEST_F(ColorPickerTest, AlphaStaysUntilTheSquareIsTouched) {
  picker->SetColor(KelColor(0, 0, 0, 100));
  EXPECT_EQ(picker->GetColor(), KelColor(0, 0, 0, 100));

  // A finger that lands on the square and strays far outside keeps steering it, at its edge.
  TouchDown(At(GetSquare(), 0.5f, 0.5f));
  // Clamped, this is the top right corner, where saturation and value are both 1. Black left the
  // hue at 0, so the result is pure red, and now opaque.
  TouchMove(At(GetSquare(), 3, -2));
  TouchUp(At(GetSquare(), 3, -2));
  Settle();
  EXPECT_EQ(picker->GetColor().A, 255);
  EXPECT_EQ(picker->GetColor(), KelColor::FromHSV(0, 1, 1));

  TouchDown(At(GetSquare(), 0.5f, 0.5f));
  TouchMove(At(GetSquare(), -1, 2));
  TouchUp(At(GetSquare(), -1, 2));
  Settle();
  EXPECT_EQ(picker->GetColor(), KelColor(0, 0, 0, 255));
}

TEST_F(ColorPickerTest, TheHueBarRunsFromTopToBottom) {
  picker->SetColor(KelColor(255, 0, 0));
  Tap(At(GetHueBar(), 0.5f, 0.5f));
  const KelColor middle = picker->GetColor();
  // Half way along the bar the hue is 180 degrees, which is cyan at the full saturation and value
  // that red had.
  EXPECT_LE(middle.R, 1);
  EXPECT_GE(middle.G, 254);
  EXPECT_GE(middle.B, 254);
}

TEST_F(ColorPickerTest, AFingerThatSlidesOntoAnAreaSteersIt) {
  picker->SetColor(KelColor(255, 0, 0));
  const auto greenEditor = FindAll<LeftRightValueEditor>().at(1);
  // The press begins on an arrow, so neither area sees a touch go down.
  TouchDown(CenterOf(*FindAll<ImageTouchButton>(greenEditor).at(0)));  // Green stays at 0.
  TouchMove(At(GetHueBar(), 0.5f, 0.5f));
  const KelColor onBar = picker->GetColor();
  EXPECT_LE(onBar.R, 1);
  EXPECT_GE(onBar.G, 254);
  EXPECT_GE(onBar.B, 254);

  // Not captured by the bar, it goes on to the square, and back.
  TouchMove(At(GetSquare(), 0.02f, 0.5f));
  // Value runs along x: at 0.02 no channel exceeds about 0.02 * 255 = 5.
  EXPECT_LE(picker->GetColor().G, 6);
  TouchMove(At(GetHueBar(), 0.5f, 0.98f));
  TouchMove(At(GetSquare(), 0.98f, 0.02f));
  TouchUp(At(GetSquare(), 0.98f, 0.02f));
  Settle();
  const KelColor onSquare = picker->GetColor();
  // Near its lower end the bar gives a hue of about 7 degrees. With saturation and value at 0.98
  // that is roughly (250, 34, 5); a hue of 353 would put the 34 in blue instead.
  EXPECT_GE(onSquare.R, 245);
  EXPECT_LE(onSquare.G, 40);
  EXPECT_LE(onSquare.B, 10);
}

TEST_F(ColorPickerTest, AnArrowStepsOneChannel) {
  picker->SetColor(KelColor(10, 20, 30, 100));
  const auto redArrow = FindAll<LeftRightValueEditor>().at(0);
  Tap(CenterOf(*FindAll<ImageTouchButton>(redArrow).at(1)));
  // A step also makes the color opaque, though it was set with an alpha of 100.
  EXPECT_EQ(picker->GetColor(), KelColor(11, 20, 30, 255));
}

TEST_F(ColorPickerTest, SelectInTheFrameOfAnArrowStepHandsOnTheStep) {
  picker->SetColor(KelColor(10, 20, 30));
  const auto redEditor = FindAll<LeftRightValueEditor>().at(0);
  const Vector2 select = CenterOf(*GetButton("Select"));
  // Finger 1 waits on "Select" while the other finger steps red. Nothing settles in between, so
  // "Select" has to hand on the stepped value by itself.
  TouchDown(select, 1);
  TouchDown(CenterOf(*FindAll<ImageTouchButton>(redEditor).at(1)));
  ASSERT_EQ(redEditor->GetValue(), 11);
  TouchUp(select, 1);
  EXPECT_EQ(finished, std::vector<KelColor>{KelColor(11, 20, 30)});
  EXPECT_EQ(GetScreen().GetPopupCount(), 0);
}

TEST_F(ColorPickerTest, SelectHandsOnTheColorAndCancelDoesNot) {
  picker->SetColor(KelColor(1, 2, 3));
  TapButton("Cancel");
  EXPECT_TRUE(finished.empty());
  EXPECT_EQ(GetScreen().GetPopupCount(), 0);

  // The same picker is shown again, and its color has outlived the cancel.
  GetScreen().ShowPopupWithOutline(picker);
  Settle();
  TapButton("Select");
  EXPECT_EQ(finished, std::vector<KelColor>{KelColor(1, 2, 3)});
  EXPECT_EQ(GetScreen().GetPopupCount(), 0);
}

TEST_F(ColorPickerTest, TypedInputIsExplainedUntilTheUserDeclines) {
  TapButton("Enter RGB Values");
  EXPECT_TRUE(ShowsText("like this: RRR-GGG-BBB"));
  TapButton("Don't show this again");
  AnswerPrompt("#0A0B0C");
  EXPECT_EQ(picker->GetColor(), KelColor(10, 11, 12));
  EXPECT_TRUE(KelSaveState::HasKey("DontShowEnterRGBPopupAgain"));

  TapButton("Enter RGB Values");
  // The one popup is the picker itself, so the explanation was skipped.
  EXPECT_EQ(GetScreen().GetPopupCount(), 1);
  AnswerPrompt("1-2-3");
  EXPECT_EQ(picker->GetColor(), KelColor(1, 2, 3));
}

}  // namespace
}  // namespace Testing
