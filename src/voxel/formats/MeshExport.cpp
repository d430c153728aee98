/*
 * Writes a model's quad mesh as PLY, FBX or OBJ text. Each public exporter hands `Export` a
 * callback that produces the file's content; `Export` checks for a mesh, runs the callback on a
 * `TextWriter`, then flushes and closes the stream. The helpers rest on one layout: a quad owns
 * four consecutive vertices and six consecutive indices, so vertex i belongs to quad i / 4. The
 * FBX helpers write fragments with open braces that later fragments close, so they must be called
 * in order: header, geometry, elements, end of model, closing text.
 */
#include "voxel/formats/MeshExport.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "math/Convert.h"
#include "voxel/BlockModel.h"
#include "voxel/formats/TextWriter.h"
#include "voxel/mesh/QuadAtlas.h"
#include "voxel/mesh/QuadMeshBuilder.h"

namespace Quendra::VoxFileFormat {
namespace {

using Mesh = VertexColorQuadMeshBuilder;

/// `convert` of every value of a colour channel.
auto Tabulate(const auto& convert) {
  std::array<decltype(convert(0)), 256> table;
  // The counter is an int because a `std::uint8_t` would wrap from 255 to 0 and the loop would not
  // end.
  for (int i = 0; i < 256; ++i) table[i] = convert(static_cast<std::uint8_t>(i));
  return table;
}

int CountVertices(const Mesh& mesh) { return 4 * mesh.NumQuads; }

// Drops the fractions, so the files hold whole-numbered positions.
Cell Truncate(Vector3 position) {
  return {TruncateToInt(position.X), TruncateToInt(position.Y), TruncateToInt(position.Z)};
}

/// The corners of a quad, from the indices of its two triangles.
std::array<int, 4> GetFace(const Mesh& mesh, int quad) {
  // The first triangle gives three corners and the last index of the second gives the fourth:
  // indices 0 1 2 0 2 3 become the face 0 1 2 3.
  const int first = 6 * quad;
  return {mesh.GetIndex(first), mesh.GetIndex(first + 1), mesh.GetIndex(first + 2),
          mesh.GetIndex(first + 5)};
}

/// The corner of a quad's square in a texture without borders, filled column by column.
Vector2 GetTileCorner(int quad, int sampleSize, int textureSize) {
  // A size of 0, or one larger than the texture, would lead to a division by zero below. The check
  // runs as vertices are written, so a bad size throws partway through the file, before `Export`
  // closes the stream.
  if (sampleSize < 1 || sampleSize > textureSize) {
    throw std::invalid_argument("The sample size must be positive and fit in the texture");
  }
  // With samples of 3 pixels in a texture of 256, a column holds 85 squares and one pixel is left
  // over. Quad 86 then lies in column 1, row 1, and both its coordinates are 3 / 256.
  const int perColumn = textureSize / sampleSize;
  const auto toUV = [=](int tile) {
    return static_cast<float>(static_cast<double>(tile) * sampleSize / textureSize);
  };
  return {toUV(quad / perColumn), toUV(quad % perColumn)};
}

void Export(const BlockModel& model, Stream& stream, const auto& write) {
  // Checked before the writer exists, so a model without a mesh leaves the stream untouched.
  if (!model.GetMeshBuilder()) throw std::logic_error("Cannot export a model that has no mesh");
  TextWriter out(stream);
  write(out, *model.GetMeshBuilder());
  out.Flush();
  stream.Close();
}

/// `writeProperties` writes, after a vertex's position, the values that `properties` declares.
void WritePly(TextWriter& out, const Mesh& mesh, std::string_view properties,
              const auto& writeProperties) {
  // The face element follows `properties` directly, so that text must end with a line break.
  out.Write("ply\nformat ascii 1.0\nelement vertex ", CountVertices(mesh),
            "\nproperty float x\nproperty float y\nproperty float z\n", properties, "element face ",
            mesh.NumQuads, "\nproperty list uchar int vertex_index\nend_header\n");
  for (int i = 0; i < CountVertices(mesh); ++i) {
    const VertexPositionColor vertex = mesh.GetVertex(i);
    const auto [x, y, z] = Truncate(vertex.Position);
    // The mesh's y goes last, which makes it the height in a file with z up.
    out.Write(x, ' ', z, ' ', y);
    // Nothing separates the position from what follows, so the callback must start each value with
    // a space.
    writeProperties(i / 4, vertex.Color);
    out.Write('\n');
  }
  for (int quad = 0; quad < mesh.NumQuads; ++quad) {
    const auto [a, b, c, d] = GetFace(mesh, quad);
    // The vertices were written in mesh order and PLY counts them from 0, so the mesh's indices
    // serve unchanged.
    out.Write("4 ", a, ' ', b, ' ', c, ' ', d, '\n');
  }
}

/// Everything before the model's geometry, for a file with one object of each of the types.
void WriteFbxHeader(TextWriter& out, std::string_view modelName,
                    std::initializer_list<std::string_view> objectTypes) {
  out.Write("; FBX 6.1.0 project file\n\nCreator: \"Ombrin\"\n\n",
            "Definitions:  {\n\tVersion: 100\n\tCount: ", static_cast<int>(objectTypes.size()),
            '\n');
  for (const std::string_view type : objectTypes) {
    out.Write("\tObjectType: \"", type, "\" {\n\t\tCount: 1\n\t}\n");
  }
  // Leaves two braces open, those of Objects and of the model. `EndFbxModel` closes the model and
  // the closing text closes Objects.
  out.Write("}\nObjects:  {\n\tModel: \"Model::", modelName, "\", \"Mesh\" {\n\t\tVersion: 232\n");
}

void WriteFbxList(TextWriter& out, std::string_view label, int count, const auto& writeItem) {
  out.Write(label, ": ");
  for (int i = 0; i < count; ++i) {
    // The comma goes before each item but the first, so that none trails the list.
    if (i > 0) out.Write(',');
    writeItem(i);
  }
  out.Write('\n');
}

void WriteFbxGeometry(TextWriter& out, const Mesh& mesh) {
  WriteFbxList(out, "\t\tVertices", CountVertices(mesh), [&](int i) {
    const auto [x, y, z] = Truncate(mesh.GetVertex(i).Position);
    out.Write(x, ',', y, ',', z);
  });
  WriteFbxList(out, "\t\tPolygonVertexIndex", mesh.NumQuads, [&](int quad) {
    // A complemented corner ends the polygon.
    const auto [a, b, c, d] = GetFace(mesh, quad);
    // Corners 0 1 2 3 are written as 0,1,2,-4. A plain minus sign would not do, since it could not
    // mark corner 0, whose complement is -1.
    out.Write(a, ',', b, ',', c, ',', ~d);
  });
}

/// Leaves the element open for its values.
void BeginFbxElement(TextWriter& out, std::string_view type, std::string_view name,
                     std::string_view mapping, std::string_view reference) {
  out.Write("\t\t", type, ": 0 {\n\t\t\tVersion: 101\n\t\t\tName: \"", name,
            "\"\n\t\t\tMappingInformationType: \"", mapping,
            "\"\n\t\t\tReferenceInformationType: \"", reference, "\"\n");
}

/// Closes the last element, lists the elements as layer 0 and closes the model.
void EndFbxModel(TextWriter& out, std::initializer_list<std::string_view> elementTypes) {
  out.Write("\t\t\t}\n\t\t\tLayer: 0 {\n\t\t\t\tVersion: 100\n");
  for (const std::string_view type : elementTypes) {
    out.Write("\t\t\t\tLayerElement:  {\n\t\t\t\t\tType: \"", type,
              "\"\n\t\t\t\t\tTypedIndex: 0\n\t\t\t\t}\n");
  }
  out.Write("\t\t\t}\n\t\t}\n");
}

// The connection refers to the model by name, so "MyModel" must match the name that
// `ExportFBXFile` gives to `WriteFbxHeader`.
constexpr std::string_view kColoredFbxEnd =
    "\t}\n"
    "\n"
    "Connections:  {\n"
    "\tConnect: \"OO\", \"Model::MyModel\", \"Model::Scene\"\n"
    "}\n";

// The first brace pairs belong to three further objects, which are siblings of the model inside
// Objects. Their names, and the model's name "Model", must match those in the connections.
constexpr std::string_view kTexturedFbxEnd =
    "\tMaterial: \"Material::Model\", \"\" {\n"
    "\t\tVersion: 102\n"
    "\t\tShadingModel: \"lambert\"\n"
    "\t\tMultiLayer: 0\n"
    "\t\t}\n"
    "\tTexture: \"Texture::Model\", \"TextureVideoClip\" {\n"
    "\t\tType: \"TextureVideoClip\"\n"
    "\t\tVersion: 102\n"
    "\t\tTextureName: \"Texture::Model\"\n"
    "\t\tMedia: \"Video::Model\"\n"
    "\t\tFileName: \"Model.png\"\n"
    "\t\tRelativeFilename: \"Model.png\"\n"
    "\t\t}\n"
    "\tVideo: \"Video::Model\", \"Clip\" {\n"
    "\t\tType: \"Clip\"\n"
    "\t\tVersion: 202\n"
    "\t\tFileName: \"Model.png\"\n"
    "\t\tRelativeFilename: \"Model.png\"\n"
    "\t\t}\n"
    "\t}\n"
    "\n"
    "Connections:  {\n"
    "\tConnect: \"OO\", \"Model::Model\", \"Model::Scene\"\n"
    "\tConnect: \"OO\", \"Material::Model\", \"Model::Model\"\n"
    "\tConnect: \"OO\", \"Texture::Model\", \"Model::Model\"\n"
    "\tConnect: \"OO\", \"Video::Model\", \"Texture::Model\"\n"
    "}\n";

}  // namespace

std::uint8_t ToLinear(std::uint8_t channel) {
  const double x = channel / 255.0;
  // The sRGB curve is a straight line near black and a power above it. Channels up to 10 take the
  // line, where 10 gives 0.77 and so 0; channel 188 takes the power and gives 128.
  return ClampToByte(255 * (x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4)));
}

