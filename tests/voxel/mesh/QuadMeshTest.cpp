/*
 * Checks quad meshes that are split over vertex buffers of at most 10922 quads: a builder, which
 * grows as needed, and a model of fixed size. Fill writes quads between BeginRenderMesh and
 * EndRenderMesh, DrawMesh submits a native mesh for each buffer in use, and DrawnIndices reads the
 * index counts back from the host. Since quad n lies at z = n, a position tells which quad it
 * belongs to.
 */
#include <gmock/gmock.h>

#include <numbers>
#include <stdexcept>

#include "host/Graphics.h"
#include "host/Runtime.h"
#include "support/voxel/PlainMesher.h"
#include "voxel/mesh/QuadMeshBuilder.h"
#include "voxel/mesh/QuadModel.h"

namespace Quendra {
namespace {

using testing::ElementsAre;

class QuadMesh : public testing::Test {
 protected:
  // Materials are shared and submissions are kept in the host, so without the reset one test's
  // colour or draws could reach the next.
  void TearDown() override { Host::Reset(); }

  /// Writes unit squares, quad n at z = n.
  static void Fill(IVertexColorQuadMeshBuilder& mesh, int numQuads) {
    mesh.BeginRenderMesh();
    for (float z = 0; z < numQuads; ++z) {
      mesh.AddQuad({{0, 0, z}}, {{0, 1, z}}, {{1, 1, z}}, {{1, 0, z}});
    }
    mesh.EndRenderMesh();
  }

  static const std::vector<Host::Submission>& Submissions() {
    return Host::Graphics::Get().GetSubmissions();
  }

  /// Draws a frame, and tells how many indices each submitted mesh has.
  static std::vector<std::size_t> DrawnIndices(QuadMeshBase<VertexPositionColor>& mesh) {
    // Starting a frame drops earlier submissions, so the counts cover this draw alone.
    Host::Graphics::Get().BeginFrame();
    mesh.DrawMesh();
    std::vector<std::size_t> counts;
    for (const auto& drawn : Submissions())
      counts.push_back(drawn.Mesh->GetTriangles().Values.size());
    return counts;
  }
};

TEST_F(QuadMesh, ABuilderGrowsByDoublingAndSpillsIntoNewBuffers) {
  VertexColorQuadMeshBuilder builder;
  // Capacity doubles from 1, so 3 quads get room for 4. After 8192 the next step would be 16384,
  // but it stops at 10922: that is 65532 indices, and one more quad would pass 65535.
  for (auto [numQuads, capacity] : {std::pair{0, 1}, {3, 4}, {8192, 8192}, {10922, 10922}}) {
    Fill(builder, numQuads);
    ASSERT_EQ(builder.VertexBuffers.size(), 1u);
    EXPECT_EQ(builder.VertexBuffers[0].GetNumIndices(), capacity * 6);
  }

  Fill(builder, 12000);
  EXPECT_EQ(builder.VertexBuffers.at(1).QuadOffset, 10922);
  EXPECT_EQ(builder.VertexBuffers[1].GetVertex(0).Position, Vector3(0, 0, 10922));
  EXPECT_THAT(DrawnIndices(builder), ElementsAre(65532, 6468));
}

TEST_F(QuadMesh, QuadsLeftFromALargerBuildAreNotDrawn) {
  VertexColorQuadMeshBuilder builder;
  Fill(builder, 12000);
  builder.DrawMesh();
  Fill(builder, 2);
  EXPECT_THAT(DrawnIndices(builder), ElementsAre(12));
  Fill(builder, 0);
  EXPECT_THAT(DrawnIndices(builder), ElementsAre());
}

TEST_F(QuadMesh, AFreedQuadCollapsesAtTheNextDraw) {
  VertexColorQuadMeshBuilder builder;
  Fill(builder, 10924);
  builder.DrawMesh();
  // Quad 10923 is the second one in the second buffer. Its six indices become 0, which draws
  // nothing but keeps the count at 12. 10924 is one past the end.
  builder.DegenerateQuad(10923);
  ASSERT_THAT(DrawnIndices(builder), ElementsAre(65532, 12));
  EXPECT_THAT(Submissions()[1].Mesh->GetTriangles().Values,
              ElementsAre(0, 1, 2, 0, 2, 3, 0, 0, 0, 0, 0, 0));
  EXPECT_THROW(builder.DegenerateQuad(10924), std::out_of_range);
}

TEST_F(QuadMesh, IsPlacedByOffsetThenRotationThenScaleThenPosition) {
  VertexColorQuadMeshBuilder builder;
  Fill(builder, 1);
  builder.MeshOffset = {0, 0, 1};
  builder.Rotation.Y = std::numbers::pi_v<float> / 2;
  builder.Scale = 3;
  builder.Position = {0, 10, 0};
  builder.DrawMesh();
  builder.DrawMesh(std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}});

