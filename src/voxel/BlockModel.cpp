/*
 * Implements the parts of a voxel model that work on the grid as a whole: construction, copying,
 * point and opacity queries, and resizing, turning and mirroring. The transforms first flush the
 * pending cells, whose coordinates belong to the old grid and would land in the wrong places
 * afterwards. None of them touches the mesh.
 */
#include "voxel/BlockModel.h"

#include <algorithm>
#include <utility>

#include "math/Convert.h"
#include "voxel/TextBlocks.h"
#include "voxel/grid/GridTransforms.h"

namespace Quendra {
namespace {

// Cells refer to these colours by position, so changing the order recolours models that use them.
SharedArray<KelColor> DefaultPalette() {
  return {{222, 238, 214}, {218, 212, 94},  {109, 194, 202}, {210, 170, 153},
          {109, 170, 44},  {133, 149, 161}, {210, 125, 44},  {89, 125, 206},
          {117, 113, 97},  {208, 70, 72},   {52, 101, 36},   {133, 76, 48},
          {78, 74, 78},    {48, 52, 109},   {68, 36, 52},    {20, 12, 28}};
}

}  // namespace

constinit const std::array<Vector3, NumFaces> BlockModel::FaceNormals = [] {
  std::array<Vector3, NumFaces> normals;
  std::ranges::transform(FaceSteps, normals.begin(), &Cell::ToVector3);
  return normals;
}();

// Palette is declared before PaletteMaterials, so its size is known here. The zero bytes mean that
// no colour has a material.
BlockModel::BlockModel(BlockGrid blocks)
    : Blocks(std::move(blocks)),
      Palette(DefaultPalette()),
      PaletteMaterials(std::vector<std::uint8_t>(Palette.size())) {}

BlockModel BlockModel::FromText(const KelFont& font, std::string_view text, int depth,
                                std::uint8_t color) {
  // Value 0 is an empty cell, so palette entry 3 is stored as 4.
  return BlockModel(TextBlocks(font, text, depth, static_cast<std::uint8_t>(color + 1)));
}

BlockModel BlockModel::Copy(bool sharePalette) const {
  // Copies the grid as it stands; edits still pending in this model are not carried over.
  BlockModel copy(Blocks);
  copy.Palette = sharePalette ? Palette : Palette.Clone();
  // FindMaterial looks up a byte for each colour, so a palette of 20 needs 20 entries, not the
  // default 16.
  copy.PaletteMaterials =
      copy.PaletteMaterials.Resized(std::max(copy.PaletteMaterials.size(), Palette.size()));
  return copy;
}

bool BlockModel::IsInBounds(Vector3 position) const {
  const Vector3 size = GetSize().ToVector3();
  // The upper side is exclusive: with a size of 8, 7.9 is inside and 8 is not. NaN fails the
  // comparisons and counts as outside.
  return position.X >= 0 && position.X < size.X && position.Y >= 0 && position.Y < size.Y &&
         position.Z >= 0 && position.Z < size.Z;
}

bool BlockModel::IsOpaque(Cell cell) const {
  const std::uint8_t value = GetBlock(cell);
  // Must precede FindMaterial, which indexes with value - 1. Cells outside the grid read as 0 and
  // end here too.
  if (value == 0) return false;
  const RenderMaterial* material = FindMaterial(value);
  return !material || material->MaterialType != ERenderMaterialType::Transparent;
}

std::optional<Cell> BlockModel::GetBlockPosition(Vector3 worldPosition) const {
  if (!IsInBounds(worldPosition)) return std::nullopt;
  return Cell{FloorToInt(worldPosition.X), FloorToInt(worldPosition.Y),
              FloorToInt(worldPosition.Z)};
}

void BlockModel::Resize(int newXSize, int newYSize, int newZSize) {
  UpdateDirtyBlocks();
  Blocks = Extracted(Blocks, {}, {newXSize, newYSize, newZSize});
}

void BlockModel::Scale(int scaleFactor) {
  UpdateDirtyBlocks();
  Blocks = Scaled(Blocks, scaleFactor);
}

void BlockModel::ShrinkToUsedArea() {
  UpdateDirtyBlocks();
  const CellBounds used = GetUsedBounds();
  // The lowest used corner moves to the origin, so cells change their coordinates.
  if (!used.IsEmpty()) Blocks = Extracted(Blocks, used.Min, used.GetSize());
}

void BlockModel::RotateRight() {
  UpdateDirtyBlocks();
  Blocks = RotatedRight(Blocks);
}

void BlockModel::RotateLeft() {
  UpdateDirtyBlocks();
  Blocks = RotatedLeft(Blocks);
}

void BlockModel::MirrorX() {
  UpdateDirtyBlocks();
  FlipX(Blocks);
}

void BlockModel::MirrorY() {
  UpdateDirtyBlocks();
  FlipY(Blocks);
}

void BlockModel::MirrorZ() {
  UpdateDirtyBlocks();
  FlipZ(Blocks);
}

CellBounds BlockModel::GetUsedBounds() const { return UsedBounds(Blocks); }

BoundingBox BlockModel::GetUsedBoundingBox() const {
  const CellBounds used = GetUsedBounds();
  // GetPosition throws without a mesh, so the box then stays in model space.
  const Vector3 position = GetMeshBuilder() ? GetPosition() : Vector3::Zero;
  // Max is the last filled cell itself; adding 1 reaches its far side, so cells 2 to 4 span 2 to
  // 5.
  return {used.Min.ToVector3() + position, (used.Max + Cell{1, 1, 1}).ToVector3() + position};
}

}  // namespace Quendra
