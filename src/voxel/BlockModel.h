#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/util/KelColor.h"
#include "math/BoundingBox.h"
#include "math/Vector3.h"
#include "voxel/RenderMaterial.h"
#include "voxel/common/SharedArray.h"
#include "voxel/grid/BlockGrid.h"
#include "voxel/grid/Faces.h"
#include "voxel/grid/PendingCells.h"
#include "voxel/mesh/LiveMesh.h"

namespace Kelvane {
class KelFont;
class KelImage;
}  // namespace Kelvane

namespace Quendra {

class Sun;

/// A voxel model: a grid of cells, the palette and materials that they refer to, and the mesh that
/// shows them. Not synchronised: other threads may read it only while nothing edits it.
///
/// A filled cell of value v shows `Palette[v - 1]`, and has the material `Materials[m - 1]` when
/// m = `PaletteMaterials[v - 1]` is not 0. An operation that meets a value or a material byte with
/// no entry throws `std::out_of_range`.
class BlockModel {
 public:
  static const std::array<Vector3, NumFaces> FaceNormals;

  /// An empty grid with the 16 default colours and no materials.
  BlockModel() : BlockModel(BlockGrid()) {}
  explicit BlockModel(int size) : BlockModel(size, size, size) {}
  BlockModel(int xSize, int ySize, int zSize) : BlockModel(CreateByteArray(xSize, ySize, zSize)) {}
  explicit BlockModel(BlockGrid blocks);

  BlockModel(BlockModel&&) = default;
  BlockModel& operator=(BlockModel&&) = default;
  virtual ~BlockModel() = default;

  static BlockGrid CreateByteArray(int xSize, int ySize, int zSize) {
    return BlockGrid({xSize, ySize, zSize});
  }

  /// Upright text that reads along +x, `depth` cells thick, in the palette entry `color`.
  static BlockModel FromText(const KelFont& font, std::string_view text, int depth,
                             std::uint8_t color);

  /// The cells and the palette, without name, materials or mesh.
  BlockModel Copy(bool sharePalette) const;

  /// May be written or replaced directly, after `UpdateDirtyBlocks`; the mesh shows such writes
  /// only after the next `RenderMesh`.
  BlockGrid Blocks;
  std::optional<std::string> Name;
  SharedArray<KelColor> Palette;
  SharedArray<std::uint8_t> PaletteMaterials;
  SharedArray<RenderMaterial> Materials;
  /// Kept for callers; the mesh always has its bottom faces.
  bool DrawBottom = true;

  /// The grid as text, only while a model file is read or written: the legacy form with the number
  /// of cells it holds, and the run-length form.
  std::optional<std::string> BlockData;
  int NumBlocks = 0;
  std::optional<std::string> BlockDataRLE;

  virtual std::string ToString() const { return Name.value_or(""); }

  // Cells. Readers see the grid, never a pending value.

  Cell GetSize() const { return Blocks.GetSize(); }
  int GetXSize() const { return GetSize().X; }
  int GetYSize() const { return GetSize().Y; }
  int GetZSize() const { return GetSize().Z; }
  Vector3 GetCenter() const { return GetSize().ToVector3() * 0.5f; }

  /// 0 outside the grid.
  std::uint8_t GetBlock(Cell cell) const { return Blocks.Get(cell); }
  std::uint8_t GetBlock(int x, int y, int z) const { return GetBlock({x, y, z}); }

  bool IsInBounds(Cell cell) const { return Blocks.Contains(cell); }
  bool IsInBounds(int x, int y, int z) const { return IsInBounds(Cell{x, y, z}); }
  bool IsInBounds(Vector3 position) const;

  /// Whether the cell is filled with anything but glass.
  bool IsOpaque(Cell cell) const;
  bool IsOpaque(int x, int y, int z) const { return IsOpaque({x, y, z}); }

  /// The cell must be filled.
  KelColor GetBlockColor(Cell cell) const { return Palette[GetBlock(cell) - 1]; }
  KelColor GetBlockColor(int x, int y, int z) const { return GetBlockColor({x, y, z}); }

  /// The material of a filled cell's value, or null when its colour has none.
  const RenderMaterial* FindMaterial(std::uint8_t value) const {
    const std::uint8_t number = PaletteMaterials[value - 1];
    return number == 0 ? nullptr : &Materials[number - 1];
  }

  /// The cell that holds a point, if the grid does.
  std::optional<Cell> GetBlockPosition(Vector3 worldPosition) const;

  /// Packs a cell of a model of up to 256 cells a side into one key, and unpacks it.
  static constexpr int GetHashCode(std::uint8_t x, std::uint8_t y, std::uint8_t z) {
    return x | y << 8 | z << 16;
  }
  static constexpr Cell GetIndicesFromHashCode(int key) {
    return {key & 255, (key >> 8) & 255, key >> 16};
  }

  // Edits that keep the mesh up to date, at a cost that does not depend on the model's size. They
  // throw `std::out_of_range` for a cell outside the grid.