void ExportPLYFile(const BlockModel& model, Stream& stream) {
  // The lambda returns an int so that the table holds numbers and not `std::uint8_t`, which is a
  // character type.
  const auto linear = Tabulate([](std::uint8_t channel) -> int { return ToLinear(channel); });
  Export(model, stream, [&](TextWriter& out, const Mesh& mesh) {
    WritePly(out, mesh, "property uchar red\nproperty uchar green\nproperty uchar blue\n",
             [&](int /*quad*/, KelColor color) {
               out.Write(' ', linear[color.R], ' ', linear[color.G], ' ', linear[color.B]);
             });
  });
}

void ExportTexturedPLYFile(const BlockModel& model, int sampleSize, int textureSize,
                           Stream& stream) {
  Export(model, stream, [&](TextWriter& out, const Mesh& mesh) {
    WritePly(out, mesh, "property float u\nproperty float v\n", [&](int quad, KelColor /*color*/) {
      const auto [u, v] = GetTileCorner(quad, sampleSize, textureSize);
      out.Write(' ', u, ' ', v);
    });
  });
}

void ExportFBXFile(const BlockModel& model, Stream& stream) {
  // Each of the 256 possible channel values is formatted once here, instead of four times per
  // vertex. Alpha uses the same table as the colours.
  const auto text =
      Tabulate([](std::uint8_t channel) { return NumberText::WriteSignificant(channel / 255.0f); });
  Export(model, stream, [&](TextWriter& out, const Mesh& mesh) {
    WriteFbxHeader(out, "MyModel", {"Model"});
    WriteFbxGeometry(out, mesh);
    BeginFbxElement(out, "LayerElementColor", "Col", "ByPolygonVertex", "Direct");
    WriteFbxList(out, "\t\t\tColors", CountVertices(mesh), [&](int i) {
      const KelColor color = mesh.GetVertex(i).Color;
      out.Write(text[color.R], ',', text[color.G], ',', text[color.B], ',', text[color.A]);
    });
    EndFbxModel(out, {"LayerElementColor"});
    out.Write(kColoredFbxEnd);
  });
}

