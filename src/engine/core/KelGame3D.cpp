/*
 * Draws a 3D world with flat images and the UI over it, and turns screen positions back into
 * places in that world. Each update runs the base game, then the camera, then the scene. The
 * camera step stores the inverse of view times projection, which is the only link to picking:
 * `Unproject` reads it, `GetRay` joins two unprojected points, and `GetWorldPosition` meets that
 * ray with a level plane.
 */
#include "engine/core/KelGame3D.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/PlatformHost.h"
#include "engine/core/camera/IKelCamera.h"
#include "engine/core/scene/KelPixelScene.h"
#include "engine/core/scene/KelScene3D.h"
#include "engine/draw/QuadBatch.h"

namespace Kelvane {
namespace {

constexpr float kOneOverRootThree = 0.57735027f;
// Each part of the direction is 1/√3, so the squares add up to 1 and the ray has unit length like
// the others.
constexpr Ray kRayToNowhere({1e6f, 1e6f, 1e6f},
                            {kOneOverRootThree, kOneOverRootThree, kOneOverRootThree});

}  // namespace

bool KelGame3D::WithinEpsilon(float a, float b) {
  return std::abs(a - b) <= std::numeric_limits<float>::denorm_min();
}

KelGame3D::KelGame3D(int screenWidth, int screenHeight) : KelGame(screenWidth, screenHeight) {
  Instance = this;
  PixelScale = 1;
}

KelGame3D::~KelGame3D() {
  ReleaseGameStates();
  if (Instance == this) Instance = nullptr;
}

std::shared_ptr<KelScene3D> KelGame3D::GetScene() const {
  return std::dynamic_pointer_cast<KelScene3D>(scene);
}

void KelGame3D::Initialize() {
  KelGame::Initialize();
  scene = std::make_shared<KelScene3D>();
  SetUIScene(std::make_shared<KelPixelScene>());
  SetUIGraphicsContext(GetGameHost().GraphicsContext2D);
}

void KelGame3D::Update(float secondsElapsed) {
  // Read before the base update, so a pause or a resume made there reaches the camera and the
  // scene one frame later.
  const bool wasPaused = IsPaused();
  KelGame::Update(secondsElapsed);
  if (wasPaused) return;
  UpdateCamera(secondsElapsed);
  if (const auto current = scene) current->Update(secondsElapsed);
}

void KelGame3D::UpdateCamera(float secondsElapsed) {
  const auto camera = Camera;
  // Without a camera the last inverse stays in use for picking.
  if (!camera) return;
  camera->Update(secondsElapsed);
  invertViewProj = Matrix::Invert(camera->GetViewMatrix() * camera->GetProjectionMatrix());
}

void KelGame3D::Draw() {
  PlatformHost& host = GetGameHost();
  host.DrawLayer = DrawLayers::Scene;
  QuadBatch::BeginAll();
  Draw3D();
  QuadBatch::DrawAll();

  // The images from here on are placed in screen pixels, so they get no camera.
  host.SetCameraTransform(Matrix::Identity);
  host.DrawLayer = DrawLayers::UI;
  host.BeginDrawImages(true);
  DrawImages();
  host.EndDrawImages();

  Draw2D();
  // After `Draw2D`, which ends with the UI, so this lands on top of it.
  if (const auto state = GetCurrentGameState()) state->PostDraw();
}

void KelGame3D::Draw2D() {
  GetGameHost().BeginDrawImages(false);
  DrawImagesImmediate();
  GetGameHost().EndDrawImages();
  DrawUserInterface();
}

void KelGame3D::DrawImagesImmediate() {
  if (const auto state = GetCurrentGameState()) state->DrawImmediate();
}

void KelGame3D::Draw3D() {
  if (const auto state = GetCurrentGameState()) state->Draw3D();
  if (const auto scene3D = GetScene()) scene3D->Draw();
}

void KelGame3D::DrawImages() {
  if (const auto state = GetCurrentGameState()) state->DrawImages();
}

Vector3 KelGame3D::Unproject(Vector3 source) const {
  // Maps pixels to the range -1 to 1 and turns Y upwards: on a screen 800 wide and 600 high, (0,
  // 0) becomes (-1, 1) and (400, 300) becomes (0, 0).
  const Vector3 clip(source.X / GetScreenWidth() * 2 - 1, -(source.Y / GetScreenHeight() * 2 - 1),
                     source.Z);
  const Matrix& m = invertViewProj;
  const Vector3 world = Vector3::Transform(clip, m);
  // The fourth component of the same product; dividing by it undoes the perspective.
  const float w = clip.X * m.M14 + clip.Y * m.M24 + clip.Z * m.M34 + m.M44;
  return WithinEpsilon(w, 1) ? world : world / w;
}

Ray KelGame3D::GetRay(Vector2 screenPosition) const {
  const Vector3 nearPoint = Unproject({screenPosition.X, screenPosition.Y, 0});
  const Vector3 farPoint = Unproject({screenPosition.X, screenPosition.Y, 1});
  const Vector3 direction = Vector3::Normalize(farPoint - nearPoint);
  // An unusable inverse gives infinities or NaN, which spread into this product, so one test
  // covers both the point and the direction.
  if (!std::isfinite(Vector3::Dot(nearPoint, direction))) return kRayToNowhere;
  return {nearPoint, direction};
}

Vector3 KelGame3D::GetWorldPosition(Vector2 screenPosition, float height) const {
  Vector3 position;
  // The plane's equation is z - `height` = 0, hence the minus sign: a height of 2 gives a distance
  // of -2.
  if (!GetRay(screenPosition).Intersects(Plane(Vector3(0, 0, 1), -height), position)) {
    throw std::runtime_error("Handle ray parallel to plane");
  }
  return position;
}

Vector2 KelGame3D::GetWorldPosition2D(Vector2 screenPosition, float height) const {
  const Vector3 position = GetWorldPosition(screenPosition, height);
  return {position.X, position.Y};
}

}  // namespace Kelvane