  /// Queues a new value (0 empties the cell) for the next flush. Does nothing when the grid already
  /// holds that value, even if another one is pending.
  void UpdateBlock(Cell cell, std::uint8_t value);
  void UpdateBlock(int x, int y, int z, std::uint8_t value) { UpdateBlock({x, y, z}, value); }

  /// Recolours a filled cell at once; `value` is not 0. If the cell is pending, as the neighbours
  /// of an updated cell are, the flush overwrites this.
  void ReAddBlock(Cell cell, std::uint8_t value);
  void ReAddBlock(int x, int y, int z, std::uint8_t value) { ReAddBlock({x, y, z}, value); }

  /// The flush: writes the pending values into the grid, and into the mesh if there is one.
  void UpdateDirtyBlocks();
  bool HasDirtyBlocks() const { return !dirtyBlocks.IsEmpty(); }

  // Whole-model changes. Each flushes first, and leaves the mesh to the next `RenderMesh`.

  /// Cells keep their coordinates.
  void Resize(int newXSize, int newYSize, int newZSize);
  void Scale(int scaleFactor);
  /// Leaves a model without filled cells as it is.
  void ShrinkToUsedArea();
  void RotateRight();
  void RotateLeft();
  void MirrorX();
  void MirrorY();
  void MirrorZ();

  CellBounds GetUsedBounds() const;
  /// In world space once the model has a mesh. Inverted for a model without filled cells.
  BoundingBox GetUsedBoundingBox() const;

  // The grid as text. A decoder empties the grid, keeping its sides, and clears both texts when it
  // is done. It throws for a text that is missing, damaged or reaches outside the grid.

  /// Flushes, then fills `BlockDataRLE`.
  void EncodeData();
  /// From `BlockDataRLE`, or from `BlockData` when that is missing or empty. A grid without cells
  /// reads an empty `BlockDataRLE` as itself.
  void DecodeData();
  /// The same pair for the legacy form, `BlockData`.
  void EncodeDataBak();
  void DecodeDataOld();
  void ClearBlockTexts();

  // The mesh.

  /// Applies the pending cells and rebuilds the whole mesh into `meshBuilder`, which the model
  /// keeps. Given null, it makes a new builder.
  void RenderMesh(const Sun& sun, std::shared_ptr<VertexColorQuadMeshBuilder> meshBuilder);
  void RenderMesh(const Sun& sun) { RenderMesh(sun, GetMeshBuilder()); }

  /// Flushes, then submits the mesh, if there is one, for this frame.
  void DrawMesh();
  void FreeMesh();
  /// Makes a freed builder usable again and zeroes the count of freed runs.
  void Reset() { liveMesh.Reset(); }

  /// Null until the first `RenderMesh`.
  const std::shared_ptr<VertexColorQuadMeshBuilder>& GetMeshBuilder() const {
    return liveMesh.GetBuilder();
  }

  /// How many runs of quads edits have freed and not yet reused. They draw nothing but take up
  /// room until the next `RenderMesh`.
  int GetNumDegenerateBlocks() const { return liveMesh.GetNumFreeRuns(); }
  const LiveMesh::FreeRuns& GetDegenerateBlocks() const { return liveMesh.GetFreeRuns(); }

  /// Where the mesh is in the world. Both throw `std::logic_error` without a mesh.
  Vector3 GetPosition() const;
  void SetPosition(Vector3 position);

  /// How much darker a fully enclosed corner is, for cells meshed from now on.
  float GetAmbientOcclusionStrength() const { return shading.GetOcclusionStrength(); }
  void SetAmbientOcclusionStrength(float strength) { shading.SetOcclusionStrength(strength); }

  // Meshes other than the model's own.

  /// Appends a sunlit box that reaches the three sizes to either side of `center`.
  static void DrawBlock(VertexColorQuadMeshBuilder& meshBuilder, Vector3 center, float xSize,
                        float ySize, float zSize, KelColor baseColor, const Sun& sun);

  /// Appends a sunlit box of the three sizes, given its minimum corner.
  static void DrawCornerOffsetBlock(VertexColorQuadMeshBuilder& meshBuilder, Vector3 corner,
                                    float xSize, float ySize, float zSize, KelColor baseColor,
                                    const Sun& sun);

  /// A fixed copy of the mesh in model space. Without a sun, every face is fully lit.
  std::unique_ptr<VertexColoredQuadModel> CreateVertexColoredModel(const Sun* sun) const;

  /// A fixed copy in world space, in which each face shows its own square of `sampleSize` pixels of
  /// `image` (see `QuadAtlas`). Needs a mesh.
  std::unique_ptr<TexturedQuadModel> CreateTexturedQuadModel(std::shared_ptr<KelImage> image,
                                                             int sampleSize, bool hasTransparency,
                                                             bool isLit) const;

 protected:
  /// The step of `RenderMesh` that adds the quads.
  virtual void AddAllBlocks();

 private:
  BlockMesher Mesher() const { return {Blocks, Palette.Span(), shading}; }

  PendingCells dirtyBlocks;
  BlockShading shading;
  LiveMesh liveMesh;
};

}  // namespace Quendra
