/*
 * Meshes a block model in the slow, direct way and turns meshes into lists of quads that tests can
 * compare. BuildPlainMesh visits the cells with z running fastest and passes each face that
 * borders an empty cell to AddFace, which takes its light from LightOf and its corner shading from
 * ShadeOf. VisibleQuads reads the quads back out of a finished mesh, and SortedByPlace removes
 * differences in their order.
 */
#include "support/voxel/PlainMesher.h"

#include <algorithm>

namespace Testing {

using namespace Quendra;

namespace {

/// A face as seen from outside: its bottom-left corner, and the directions up and to the right.
struct Face {
  Cell Normal;
  Cell Origin;
  Cell Up;
  Cell Right;
};

// The order of the rows, -Z, +Z, -X, +X, +Y, -Y, is part of the expected result, since tests
// compare quads in sequence.
constexpr Face kFaces[] = {
    {{0, 0, -1}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}},  {{0, 0, 1}, {1, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
    {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 0, -1}}, {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},   {{0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}},
};

float LightOf(const Face& face, const Sun& sun) {
  const float facing = std::max(0.0f, Vector3::Dot(-sun.GetForward(), face.Normal.ToVector3()));
  return std::clamp(sun.AmbientBase + sun.AmbientStrength + facing * sun.DirectStrength, 0.f, 1.f);
}

float ShadeOf(const BlockModel& model, Cell front, Cell along, Cell across) {
  const float strength = model.GetAmbientOcclusionStrength();
  const bool side1 = model.GetBlock(front + along) != 0;
  const bool side2 = model.GetBlock(front + across) != 0;
  // Two filled sides hide the diagonal cell, so the corner is as dark as with all three filled. At
  // strength 0.75 that leaves 0.25, against 0.75 for one filled neighbour and 0.5 for a side plus
  // the diagonal.
  if (side1 && side2) return 1 - strength;

  float shade = 1;
  if (side1) shade -= strength / 3;
  if (side2) shade -= strength / 3;
  if (model.GetBlock(front + along + across) != 0) shade -= strength / 3;
  return shade;
}

void AddFace(const BlockModel& model, const Sun& sun, Cell cell, const Face& face,
             VertexColorQuadMeshBuilder& builder) {
  const KelColor lit = model.GetBlockColor(cell) * LightOf(face, sun);
  const auto vertex = [&](bool top, bool right) {
    const Cell none;
    const Cell corner = cell + face.Origin + (top ? face.Up : none) + (right ? face.Right : none);
    // A bottom or left corner looks for its neighbours the opposite way, hence the negated
    // directions.
    const float shade = ShadeOf(model, cell + face.Normal, top ? face.Up : none - face.Up,
                                right ? face.Right : none - face.Right);
    return VertexPositionColor{corner.ToVector3(), lit * shade};
  };
  builder.AddQuad(vertex(false, false), vertex(true, false), vertex(true, true),
                  vertex(false, true));
}

}  // namespace

void BuildPlainMesh(const BlockModel& model, const Sun& sun, VertexColorQuadMeshBuilder& builder) {
  builder.BeginRenderMesh();
  for (int x = 0; x < model.GetXSize(); ++x) {
    for (int y = 0; y < model.GetYSize(); ++y) {
      for (int z = 0; z < model.GetZSize(); ++z) {
        const Cell cell{x, y, z};
        if (model.GetBlock(cell) == 0) continue;
        for (const Face& face : kFaces) {
          // Faces on the border of the model depend on GetBlock giving 0 for cells outside the
          // grid.
          if (model.GetBlock(cell + face.Normal) == 0) AddFace(model, sun, cell, face, builder);
        }
      }
    }
  }
  builder.EndRenderMesh();
}

std::vector<Quad> PlainQuads(const BlockModel& model, const Sun& sun) {
  VertexColorQuadMeshBuilder builder;
  BuildPlainMesh(model, sun, builder);
  return VisibleQuads(builder);
}

std::vector<Quad> VisibleQuads(const QuadMeshBase<VertexPositionColor>& mesh) {
  std::vector<Quad> quads;
  for (int first = 0; first < mesh.NumQuads * 6; first += 6) {
    // A quad whose first two indices are equal has no area; freed quads stay in the buffer in this
    // form.
    if (mesh.GetIndex(first) == mesh.GetIndex(first + 1)) continue;
    const auto vertex = [&](int slot) { return mesh.GetVertex(mesh.GetIndex(first + slot)); };
    quads.push_back({vertex(0), vertex(1), vertex(2), vertex(5)});
  }
  return quads;
}

std::vector<Quad> SortedByPlace(std::vector<Quad> quads) {
  // Three corners tell any two faces of a mesh apart, so the sorted order does not depend on the
  // order before.
  std::ranges::sort(quads, {}, [](const Quad& quad) {
    const Vector3 a = quad[0].Position, b = quad[1].Position, c = quad[2].Position;
    return std::array{a.X, a.Y, a.Z, b.X, b.Y, b.Z, c.X, c.Y, c.Z};
  });
  return quads;
}

}  // namespace Testing
