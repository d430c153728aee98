#pragma once

#include <memory>

#include "engine/core/scene/KelDrawable.h"

namespace Kelvane {

class KelAnimation;
class KelMask;

/// A sprite that moves by its velocity and gravity. An animation, when set, picks its frame, its
/// flips and the part of its mask that is solid.
class KelEntity : public KelDrawable {
 public:
  KelEntity() = default;

  /// With an animation, the size stays the animation's unscaled cell size until the next update.
  void SetImage(std::shared_ptr<KelImage> newImage) override;

  const std::shared_ptr<KelAnimation>& GetAnimation() const { return animation; }
  /// Also shows the animation's sheet at its unscaled cell size.
  virtual void SetAnimation(std::shared_ptr<KelAnimation> value);
  /// Takes the animation's cell, and its scaled size.
  virtual void GetSrcRectangleFromAnimation();

  /// Needs an animation whose sequence has frames, when one is set.
  void Update(float secondsElapsed) override;

  void UpdateMaskFromAnimation() { UpdateMaskFromAnimation(Mask.get()); }
  /// Points the mask at the animation's cell, and gives it the entity's flips.
  void UpdateMaskFromAnimation(KelMask* mask);
  /// A new mask over the animation's sheet. Throws without an animation.
  void GenerateCollisionMaskFromAnimation();

  float GetSpeed() const;

  /// Added to `DY` per second.
  float Gravity = 0;
  /// In pixels per second.
  float DX = 0;
  float DY = 0;

 private:
  std::shared_ptr<KelAnimation> animation;
};

}  // namespace Kelvane
