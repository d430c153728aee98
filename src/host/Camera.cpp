#include "host/Camera.h"

#include "host/Device.h"
#include "host/Texture.h"
#include "math/MathHelper.h"

namespace Kelvane::Host {
namespace {

float GetAspect(const Camera& camera) {
  const Device& device = Device::Get();
  int width = device.ScreenWidth;
  int height =
      camera.TargetDisplay == Display::Upper ? device.UpperScreenHeight : device.ScreenHeight;
  if (camera.Target) {
    width = camera.Target->GetWidth();
    height = camera.Target->GetHeight();
  }
  return width * camera.Viewport.Width / (height * camera.Viewport.Height);
}

}  // namespace

void Camera::LookAt(const Vector3& target, const Vector3& up) {
  // Standing on the target, or looking along `up`, says nothing new about the direction.
  if (target != Position) Forward = Vector3::Normalize(target - Position);
  if (Vector3::Cross(up, Forward) != Vector3::Zero) Up = up;
}

Matrix Camera::GetViewMatrix() const {
  // Turning about the origin keeps the direction exact however far away the camera stands.
  const bool alongUp = Vector3::Cross(Up, Forward) == Vector3::Zero;
  const Vector3 up = alongUp ? Vector3(Up.Z, Up.X, Up.Y) : Up;
  return Matrix::CreateTranslation(-Position) * Matrix::LookAtLH(Vector3::Zero, Forward, up);
}

Matrix Camera::GetProjectionMatrix() const {
  if (CustomProjection) return *CustomProjection;
  const float aspect = GetAspect(*this);
  if (Orthographic) {
    const float height = 2 * OrthographicSize;
    return Matrix::CreateOrthographicLH(height * aspect, height, NearPlane, FarPlane);
  }
  return Matrix::PerspectiveFovLH(FieldOfView * MathHelper::Pi / 180, aspect, NearPlane, FarPlane);
}

}  // namespace Kelvane::Host
