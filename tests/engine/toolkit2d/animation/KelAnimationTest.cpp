/*
 * Checks how an animation turns elapsed time into a position, a frame and a cell of its sheet.
 * Update moves the position by seconds times the rate of the sequence, and the frame is its whole
 * part; loops wrap, while one-shots stop, call their finish action and may hand back to the
 * sequence before. The sign of a frame number and a flag on the sequence together decide the
 * mirroring. The fixture's Walk is the looping sequence that most of these tests start from.
 */
#include <gmock/gmock.h>

#include "engine/toolkit2d/Toolkit2DTesting.h"
#include "engine/toolkit2d/animation/KelAnimation.h"
#include "engine/util/Frame.h"

namespace Kelvane {
namespace {

using Testing::SheetOf;

/// A 64 × 32 sheet of 16 × 16 cells, with a looping walk of four frames at 5 per second.
class KelAnimationTest : public testing::Test {
 protected:
  // The sheet has four cells in each of its two rows: 0 to 3 on top and 4 to 7 below.
  KelAnimationTest() : animation(SheetOf(64, 32), 16, 16) {
    // The callback runs when a frame is switched to, including the first one when the sequence
    // starts.
    animation.AddSequence("Walk", {0, 1, 2, 3}, 5, true, [this] { ++switches; });
  }

