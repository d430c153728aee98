/*
 * Covers the bookkeeping of graphics without opening a device: what a submission keeps, which
 * meshes are refused, the order of cameras and the lifetime of mesh renderers. Draw calls and live
 * renderers both end up in the list of submissions, which the tests read back. The last test
 * checks the winding rule for normals on a mesh alone.
 */
#include <gmock/gmock.h>

#include "host/Graphics.h"

namespace Kelvane::Host {
namespace {

using testing::ElementsAre;

TEST(Graphics, ASubmissionOutlivesChangesToWhatItNames) {
  Graphics graphics;
  auto material = graphics.CopyMaterial("TextureMaterial");
  material->MainTexture = std::make_shared<Texture>(3, 1);
  material->SetFloat("Glow", 1);
  graphics.DrawMesh(std::make_shared<Mesh>(), Matrix::Identity, *material, 8);
  material->MainTexture.reset();
  material->SetFloat("Glow", 2);

  // The submission holds its own copy of the material, values and texture reference included, so
  // the later reset and the Glow of 2 do not reach it.
  const Material& submitted = graphics.GetSubmissions().at(0).Material;
  EXPECT_EQ(submitted.MainTexture->GetWidth(), 3);
  EXPECT_EQ(*submitted.Find<float>("Glow"), 1);
  // CopyMaterial must leave the shared material that FindMaterial returns untouched.
  EXPECT_EQ(graphics.FindMaterial("TextureMaterial")->Find<float>("Glow"), nullptr);
}

TEST(Graphics, RefusesAMeshThatNamesMissingVertices) {
  Graphics graphics;
  const auto material = graphics.FindMaterial("TextureMaterialSolid");
  const auto mesh = std::make_shared<Mesh>();
  mesh->SetPositions(std::vector<Vector3>(3));
  // With three vertices the valid indices are 0 to 2, so these lie just beyond either end.
  // SetTriangles accepts them and DrawMesh makes the check.
  for (const int index : {3, -1}) {
    mesh->SetTriangles(std::vector{0, 1, index});
    EXPECT_THROW(graphics.DrawMesh(mesh, {}, *material, 8), std::invalid_argument);
  }
}

TEST(Graphics, RenderTargetsAreDrawnFirstThenByDepthAndAge) {
  Graphics graphics;
  graphics.CreateCamera("Interface");
  graphics.CreateCamera("Off")->Enabled = false;
  graphics.CreateCamera("Second interface");
  graphics.CreateCamera("Clear")->Depth = -2;
  graphics.CreateCamera("Tracer")->Target = std::make_shared<RenderTexture>(1, 1);
  graphics.DestroyCamera(*graphics.CreateCamera("Gone"));

  std::vector<std::string> names;
  for (const Camera* camera : graphics.GetActiveCameras()) names.push_back(camera->Name);
  // Tracer comes first for its target although it was created late, then Clear for its depth of
  // -2. The other three share a depth and keep their order of creation.
  EXPECT_THAT(names,
              ElementsAre("Tracer", "Clear", "Main Camera", "Interface", "Second interface"));
}

TEST(Graphics, AMeshRendererDrawsForAsLongAsItIsHeld) {
  Graphics graphics;
  auto renderer = graphics.CreateMeshRenderer();
  renderer->Mesh = std::make_shared<Mesh>();
  renderer->Material = graphics.FindMaterial("TextureMaterialTransparent");
  // The second round runs after the only owner has let go, so Graphics must not keep the renderer
  // alive, nor carry over the first frame's submission.
  for (const std::size_t expected : {1, 0}) {
    graphics.BeginFrame();
    graphics.EndFrame();
    EXPECT_EQ(graphics.GetSubmissions().size(), expected);
    renderer.reset();
  }
}

TEST(Mesh, NormalsFaceTheSideFromWhichATriangleIsClockwise) {
  Mesh mesh;
  mesh.SetPositions(std::vector<Vector3>{{0, 0, 0}, {0, 2, 0}, {2, 0, 0}, {9, 9, 9}});
  mesh.SetTriangles(std::vector{0, 1, 2});
  mesh.RecalculateNormals();
  const Vector3 towardsViewer(0, 0, -1);
  // The edges (0, 2, 0) and (2, 0, 0) have the cross product (0, 0, -4), which gives -z. The
  // fourth vertex belongs to no triangle and gets zero, not the NaN of a normalized zero vector.
  EXPECT_THAT(mesh.GetNormals().Values,
              ElementsAre(towardsViewer, towardsViewer, towardsViewer, Vector3::Zero));
}

}  // namespace
}  // namespace Kelvane::Host
