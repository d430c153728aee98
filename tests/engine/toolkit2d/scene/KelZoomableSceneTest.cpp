/*
 * These tests check a scene with a movable camera: the camera advances before the scene's objects
 * update, and images are passed on in scene coordinates with their fractions kept. CameraWatcher
 * samples the camera from inside an object's Update, and a Recorder standing in as the graphics
 * context collects the draw calls.
 */
#include <gmock/gmock.h>

#include "engine/toolkit2d/Toolkit2DTesting.h"
#include "engine/toolkit2d/scene/KelZoomableScene.h"

namespace Kelvane {
namespace {

using namespace Testing;

/// Notes where the camera was when it was updated.
struct CameraWatcher : KelObject {
  // The scene is held by reference, so it has to outlive every Update of the watcher.
  explicit CameraWatcher(const KelZoomableScene& scene) : scene(scene) {}
  void Update(float) override { seen = scene.GetCameraPosition(); }

  const KelZoomableScene& scene;
  Vector2 seen{};
};

TEST(KelZoomableScene, MovesItsCameraBeforeItsObjects) {
  KelZoomableScene scene;
  EXPECT_EQ(scene.GetCameraTransform(), Matrix::Identity);
  const auto watcher = std::make_shared<CameraWatcher>(scene);
  scene.AddObject(watcher, true);
  scene.Camera.Velocity = {10, -4};
  scene.Update(0.5f);
  // Half a second at (10, -4) moves the camera to (5, -2); an object updated before the camera
  // would have seen (0, 0).
  EXPECT_EQ(watcher->seen, Vector2(5, -2));
  scene.SetCameraPosition({1, 2});
  EXPECT_EQ(scene.Camera.Position, Vector2(1, 2));
}

TEST(KelZoomableScene, DrawsInSceneCoordinatesAsGiven) {
  Recorder drawn;
  KelZoomableScene scene;
  scene.GraphicsContext = &drawn;
  const auto image = SheetOf(8, 8);
  scene.DrawImage(image, 1.5f, 2.25f, 0.3f, Rectangle(1, 2, 3, 4), KelColor::Red, 2);
  scene.DrawImage(image, 0.75f, 0.5f, 0.4f);
  scene.DrawImage(image, 0.2f, Rectangle(0, 0, 2, 2), Rectangle(5, 6, 7, 8));
  scene.DrawText(std::string_view("A"), *MakeFont(), 3.5f, 4.5f, 0.1f, KelColor::Blue, 1);
  // This call adds no item, so five draw calls leave four.
  scene.DrawRectangle(Rectangle(0, 0, 5, 5), 0.5f, KelColor::Red);

  ASSERT_EQ(drawn.Items.size(), 4u);
  const Drawn& placed = drawn.Items[0];
  EXPECT_EQ(Vector2(placed.X, placed.Y), Vector2(1.5f, 2.25f));
  EXPECT_EQ(placed.Source, Rectangle(1, 2, 3, 4));
  EXPECT_EQ(placed.Color, KelColor::Red);
  EXPECT_EQ(placed.Scale, 2);
  EXPECT_EQ(drawn.Items[1].Color, KelColor::White);
  EXPECT_EQ(Vector2(drawn.Items[1].X, drawn.Items[1].Y), Vector2(0.75f, 0.5f));
  EXPECT_EQ(drawn.Items[2].Destination, Rectangle(5, 6, 7, 8));
  EXPECT_EQ(drawn.Items[2].Color, KelColor::White);
  // The text goes to the font, which places its glyph.
  EXPECT_EQ(drawn.Items[3].What, Drawn::Placed);
  // Unlike the images above, the glyph lands on whole pixels: (3.5, 4.5) becomes (3, 4).
  EXPECT_EQ(Vector2(drawn.Items[3].X, drawn.Items[3].Y), Vector2(3, 4));
  EXPECT_EQ(drawn.Items[3].Color, KelColor::Blue);
}

}  // namespace
}  // namespace Kelvane
