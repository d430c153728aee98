/*
 * Checks the two ways of showing credits: one block of text that scrolls up, and single lines that
 * fade in and out. Both are driven by Update with seconds, end by setting Finished and calling
 * FinishAction once, and can take themselves out of their scene. The fixture fixes the screen at
 * 320 by 240, which the expected positions and times rest on.
 */
#include <gmock/gmock.h>

#include "engine/toolkit2d/Toolkit2DTesting.h"
#include "engine/toolkit2d/credits/FadeCredits.h"
#include "engine/toolkit2d/credits/ScrollingCredits.h"
#include "engine/toolkit2d/scene/KelText.h"
#include "engine/util/Frame.h"

namespace Kelvane {
namespace {

using namespace Testing;

class CreditsTest : public testing::Test {
 protected:
  CreditsTest() {
    Frame::ScreenWidth = 320;
    Frame::ScreenHeight = 240;
  }
  // The screen size is static and would otherwise reach the tests that follow.
  void TearDown() override { Frame::Reset(); }

  RecordedScene recorded;
};

TEST_F(CreditsTest, ScrollingCreditsFinishOnceAboveTheScreen) {
  const auto credits = std::make_shared<ScrollingCredits>();
  credits->ScrollSpeed = 5;
  credits->RemoveFromSceneOnFinish = false;
  credits->SetCredits({"One", "Two", "Three"});
  EXPECT_EQ(credits->GetText().GetText(), "One\nTwo\nThree\n");
  int finishes = 0;
  credits->FinishAction = [&] { ++finishes; };
  recorded.Scene->AddObject(credits, true);
  EXPECT_EQ(credits->GetText().X, 32);
  EXPECT_EQ(credits->GetText().Y, 240);

  // Without a font the block is 0 high; give it the height of 40.
  const_cast<KelText&>(credits->GetText()).Height = 40;
  // The block has to travel 240 + 40 = 280 units, 56 seconds at a speed of 5. After 55 it is still
  // 5 short; the extra 0.01 in the next step keeps the result clear of rounding.
  for (int i = 0; i < 55; ++i) credits->Update(1);
  EXPECT_FALSE(credits->Finished);
  credits->Update(1.01f);
  EXPECT_TRUE(credits->Finished);
  credits->Update(1);
  EXPECT_EQ(finishes, 1);
}

TEST_F(CreditsTest, FadeCreditsShowOneLineAtATime) {
  const auto credits = std::make_shared<FadeCredits>();
  credits->Credits = {"First", "Second"};
  credits->SetFont(MakeFont());
  credits->RemoveFromSceneOnFinish = true;
  int finishes = 0;
  credits->FinishAction = [&] { ++finishes; };
  recorded.Scene->AddObject(credits, true);
  EXPECT_EQ(credits->GetText().GetText(), "First");

  credits->Update(0.5f);
  EXPECT_FLOAT_EQ(credits->GetAlpha(), 0.5f);
  credits->Draw();
  ASSERT_EQ(recorded.Drawn.Items.size(), 1u);
  // Half of 255 is 127.5, and the fraction is cut off.
  EXPECT_EQ(recorded.Drawn.Items[0].Color.A, 127);
  const float step = 0.25f;
  float time = 0.5f;
  // The time limit ends the loop if the line never changes, so a failure shows up in the checks
  // below and not as a hang.
  while (credits->GetText().GetText() == "First" && time < 10) {
    credits->Update(step);
    time += step;
  }
  EXPECT_EQ(credits->GetText().GetText(), "Second");
  EXPECT_GT(time, 4);
  EXPECT_LT(time, 5.5f);
  while (!credits->Finished && time < 20) {
    credits->Update(step);
    time += step;
  }
  EXPECT_GT(time, 8);
  EXPECT_LT(time, 11);
  EXPECT_EQ(credits->GetText().GetText(), "");
  EXPECT_EQ(finishes, 1);
  // The object leaves the list by the scene's next update, for which a step of no time is enough.
  recorded.Scene->Update(0);
  EXPECT_TRUE(recorded.Scene->Objects.empty());

  credits->Reset();
  EXPECT_FALSE(credits->Finished);
  EXPECT_EQ(credits->GetText().GetText(), "First");
  credits->Credits.clear();
  EXPECT_THROW(credits->Reset(), std::logic_error);
}

TEST_F(CreditsTest, PhasesOfNoLengthGiveAClearAlpha) {
  FadeCredits credits;
  credits.Credits = {"Only"};
  // With no length, progress through a phase would be zero divided by zero, so alpha has to come
  // out as exactly 1 or 0.
  credits.FadeInSeconds = credits.ShowSeconds = credits.FadeOutSeconds = 0;
  credits.Reset();
  credits.Update(0);
  EXPECT_EQ(credits.GetAlpha(), 1);
  credits.Update(0.01f);
  credits.Update(0.01f);
  credits.Update(0);
  EXPECT_EQ(credits.GetFadeState(), ECreditFadeState::Out);
  EXPECT_EQ(credits.GetAlpha(), 0);
}

TEST_F(CreditsTest, ACentredLineSitsInTheMiddle) {
  FadeCredits credits;
  credits.Centered = true;
  credits.SetFont(MakeFont());
  // Twenty glyphs of 5 make a width of 100, which leaves (320 - 100) / 2 = 110 on the left.
  credits.Credits = {std::string(20, 'x')};
  credits.Reset();
  const KelText& text = credits.GetText();
  ASSERT_EQ(text.Width, 100);
  EXPECT_EQ(credits.GetX(), 110);
  EXPECT_EQ(credits.GetY(), (240 - text.Height) * 0.5f);
}

}  // namespace
}  // namespace Kelvane
