/*
 * Draws textured and coloured quads through batches looked up by image, a batch made by hand and a
 * quad object, then checks the captured pixels and the submitted meshes. Drawing goes into the
 * callback given to Frame, which is empty where a quad object shows itself. Pixels and submissions
 * belong to the latest frame, so they are read before the next one runs.
 */
#include "engine/draw/BatchFixture.h"
#include "engine/draw/KelShader.h"
#include "engine/draw/QuadBatch.h"
#include "engine/draw/QuadObject.h"

namespace Kelvane {
namespace {

using namespace Testing;

class QuadBatchTest : public BatchFixture {
 protected:
  /// A quad of 2 × 2 pixels at the top of the screen, facing the camera.
  static void DrawAt(const std::shared_ptr<KelImage>& image, float x) {
    const KelColor white = KelColor::White;
    QuadBatch::GetQuadBatch(image).DrawQuad(image, {x, 2, 0}, white, {x, 4, 0}, white,
                                            {x + 2, 4, 0}, white, {x + 2, 2, 0}, white);
  }

  /// Which channels of a pixel are lit: quads have normals, so the light dims them.
  KelColor HueAt(int x, int y) {
    const Host::Color32 pixel = device.Capture().At(x, y);
    return KelColor(pixel.R ? 255 : 0, pixel.G ? 255 : 0, pixel.B ? 255 : 0);
  }
};

TEST_F(QuadBatchTest, DrawsOneUprightMeshForEachTextureInUse) {
  const auto other = ImageOf({"w"});
  Frame([&] {
    DrawAt(sprite, 0);
    DrawAt(other, 2);
    DrawAt(SpriteOn(sheet, {1, 2, 1, 1}), 4);
  });
  // The first and third quads take their pixels from the same sheet, so three quads make two
  // meshes. The first mesh holds both, eight corners in total, and its second quad repeats the
  // index pattern with 4 added.
  EXPECT_EQ(PictureOf(7, 2, [&](int x, int y) { return HueAt(x, y); }),
            (Picture{"rgwwbbk", "bywwbbk"}));
  ASSERT_EQ(Submissions().size(), 2u);
  const Host::Mesh& mesh = *Submissions()[0].Mesh;
  EXPECT_EQ(mesh.GetTriangles().Values, (std::vector{2, 0, 1, 3, 2, 1, 6, 4, 5, 7, 6, 5}));
  EXPECT_EQ(mesh.GetNormals().Values, std::vector(8, Vector3(0, 0, -1)));

  Frame([] {});
  EXPECT_TRUE(Submissions().empty());
}

TEST_F(QuadBatchTest, AHandMadeBatchDrawsMoreQuadsThanSixteenBitsCanIndex) {
  QuadBatch quads;
  quads.Initialize();
  Frame([&] {
    quads.Begin();
    // At four corners each, 16384 quads use up the indices 0 to 65535. The green quad starts at
    // 65536, which would wrap to 0 in sixteen bits and leave pixel 2 unlit.
    for (int i = 0; i < 16384; ++i) {
      quads.DrawQuad({0, 3, 0}, {0, 4, 0}, {1, 4, 0}, {1, 3, 0}, KelColor::Red);
    }
    quads.DrawQuad({2, 3, 0}, {2, 4, 0}, {3, 4, 0}, {3, 3, 0}, KelColor::Green);
    quads.Draw();
  });
  EXPECT_EQ(HueAt(0, 0), KelColor::Red);
  EXPECT_EQ(HueAt(2, 0), KelColor::Green);
}

TEST_F(QuadBatchTest, AQuadObjectShowsForAsLongAsItLives) {
  auto quad = std::make_unique<QuadObject>();
  quad->Initialize();
  // Its front is the side from which these corners appear mirrored.
  quad->SetVertices({2, 4, 0}, {0, 4, 0}, {2, 2, 0}, {0, 2, 0});
  quad->SetTexture(ImageOf({"wb"})->GetTexture());
  quad->SetUVs({0, 1}, {1, 1}, {0, 0}, {1, 0});
  const Vector4 magenta(1, 0, 1, 1);
  quad->SetColors(magenta, magenta, magenta, magenta);
  // The corners at x = 0 have U = 1, so the blue texel lands on the left. Magenta leaves blue as
  // it is and turns the white texel magenta, shown as '#'.
  EXPECT_EQ(Frame([] {})[0], "b#......");
  quad.reset();
  EXPECT_EQ(Frame([] {})[0], "........");
}

TEST_F(QuadBatchTest, AShaderSetsTheSharedMaterial) {
  KelShader("TextureMaterial").SetValue("_Color", Vector4(0, 1, 0, 1));
  EXPECT_EQ(Frame([&] { batch.DrawRectangle({0, 0, 1, 1}, 0, KelColor::White); })[0], "g.......");
  EXPECT_THROW(KelShader("Unknown").SetValue("On", true), std::logic_error);
}

}  // namespace
}  // namespace Kelvane
