/*
 * Plays a list of steps, keeping the current index and the time spent in that step. `Start` must
 * come before `Update`, or the first step runs without its start action. An index equal to the
 * number of steps means finished, and another `Start` rewinds to the first.
 */
#include "engine/toolkit2d/sequences/ScriptedSequence.h"

#include <stdexcept>

#include "engine/core/scene/KelScene.h"

namespace Kelvane {

void ScriptedSequence::Start() {
  if (Steps.empty()) throw std::logic_error("A scripted sequence needs a step to start");
  currentStep = 0;
  StartStep();
}

void ScriptedSequence::AddedToGame() {
  KelObject::AddedToGame();
  if (StartWhenAddedToScene) Start();
}

void ScriptedSequence::StartStep() {
  stepSeconds = 0;
  // A copy, as the action may change the steps.
  const std::function<void()> action = Steps[static_cast<std::size_t>(currentStep)].StartAction;
  if (action) action();
}

void ScriptedSequence::Update(float secondsElapsed) {
  if (IsFinished()) {
    if (RemoveFromSceneOnFinish && Scene) Scene->RemoveObject(shared_from_this());
    return;
  }
  // Copied whole, since its own actions may change `Steps` while they run.
  const SequenceStep step = Steps[static_cast<std::size_t>(currentStep)];
  if (step.UpdateAction) step.UpdateAction(secondsElapsed);
  stepSeconds += secondsElapsed;

  bool ends = false;
  if (step.FinishCheck) {
    ends = step.FinishCheck(*this) ||
           (step.StepLengthSeconds > 0 && stepSeconds > step.StepLengthSeconds);
  } else {
    // The time must exceed the length: a 1 s step at 0.25 s a frame ends on the fifth update.
    ends = stepSeconds > step.StepLengthSeconds;
  }
  if (!ends) return;
  ++currentStep;
  // The next step starts in this same update, from 0 seconds; the excess time is not carried over.
  if (!IsFinished()) StartStep();
}

}  // namespace Kelvane
