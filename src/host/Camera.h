#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/Color32.h"
#include "math/Matrix.h"
#include "math/Vector3.h"

namespace Kelvane::Host {

class RenderTexture;

/// The last layer, which the host keeps for its own prompt and notices.
inline constexpr int OverlayLayer = 31;

/// `Color` clears the depth too.
enum class ClearMode { Color, DepthOnly, Nothing };

/// `Upper` exists only while `Device::HasUpperScreen`; without it such a camera draws nothing.
enum class Display { Main, Upper };

/// A part of a screen or a render target in fractions of its size, from the lower left.
struct ViewportRect {
  float X = 0;
  float Y = 0;
  float Width = 1;
  float Height = 1;

  bool operator==(const ViewportRect&) const = default;
};

/// Draws the submissions on its layers once a frame. Made by `Graphics::CreateCamera`.
/// The world is left-handed, clip depth is 0..1 and matrices act on row vectors.
struct Camera {
  /// Turns the camera, where it stands, towards `target`.
  void LookAt(const Vector3& target, const Vector3& up = {0, 1, 0});

  Matrix GetViewMatrix() const;
  /// `CustomProjection` when set, else the one that the fields and the viewport's shape give.
  Matrix GetProjectionMatrix() const;

  std::string Name;
  bool Enabled = true;
  /// Cameras draw in ascending depth, then in the order of creation; all those with a `Target`
  /// come before those that draw to a screen.
  float Depth = 0;
  /// Bit n set: draws layer n.
  std::uint32_t CullingMask = ~(1u << OverlayLayer);

  ClearMode Clear = ClearMode::Color;
  Color32 BackgroundColor{0, 0, 0, 255};

  Vector3 Position{0, 0, 0};
  Vector3 Forward{0, 0, 1};
  Vector3 Up{0, 1, 0};

  bool Orthographic = false;
  /// Half the height of an orthographic view, in world units.
  float OrthographicSize = 5;
  /// Vertical, in degrees.
  float FieldOfView = 60;
  float NearPlane = 1;
  float FarPlane = 10000;
  std::optional<Matrix> CustomProjection;

  ViewportRect Viewport;
  Display TargetDisplay = Display::Main;
  /// When set, is drawn into in place of the display.
  std::shared_ptr<RenderTexture> Target;
};

}  // namespace Kelvane::Host
