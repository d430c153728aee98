#pragma once

#include <memory>
#include <string_view>

#include "engine/core/scene/Kel2DCollidableObject.h"
#include "engine/util/KelColor.h"
#include "math/SpriteEffects.h"

namespace Kelvane {

class Kel2DGraphicsContext;
class KelImage;

/// An image, or a part of one, drawn at a whole-pixel position of a 2D scene. Without an image it
/// draws nothing.
class KelDrawable : public Kel2DCollidableObject {
 public:
  KelDrawable() = default;
  /// Has no image when none is registered under the name.
  explicit KelDrawable(std::string_view imageName);
  explicit KelDrawable(std::shared_ptr<KelImage> newImage);

  const std::shared_ptr<KelImage>& GetImage() const { return image; }
  /// Takes the image's scaled size, and shows all of it unless that is the size of the old image:
  /// swapping sprite sheets keeps the frame.
  virtual void SetImage(std::shared_ptr<KelImage> newImage);
  void SetImageWithoutResizing(std::shared_ptr<KelImage> newImage) { image = std::move(newImage); }

  const Rectangle& GetSrcRectangle() const { return srcRectangle; }
  /// Also takes the rectangle's scaled size.
  void SetSrcRectangle(const Rectangle& value);
  /// Shows the whole image again.
  void ClearSrcRectangle();

  float GetScale() const { return scale; }
  /// Rescales the size too, when there is an image.
  void SetScale(float value);

  void GenerateCollisionMaskFromImage() { GenerateCollisionMaskFromImage(image); }
  void GenerateCollisionMaskFromImage(const std::shared_ptr<KelImage>& maskImage);

  /// Takes the scene's graphics context. Throws unless it is a 2D scene.
  void SetScene(KelScene* scene) override;
  void Draw() override;

  /// From 0 at the front to 1 at the back.
  float Depth = 0.5f;
  /// Keeps its place on the screen, whatever the scene's camera does.
  bool DrawAbsolute = false;
  KelColor Color = KelColor::White;
  bool Visible = true;
  Kelvane::SpriteEffects SpriteEffects = Kelvane::SpriteEffects::None;

 protected:
  /// Throws when the drawable never got a scene.
  Kel2DGraphicsContext& Context() const;

  /// The whole-pixel position, plus the camera's when `absolute`.
  Vector2 GetDrawPosition(bool absolute) const;

 private:
  void SetUnscaledSize(int width, int height);

  std::shared_ptr<KelImage> image;
  Rectangle srcRectangle{};
  float scale = 1;
  Kel2DGraphicsContext* graphicsContext = nullptr;
};

}  // namespace Kelvane
