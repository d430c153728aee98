/*
 * Fills a screen area with a repeating image that scrolls with the camera. `Update` turns the
 * camera position into an offset within the image, kept in the source rectangle, and `Draw` wraps
 * that offset and tiles from it.
 */
#include "engine/toolkit2d/scene/KelBackdrop.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/scene/KelPixelScene.h"
#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelImage.h"
#include "engine/util/Frame.h"
#include "engine/util/KelUtil.h"
#include "math/Convert.h"

namespace Kelvane {

KelBackdrop::KelBackdrop(std::shared_ptr<KelImage> backdropImage) {
  // Named with its class because a virtual call in a constructor cannot reach a derived override.
  KelBackdrop::SetImage(std::move(backdropImage));
  DrawAbsolute = true;
  Depth = 0.99f;
}

void KelBackdrop::SetImage(std::shared_ptr<KelImage> newImage) {
  KelDrawable::SetImage(std::move(newImage));
  // Goes back to the full screen size, so a smaller area has to be set again after a change of
  // image.
  SetSrcRectangle({0, 0, Frame::ScreenWidth, Frame::ScreenHeight});
}

void KelBackdrop::SetScreenRectangle(const Rectangle& rectangle) {
  X = static_cast<float>(rectangle.X);
  Y = static_cast<float>(rectangle.Y);
  SetSrcRectangle({0, 0, rectangle.Width, rectangle.Height});
}

void KelBackdrop::Update(float /*secondsElapsed*/) {
  if (IsAbsolute) return;
  const auto* scene = dynamic_cast<const KelPixelScene*>(GetScene2D());
  if (!scene) return;
  const Rectangle source = GetSrcRectangle();
  // With a `Parallax` of 0.5, a `CameraX` of 301 gives 150. Only the offset changes; the size is
  // carried over.
  SetSrcRectangle({TruncateToInt(scene->CameraX * Parallax),
                   TruncateToInt((scene->CameraY + YOffset) * Parallax), source.Width,
                   source.Height});
}

void KelBackdrop::Draw() {
  if (!Visible || !GetImage()) return;
  const KelScene2D* scene = GetScene2D();
  if (!scene) throw std::logic_error("A backdrop needs a 2D scene to draw in");
  const KelImage& image = *GetImage();
  // The wrapping below divides by these sizes.
  if (image.Width <= 0 || image.Height <= 0) return;
  const Rectangle source = GetSrcRectangle();
  // An offset of 130 in an image 100 wide starts at 30.
  const Rectangle start(KelUtil::Mod(source.X, image.Width), KelUtil::Mod(source.Y, image.Height),
                        source.Width, source.Height);
  // Adding the camera position makes the area travel with the camera. The parts are truncated
  // separately: 0.6 and 10.6 give 10, not 11.
  const float x = std::trunc(X) + std::trunc(scene->CameraX);
  const float y = std::trunc(scene->CameraY) + std::trunc(Y);
  Context().DrawImageTiled(GetImage(), x, y, Depth, start, Color, GetScale(), SpriteEffects::None);
}

}  // namespace Kelvane
