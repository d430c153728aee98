/*
 * Checks how buffers of several vertex types reach the native mesh. Writes go to the buffer's own
 * arrays; Draw copies them over when a dirty flag is set, and clears the flag. Freeing ends that:
 * an upload asked for afterwards throws.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>

#include "voxel/mesh/KelVertexBuffer.h"

namespace Quendra {
namespace {

TEST(KelVertexBuffer, UploadsOnlyWhenFlaggedAndOnlyTheIndicesAskedFor) {
  VertexColorVertexBuffer buffer;
  const VertexPositionColor vertex{{1, 2, 3}, {4, 5, 6, 7}};
  buffer.SetVertex(3, vertex);
  // A new buffer has room for four vertices, so 3 was the last valid offset until here. Growing
  // keeps the vertex already written and adds blank ones up to 7.
  buffer.SetSize(8, 12);
  buffer.SetIndex(6, 7);
  const auto mesh = buffer.GetMesh();

  buffer.Draw(6);
  EXPECT_TRUE(mesh->GetPositions().Values.empty());

  buffer.VerticesDirty = true;
  buffer.Draw(6);
  EXPECT_FALSE(buffer.VerticesDirty);
  EXPECT_EQ(mesh->GetTriangles().Values.size(), 6u);
  EXPECT_EQ(mesh->GetPositions().Values.at(3), vertex.Position);
  EXPECT_EQ(mesh->GetColors().Values.at(3), vertex.Color.ToNativeColor());
  EXPECT_EQ(buffer.GetIndex(6), 7);
  EXPECT_EQ(buffer.GetVertex(3), vertex);
  EXPECT_EQ(buffer.GetVertex(7), VertexPositionColor{});
}

TEST(KelVertexBuffer, RefusesBadOffsetsAndUploadsAfterFreeing) {
  VertexColorVertexBuffer buffer;
  EXPECT_THROW(buffer.SetVertex(4, {}), std::out_of_range);
  EXPECT_THROW(buffer.SetVertex(-1, {}), std::out_of_range);
  EXPECT_THROW(buffer.SetQuad(1, {}, {}, {}, {}), std::out_of_range);
  EXPECT_THROW(buffer.Draw(12), std::out_of_range);

  buffer.Free();
  buffer.IndicesDirty = true;
  EXPECT_THROW(buffer.UpdateMesh(), std::logic_error);
}

TEST(KelVertexBuffer, ATransformTurnsOnlyATexturedVertexsNormal) {
  // The quarter turn about y takes +z to +x, before the move by 5. The coloured vertex has its
  // position moved but keeps its normal, unlike the textured one.
  const Matrix transform =
      Matrix::CreateRotationY(std::numbers::pi_v<float> / 2) * Matrix::CreateTranslation({0, 5, 0});
  VertexColorNormalVertexBuffer colored;
  colored.SetVertex(0, {Vector3::Zero, KelColor::Red, Vector3::UnitZ}, transform);
  EXPECT_EQ(colored.GetVertex(0),
            (VertexPositionColorNormal{{0, 5, 0}, KelColor::Red, Vector3::UnitZ}));

  TexturedVertexBuffer textured;
  textured.SetVertex(0, {Vector3::Zero, Vector3::UnitZ}, transform);
  EXPECT_LT(Vector3::Distance(textured.GetVertex(0).Normal, Vector3::UnitX), 1e-6f);
}

TEST(SingleTexturedQuadModel, IsUploadedFromTheStart) {
  SingleTexturedQuadModel quad({{0, 0, 0}}, {{0, 1, 0}}, {{1, 1, 0}, {}, {1, 1}}, {{1, 0, 0}});
  const auto mesh = quad.GetMesh();
  EXPECT_EQ(mesh->GetTriangles().Values, (std::vector{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(mesh->GetUVs().Values.at(2), Vector2(1, 1));

  const auto revision = mesh->GetRevision();
  quad.Draw();
  EXPECT_EQ(mesh->GetRevision(), revision);

  quad.Recalculate(false);
  // The normal equals the cross product of the first edge and the diagonal: (0, 1, 0) x (1, 1, 0)
  // gives (0, 0, -1). It reaches the mesh without a Draw.
  EXPECT_EQ(mesh->GetNormals().Values.at(0), Vector3(0, 0, -1));
}

}  // namespace
}  // namespace Quendra
