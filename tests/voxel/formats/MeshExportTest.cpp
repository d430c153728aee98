/*
 * Checks the PLY, OBJ and FBX exporters, which write the quads of a model's mesh builder to a
 * stream. Small meshes made of hand-placed quads are compared with exact text, and a large
 * checkerboard is read back with Assimp and compared corner by corner. The exporters need
 * RenderMesh to have run, since it creates the builder they read. The formats treat axes and
 * colors differently: PLY swaps Y and Z and writes linear colors, OBJ mirrors Z within the model's
 * depth, and FBX keeps both as they are.
 */
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <gmock/gmock.h>

#include <functional>

#include "engine/storage/FileStream.h"
#include "engine/storage/MemoryStream.h"
#include "support/TempFolder.h"
#include "voxel/BlockModel.h"
#include "voxel/Sun.h"
#include "voxel/formats/MeshExport.h"
#include "voxel/mesh/QuadMeshBuilder.h"

namespace Quendra::VoxFileFormat {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Runs an exporter into memory. The stream comes last in each exporter's parameters, after the
// model and any tile and texture sizes.
std::string TextOf(const auto& exporter, const auto&... arguments) {
  MemoryStream stream;
  exporter(arguments..., stream);
  return stream.GetText();
}

/// A model ten cells deep whose mesh is `count` copies of one quad.
BlockModel MakeQuads(int count) {
  BlockModel model(10);
  // The model has no filled cells, so this only creates an empty mesh builder, and the mesh holds
  // nothing but the quads added below.
  model.RenderMesh(Sun());
  const KelColor orange(255, 128, 10, 255);
  for (int i = 0; i < count; ++i) {
    model.GetMeshBuilder()->AddQuad({2, 3, 5}, orange, {2, 4, 5}, KelColor(0, 0, 0, 0), {3, 4, 5},
                                    KelColor::White, {3, 3, 5}, KelColor(50, 200, 0, 51));
  }
  return model;
}

/// A checkerboard, whose quads fill more than one vertex buffer.
BlockModel MakeCheckerboard() {
  BlockModel model(14, 16, 18);
  for (int x = 0; x < 14; ++x) {
    for (int y = 0; y < 16; ++y) {
      // Z starts at the parity of x + y and moves in steps of 2, so no two filled cells share a
      // face and none is hidden: 14 × 16 × 9 = 2016 cells with 6 quads each, 12096 in all.
      for (int z = (x + y) % 2; z < 18; z += 2) model.Blocks.Set({x, y, z}, 1 + y);
    }
  }
  model.RenderMesh(Sun(0.3f, 0.6f));
  return model;
}

/// Reads a file with another program's importer, and hands `check` each corner of each face: the
/// mesh read, the corner's vertex in it, and the vertex that the model has there.
void ReadBack(const BlockModel& model, const std::string& text, const char* extension,
              const std::function<bool(const aiMesh&, unsigned, VertexPositionColor)>& check) {
  const VertexColorQuadMeshBuilder& source = *model.GetMeshBuilder();
  // The mesh must span several vertex buffers, or the test would miss wrong index offsets between
  // them.
  ASSERT_GT(source.NumQuads, source.MaxQuadsPerBuffer);
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFileFromMemory(text.data(), text.size(), 0, extension);
  ASSERT_NE(scene, nullptr) << importer.GetErrorString();
  ASSERT_EQ(scene->mNumMeshes, 1u);
  const aiMesh& mesh = *scene->mMeshes[0];
  ASSERT_EQ(static_cast<int>(mesh.mNumFaces), source.NumQuads);
  for (int quad = 0; quad < source.NumQuads; ++quad) {
    ASSERT_EQ(mesh.mFaces[quad].mNumIndices, 4u);
    for (int corner = 0; corner < 4; ++corner) {
      // Quad q owns the vertices 4q to 4q + 3, across all buffers. The file may number its
      // vertices differently, so the comparison goes through the face's own index.
      ASSERT_TRUE(
          check(mesh, mesh.mFaces[quad].mIndices[corner], source.GetVertex(4 * quad + corner)))
          << "quad " << quad << ", corner " << corner;
    }
  }
}

TEST(MeshExportTest, AnotherReaderGetsTheMeshBackFromThePly) {
  const BlockModel model = MakeCheckerboard();
  const auto linear = [](std::uint8_t channel) { return ToLinear(channel) / 255.0f; };
  ReadBack(model, TextOf(ExportPLYFile, model), "ply",
           [&](const aiMesh& mesh, unsigned i, VertexPositionColor vertex) {
             const auto [p, c] = vertex;
             // Y and Z trade places. The file has no alpha, so the reader reports 1 whatever the
             // model's alpha is.
             return mesh.mVertices[i] == aiVector3D(p.X, p.Z, p.Y) && mesh.HasVertexColors(0) &&
                    mesh.mColors[0][i] == aiColor4D(linear(c.R), linear(c.G), linear(c.B), 1);
           });
}

TEST(MeshExportTest, AnotherReaderGetsTheMeshBackFromTheObj) {
  const BlockModel model = MakeCheckerboard();
  ReadBack(model, TextOf(ExportTexturedOBJFile, model, 4, 2048), "obj",
           [](const aiMesh& mesh, unsigned i, VertexPositionColor vertex) {
             const Vector3 p = vertex.Position;
             // 18 is the model's depth along Z, so the mirrored mesh stays within the same range.
             return mesh.mVertices[i] == aiVector3D(p.X, p.Y, 18 - p.Z) && mesh.HasTextureCoords(0);
           });
}

TEST(MeshExportTest, PlyText) {
  // Positions are written as x, z, y, so {2, 3, 5} becomes "2 5 3". The colors pass through
  // ToLinear, which takes 128 to 55 and 10 to 0.
  EXPECT_EQ(TextOf(ExportPLYFile, MakeQuads(1)), R"(ply
format ascii 1.0
element vertex 4
property float x
property float y
property float z
property uchar red
property uchar green
property uchar blue
element face 1
property list uchar int vertex_index
end_header
2 5 3 255 55 0
2 5 4 0 0 0
3 5 4 255 255 255
3 5 3 8 147 0
4 0 1 2 3
)");
}

TEST(MeshExportTest, FbxText) {
  // The last index of a polygon is stored as its bitwise complement, which marks the end: 3
  // becomes -4. Colors are plain fractions here, 128 / 255 = 0.5019608, and keep their alpha, 51 /
  // 255 = 0.2.
  EXPECT_EQ(TextOf(ExportFBXFile, MakeQuads(1)), R"(; FBX 6.1.0 project file

Creator: "Ombrin"

Definitions:  {
	Version: 100
	Count: 1
	ObjectType: "Model" {
		Count: 1
	}
}
Objects:  {
	Model: "Model::MyModel", "Mesh" {
		Version: 232
		Vertices: 2,3,5,2,4,5,3,4,5,3,3,5
		PolygonVertexIndex: 0,1,2,-4
		LayerElementColor: 0 {
			Version: 101
			Name: "Col"
			MappingInformationType: "ByPolygonVertex"
			ReferenceInformationType: "Direct"
			Colors: 1,0.5019608,0.03921569,1,0,0,0,0,1,1,1,1,0.1960784,0.7843137,0,0.2
			}
			Layer: 0 {
				Version: 100
				LayerElement:  {
					Type: "LayerElementColor"
					TypedIndex: 0
				}
			}
		}
	}

Connections:  {
	Connect: "OO", "Model::MyModel", "Model::Scene"
}
)");
}

TEST(MeshExportTest, EachQuadGetsItsOwnTile) {
  const BlockModel model = MakeQuads(7);
  EXPECT_THAT(TextOf(ExportTexturedOBJFile, model, 2, 8),
              HasSubstr("vt 0.875 0.875\nvt 0.875 0.625\nvt 0.125 0.125\nvt 0.125 0.375\n"));
  // A tile of 2 in a texture of 8 spans 0.25. Tiles run along V first, four to a column, so quad 5
  // lies at 0.25, 0.25 and quad 6 at 0.25, 0.5.
  EXPECT_THAT(TextOf(ExportTexturedPLYFile, model, 2, 8),
              HasSubstr("3 5 3 0.25 0.25\n2 5 3 0.25 0.5\n2 5 4 0.25 0.5\n"));

  const std::string fbx = TextOf(ExportTexturedFBXFile, model, 2, 8);
  EXPECT_THAT(fbx, HasSubstr("\t\t\tUV: 0,0,0,0,0,0,0,0,0,0.25,0,0.25,"));
  // Only a fragment of the text is compared, so this guards the nesting of the rest.
  EXPECT_EQ(std::ranges::count(fbx, '{'), std::ranges::count(fbx, '}'));
  EXPECT_THROW(TextOf(ExportTexturedFBXFile, model, 0, 8), std::invalid_argument);
}

TEST(MeshExportTest, AFreedQuadIsAFaceOfNoArea) {
  const BlockModel model = MakeQuads(2);
  // The freed quad keeps its place in the face list, so the counts in the header stay right, but
  // all its corners point to vertex 0. That is -1 as the closing index in FBX, and 1 in OBJ, which
  // counts from 1.
  model.GetMeshBuilder()->DegenerateQuad(1);
  EXPECT_THAT(TextOf(ExportPLYFile, model), EndsWith("4 0 1 2 3\n4 0 0 0 0\n"));
  EXPECT_THAT(TextOf(ExportFBXFile, model), HasSubstr("Index: 0,1,2,-4,0,0,0,-1\n"));
  EXPECT_THAT(TextOf(ExportTexturedOBJFile, model, 4, 64),
              EndsWith("f 1/1 2/2 3/3 4/4\nf 1/1 1/1 1/1 1/1\n"));
}

TEST(MeshExportTest, AnEmptyModelGivesEmptyLists) {
  const BlockModel model = MakeQuads(0);
  EXPECT_THAT(TextOf(ExportPLYFile, model), EndsWith("end_header\n"));
  // The list headings remain, with nothing after them.
  EXPECT_THAT(TextOf(ExportFBXFile, model), HasSubstr("Vertices: \n\t\tPolygonVertexIndex: \n"));
  EXPECT_EQ(TextOf(ExportTexturedOBJFile, model, 4, 64), "mtllib model.mtl\nusemtl material0\n");
}

TEST(MeshExportTest, OnlyAWholeExportReplacesTheFile) {
  const Testing::TempFolder folder;
  const std::string path = folder / "Export.ply";
  const auto exportModel = [&](const BlockModel& model) {
    FileStream stream(path, FileMode::Replace);
    ExportPLYFile(model, stream);
  };
  exportModel(MakeQuads(1));
  // This model was never rendered, so the export throws while the stream is open. Unwinding
  // destroys the stream, which must then leave the earlier file in place.
  EXPECT_THROW(exportModel(BlockModel(1)), std::logic_error);
  EXPECT_THAT(Testing::ReadFile(path), EndsWith("4 0 1 2 3\n"));
}

}  // namespace
}  // namespace Quendra::VoxFileFormat
