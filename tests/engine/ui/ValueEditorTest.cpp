/*
 * Drives a LeftRightValueEditor as a player would, by holding its arrow images and answering its
 * prompt, and compares the stored value, the shown text and the callbacks. A test calls ShowEditor
 * first, because the other helpers read the shared editor pointer that it fills. The helpers look
 * up texts and arrows anew on each call, so they follow whatever the editor shows at that moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/KelUI.h"
#include "engine/ui/buttons/ImageTouchButton.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/values/LeftRightValueEditor.h"
#include "support/ui/WidgetFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// A sixteenth of a second: exact in binary, so the delays fall between frames.
constexpr float kFrame = 0.0625f;

class ValueEditorTest : public WidgetFixture {
 protected:
  // Clears the screen first, so that a test can call it once per case and start from a new editor.
  // The collected updates are not cleared here; a loop that counts them has to do that itself.
  LeftRightValueEditor& ShowEditor() {
    ClearScreen();
    editor = Show<LeftRightValueEditor>("Level");
    editor->UpdateAction = [this](float value) { updates.push_back(value); };
    return *editor;
  }
  // Relies on the value being the last text inside the editor.
  std::string GetShownValue() const { return GetTexts(editor).back(); }
  Vector2 GetArrow(int index) const {
    return CenterOf(*FindAll<ImageTouchButton>(editor).at(index));
  }
  void HoldLeft(int frames) { HoldFrames(GetArrow(0), frames, kFrame); }
  void HoldRight(int frames) { HoldFrames(GetArrow(1), frames, kFrame); }

  std::shared_ptr<LeftRightValueEditor> editor;
  std::vector<float> updates;
};

TEST_F(ValueEditorTest, RoundsToThousandthsAndClamps) {
  ShowEditor();
  EXPECT_EQ(GetShownValue(), "0.00");
  // The two halves go to the even neighbour: 12.5 thousandths become 12 and 13.5 become 14.
  // Rounding halves upward would turn the first into 0.013.
  const struct {
    float set;
    float stored;
  } cases[] = {{0.12345f, 0.123f}, {0.0125f, 0.012f}, {0.0135f, 0.014f}, {2, 1}, {-3, 0}};
  for (const auto& c : cases) {
    editor->SetValue(c.set);
    EXPECT_FLOAT_EQ(editor->GetValue(), c.stored) << c.set;
  }
  // NaN passes no comparison, so a plain clamp would not catch it. The editor has to keep the
  // value it had.
  editor->SetValue(0.5f);
  editor->SetValue(NAN);
  EXPECT_EQ(editor->GetValue(), 0.5f);
}

TEST_F(ValueEditorTest, AHeldArrowStepsOnceAndThenEveryFrameAfterItsDelay) {
  const struct {
    bool left;
    int frames;
    const char* shown;
  } cases[] = {
      // The left arrow repeats after more than 0.4 s: from the 8th frame on.
      {true, 7, "0.49"},
      {true, 10, "0.46"},
      // The right arrow waits for more than 0.5 s: until the 10th frame.
      {false, 9, "0.51"},
      {false, 12, "0.54"},
  };
  // Time counts from the frame of the press, so the 8th frame is 7 x 0.0625 = 0.4375 s in. Ten
  // frames on the left therefore give the first step and those of frames 8, 9 and 10: 0.50 - 4 x
  // 0.01 = 0.46. On the right, the 9th frame stands at exactly 0.5 s, which is not yet more than
  // the delay.
  for (const auto& c : cases) {
    ShowEditor().SetValue(0.5f);
    updates.clear();
    if (c.left) {
      HoldLeft(c.frames);
    } else {
      HoldRight(c.frames);
    }
    EXPECT_EQ(GetShownValue(), c.shown) << c.left << " " << c.frames;
    // The callback runs on held frames that leave the value alone too: seven frames with one step
    // still give at least seven calls.
    EXPECT_GE(updates.size(), static_cast<std::size_t>(c.frames)) << c.frames;
    // Reading the flag clears it, so the second call returns false.
    EXPECT_TRUE(editor->WasChanged());
    EXPECT_FALSE(editor->WasChanged());
  }
}

TEST_F(ValueEditorTest, WholeNumbersWrapOnlyWhenAsked) {
  ShowEditor();
  editor->IntAlign = true;
  editor->MinValue = 4;
  editor->MaxValue = 32;
  editor->SetValue(4);
  HoldLeft(1);
  EXPECT_EQ(editor->GetValue(), 4);
  EXPECT_EQ(GetShownValue(), "4");

  editor->MinValue = 0;
  editor->MaxValue = 360;
  editor->WrapAround = true;
  // Both ends of the range count as one position: one below 0 is 359, not 360, and one above 360
  // is 1.
  editor->SetValue(0);
  HoldLeft(1);
  EXPECT_EQ(editor->GetValue(), 359);
  editor->SetValue(360);
  HoldRight(1);
  EXPECT_EQ(editor->GetValue(), 1);
}

TEST_F(ValueEditorTest, ATypedValueIsReadAsAFloatAndClamped) {
  ShowEditor();
  editor->MinValue = -2;
  editor->MaxValue = 3;
  editor->SetIsEditable(true);
  // With 400 zeros these lie beyond a double as well, whose largest value is near 1.8e308.
  const std::string huge = "1" + std::string(400, '0');
  const std::string tiny = "0." + std::string(400, '0') + "1";
  // Numbers beyond a float are read as a float reads them, also those that a double would hold.
  const struct {
    std::string typed;
    float stored;  // 0.25 is the value before
  } cases[] = {
      {"abc", 0.25f}, {"", 0.25f},      {"nan", 0.25f},    {"1e", 0.25f}, {"1.5", 1.5f},
      {" +2 ", 2},    {"inf", 3},       {"-Infinity", -2}, {"1e999", 3},  {"-1e999", -2},
      {huge, 3},      {"-" + huge, -2}, {"1e-999", 0},     {tiny, 0},     {"0.5e9999999999", 3},
      {"1e39", 3},    {"-4e38", -2},    {"1e-50", 0},
  };
  for (const auto& c : cases) {
    // The tap finds its button by the text "0.25", so each round restores that value first. The
    // range from -2 to 3 has 0 inside it, which tells an underflow to 0 apart from clamping to an
    // end.
    editor->SetValue(0.25f);
    Relayout();
    TapButton("0.25");
    AnswerPrompt(c.typed);
    EXPECT_EQ(editor->GetValue(), c.stored) << c.typed;
  }
  editor->MinValue = 0;
  editor->MaxValue = 1;
  editor->SetValue(0.25f);
  Relayout();
  TapButton("0.25");
  AnswerPrompt("5");
  EXPECT_EQ(editor->GetValue(), 1);
  EXPECT_TRUE(HasButton("1.00"));

  // The value is a button only while it can be edited; afterwards the same text remains without
  // one.
  editor->SetIsEditable(false);
  Relayout();
  EXPECT_FALSE(HasButton("1.00"));
  EXPECT_EQ(GetShownValue(), "1.00");
}

}  // namespace
}  // namespace Testing
