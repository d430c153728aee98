/*
 * These tests check when the steps of a timed sequence start and end, by length, by a finish check
 * or by both, and how a finished sequence leaves its scene. Timed builds a sequence whose start
 * actions write down the step and the update count, so timing is compared in whole updates of one
 * sixtieth of a second.
 */
#include <gmock/gmock.h>

#include "engine/core/scene/KelScene.h"
#include "engine/toolkit2d/sequences/ScriptedSequence.h"

namespace Kelvane {
namespace {

constexpr float kFrame = 1.0f / 60;

/// Steps of the given lengths that note the update in which each starts.
struct Timed {
  // The start actions capture this, so a Timed must stay where it was built; a copy or move would
  // leave them writing to the old object.
  explicit Timed(std::vector<float> lengths) {
    for (std::size_t i = 0; i < lengths.size(); ++i) {
      SequenceStep step;
      step.StepLengthSeconds = lengths[i];
      step.StartAction = [this, i] { starts.push_back({int(i), updates}); };
      sequence->Steps.push_back(step);
    }
  }
  void Update() {
    // Counting before the sequence runs gives a step that begins during the first update the
    // number 1, while one begun by Start itself gets 0.
    ++updates;
    sequence->Update(kFrame);
  }

  std::shared_ptr<ScriptedSequence> sequence = std::make_shared<ScriptedSequence>();
  std::vector<std::pair<int, int>> starts;
  int updates = 0;
};

TEST(ScriptedSequence, StepsEndOnceTheyHaveLastedLonger) {
  Timed timed({2, 2, 5, 2, 0});
  // The step lengths add up to 11 s, about 660 updates, so the limit of 1000 below stops only a
  // sequence that hangs.
  timed.sequence->Start();
  while (!timed.sequence->IsFinished() && timed.updates < 1000) timed.Update();
  // The step seconds sum frames, so a step of 2 s ends in the 121st update after it began.
  ASSERT_EQ(timed.starts.size(), 5u);
  EXPECT_EQ(timed.starts[0], std::make_pair(0, 0));
  EXPECT_EQ(timed.starts[1].second, 121);
  EXPECT_EQ(timed.starts[4].second - timed.starts[3].second, 121);
  EXPECT_EQ(timed.updates, timed.starts[4].second + 1) << "the last step lasts one update";
}

TEST(ScriptedSequence, ChecksEndStepsOrWaitForTheirTimeOut) {
  int checks = 0;
  Timed timed({10, 3, 0});
  // True on the first call alone, so the step of 10 s ends in the first update without waiting for
  // its length.
  timed.sequence->Steps[0].FinishCheck = [&](ScriptedSequence&) { return ++checks == 1; };
  // This check never passes, which leaves the length of 3 s as the time-out.
  timed.sequence->Steps[1].FinishCheck = [](ScriptedSequence&) { return false; };
  float updated = 0;
  timed.sequence->Steps[1].UpdateAction = [&](float seconds) { updated += seconds; };
  timed.sequence->Start();
  timed.Update();
  EXPECT_EQ(timed.starts.size(), 2u) << "a true check lasts one update";
  while (timed.sequence->GetCurrentStep() == 1 && timed.updates < 1000) timed.Update();
  EXPECT_NEAR(updated, 3, 2 * kFrame);
  EXPECT_GT(updated, 3);

  // A check with no length waits for itself alone.
  timed.sequence->Steps[2].FinishCheck = [&](ScriptedSequence& s) {
    return s.GetStepSeconds() > 20;
  };
  for (int i = 0; i < 600; ++i) timed.Update();
  EXPECT_FALSE(timed.sequence->IsFinished());
}

TEST(ScriptedSequence, AFinishedSequenceLeavesItsScene) {
  KelScene scene;
  const auto sequence = std::make_shared<ScriptedSequence>();
  // With no steps, a sequence counts as finished and cannot be started.
  EXPECT_TRUE(sequence->IsFinished());
  EXPECT_THROW(sequence->Start(), std::logic_error);
  sequence->Steps = {SequenceStep{}};
  sequence->StartWhenAddedToScene = true;
  sequence->RemoveFromSceneOnFinish = true;
  int started = 0;
  sequence->Steps[0].StartAction = [&] { ++started; };
  scene.AddObject(sequence);
  // Adding starts the sequence at once, before the scene updates.
  EXPECT_EQ(started, 1);
  scene.Update(kFrame);
  EXPECT_TRUE(sequence->IsFinished());
  // Removal comes later than the finish: the object is still listed after the update that ends it
  // and is gone two updates on.
  EXPECT_EQ(scene.Objects.size(), 1u);
  scene.Update(kFrame);
  scene.Update(kFrame);
  EXPECT_TRUE(scene.Objects.empty());
}

}  // namespace
}  // namespace Kelvane
