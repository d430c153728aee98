/*
 * Keeps an image, the part of it to show, a scale and the resulting size in step, and draws them
 * through the scene's graphics context. The setters store the scaled size in Width and Height,
 * which collisions use too, while Draw passes the source rectangle and the scale separately.
 * SetScene has to come before the first visible Draw, as it supplies the context.
 */
#include "engine/core/scene/KelDrawable.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/content/ImageRegistry.h"
#include "engine/core/scene/KelScene2D.h"
#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelMask.h"

namespace Kelvane {
namespace {

Rectangle BoundsOf(const std::shared_ptr<KelImage>& image) {
  return image ? image->GetBounds() : Rectangle::Empty;
}

}  // namespace

KelDrawable::KelDrawable(std::string_view imageName)
    : KelDrawable(FindImage(std::string(imageName))) {}

KelDrawable::KelDrawable(std::shared_ptr<KelImage> newImage) {
  // Qualified because a virtual call in a constructor would not reach a derived override anyway.
  KelDrawable::SetImage(std::move(newImage));
}

void KelDrawable::SetUnscaledSize(int width, int height) {
  Width = scale * static_cast<float>(width);
  Height = scale * static_cast<float>(height);
}

void KelDrawable::SetImage(std::shared_ptr<KelImage> newImage) {
  const Rectangle previous = BoundsOf(std::exchange(image, std::move(newImage)));
  const Rectangle bounds = BoundsOf(image);
  SetUnscaledSize(bounds.Width, bounds.Height);
  const bool keepsFrame = image && Width == static_cast<float>(previous.Width) &&
                          Height == static_cast<float>(previous.Height);
  if (!keepsFrame) srcRectangle = bounds;
}

void KelDrawable::SetSrcRectangle(const Rectangle& value) {
  srcRectangle = value;
  SetUnscaledSize(value.Width, value.Height);
}

void KelDrawable::ClearSrcRectangle() {
  // Without an image the old rectangle and size stay as they are.
  if (image) SetSrcRectangle(BoundsOf(image));
}

void KelDrawable::SetScale(float value) {
  // Stored even without an image, so that a later SetImage sizes by it.
  const float previous = std::exchange(scale, value);
  if (!image) return;
  if (previous == 0) {
    // Nothing is left of the size to rescale.
    SetUnscaledSize(srcRectangle.Width, srcRectangle.Height);
  } else {
    // Works from the present size, so a Width set by hand keeps its proportion: 30 at scale 2
    // becomes 45 at scale 3.
    Width *= value / previous;
    Height *= value / previous;
  }
}

void KelDrawable::GenerateCollisionMaskFromImage(const std::shared_ptr<KelImage>& maskImage) {
  Mask = std::make_shared<KelMask>(maskImage);
}

void KelDrawable::SetScene(KelScene* scene) {
  const auto* scene2D = dynamic_cast<KelScene2D*>(scene);
  // Thrown before anything is stored, so a refused scene, null included, leaves the old scene and
  // context in place.
  if (!scene2D) throw std::invalid_argument("A drawable needs a 2D scene");
  Kel2DCollidableObject::SetScene(scene);
  graphicsContext = scene2D->GraphicsContext;
}

Kel2DGraphicsContext& KelDrawable::Context() const {
  if (!graphicsContext) throw std::logic_error("The drawable has no graphics context");
  return *graphicsContext;
}

Vector2 KelDrawable::GetDrawPosition(bool absolute) const {
  const Vector2 position(std::trunc(X), std::trunc(Y));
  if (!absolute) return position;
  const KelScene2D* scene = GetScene2D();
  if (!scene) throw std::logic_error("A drawable needs a 2D scene to keep its place on the screen");
  // Cancels the camera shift of a pixel scene, which truncates the same way: X 5.9 with CameraX
  // 10.9 gives 15, and the shift of -10 puts it at 5.
  return position + Vector2(std::trunc(scene->CameraX), std::trunc(scene->CameraY));
}

void KelDrawable::Draw() {
  // Leaves before the context is needed, so a hidden or imageless drawable can be drawn without a
  // scene.
  if (!Visible || !image) return;
  const Vector2 position = GetDrawPosition(DrawAbsolute);
  Context().DrawImage(image, position.X, position.Y, Depth, srcRectangle, Color, scale,
                      SpriteEffects);
}

}  // namespace Kelvane
