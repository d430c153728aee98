#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kelvane {

/// A named run of cells of a sprite sheet.
struct KelAnimationSequence {
  KelAnimationSequence() = default;
  KelAnimationSequence(std::string name, std::vector<int> frames, float animationSpeed, bool loop,
                       std::function<void()> frameSwitchAction = {})
      : Name(std::move(name)),
        Frames(std::move(frames)),
        AnimationSpeed(animationSpeed),
        Loop(loop),
        FrameSwitchAction(std::move(frameSwitchAction)) {}

  std::shared_ptr<KelAnimationSequence> ShallowCopy() const {
    return std::make_shared<KelAnimationSequence>(*this);
  }

  std::string Name;
  /// Cell numbers in play order; -n is cell n mirrored left to right.
  std::vector<int> Frames;
  /// In frames per second.
  float AnimationSpeed = 5;
  bool Loop = true;
  bool FlipHorizontally = false;
  bool FlipVertically = false;

  /// Runs when the sequence starts and each time its frame changes. Set in code only.
  std::function<void()> FrameSwitchAction;
  /// Runs when a sequence that does not loop reaches its end. Set in code only.
  std::function<void()> FinishAction;
};

}  // namespace Kelvane
