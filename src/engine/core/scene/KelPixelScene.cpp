/*
 * Moves the camera by its velocity and snaps drawing to whole pixels. CameraX and CameraY keep
 * their fractions, so slow scrolling still adds up; truncation happens only when the transform or
 * a draw position is made. The drawing methods then hand everything to the graphics context.
 */
#include "engine/core/scene/KelPixelScene.h"

#include <cmath>

#include "engine/draw/DrawState.h"
#include "engine/draw/Kel2DGraphicsContext.h"

namespace Kelvane {

void KelPixelScene::SetCameraPosition(Vector2 value) {
  CameraX = value.X;
  CameraY = value.Y;
}

Matrix KelPixelScene::GetCameraTransform() const {
  // The host's y runs up, so only x is negated.
  return Matrix::CreateTranslation({-std::trunc(CameraX), std::trunc(CameraY), 0});
}

void KelPixelScene::Update(float secondsElapsed) {
  // The camera moves before the objects update, so they see its position for this frame. At a
  // velocity of 60, half a second moves it 30 pixels.
  CameraX += CameraDX * secondsElapsed;
  CameraY += CameraDY * secondsElapsed;
  KelScene2D::Update(secondsElapsed);
}

void KelPixelScene::DrawRectangle(const Rectangle& destRect, float depth, KelColor color) {
  // Goes through the virtual DrawStretched, so an override of that also changes rectangles.
  DrawStretched(DrawState::SingleWhitePixelImage, depth, Rectangle::Empty, destRect, color);
}

void KelPixelScene::DrawText(std::string_view text, const KelFont& font, float x, float y,
                             float depth, KelColor color, float scale) {
  Context().DrawText(text, font, std::trunc(x), std::trunc(y), depth, color, scale);
}

void KelPixelScene::DrawPlaced(const std::shared_ptr<KelImage>& image, float x, float y,
                               float depth, const Rectangle& srcRect, KelColor color, float scale,
                               SpriteEffects spriteEffects) {
  Context().DrawImage(image, std::trunc(x), std::trunc(y), depth, srcRect, color, scale,
                      spriteEffects);
}

void KelPixelScene::DrawStretched(const std::shared_ptr<KelImage>& image, float depth,
                                  const Rectangle& srcRect, const Rectangle& destRect,
                                  KelColor color) {
  Context().DrawImage(image, depth, srcRect, destRect, color);
}

}  // namespace Kelvane