  KelAnimation animation;
  int switches = 0;
};

TEST_F(KelAnimationTest, ALoopKeepsItsFractionAcrossTheWrap) {
  animation.PlaySequence("Walk");
  EXPECT_EQ(switches, 1);
  // 0.9 seconds at 5 per second is 4.5; the wrap takes off the 4 frames and keeps the half.
  animation.Update(0.9f);
  EXPECT_EQ(animation.GetCurrentFrame(), 0);
  EXPECT_NEAR(animation.GetCurrentPosition(), 0.5f, 1e-5f);
  // The floor of the position, 4, differed from the frame, although the new frame is 0 again.
  EXPECT_EQ(switches, 2);

  // 0.5 plus 0.2 times 5 is 1.5, so frame 1 shows, whose cell starts at x 16.
  animation.Update(0.2f);
  EXPECT_EQ(animation.GetCurrentFrame(), 1);
  EXPECT_EQ(animation.GetSpriteSubRectangle(), Rectangle(16, 0, 16, 16));
  EXPECT_EQ(switches, 3);
}

TEST_F(KelAnimationTest, AOneShotRepeatsItsFinishAndCanHandBack) {
  int finishes = 0;
  animation.AddSequence("Swing", {4, 5, 6}, 10, false);
  animation.GetSequence("Swing")->FinishAction = [&] { ++finishes; };

  animation.PlaySequence("Swing");
  animation.Update(0.15f);
  const int frameBefore = animation.GetCurrentFrame();
  // From 1.5 the step of 2 leads to 3.5, past the three frames. The position is held at 2, the
  // last index, but the frame shown is not moved on with it.
  animation.Update(0.2f);
  EXPECT_EQ(finishes, 1);
  EXPECT_FLOAT_EQ(animation.GetCurrentPosition(), 2);
  EXPECT_EQ(animation.GetCurrentFrame(), frameBefore);
  animation.Update(0.1f);
  EXPECT_EQ(finishes, 2);

  animation.PlaySequence("Walk");
  animation.Update(0.3f);
  // The last argument asks to return to Walk at the end. 0.35 seconds at 10 per second is 3.5,
  // past the end, so Walk starts again from 0 and the note to return is cleared.
  animation.PlaySequence("Swing", 0, true);
  EXPECT_EQ(animation.GetRevertSequence()->Name, "Walk");
  animation.Update(0.35f);
  EXPECT_EQ(animation.GetCurrentSequence()->Name, "Walk");
  EXPECT_EQ(animation.GetCurrentPosition(), 0);
  EXPECT_EQ(animation.GetRevertSequence(), nullptr);

  // Walk is already playing, so there is nothing else to go back to.
  animation.PlaySequence("Walk", 0, true);
  EXPECT_EQ(animation.GetRevertSequence(), nullptr);
}

TEST_F(KelAnimationTest, AFinishActionThatStartsASequenceKeepsItsPosition) {
  animation.AddSequence("Jump", {4, 5}, 10, false);
  // The action runs inside Update, which must not put the end position of Jump over the 2.5 set
  // here.
  animation.GetSequence("Jump")->FinishAction = [this] { animation.PlaySequence("Walk", 2.5f); };
  animation.PlaySequence("Jump");
  animation.Update(0.25f);
  EXPECT_EQ(animation.GetCurrentSequence()->Name, "Walk");
  EXPECT_FLOAT_EQ(animation.GetCurrentPosition(), 2.5f);
  EXPECT_EQ(animation.GetCurrentFrame(), 2);
  EXPECT_EQ(animation.GetSpriteSubRectangle(), Rectangle(32, 0, 16, 16));
}

TEST_F(KelAnimationTest, MirroringFollowsTheSignAndTheSequenceFlag) {
  // Both frames show cell 3, at x 48; the minus sign mirrors the first. The flipped copy swaps the
  // two, so its -3 comes out plain.
  animation.AddSequence("Back", {-3, 3}, 5, true);
  animation.AddSequenceMirrorX("BackFlipped", "Back");
  struct Case {
    const char* sequence;
    int frame;
    bool mirrored;
  };
  for (const Case& c : {Case{"Back", 0, true}, Case{"Back", 1, false},
                        Case{"BackFlipped", 0, false}, Case{"BackFlipped", 1, true}}) {
    animation.PlaySequence(c.sequence);
    animation.SetFrame(c.frame);
    EXPECT_EQ(animation.CurrentFrameIsMirrored(), c.mirrored) << c.sequence << ' ' << c.frame;
    EXPECT_EQ(animation.GetSpriteSubRectangle(), Rectangle(48, 0, 16, 16));
  }
  EXPECT_EQ(animation.GetFrameRectangle("Back", 0), Rectangle(48, 0, 16, 16));
  // The mirror is a copy: the source keeps its flags.
  EXPECT_FALSE(animation.GetSequence("Back")->FlipHorizontally);
}

TEST(KelAnimation, CellsAreNumberedRowByRow) {
  struct Case {
    int imageWidth, spriteWidth, spriteHeight, frame;
    Rectangle expected;
  };
  // The offset is the cell number times the sprite width, wrapped at the image width in pixels.
  // Cell 5 gives 80, which is 16 in the second row of a 64 wide image. In a 50 wide image cell 4
  // gives 64, so it starts at x 14 of the second row. The sign is ignored.
  for (const Case& c :
       {Case{64, 16, 16, 5, {16, 16, 16, 16}}, Case{64, 16, 8, 4, {0, 8, 16, 8}},
        Case{50, 16, 16, 3, {48, 0, 16, 16}}, Case{50, 16, 16, -4, {14, 16, 16, 16}}}) {
    EXPECT_EQ(KelAnimation::GetFrameRectangle(c.imageWidth, c.spriteWidth, c.spriteHeight, c.frame),
              c.expected)
        << c.imageWidth << " wide, cell " << c.frame;
  }
  EXPECT_THROW(KelAnimation::GetFrameRectangle(0, 16, 16, 1), std::invalid_argument);

  // A width of 0 and a height beyond the image come out as the whole sheet.
  const KelAnimation whole(SheetOf(40, 24), 0, 99);
  EXPECT_EQ(whole.GetSpriteSubRectangle(), Rectangle(0, 0, 40, 24));
}

TEST_F(KelAnimationTest, MarkersLandInsideTheBox) {
  Frame::PixelScale = 1;
  animation.AddSequence("Left", {-1}, 5, true);
  const Rectangle box(10, 20, 8, 8);
  animation.PlaySequence("Walk");
  EXPECT_EQ(animation.GetFramePixelPosition(box, {0, 3}), Vector2(10, 23));
  animation.PlaySequence("Left");
  // Mirrored inside the box, the marker at x 0 lands on its last column: 10 + 8 - 1 - 0 = 17.
  EXPECT_EQ(animation.GetFramePixelPosition(box, {0, 3}), Vector2(17, 23));

  Frame::PixelScale = 2;
  // At a scale of 2 a 16 wide cell spans 8 units, and points are taken modulo that: 9 becomes 1
  // and 20 becomes 4, while 3 and 4 stay.
  EXPECT_THAT(animation.GetFramePoints({{9, 20}, {3, 4}}),
              testing::ElementsAre(Point(1, 4), Point(3, 4)));
  // The scale is static, so it is put to 0 again before later tests can pick up the 2.
  Frame::PixelScale = 0;

  EXPECT_EQ(animation.GetCoordinates("Hand", KelColor::Red), nullptr);
  animation.CoordinateSets = {{"Hand", {{KelColor::Green, {{1, 1}}}, {KelColor::Red, {{2, 2}}}}}};
  ASSERT_NE(animation.GetCoordinates("Hand", KelColor::Red), nullptr);
  EXPECT_EQ(animation.GetCoordinates("Hand", KelColor::Red)->Coordinates[0], Point(2, 2));
  EXPECT_EQ(animation.GetCoordinates("Hand", KelColor::Blue), nullptr);
}

TEST_F(KelAnimationTest, BadSequencesAndIndicesThrow) {
  EXPECT_THROW(animation.PlaySequence("Missing"), std::out_of_range);
  EXPECT_EQ(animation.GetSequence("Missing"), nullptr);
  // An empty sequence may be added; it is playing it that throws.
  animation.AddSequence("Empty", {}, 5, true);
  EXPECT_THROW(animation.PlaySequence("Empty"), std::invalid_argument);
  animation.PlaySequence("Walk");
  EXPECT_THROW(animation.SetFrame(4), std::out_of_range);
  EXPECT_THROW(animation.GetFrameRectangle("Walk", -1), std::out_of_range);
  EXPECT_THROW(KelAnimation(nullptr, 8, 8), std::invalid_argument);

  KelAnimation idle(SheetOf(8, 8), 8, 8);
  // No sequence was started, so there is nothing to advance.
  EXPECT_THROW(idle.Update(0.1f), std::logic_error);
}

TEST_F(KelAnimationTest, RandomFramesStayInsideTheSequence) {
  animation.PlaySequence("Walk");
  for (int i = 0; i < 50; ++i) {
    // The position may fall between two frames here, and its whole part must match the frame. The
    // locked variant below puts it exactly on the frame.
    animation.RandomizeFrame();
    EXPECT_GE(animation.GetCurrentFrame(), 0);
    EXPECT_LT(animation.GetCurrentFrame(), 4);
    EXPECT_EQ(animation.GetCurrentFrame(), int(animation.GetCurrentPosition()));
    animation.RandomizeFrameLocked();
    EXPECT_EQ(animation.GetCurrentPosition(), float(animation.GetCurrentFrame()));
  }
  animation.SetFrame(3);
  // One step past the last frame of the loop wraps to the first.
  animation.IncrementFrame();
  EXPECT_EQ(animation.GetCurrentFrame(), 0);
}

}  // namespace
}  // namespace Kelvane
