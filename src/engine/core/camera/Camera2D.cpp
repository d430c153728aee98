/*
 * Moves a 2D view and passes it on to the host's orthographic camera, flipping Y on the way.
 */
#include "engine/core/camera/Camera2D.h"

#include "engine/util/Frame.h"
#include "host/Graphics.h"
#include "math/Convert.h"

namespace Kelvane {

void Camera2D::Update(float secondsElapsed) {
  Position += Velocity * secondsElapsed;
  UpdateTransform();
}

void Camera2D::UpdateTransform() {
  ViewportWidth = static_cast<float>(Frame::ScreenWidth);
  ViewportHeight = static_cast<float>(Frame::ScreenHeight);
  Transform = Matrix::Identity;

  // The host's y runs up.
  Host::Camera& camera = Host::Graphics::Get().GetMainCamera();
  // The orthographic size is half the visible height: 720 pixels at zoom 2 and screen scale 1 give
  // 180.
  camera.OrthographicSize = ViewportHeight / (Zoom * Frame::ScreenScale * 2);
  camera.Position = {Position.X, ViewportHeight - Position.Y, -1};
  // When `Position` is the top-left corner, the centre lies half a view to the right and down.
  // Zooming in shrinks that step: a width of 1280 at zoom 2 moves it by 320.
  if (!FocusOnCenter) camera.Position += Vector3(ViewportWidth, -ViewportHeight, 0) * 0.5f / Zoom;
}

Vector2 Camera2D::GetWorldFromScreen(Vector2 screenPosition) const {
  return Vector2::Transform(screenPosition, Matrix::Invert(Transform));
}

Vector2 Camera2D::GetScreenFromWorld(Vector2 worldPosition) const {
  return Vector2::Transform(worldPosition, Transform);
}

Rectangle Camera2D::GetViewportRectangle() const {
  return {TruncateToInt(Position.X), TruncateToInt(Position.Y), TruncateToInt(ViewportWidth),
          TruncateToInt(ViewportHeight)};
}

}  // namespace Kelvane
