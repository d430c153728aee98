/*
 * Moves a sprite and keeps its frame, flips and mask in step with its animation. An update
 * advances the animation, takes the cell and flips from it, moves the entity, and last points the
 * mask at the same cell. Without an animation, only the movement remains.
 */
#include "engine/toolkit2d/scene/KelEntity.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/draw/KelImage.h"
#include "engine/draw/KelMask.h"
#include "engine/toolkit2d/animation/KelAnimation.h"

namespace Kelvane {

void KelEntity::SetImage(std::shared_ptr<KelImage> newImage) {
  KelDrawable::SetImage(std::move(newImage));
  if (!animation) return;
  // Set after the base call, so that the cell size is the one that stays.
  Width = static_cast<float>(animation->SpriteWidth);
  Height = static_cast<float>(animation->SpriteHeight);
}

void KelEntity::SetAnimation(std::shared_ptr<KelAnimation> value) {
  // Stored first, because `SetImage` takes the size from the new animation.
  animation = std::move(value);
  if (!animation) return;
  SetImage(animation->GetSpriteSheetImage());
}

void KelEntity::GetSrcRectangleFromAnimation() {
  // Sets the scaled size of the cell as well.
  SetSrcRectangle(animation->GetSpriteSubRectangle());
}

void KelEntity::Update(float secondsElapsed) {
  if (animation) {
    animation->Update(secondsElapsed);
    GetSrcRectangleFromAnimation();
    auto effects =
        animation->CurrentFrameIsMirrored() ? SpriteEffects::FlipHorizontally : SpriteEffects::None;
    if (animation->GetCurrentSequence()->FlipVertically)
      effects = effects | SpriteEffects::FlipVertically;
    // Replaced on every update while an animation is set, so flips set by hand do not last.
    SpriteEffects = effects;
  }
  // Velocity changes before position: from rest, a gravity of 100 over 0.5 s makes `DY` 50 and
  // moves `Y` by 25.
  if (Gravity != 0) DY += Gravity * secondsElapsed;
  if (DX != 0) X += DX * secondsElapsed;
  if (DY != 0) Y += DY * secondsElapsed;
  if (animation) UpdateMaskFromAnimation(Mask.get());
}

void KelEntity::UpdateMaskFromAnimation(KelMask* mask) {
  if (!mask) return;
  if (!animation) throw std::logic_error("The entity has no animation to take a mask from");
  const Rectangle cell = animation->GetSpriteSubRectangle();
  if (!mask->GetImage()) throw std::logic_error("The entity's mask has no image");
  const KelImage& maskImage = *mask->GetImage();
  // A cell at (32, 0) and an image offset of (4, 8) put the mask rectangle at (36, 8).
  mask->MaskRectangle = {cell.X + maskImage.XOffset, cell.Y + maskImage.YOffset, cell.Width,
                         cell.Height};
  mask->SpriteEffects = SpriteEffects;
}

void KelEntity::GenerateCollisionMaskFromAnimation() {
  if (!animation) throw std::logic_error("The entity has no animation to take a mask from");
  Mask = std::make_shared<KelMask>(animation->GetSpriteSheetImage());
}

float KelEntity::GetSpeed() const { return std::hypot(DX, DY); }

}  // namespace Kelvane
