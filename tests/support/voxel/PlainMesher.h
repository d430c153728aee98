#pragma once

#include <array>
#include <vector>

#include "voxel/BlockModel.h"
#include "voxel/Sun.h"

namespace Testing {

using Quad = std::array<Quendra::VertexPositionColor, 4>;

/// The mesh that `model` ought to have, built the obvious way: cell by cell, face by face. It
/// shares no tables with the model's own mesher, for which it is the oracle and the yardstick.
void BuildPlainMesh(const Quendra::BlockModel& model, const Quendra::Sun& sun,
                    Quendra::VertexColorQuadMeshBuilder& builder);

/// The quads of that mesh, in order.
std::vector<Quad> PlainQuads(const Quendra::BlockModel& model, const Quendra::Sun& sun);

/// The quads of a mesh that draw something, in order, found through its indices.
std::vector<Quad> VisibleQuads(const Quendra::QuadMeshBase<Quendra::VertexPositionColor>& mesh);

/// For comparing meshes whose quads are numbered differently.
std::vector<Quad> SortedByPlace(std::vector<Quad> quads);

}  // namespace Testing
