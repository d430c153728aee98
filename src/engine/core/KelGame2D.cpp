/*
 * Updates and draws a game whose world is a flat scene seen through a movable camera. An update
 * runs the base game first, then the scene and the shake's countdown. A draw offsets the camera
 * while a shake lasts, puts out the state's sorted images with the scene, then the unsorted images
 * and the UI without the camera's transform, and finally puts the camera back. The camera
 * accessors and the drawing all go through the base game's `scene`.
 */
#include "engine/core/KelGame2D.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/PlatformHost.h"
#include "engine/core/scene/KelPixelScene.h"
#include "engine/draw/KelUI.h"

namespace Kelvane {
namespace {

/// Puts a scene's camera back where it was, however the scope is left.
class CameraKeeper {
 public:
  explicit CameraKeeper(KelScene2D& scene) : scene(scene), kept(scene.CameraX, scene.CameraY) {}
  ~CameraKeeper() {
    scene.CameraX = kept.X;
    scene.CameraY = kept.Y;
  }

 private:
  KelScene2D& scene;
  Vector2 kept;
};

}  // namespace

KelGame2D::KelGame2D(int screenWidth, int screenHeight) : KelGame(screenWidth, screenHeight) {
  Instance = this;
  PixelScale = 6;
  // Unless the app has chosen a scale for it, the UI has the same pixels as the art.
  if (KelUI::DefaultScale == 1) KelUI::DefaultScale = PixelScale;
}

KelGame2D::~KelGame2D() {
  // The states go while the 2D part of the game still exists; the base destructor runs only after
  // it is gone.
  ReleaseGameStates();
  // A game made later keeps its own pointer here.
  if (Instance == this) Instance = nullptr;
}

std::shared_ptr<KelScene2D> KelGame2D::GetScene() const {
  return std::dynamic_pointer_cast<KelScene2D>(scene);
}

KelScene2D& KelGame2D::RequireScene2D() const {
  const auto scene2D = GetScene();
  if (!scene2D) throw std::logic_error("The current scene is not a 2D scene");
  return *scene2D;
}

float KelGame2D::GetCameraX() const { return RequireScene2D().CameraX; }
void KelGame2D::SetCameraX(float value) { RequireScene2D().CameraX = value; }
float KelGame2D::GetCameraY() const { return RequireScene2D().CameraY; }
void KelGame2D::SetCameraY(float value) { RequireScene2D().CameraY = value; }
float KelGame2D::GetCameraDX() const { return RequireScene2D().CameraDX; }
void KelGame2D::SetCameraDX(float value) { RequireScene2D().CameraDX = value; }
float KelGame2D::GetCameraDY() const { return RequireScene2D().CameraDY; }
void KelGame2D::SetCameraDY(float value) { RequireScene2D().CameraDY = value; }

// A new shake replaces one that is still running, and a time of 0 ends it.
void KelGame2D::ShakeCamera(float dx, float dy, float shakeSeconds) {
  shakeExtent = {dx, dy};
  cameraShakeSeconds = cameraShakeSecondsLeft = shakeSeconds;
}

void KelGame2D::Initialize() {
  KelGame::Initialize();
  const auto pixelScene = std::make_shared<KelPixelScene>();
  scene = pixelScene;
  SetUIScene(pixelScene);
  SetUIGraphicsContext(GetGameHost().GraphicsContext2D);
}

void KelGame2D::Update(float secondsElapsed) {
  KelGame::Update(secondsElapsed);
  // Read after the base update, so a pause made there already holds the scene and the shake in
  // this frame.
  if (IsPaused()) return;
  if (const auto current = scene) current->Update(secondsElapsed);
  if (cameraShakeSecondsLeft > 0) cameraShakeSecondsLeft -= secondsElapsed;
}

void KelGame2D::Draw() {
  const auto scene2D = GetScene();
  if (!scene2D) return DrawFrame();
  const CameraKeeper keeper(*scene2D);
  if (cameraShakeSecondsLeft > 0) ApplyShake(*scene2D);
  DrawFrame();
}

void KelGame2D::ApplyShake(KelScene2D& shaken) const {
  // `Draw` comes here only while time is left, so the divisor is above 0.
  const float strength = cameraShakeSecondsLeft / cameraShakeSeconds;
  const auto jolt = [strength](float position, float extent) {
    // With 100 as the position, an extent of 8, half the time left and a draw of 0.75, this gives
    // 100 + 0.5 * (6 - 4) = 101. Rounding keeps the camera on whole pixels.
    return std::nearbyint(position + strength * (extent * Random.Next() - extent * 0.5f));
  };
  shaken.CameraX = jolt(shaken.CameraX, shakeExtent.X);
  shaken.CameraY = jolt(shaken.CameraY, shakeExtent.Y);
}

void KelGame2D::DrawFrame() {
  PlatformHost& host = GetGameHost();
  host.DrawLayer = DrawLayers::Scene;
  if (scene) host.SetCameraTransform(scene->GetCameraTransform());
  // A state that switches `DrawScene` off still gets its `DrawImmediate` and `PostDraw` calls
  // below.
  if (const auto state = GetCurrentGameState(); !state || state->DrawScene) DrawImages();

  host.SetCameraTransform(Matrix::Identity);
  host.DrawLayer = DrawLayers::UI;
  host.BeginDrawImages(false);
  DrawImagesImmediate();
  host.EndDrawImages();

  if (const auto state = GetCurrentGameState()) state->PostDraw();
  DrawUserInterface();
}

void KelGame2D::DrawImages() {
  const auto current = scene;
  if (!current) return;
  GetGameHost().BeginDrawImages(!SuppressDepthSort);
  if (const auto state = GetCurrentGameState()) state->DrawImages();
  current->Draw();
  GetGameHost().EndDrawImages();
}

void KelGame2D::DrawImagesImmediate() {
  if (const auto state = GetCurrentGameState()) state->DrawImmediate();
}

}  // namespace Kelvane