  ASSERT_EQ(Submissions().size(), 3u);
  // The offset (0, 0, 1) turns to (1, 0, 0), is scaled to (3, 0, 0) and moved to (3, 10, 0);
  // another order would end elsewhere. Given a list, DrawMesh submits once per position and places
  // the mesh by that position alone.
  const Vector3 origin = Vector3::Transform(Vector3::Zero, Submissions()[0].Transform);
  EXPECT_LT(Vector3::Distance(origin, {3, 10, 0}), 1e-5f);
  EXPECT_EQ(Submissions()[0].Layer, 8);
  EXPECT_EQ(Submissions()[2].Transform, Matrix::CreateTranslation({2, 0, 0}));
}

TEST_F(QuadMesh, PlainMeshesShareAMaterialChosenByTheirFlags) {
  const auto nameOf = [](bool hasTransparency, bool isLit) {
    return VertexColorQuadMeshBuilder(hasTransparency, isLit).GetMaterial().GetKind().Name;
  };
  EXPECT_EQ(nameOf(false, true), "TextureMaterialSolid");
  EXPECT_EQ(nameOf(true, true), "TextureMaterialTransparent");
  EXPECT_EQ(nameOf(true, false), "TextureMaterialUnlit");

  // The colour set through a temporary builder shows in one of another vertex type, since both use
  // the same material.
  VertexColorQuadMeshBuilder().SetColor(KelColor::Red);
  const VertexColorNormalQuadMeshBuilder other;
  EXPECT_THAT(other.GetMaterial().Find<Vector4>("_Color"), testing::Pointee(Vector4(1, 0, 0, 1)));
}

TEST_F(QuadMesh, BoundsCoverOnlyTheQuadsAddedWhileMeasuring) {
  VertexColorQuadMeshBuilder builder;
  // These nine quads come before measuring starts, so z = 8 must not reach the bounds.
  Fill(builder, 9);
  builder.StartBoundsCalculation();
  Fill(builder, 3);
  EXPECT_EQ(builder.EndBoundsCalculation(), BoundingBox({0, 0, 0}, {1, 1, 2}));
}

TEST_F(QuadMesh, TheShortFormsOfAddQuadKeepTheCornerOrder) {
  const Vector3 corners[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  const KelColor colors[] = {KelColor::Red, KelColor::Green, KelColor::Blue, KelColor::White};
  VertexColorQuadMeshBuilder colored;
  colored.AddQuad(corners[0], colors[0], corners[1], colors[1], corners[2], colors[2], corners[3],
                  colors[3]);
  TexturedQuadMeshBuilder textured;
  textured.AddQuad(corners[0], corners[1], corners[2], corners[3], Vector3::Up);

  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(colored.GetVertex(i), (VertexPositionColor{corners[i], colors[i]}));
    EXPECT_EQ(textured.GetVertex(i),
              (VertexPositionNormalTexture{corners[i], Vector3::Up, {corners[i].X, corners[i].Y}}));
  }
}

TEST_F(QuadMesh, AFixedModelHoldsWhatABuilderWouldAndNoMore) {
  VertexColorQuadMeshBuilder builder;
  VertexColoredQuadModel model(25000, nullptr, false, true);
  Fill(builder, 25000);
  Fill(model, 25000);
  EXPECT_TRUE(Testing::VisibleQuads(model) == Testing::VisibleQuads(builder));
  EXPECT_THAT(DrawnIndices(model), ElementsAre(65532, 65532, 3156 * 6));
  // BeginRenderMesh does not rewind a model: it is full after 25000 quads, so even one more
  // throws.
  EXPECT_THROW(Fill(model, 1), std::out_of_range);

  // Direct writes number vertices and indices through the whole model.
  model.SetIndex(65532, 43688 + 9);
  // A full buffer holds 43688 vertices and 65532 indices, so both writes land in the second one,
  // where the index is stored as 9, relative to its own buffer.
  model.SetVertex(43688 + 9, {{1, 2, 3}}, Matrix::CreateScale(2));
  model.UpdateMesh();
  const Host::Mesh& second = *model.VertexBuffers[1].GetMesh();
  EXPECT_EQ(second.GetTriangles().Values[0], 9);
  EXPECT_EQ(second.GetPositions().Values[9], Vector3(2, 4, 6));
}

}  // namespace
}  // namespace Quendra
