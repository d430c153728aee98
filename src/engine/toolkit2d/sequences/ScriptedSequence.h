#pragma once

#include <functional>
#include <vector>

#include "engine/core/scene/KelObject.h"

namespace Kelvane {

class ScriptedSequence;

/// Asked every frame whether its step is over.
using FinishCheck = std::function<bool(ScriptedSequence&)>;
/// Runs every frame with the frame's seconds while its step is current.
using UpdateAction = std::function<void(float)>;

/// One step of a scripted sequence. Every member may be empty.
struct SequenceStep {
  std::function<void()> StartAction;
  /// Without a check, the step ends once it has lasted longer; with one, a positive length is a
  /// time-out.
  float StepLengthSeconds = 0;
  Kelvane::FinishCheck FinishCheck;
  Kelvane::UpdateAction UpdateAction;
};

/// Runs its steps one after another, one step per frame update at most ending. It runs inside a
/// scene, or its owner calls `Start` and `Update`.
class ScriptedSequence : public KelObject {
 public:
  /// Throws when there are no steps.
  virtual void Start();
  void AddedToGame() override;
  void Update(float secondsElapsed) override;

  bool IsFinished() const { return currentStep >= static_cast<int>(Steps.size()); }
  float GetStepSeconds() const { return stepSeconds; }
  int GetCurrentStep() const { return currentStep; }

  std::vector<SequenceStep> Steps;
  bool StartWhenAddedToScene = false;
  bool RemoveFromSceneOnFinish = false;

 private:
  void StartStep();

  float stepSeconds = 0;
  int currentStep = 0;
};

}  // namespace Kelvane
