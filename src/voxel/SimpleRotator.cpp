#include "voxel/SimpleRotator.h"

#include <algorithm>
#include <cmath>

namespace Quendra {
namespace {

// Callers set the two limits one at a time, so unlike std::clamp this takes them in any order.
float Limit(float angle, float min, float max) { return angle > max ? max : std::max(angle, min); }

}  // namespace

SimpleRotator::SimpleRotator(float leftRightAngle, float upDownAngle)
    : leftRightAngle(leftRightAngle), upDownAngle(upDownAngle) {
  UpdateVectors();
}

void SimpleRotator::SetRotation(float leftRight, float upDown) {
  leftRightAngle = leftRight;
  upDownAngle = upDown;
  UpdateVectors();
}

void SimpleRotator::StartDrag(Vector2 position) {
  startPosition = position;
  startLeftRight = leftRightAngle;
  startUpDown = upDownAngle;
}

void SimpleRotator::Update(Vector2 position) {
  SetRotation(startLeftRight + (position.X - startPosition.X) * Sensitivity,
              startUpDown + (position.Y - startPosition.Y) * Sensitivity);
}

void SimpleRotator::Update(float dx, float dy) {
  SetRotation(leftRightAngle + dx * Sensitivity, upDownAngle + dy * Sensitivity);
}

void SimpleRotator::UpdateVectors() {
  upDownAngle = Limit(upDownAngle, MinUpDown, MaxUpDown);
  if (LimitLeftRight) leftRightAngle = Limit(leftRightAngle, MinLeftRight, MaxLeftRight);

  // The three axes, pitched about x and then yawed about y.
  const float sinYaw = std::sin(leftRightAngle);
  const float cosYaw = std::cos(leftRightAngle);
  const float sinPitch = std::sin(upDownAngle);
  const float cosPitch = std::cos(upDownAngle);
  forward = {sinYaw * cosPitch, -sinPitch, cosYaw * cosPitch};
  up = {sinYaw * sinPitch, cosPitch, cosYaw * sinPitch};
  right = {cosYaw, 0, -sinYaw};
}

}  // namespace Quendra