void ExportTexturedFBXFile(const BlockModel& model, int sampleSize, int textureSize,
                           Stream& stream) {
  Export(model, stream, [&](TextWriter& out, const Mesh& mesh) {
    WriteFbxHeader(out, "Model", {"Model", "Material", "Texture", "Video"});
    WriteFbxGeometry(out, mesh);
    BeginFbxElement(out, "LayerElementMaterial", "Model", "AllSame", "IndexToDirect");
    // Closes its own element, because `EndFbxModel` closes just the last one, here the UV element.
    out.Write("\t\t\tMaterials: 0\n\t\t\t}\n");
    BeginFbxElement(out, "LayerElementTexture", "Model", "AllSame", "IndexToDirect");
    out.Write("\t\t\tTextureId: 0\n\t\t\t}\n");
    BeginFbxElement(out, "LayerElementUV", "UVMap", "ByPolygonVertex", "Direct");
    WriteFbxList(out, "\t\t\tUV", CountVertices(mesh), [&](int i) {
      // Dividing by 4 gives the four entries of a quad the same value, so their order within the
      // quad does not matter.
      const auto [u, v] = GetTileCorner(i / 4, sampleSize, textureSize);
      out.Write(u, ',', v);
    });
    EndFbxModel(out, {"LayerElementUV", "LayerElementTexture", "LayerElementMaterial"});
    out.Write(kTexturedFbxEnd);
  });
}

void ExportTexturedOBJFile(const BlockModel& model, int sampleSize, int textureSize,
                           Stream& stream) {
  Export(model, stream, [&](TextWriter& out, const Mesh& mesh) {
    const QuadAtlas atlas(sampleSize, textureSize);
    out.Write("mtllib model.mtl\n");
    for (int i = 0; i < CountVertices(mesh); ++i) {
      const auto [x, y, z] = Truncate(mesh.GetVertex(i).Position);
      // In a model with a z size of 10, z = 0 becomes 10 and z = 10 becomes 0, so the mesh stays
      // within the same bounds.
      out.Write("v ", x, ' ', y, ' ', model.GetZSize() - z, '\n');
    }
    for (int quad = 0; quad < mesh.NumQuads; ++quad) {
      for (const auto [u, v] : atlas.GetUVs(quad)) out.Write("vt ", u, ' ', v, '\n');
    }
    out.Write("usemtl material0\n");
    for (int quad = 0; quad < mesh.NumQuads; ++quad) {
      out.Write('f');
      // OBJ counts from 1. One number serves for both position and texture coordinate, so the "vt"
      // lines must run parallel to the "v" lines.
      for (const int corner : GetFace(mesh, quad)) out.Write(' ', corner + 1, '/', corner + 1);
      out.Write('\n');
    }
  });
}

}  // namespace Quendra::VoxFileFormat
