/*
 * Builds the projection matrix from the lens settings on each call, so changed fields count at
 * once.
 */
#include "engine/core/camera/KelCamera.h"

#include <cmath>

#include "engine/util/Frame.h"

namespace Kelvane {

// The screen size is read only here; later changes must be copied in by the owner.
KelCamera::KelCamera() : ViewportWidth(Frame::ScreenWidth), ViewportHeight(Frame::ScreenHeight) {}

Matrix KelCamera::GetProjectionMatrix() const {
  const auto width = static_cast<float>(ViewportWidth);
  const auto height = static_cast<float>(ViewportHeight);
  if (IsOrthographic) {
    return Matrix::CreateOrthographicLH(width / OrthographicScale, height / OrthographicScale,
                                        NearPlane, FarPlane);
  }
  return Matrix::PerspectiveFovLH(FieldOfView, width / height, NearPlane, FarPlane);
}

float KelCamera::GetDistanceForWidth(float width) const {
  // A field of view of 90 degrees and a width of 10 give 10 / (2 * 1) = 5.
  return width / (2 * std::tan(FieldOfView * 0.5f));
}

}  // namespace Kelvane
