/*
 * Draws real frames on a small test device and examines the pixels that come out. Most tests queue
 * meshes inside a callback, let the device run one step with it, and compare the captured picture
 * by quarters or by counting a colour. The fixture supplies two cameras, one in perspective and
 * one that maps units to pixels, kept apart by layers. World and texture rows run upwards while
 * captured pictures run downwards, so expected colours are listed from the top.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "host/Graphics.h"
#include "host/ImageCodec.h"
#include "support/TempFolder.h"
#include "support/device/TestDevice.h"

namespace Kelvane::Host {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

/// A square that faces a viewer who looks along +z.
std::shared_ptr<Mesh> Square(float left, float bottom, float side, float z, Color32 color) {
  const float right = left + side;
  const float top = bottom + side;
  auto mesh = std::make_shared<Mesh>();
  mesh->SetPositions(
      std::vector<Vector3>{{left, bottom, z}, {left, top, z}, {right, top, z}, {right, bottom, z}});
  mesh->SetUVs(std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetColors(std::vector(4, color));
  // Both triangles run clockwise as seen from -z, which makes that side the front; the other side
  // is not drawn.
  mesh->SetTriangles(std::vector{0, 1, 2, 0, 2, 3});
  return mesh;
}

/// Red and green below, blue and white above.
std::shared_ptr<Texture> FourColors() {
  auto texture = std::make_shared<Texture>(2, 2);
  texture->SetPixels(std::vector{kRed, kGreen, kBlue, kWhite});
  return texture;
}

/// The colours in the middles of the picture's quarters, in reading order.
std::vector<Color32> Quarters(const Testing::Screenshot& picture) {
  // A quarter's middle is far from every edge, so rounding at the borders cannot change the
  // result.
  const int x = picture.GetWidth() / 4;
  const int y = picture.GetHeight() / 4;
  return {picture.At(x, y), picture.At(3 * x, y), picture.At(x, 3 * y), picture.At(3 * x, 3 * y)};
}

/// A screen of 64 x 64. The main camera sees layer 8, from -1 to 1 at z = 0; a second one sees
/// layer 9 in pixels.
class Drawing : public testing::Test {
 protected:
  Drawing() {
    // A camera's mask has one bit for each layer, so this one shows layer 8 alone.
    scene.CullingMask = 1 << 8;
    // At 90 degrees and a distance of 1 the half height is 1, which gives the range from -1 to 1
    // at z = 0.
    scene.FieldOfView = 90;
    scene.NearPlane = 0.5f;
    scene.Position = {0, 0, -1};
    flat->CullingMask = 1 << 9;
    // Clearing depth alone keeps the first camera's picture and still lets this camera's meshes
    // cover it, however far away they lie.
    flat->Clear = ClearMode::DepthOnly;
    flat->Orthographic = true;
    // The size is half the height, so around the centre (32, 32) the view spans 0 to 64, one unit
    // to a pixel.
    flat->OrthographicSize = 32;
    flat->Position = {32, 32, -1};
  }

  void Draw(std::shared_ptr<Mesh> mesh, std::string_view material, int layer = 8) {
    graphics.DrawMesh(mesh, Matrix::Identity, *graphics.FindMaterial(material), layer);
  }

  void DrawSprite(std::shared_ptr<Mesh> mesh, std::shared_ptr<const Texture> texture) {
    // Works on a copy, because setting the texture on the shared material would change it for
    // every other user.
    const auto material = graphics.CopyMaterial("TextureMaterial");
    material->MainTexture = texture;
    graphics.DrawMesh(mesh, Matrix::Identity, *material, 9);
  }

  Testing::Screenshot Frame(const std::function<void()>& draw) {
    device.StepWith(draw);
    return device.Capture();
  }

  // Members are initialized in this order: the device is set up before the graphics are fetched,
  // and both cameras exist when the constructor body runs.
  Testing::TestDevice device{{.Width = 64, .Height = 64}};
  Graphics& graphics = Graphics::Get();
  Camera& scene = graphics.GetMainCamera();
  std::shared_ptr<Camera> flat = graphics.CreateCamera("Flat");
};

TEST_F(Drawing, TwoCamerasDrawTheirOwnLayersTheRightWayRound) {
  scene.BackgroundColor = kBlue;
  const auto picture = Frame([&] {
    Draw(Square(0, 0, 32, 900, kWhite), "TextureMaterialUnlit", 9);
    Draw(Square(-1, -1, 1, 0, kRed), "TextureMaterialSolid");
    // Moved to z = 1 the square is 2 away from the camera, where the half height is 2, so its side
    // of 2 fills just one quarter.
    graphics.DrawMesh(Square(0, 0, 2, 0, kGreen), Matrix::CreateTranslation({0, 0, 1}),
                      *graphics.FindMaterial("TextureMaterialSolid"), 8);
    // No camera shows layer 10, so this huge square must leave no trace.
    Draw(Square(-99, -99, 999, 0, kRed), "TextureMaterialSolid", 10);
  });
  EXPECT_EQ(Quarters(picture), std::vector({kBlue, kGreen, kWhite, kBlue}));
  EXPECT_EQ(picture.Count(kGreen), 32 * 32);
  EXPECT_EQ(picture.Count(kWhite), 32 * 32);
}

TEST_F(Drawing, NearFrontsHideFarOnesAndBacksAreNotDrawn) {
  const auto draw = [&] {
    Draw(Square(-9, -9, 18, -0.6f, kWhite), "TextureMaterialSolid");  // Before the near plane.
    Draw(Square(-1, 0, 1, 0, kRed), "TextureMaterialSolid");
    // Submitted after the red square but behind it, so depth has to decide and green shows only on
    // the right.
    Draw(Square(-9, 0, 18, 1, kGreen), "TextureMaterialSolid");
  };
  EXPECT_EQ(Quarters(Frame(draw)), std::vector({kRed, kGreen, kBlack, kBlack}));

  // From behind, every square turns its back to the camera and nothing but the background remains.
  scene.Position = {0, 0, 3};
  scene.LookAt(Vector3::Zero);
  EXPECT_EQ(Frame(draw).Count(kBlack), 64 * 64);
}

TEST_F(Drawing, SeeThroughMeshesBlendOverSolidOnesWhateverTheOrder) {
  graphics.FindMaterial("TextureMaterialTransparent")->SetColor("_Color", kGreen);
  const auto picture = Frame([&] {
    // Submitted first although it must be blended last; drawn in this order it would mix with the
    // background instead of the red.
    Draw(Square(-1, -1, 2, 0, {255, 255, 255, 51}), "TextureMaterialTransparent");
    Draw(Square(-2, 0, 2, 1, kRed), "TextureMaterialSolid");
    Draw(Square(0, 0, 1, -0.2f, kBlue), "TextureMaterialSolid");
  });
  // The alpha of 51 is a fifth of 255. Over black, green gives 51; over red, four fifths of 255
  // remain, which is 204. The nearer blue square hides the see-through one.
  const Color32 faint{0, 51, 0, 255};
  EXPECT_EQ(Quarters(picture), std::vector({{204, 51, 0, 255}, kBlue, faint, faint}));
}

TEST_F(Drawing, LightFallsOnlyOnLitMaterials) {
  const auto picture = Frame([&] {
    for (const bool lit : {true, false}) {
      const auto mesh = Square(lit ? -1 : 0, 0, 1, 0, kWhite);
      // Lighting needs normals, which Square does not set.
      mesh->RecalculateNormals();
      Draw(mesh, lit ? "TextureMaterialSolid" : "TextureMaterialUnlit");
    }
  });
  EXPECT_THAT(Quarters(picture)[0].R, testing::AllOf(testing::Gt(150), testing::Lt(250)));
  EXPECT_EQ(Quarters(picture)[1], kWhite);
}

TEST_F(Drawing, TextureRowsRunBottomUpAndChangesAreUploaded) {
  const auto texture = FourColors();
  const auto mesh = Square(0, 0, 64, 0, kWhite);
  const auto draw = [&] { DrawSprite(mesh, texture); };
  EXPECT_EQ(Quarters(Frame(draw)), std::vector({kBlue, kWhite, kRed, kGreen}));

  // Both objects were already drawn once, so this checks that later changes replace what was
  // uploaded. Texture and vertex colours are multiplied: green times red is black, white times red
  // is red.
  texture->SetPixels(std::vector{kWhite, kWhite, kGreen, kWhite});
  mesh->SetColors(std::vector(4, kRed));
  EXPECT_EQ(Quarters(Frame(draw)), std::vector({kBlack, kRed, kRed, kRed}));
}

TEST_F(Drawing, ATexelsTopLeftCornerReadsThatTexel) {
  constexpr int kSide = 300;
  const auto texture = std::make_shared<Texture>(kSide, kSide);
  std::vector pixels(kSide * kSide, kRed);
  // Column 4i counts from the left and row 4i from the top; rows are stored from the bottom, hence
  // the subtraction.
  for (int i = 0; i < 64; ++i) pixels[4 * i + kSide * (kSide - 1 - 4 * i)] = kGreen;
  texture->SetPixels(pixels);

  const auto picture = Frame([&] {
    for (int i = 0; i < 64; ++i) {
      const auto mesh = Square(i, i, 1, 0, kWhite);
      // All four corners share one coordinate, the exact meeting point of up to four texels.
      // Rounding in 4i / 300 could tip it into a neighbour, and then the pixel would come out red.
      mesh->SetUVs(std::vector(4, Vector2(4.0f * i / kSide, (kSide - 4.0f * i) / kSide)));
      DrawSprite(mesh, texture);
    }
  });
  EXPECT_EQ(picture.Count(kGreen), 64);
}

TEST_F(Drawing, AViewportConfinesClearingAndDrawing) {
  scene.Viewport = {0.5f, 0.5f, 0.5f, 0.5f};
  scene.BackgroundColor = kBlue;
  const auto picture = Frame([&] { Draw(Square(-9, -9, 9, 0, kRed), "TextureMaterialSolid"); });
  // The viewport's origin is at the lower left, so it covers the upper right quarter of the
  // screen. The square fills the lower left quarter of that, and this pixel is its outermost
  // corner.
  EXPECT_EQ(picture.At(32, 31), kRed);
  EXPECT_EQ(picture.Count(kRed), 16 * 16);
  EXPECT_EQ(picture.Count(kBlue), 3 * 16 * 16);
}

TEST_F(Drawing, AFloatTargetKeepsItsValuesAndIsShownUpright) {
  ASSERT_TRUE(graphics.SupportsRenderTarget(TextureFormat::RgbaFloat));
  const auto target = std::make_shared<RenderTexture>(8, 8, TextureFormat::RgbaFloat, false);
  const auto camera = graphics.CreateCamera("Off screen");
  *camera = scene;
  // These settings must follow the copy from the main camera, which would overwrite them.
  camera->CullingMask = 1 << 11;
  // With nothing cleared, a new target has to start out as zeros, and its content outlasts the
  // second frame, in which this camera has nothing to draw.
  camera->Clear = ClearMode::Nothing;
  camera->Target = target;
  graphics.FindMaterial("TextureMaterialUnlit")->SetVector("_Color", {300.25f, 0, 0, 1});
  device.StepWith([&] { Draw(Square(0, 0, 1, 0, kWhite), "TextureMaterialUnlit", 11); });

  const auto picture = Frame([&] { DrawSprite(Square(0, 0, 64, 0, kWhite), target); });
  // On screen 300.25 is cut off at full red, while the target itself keeps the value.
  EXPECT_EQ(Quarters(picture), std::vector({kBlack, kRed, kBlack, kBlack}));
  Texture copy(8, 8, TextureFormat::RgbaFloat);
  graphics.ReadPixels(target, copy);
  // Pixels start at the lower left, so the last one lies in the upper right quarter, where the
  // square was drawn.
  EXPECT_NEAR(copy.GetFloatPixels().back().X, 300.25f, 1e-3);
  EXPECT_EQ(copy.GetFloatPixels().front(), Vector4::Zero);
}

TEST_F(Drawing, AFaultWhileDrawingIsLoggedAndTheNextFrameIsWhole) {
  const auto mesh = Square(-1, -1, 2, 0, kRed);
  Frame([&] {
    Draw(mesh, "TextureMaterialSolid");
    // DrawMesh has already accepted the mesh, and the submission shares it rather than copying it,
    // so its triangles name missing vertices by the time it is drawn.
    mesh->SetPositions({});
  });
  EXPECT_THAT(device.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Drawing failed")));
  const auto picture = Frame([&] { Draw(Square(-1, -1, 2, 0, kGreen), "TextureMaterialSolid"); });
  EXPECT_EQ(picture.Count(kGreen), 64 * 64);
}

TEST(Screens, TheUpperScreenLiesAboveTheMainOne) {
  Testing::TestDevice device({.Width = 320, .Height = 480, .UpperScreen = true});
  Graphics::Get().GetMainCamera().BackgroundColor = kRed;
  const auto upper = Graphics::Get().CreateCamera("Upper");
  upper->TargetDisplay = Display::Upper;
  upper->BackgroundColor = kGreen;
  device.Step();
  const auto picture = device.Capture();
  // The main screen takes 320 of the 480 rows, so the upper one has 160 and row 159 is its last.
  EXPECT_EQ(picture.At(0, 159), kGreen);
  EXPECT_EQ(picture.Count(kRed), 320 * 320);
}

TEST(Pictures, FilesRunTopDownAndJpegIsRead) {
  const auto png = EncodePng(*FourColors());
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      IMG_Load_RW(SDL_RWFromConstMem(png.data(), std::ssize(png)), 1), SDL_FreeSurface);
  ASSERT_TRUE(surface);
  // Index 2 of the texture, blue, is its upper left texel, which a picture file stores first.
  EXPECT_EQ(*static_cast<const Color32*>(surface->pixels), kBlue);

  const Testing::TempFolder folder;
  ASSERT_EQ(IMG_SaveJPG(surface.get(), (folder / "a.jpg").c_str(), 100), 0);
  const std::string jpeg = Testing::ReadFile(folder / "a.jpg");
  const auto pixels = DecodeImage(std::vector<std::uint8_t>(jpeg.begin(), jpeg.end()))->GetPixels();
  // JPEG is lossy, so only the rough colour is checked. Index 3 is the white texel and index 2 the
  // blue one, which shows that decoding turns the rows bottom-up again.
  EXPECT_GT(pixels.at(3).G, 200);
  EXPECT_LT(pixels.at(2).G, 60);
}

}  // namespace
}  // namespace Kelvane::Host
