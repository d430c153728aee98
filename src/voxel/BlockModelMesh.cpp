// The operations of BlockModel that make quads: its own mesh, overlay boxes and fixed copies.

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/draw/KelImage.h"
#include "engine/util/KelUtil.h"
#include "voxel/BlockModel.h"
#include "voxel/Sun.h"
#include "voxel/mesh/QuadAtlas.h"

namespace Quendra {
namespace {

// A face's light is the two ambient terms plus the direct strength scaled by how squarely the face
// looks at the sun. With ambient terms adding up to 0.4 and a direct strength of 0.5, a face
// square to the sun gets 0.9 and one turned away gets 0.4.
std::array<float, NumFaces> FaceLightOf(const Sun& sun) {
  std::array<float, NumFaces> light;
  std::ranges::transform(BlockModel::FaceNormals, light.begin(), [&](Vector3 normal) {
    // Without the lower limit of 0, a face turned away from the sun would have a negative product
    // and lose part of its ambient light.
    const float facing = std::max(0.0f, Vector3::Dot(-sun.GetForward(), normal));
    return KelUtil::Saturate(sun.AmbientBase + sun.AmbientStrength + facing * sun.DirectStrength);
  });
  return light;
}

// Each corner in `FaceCorners` picks the low or the high side on every axis. All six faces are
// added, whatever lies next to the box.
void AddBox(VertexColorQuadMeshBuilder& builder, Vector3 low, Vector3 high, KelColor color,
            const Sun& sun) {
  const std::array<float, NumFaces> light = FaceLightOf(sun);
  for (int face = 0; face < NumFaces; ++face) {
    const auto vertex = [&](int corner) {
      const auto [x, y, z] = FaceCorners[face][corner];
      return VertexPositionColor{{x ? high.X : low.X, y ? high.Y : low.Y, z ? high.Z : low.Z},
                                 color * light[face]};
    };
    builder.AddQuad(vertex(0), vertex(1), vertex(2), vertex(3));
  }
}

/// Six faces of 512³ cells, the most that a grid may have, stay within an int.
int CountQuads(const BlockGrid& grid) { return static_cast<int>(CountExposedFaces(grid)); }

// Gives a builder that can be changed even from a const model, and throws before a null one could
// be dereferenced.
VertexColorQuadMeshBuilder& RequireMesh(const BlockModel& model) {
  if (!model.GetMeshBuilder()) throw std::logic_error("The model has no mesh yet");
  return *model.GetMeshBuilder();
}

}  // namespace

// Rebuilds the whole mesh, so the list of written cells that `ApplyTo` returns is not needed. The
// sun's light is kept in `shading` because the later edits, `ReAddBlock` and `UpdateDirtyBlocks`,
// are given no sun.
void BlockModel::RenderMesh(const Sun& sun,
                            std::shared_ptr<VertexColorQuadMeshBuilder> meshBuilder) {
  dirtyBlocks.ApplyTo(Blocks);
  shading.FaceLight = FaceLightOf(sun);
  liveMesh.Begin(std::move(meshBuilder), GetSize());
  AddAllBlocks();
  GetMeshBuilder()->EndRenderMesh();
}

void BlockModel::AddAllBlocks() {
  BlockMesher mesher = Mesher();
  ForEachSurfaceCell(
      Blocks, [&](Cell cell, Neighborhood around) { liveMesh.AddBlock(mesher, cell, around); });
}

// Only queues the change: the grid keeps its old value until `UpdateDirtyBlocks` or `RenderMesh`
// applies the queue.
void BlockModel::UpdateBlock(Cell cell, std::uint8_t value) {
  Blocks.Require(cell);
  if (Blocks[cell] == value) return;

  // The change can uncover a face, or shade a corner, of any filled cell that touches this one.
  dirtyBlocks.Cover(GetSize());
  const bool hasMesh = liveMesh.Shows(Blocks);
  for (int x = cell.X - 1; x <= cell.X + 1; ++x) {
    for (int y = cell.Y - 1; y <= cell.Y + 1; ++y) {
      for (int z = cell.Z - 1; z <= cell.Z + 1; ++z) {
        const Cell near{x, y, z};
        // Empty neighbours have no quads to redo. A neighbour already queued may hold a newer
        // value than the grid, which queueing `Blocks[near]` would overwrite.
        if (near != cell && (GetBlock(near) == 0 || dirtyBlocks.Contains(near))) continue;
        if (hasMesh) liveMesh.DegenerateBlock(near);
        // Neighbours are queued with the value they already have, just to be meshed again. One
        // edit can queue up to 27 cells.
        dirtyBlocks.Set(near, near == cell ? value : Blocks[near]);
      }
    }
  }
}

// Writes past the queue and remeshes this cell alone, which suits giving a filled cell another
// colour. Emptying is refused because it would uncover faces of neighbours, and those are not
// redone here.
void BlockModel::ReAddBlock(Cell cell, std::uint8_t value) {
  if (value == 0) throw std::invalid_argument("Only UpdateBlock can empty a cell");
  Blocks.Set(cell, value);
  if (liveMesh.Shows(Blocks) && liveMesh.DegenerateBlock(cell)) {
    BlockMesher mesher = Mesher();
    liveMesh.AddBlock(mesher, cell, Neighborhood(Blocks, cell));
  }
}

// Second half of `UpdateBlock`, which has already degenerated the old quads of the queued cells.
// The grid is brought up to date even when there is no mesh to change.
void BlockModel::UpdateDirtyBlocks() {
  if (dirtyBlocks.IsEmpty()) return;

  // All values go in first, so that every cell is meshed among its final neighbours.
  const std::vector<PendingCells::Entry> written = dirtyBlocks.ApplyTo(Blocks);
  if (!liveMesh.Shows(Blocks)) return;

  BlockMesher mesher = Mesher();
  for (const auto& [cell, value] : written) {
    // An emptied cell needs nothing more, since its quads went when it was queued.
    if (value != 0) liveMesh.AddBlock(mesher, cell, Neighborhood(Blocks, cell));
  }
  GetMeshBuilder()->EndRenderMesh();
}

// Applying the queue here lets many edits between two frames share one mesh update.
void BlockModel::DrawMesh() {
  UpdateDirtyBlocks();
  if (GetMeshBuilder()) GetMeshBuilder()->DrawMesh();
}

void BlockModel::FreeMesh() {
  if (GetMeshBuilder()) GetMeshBuilder()->FreeMesh();
}

Vector3 BlockModel::GetPosition() const { return RequireMesh(*this).Position; }

void BlockModel::SetPosition(Vector3 position) { RequireMesh(*this).Position = position; }

// The sizes reach from the centre to each side, so an `xSize` of 0.5 makes a box 1 wide.
void BlockModel::DrawBlock(VertexColorQuadMeshBuilder& meshBuilder, Vector3 center, float xSize,
                           float ySize, float zSize, KelColor baseColor, const Sun& sun) {
  const Vector3 reach(xSize, ySize, zSize);
  AddBox(meshBuilder, center - reach, center + reach, baseColor, sun);
}

// Here the sizes are full lengths from the corner, so an `xSize` of 0.5 makes a box 0.5 wide.
void BlockModel::DrawCornerOffsetBlock(VertexColorQuadMeshBuilder& meshBuilder, Vector3 corner,
                                       float xSize, float ySize, float zSize, KelColor baseColor,
                                       const Sun& sun) {
  AddBox(meshBuilder, corner, corner + Vector3(xSize, ySize, zSize), baseColor, sun);
}

// Meshes the grid as it stands, without edits that are still queued. A null sun gives the default
// face light of `BlockShading`, not the light last used for the model's own mesh.
std::unique_ptr<VertexColoredQuadModel> BlockModel::CreateVertexColoredModel(const Sun* sun) const {
  BlockShading copyShading = shading;
  copyShading.FaceLight = sun ? FaceLightOf(*sun) : BlockShading().FaceLight;
  BlockMesher mesher{Blocks, Palette.Span(), copyShading};

  auto copy = std::make_unique<VertexColoredQuadModel>(CountQuads(Blocks), nullptr, false, true);
  ForEachSurfaceCell(Blocks,
                     [&](Cell cell, Neighborhood around) { mesher.AddBlock(*copy, cell, around); });
  return copy;
}

// Needs the model's mesh to exist, because `GetPosition` throws without one. Tiles of the atlas
// are numbered in the order of this walk, by cell and then by face, so whatever paints the image
// must number them alike.
std::unique_ptr<TexturedQuadModel> BlockModel::CreateTexturedQuadModel(
    std::shared_ptr<KelImage> image, int sampleSize, bool hasTransparency, bool isLit) const {
  if (!image) throw std::invalid_argument("A textured model needs an image");
  // The width has to be read before `image` is moved into the copy.
  const QuadAtlas atlas(sampleSize, image->Width);
  const Vector3 origin = GetPosition();

  auto copy = std::make_unique<TexturedQuadModel>(CountQuads(Blocks), std::move(image),
                                                  hasTransparency, isLit);
  int quad = 0;
  ForEachSurfaceCell(Blocks, [&](Cell cell, Neighborhood around) {
    for (int face = 0; face < NumFaces; ++face) {
      if (!around.IsExposed(face)) continue;
      // The number advances for exposed faces alone, so it has no gaps: if the first cell shows
      // faces 0 and 3, they take tiles 0 and 1.
      const std::array<Vector2, 4> uvs = atlas.GetUVs(quad++);
      const auto vertex = [&](int corner) {
        return VertexPositionNormalTexture{
            origin + cell.ToVector3() + FaceCorners[face][corner].ToVector3(), FaceNormals[face],
            uvs[corner]};
      };
      copy->AddQuad(vertex(0), vertex(1), vertex(2), vertex(3));
    }
  });
  return copy;
}

}  // namespace Quendra
