/*
 * Runs a 2D scene whose position and transform come from its own camera. Images and strings go to
 * the 2D graphics context with their coordinates unchanged.
 */
#include "engine/toolkit2d/scene/KelZoomableScene.h"

#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelFont.h"

namespace Kelvane {

// `GetCameraTransform` can be asked before the first update, and then returns the identity.
KelZoomableScene::KelZoomableScene() { Camera.Transform = Matrix::Identity; }

void KelZoomableScene::Update(float secondsElapsed) {
  // Objects updated after this see the camera of this frame, not of the last one.
  Camera.Update(secondsElapsed);
  KelScene2D::Update(secondsElapsed);
}

void KelZoomableScene::DrawText(std::string_view text, const KelFont& font, float x, float y,
                                float depth, KelColor color, float scale) {
  font.DrawString(text, Context(), x, y, depth, color, scale);
}

void KelZoomableScene::DrawPlaced(const std::shared_ptr<KelImage>& image, float x, float y,
                                  float depth, const Rectangle& srcRect, KelColor color,
                                  float scale, SpriteEffects spriteEffects) {
  // The camera's position is not subtracted here, as the camera does the viewing; doing both would
  // shift the image twice.
  Context().DrawImage(image, x, y, depth, srcRect, color, scale, spriteEffects);
}

void KelZoomableScene::DrawStretched(const std::shared_ptr<KelImage>& image, float depth,
                                     const Rectangle& srcRect, const Rectangle& destRect,
                                     KelColor color) {
  Context().DrawImage(image, depth, srcRect, destRect, color);
}

}  // namespace Kelvane
