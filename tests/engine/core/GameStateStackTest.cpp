/*
 * Tests how the game switches between states, using scripted states that log their calls into one
 * shared list. The expected sequences show which state starts, updates or stops, and in what
 * order. A state can be replaced, covered by a pushed one or kept for a while in transition, and
 * each case has its own rule for when Stop comes.
 */
#include <gmock/gmock.h>

#include "engine/core/ScriptedState.h"
#include "engine/input/KelInputManager.h"
#include "support/game/GameFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;
using testing::ElementsAre;
using testing::IsEmpty;

class GameStateStackTest : public GameFixture {
 protected:
  // Hands over the log and empties it, so the next check sees just the calls made since.
  ScriptedState::Calls TakeCalls() { return std::exchange(calls, {}); }

  // Members are built in this order: the game runs first, and the log exists before the states
  // take its address.
  KelGame& game = StartGame();
  ScriptedState::Calls calls;
  std::shared_ptr<ScriptedState> a = ScriptedState::Add("A", &calls);
  std::shared_ptr<ScriptedState> b = ScriptedState::Add("B", &calls);
  std::shared_ptr<ScriptedState> c = ScriptedState::Add("C", &calls);
};

TEST_F(GameStateStackTest, ASuspendedStateReturnsWithoutAStartAndAStoppedOneWithOne) {
  game.SetGameState("A");
  // False suspends A instead of stopping it. The callback runs when B becomes current again.
  game.PushGameState("B", false,
                     [&] { calls.push_back("resume in " + game.GetCurrentGameStateName()); });
  EXPECT_TRUE(a->Suspended);
  game.PushGameState("C");
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Start", "B.Start", "B.Stop", "C.Start"));

  game.PopAllGameStates();
  game.PopGameState();
  // B was stopped by the push of C, so it starts again on the way back and its callback follows. A
  // was suspended and returns without a Start.
  EXPECT_THAT(TakeCalls(), ElementsAre("C.Stop", "B.Start", "resume in B", "B.Stop"));
  EXPECT_EQ(game.GetCurrentGameState(), a);
  EXPECT_FALSE(a->Suspended);
}

TEST_F(GameStateStackTest, AnUnknownNameChangesNothing) {
  game.SetGameState("A");
  EXPECT_THROW(game.SetGameState("Z"), std::out_of_range);
  EXPECT_THROW(game.PushGameState("Z", false), std::out_of_range);
  // The failed push left nothing on the stack, so this pop has no effect.
  game.PopGameState();
  EXPECT_THAT(calls, ElementsAre("A.Start"));
  EXPECT_EQ(game.GetCurrentGameStateName(), "A");
}

TEST_F(GameStateStackTest, AnOutgoingStateStopsWhenItsTimeIsUpOrAnotherTakesItsPlace) {
  a->TransitionSeconds = b->TransitionSeconds = 0.15f;
  game.SetGameState("A");
  game.SetGameState("B");
  game.Update(0.1f);
  EXPECT_THAT(a->Transition, ElementsAre(testing::FloatNear(0.1f, 1e-5f)));
  // After 0.1 of its 0.15 seconds A is still fading out, so no Stop is logged.
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Start", "B.Start", "B.Update"));

  game.SetGameState("C");
  game.Update(0.1f);
  game.Update(0.1f);
  // C's arrival ends A's transition at once and begins B's. B reaches 0.1, then 0.2, past 0.15,
  // and stops in the second update, before C's.
  EXPECT_THAT(calls, ElementsAre("A.Stop", "C.Start", "C.Update", "B.Stop", "C.Update"));
}

TEST_F(GameStateStackTest, AStateThatReturnsInMidTransitionIsNotStoppedWhileCurrent) {
  a->TransitionSeconds = 0.5f;
  game.SetGameState("A");
  game.SetGameState("B");
  TakeCalls();
  game.SetGameState("A");
  game.Update(1);
  // A is stopped and started afresh on its return. The update of 1 second exceeds its 0.5 but must
  // not stop it again, as it is no longer outgoing.
  EXPECT_THAT(TakeCalls(), ElementsAre("B.Stop", "A.Stop", "A.Start", "A.Update"));

  game.SetGameState("A");
  game.Update(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Stop", "A.Start", "A.Update"));
  EXPECT_THAT(a->Transition, IsEmpty());
}

TEST_F(GameStateStackTest, ChangingStateOrResumingMutesThePressThatCausedIt) {
  KelInputManager& input = *KelGame::InputManager;
  input.AddMapping("Go", std::make_shared<KeyMapping>(std::vector{KelInputKey::Space}));
  const std::function<void()> changes[] = {[&] { game.SetGameState("B"); },
                                           [&] { game.ResumeGame(); }};
  for (const auto& change : changes) {
    GetDevice().KeyDown(Host::KeyCode::Space);
    Step();
    ASSERT_TRUE(input.WasPressed("Go"));
    change();
    // The key is still held here; the change alone has muted the press.
    EXPECT_FALSE(input.WasPressed("Go"));
    // Releasing the key and stepping a frame lets the next pass register a new press.
    GetDevice().KeyUp(Host::KeyCode::Space);
    Step();
  }
}

}  // namespace
}  // namespace Testing
