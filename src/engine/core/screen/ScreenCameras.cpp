/*
 * Sets up the host cameras at start-up, then aims, clears and scissors them. Each frame SetScissor
 * stores a viewport fraction and ApplyScissor consumes it, so a frame without a new SetScissor
 * call runs unscissored. While a scissor is active, an extra camera takes over clearing the
 * screen, and UpdateScreenClearCamera creates or destroys it as that changes. The stored
 * background colour lets the duty of clearing pass between that camera and the main one.
 */
#include "engine/core/screen/ScreenCameras.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/util/Frame.h"
#include "engine/util/Text.h"
#include "host/Device.h"
#include "host/Graphics.h"

namespace Kelvane {
namespace {

using Host::Camera;
using Host::ClearMode;
using Host::ViewportRect;

constexpr std::uint32_t MaskOf(int layer) { return 1u << layer; }

Camera& MainCamera() { return Host::Graphics::Get().GetMainCamera(); }

void SetUpFlatCamera(Camera& camera, ClearMode clear, std::uint32_t cullingMask) {
  camera.NearPlane = MainCamera().NearPlane;
  camera.FarPlane = MainCamera().FarPlane;
  camera.Orthographic = true;
  camera.Clear = clear;
  camera.CullingMask = cullingMask;
}

/// Some drivers put pixel centres on whole coordinates.
float GetHalfPixelOffset() {
  // Only the leading characters count, in any case, so "Direct3D 9.0c" matches and "Direct3D 11"
  // does not. At a ScreenScale of 2 the result is -0.25, which is half a device pixel in game
  // pixels; Place subtracts it, moving the camera by +0.25.
  const auto& device = Host::Device::Get();
  constexpr std::string_view kOldDriver = "direct3d 9";
  const auto version = std::string_view(device.GraphicsVersion).substr(0, kOldDriver.size());
  const bool needed =
      Text::EqualsIgnoreCase(version, kOldDriver) || device.GraphicsVendor == "Emulated";
  return needed ? -0.5f / Frame::ScreenScale : 0;
}

void Place(Camera& camera, Vector2 center, float viewHeight) {
  const float offset = GetHalfPixelOffset();
  camera.Orthographic = true;
  // The orthographic size is half the visible height: a view of 600 game pixels gives 300.
  camera.OrthographicSize = viewHeight / 2;
  camera.Position = {center.X - offset, center.Y - offset, -1};
  camera.LookAt({camera.Position.X, camera.Position.Y, 1});
}

void ClearTo(Camera& camera, KelColor color) {
  if (color == KelColor::Transparent) {
    camera.Clear = ClearMode::Nothing;
    return;
  }
  camera.Clear = ClearMode::Color;
  camera.BackgroundColor = color.ToNativeColor();
}

// Cuts off what sticks out of the 0 to 1 range. With X -0.25 and Width 0.5, x becomes 0 and the
// width 0.25. A rectangle wholly outside gets a width or height of 0 or less, which the caller
// must check before it divides by them.
ViewportRect ClampToScreen(ViewportRect rect) {
  const float x = std::max(rect.X, 0.0f);
  const float y = std::max(rect.Y, 0.0f);
  return {x, y, std::min(1 - x, rect.Width + (rect.X - x)),
          std::min(1 - y, rect.Height + (rect.Y - y))};
}

/// Stretches the part of clip space that lies under `rect` over all of clip space.
Matrix ZoomTo(const ViewportRect& rect) {
  Matrix zoom = Matrix::Identity;
  zoom.M11 = 1 / rect.Width;
  zoom.M22 = 1 / rect.Height;
  // For X 0.5 and Width 0.5, M11 is 2 and M41 is -1, so clip x 0 maps to -1 and 1 stays at 1: the
  // right half fills the viewport.
  zoom.M41 = (1 - 2 * rect.X) / rect.Width - 1;
  zoom.M42 = (1 - 2 * rect.Y) / rect.Height - 1;
  return zoom;
}

}  // namespace

ScreenCameras::ScreenCameras(bool useMainCameraForUI, bool hasSecondaryUI) {
  auto& graphics = Host::Graphics::Get();
  MainCamera().Clear = ClearMode::Color;
  MainCamera().CullingMask = MaskOf(DrawLayers::Scene);

  if (useMainCameraForUI) {
    // Without a camera of its own the UI shares the main one, so PlaceUICamera then moves the
    // scene's view too and the later placement counts.
    MainCamera().CullingMask |= MaskOf(DrawLayers::UI);
  } else {
    uiCamera = graphics.FindCamera("UICamera");
    if (!uiCamera) uiCamera = graphics.CreateCamera("UI Camera");
    // Clearing depth alone keeps the scene's colours visible beneath the UI.
    SetUpFlatCamera(*uiCamera, ClearMode::DepthOnly, MaskOf(DrawLayers::UI));
  }

  if (hasSecondaryUI) {
    secondaryUICamera = graphics.CreateCamera("Secondary UI Camera");
    SetUpFlatCamera(*secondaryUICamera, ClearMode::Nothing, MaskOf(DrawLayers::SecondaryUI));
  }
}

void ScreenCameras::PlaceSceneCamera(Vector2 center, float viewHeight) {
  Place(MainCamera(), center, viewHeight);
}

void ScreenCameras::PlaceUICamera(Vector2 center, float viewHeight) {
  Place(GetUICamera(), center, viewHeight);
}

void ScreenCameras::PlaceSecondaryUICamera(Vector2 center, float viewHeight) {
  if (secondaryUICamera) Place(*secondaryUICamera, center, viewHeight);
}

void ScreenCameras::SetBackgroundColor(KelColor color) {
  backgroundColor = color;
  // The screen clear camera fills the whole screen, so the main camera must not clear as well.
  // With Transparent neither of them clears.
  if (screenClearCamera) MainCamera().Clear = ClearMode::Nothing;
  ClearTo(screenClearCamera ? *screenClearCamera : MainCamera(), color);
}

KelColor ScreenCameras::GetSecondaryUIBackgroundColor() const {
  return KelColor::FromNativeColor(GetSecondaryUICamera().BackgroundColor);
}

void ScreenCameras::SetSecondaryUIBackgroundColor(KelColor color) {
  ClearTo(GetSecondaryUICamera(), color);
}

void ScreenCameras::SetScissor(Rectangle scissor, int screenWidth, int screenHeight) {
  const auto width = static_cast<float>(screenWidth);
  const auto height = static_cast<float>(screenHeight);
  // Viewports count from the bottom, the scissor from the top, so Y is flipped: a strip 150 high
  // at the top of a 600 high screen gets Y 0.75 and Height 0.25. Both screen sizes must be above
  // 0.
  scissorRect = {scissor.X / width, (screenHeight - scissor.GetBottom()) / height,
                 scissor.Width / width, scissor.Height / height};
}

void ScreenCameras::ApplyScissor() {
  const ViewportRect requested = std::exchange(scissorRect, {});
  const bool scissored = requested != ViewportRect{};
  UpdateScreenClearCamera(scissored);

  Camera& camera = MainCamera();
  // Viewport and projection return to their defaults before the projection is read below, so the
  // zoom starts from the full-screen view and not from last frame's.
  camera.Viewport = {};
  camera.CustomProjection.reset();
  if (!scissored) return;

  const ViewportRect rect = ClampToScreen(requested);
  if (rect.Width > 0 && rect.Height > 0) {
    // The smaller viewport alone would squeeze the whole scene into it. The zoom undoes that, so
    // the scene keeps its scale and place.
    camera.CustomProjection = camera.GetProjectionMatrix() * ZoomTo(rect);
    camera.Viewport = rect;
  } else {
    // Nothing of the scissor is on the screen. ZoomTo would divide by zero or a negative size
    // here, so the viewport is emptied instead.
    camera.Viewport = {0, 0, 0, 0};
  }
}

void ScreenCameras::Disable() {
  MainCamera().Enabled = false;
  GetUICamera().Enabled = false;
  if (secondaryUICamera) secondaryUICamera->Enabled = false;
}

Camera& ScreenCameras::GetUICamera() const { return uiCamera ? *uiCamera : MainCamera(); }

Camera& ScreenCameras::GetSecondaryUICamera() const {
  if (!secondaryUICamera) throw std::logic_error("The game was started without a secondary UI");
  return *secondaryUICamera;
}

void ScreenCameras::UpdateScreenClearCamera(bool needed) {
  // Works only when the need changes; on other frames the existing camera, or its absence, is
  // kept.
  if (needed == (screenClearCamera != nullptr)) return;
  auto& graphics = Host::Graphics::Get();
  if (needed) {
    screenClearCamera = graphics.CreateCamera("Screen Clear Camera");
    // A culling mask of 0 sees no layer, so this camera clears and draws nothing.
    SetUpFlatCamera(*screenClearCamera, ClearMode::Color, 0);
    screenClearCamera->TargetDisplay = MainCamera().TargetDisplay;
    screenClearCamera->Depth = -2;
  } else {
    graphics.DestroyCamera(*screenClearCamera);
    screenClearCamera.reset();
  }
  // The clearing changes hands in this very frame, or it would flicker.
  SetBackgroundColor(backgroundColor);
}

}  // namespace Kelvane
