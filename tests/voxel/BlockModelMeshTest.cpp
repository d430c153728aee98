/*
 * Checks the mesh that a BlockModel builds and then patches as cells change, mostly by comparing
 * it with the output of the plain mesher. RenderMesh builds from scratch and must match quad for
 * quad in order. UpdateBlock only queues a cell, and UpdateDirtyBlocks or DrawMesh applies the
 * queue, reusing freed runs of quads; after such edits the order may differ, so IsUpToDate sorts
 * both sides first. Other tests cover face counting, buffer uploads, overlay boxes and the
 * coloured and textured copies.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "engine/draw/KelImage.h"
#include "host/Graphics.h"
#include "host/Runtime.h"
#include "support/voxel/PlainMesher.h"
#include "support/voxel/Terrain.h"
#include "voxel/grid/GridTransforms.h"
#include "voxel/grid/Surface.h"

namespace Quendra {
namespace {

using namespace Testing;

class BlockModelMesh : public testing::Test {
 protected:
  void TearDown() override { Host::Reset(); }

  static std::vector<Quad> QuadsOf(const BlockModel& model) {
    return VisibleQuads(*model.GetMeshBuilder());
  }

  /// Whether the mesh shows just what a fresh one would, in whatever order.
  bool IsUpToDate(const BlockModel& model) const {
    return SortedByPlace(QuadsOf(model)) == SortedByPlace(PlainQuads(model, sun));
  }

  /// Dim enough that no face is lit to the limit, so the faces differ.
  const Sun sun = [] {
    Sun dim(0.5f, 0.7f);
    dim.AmbientStrength = 0.3f;
    return dim;
  }();
};

TEST_F(BlockModelMesh, RebuildGivesThePlainMeshersQuadsInOrder) {
  // Rows shorter than, as long as and longer than the 8 and 64 cells that are scanned at once.
  unsigned seed = 0;
  for (Cell size : {Cell{0, 0, 0},
                    {2, 2, 0},
                    {1, 1, 1},
                    {5, 4, 7},
                    {3, 3, 64},
                    {4, 3, 65},
                    {3, 4, 139},
                    {30, 1, 8}}) {
    for (double density : {0.15, 0.6, 0.97, 1.0}) {
      BlockModel model = MakeNoise(size, density, ++seed);
      model.SetAmbientOcclusionStrength(0.75f);
      model.RenderMesh(sun);
      EXPECT_TRUE(QuadsOf(model) == PlainQuads(model, sun)) << size.Z << " deep at " << density;
    }
  }
}

// The row holds each value from 1 to 255 once. A scan that takes several cells at once could
// mistake a value with its top bit set, such as 128, for an empty cell.
TEST_F(BlockModelMesh, EveryCellValueCountsAsFilled) {
  BlockModel model(1, 1, 255);
  model.Palette = model.Palette.Resized(255, KelColor::Red);
  for (int z = 0; z < 255; ++z) model.Blocks.Set({0, 0, z}, z + 1);
  model.RenderMesh(sun);
  EXPECT_TRUE(QuadsOf(model) == PlainQuads(model, sun));
}

TEST_F(BlockModelMesh, TheTerrainMatchesThePlainMesher) {
  BlockModel model = MakeTerrain();
  model.RenderMesh(sun);
  // The count is tied to the formula in MakeTerrain and changes with it.
  EXPECT_EQ(model.GetMeshBuilder()->NumQuads, 436242);
  EXPECT_TRUE(QuadsOf(model) == PlainQuads(model, sun));
}

// Three independent counts must agree: CountExposedFaces, which sees only the grid, the quads of
// the built mesh, and those of the plain mesher. The mesh has to be fresh, because after edits
// NumQuads also includes freed quads.
TEST_F(BlockModelMesh, TheFaceCountIsTheNumberOfQuadsOfAFreshMesh) {
  std::vector<BlockModel> models;
  unsigned seed = 100;
  for (Cell size : {Cell{0, 0, 0}, {1, 1, 1}, {5, 4, 7}, {3, 3, 64}, {4, 3, 65}, {3, 4, 139}}) {
    for (double density : {0.15, 0.6, 0.97, 1.0})
      models.push_back(MakeNoise(size, density, ++seed));
  }
  // Glass hides the faces behind it as any block does.
  BlockModel glass = MakeNoise({9, 9, 70}, 0.5, ++seed);
  glass.Materials = {RenderMaterial::Create(ERenderMaterialType::Transparent, "Glass")};
  // Material numbers start at 1, so 1 gives all 16 colours the glass in Materials[0].
  glass.PaletteMaterials = SharedArray<std::uint8_t>(std::vector<std::uint8_t>(16, 1));
  models.push_back(std::move(glass));
  models.push_back(MakeCrowded({20, 14, 70}));
  models.push_back(MakeTerrain());

  for (BlockModel& model : models) {
    SCOPED_TRACE(model.GetSize().ToVector3().ToString());
    model.RenderMesh(sun);
    const std::int64_t faces = CountExposedFaces(model.Blocks);
    EXPECT_EQ(faces, model.GetMeshBuilder()->NumQuads);
    EXPECT_EQ(faces, std::ssize(PlainQuads(model, sun)));
  }
  // That is 140 columns with 4 sides of 70 faces and 2 ends each: 140 × 282 = 39480.
  EXPECT_EQ(CountExposedFaces(MakeCrowded({20, 14, 70}).Blocks), 20 * 14 / 2 * (4 * 70 + 2));
}

TEST_F(BlockModelMesh, DoublingMakesFourFacesOfEachAndCroppingNoneNew) {
  unsigned seed = 200;
  for (Cell size : {Cell{5, 4, 7}, {3, 3, 64}, {9, 2, 70}}) {
    for (double density : {0.15, 0.6, 0.97}) {
      const BlockGrid grid = MakeNoise(size, density, ++seed).Blocks;
      const std::int64_t faces = CountExposedFaces(grid);
      // Each face of a cell becomes a 2 × 2 patch when the cell doubles in size.
      EXPECT_EQ(CountExposedFaces(Scaled(grid, 2)), 4 * faces);
      // A cut face is paid for by the face at the end of its row, which goes.
      for (Cell part : {Cell{1, 1, 1}, size - Cell{1, 0, 0}, size - Cell{0, 2, 3}}) {
        EXPECT_LE(CountExposedFaces(Extracted(grid, {}, part)), faces);
        EXPECT_LE(CountExposedFaces(Extracted(grid, size - part, part)), faces);
      }
    }
  }
}

// White at light 0.9 is 229.5 and is cut to 229. One filled neighbour then gives 229 × (1 - 0.5 /
// 3) = 190.8, cut to 190, where a single cut at the end would give 191. The corner between both
// filled neighbours gets 229 × 0.5, cut to 114. Alpha stays at 77 throughout.
TEST_F(BlockModelMesh, AVertexColorIsTruncatedAfterTheLightAndAgainAfterTheShade) {
  BlockModel model(2);
  model.Palette[0] = {255, 255, 255, 77};
  for (Cell cell : {Cell{0, 0, 0}, {1, 1, 0}, {0, 1, 1}}) model.Blocks.Set(cell, 1);
  Sun flat;
  flat.AmbientBase = 0.9f;
  flat.AmbientStrength = flat.DirectStrength = 0;
  model.RenderMesh(flat);

  const Quad top{{{{0, 1, 0}, {229, 229, 229, 77}},
                  {{0, 1, 1}, {190, 190, 190, 77}},
                  {{1, 1, 1}, {114, 114, 114, 77}},
                  {{1, 1, 0}, {190, 190, 190, 77}}}};
  // Cell (0, 0, 0) is meshed first and has all six faces exposed, so quad 4 is its +Y face.
  EXPECT_EQ(QuadsOf(model).at(4), top);
}

TEST_F(BlockModelMesh, AValueBeyondThePaletteIsAnError) {
  BlockModel model(1);
  // Value v uses palette entry v - 1, so 17 is the first value past the 16 default colours.
  model.Blocks.Set({0, 0, 0}, 17);
  EXPECT_THROW(model.RenderMesh(sun), std::out_of_range);
}

// Keeps a second grid, `expected`, in step with random edits and compares the model with it after
// each flush. The mesh comparison is much slower, so it runs in every tenth round only.
TEST_F(BlockModelMesh, ThousandsOfRandomEditsLeaveTheQuadsOfAFullRebuild) {
  const Cell size{9, 7, 10};
  BlockModel model = MakeNoise(size, 0.5, 3);
  BlockGrid expected = model.Blocks;
  model.RenderMesh(sun);

  std::mt19937 random(4);
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  for (int round = 0; round < 600; ++round) {
    const Cell painted{below(size.X), below(size.Y), below(size.Z)};
    // ReAddBlock changes the colour of a filled cell at once and rejects the value 0, so empty
    // cells are passed over.
    if (model.GetBlock(painted) != 0) {
      expected[painted] = 1 + below(16);
      model.ReAddBlock(painted, expected[painted]);
    }
    for (int edits = below(16); edits > 0; --edits) {
      const Cell cell{below(size.X), below(size.Y), below(size.Z)};
      const std::uint8_t value = below(3) == 0 ? 0 : 1 + below(16);
      // UpdateBlock ignores a value that the grid already holds, and the grid does not show queued
      // edits yet. If a cell holds 3 and is set to 5 and then to 3 in one round, the second call
      // does nothing and the flush leaves 5, so `expected` must follow the same rule.
      if (value != model.GetBlock(cell)) expected[cell] = value;
      model.UpdateBlock(cell, value);
    }
    model.UpdateDirtyBlocks();

    ASSERT_EQ(model.Blocks, expected) << "round " << round;
    if (round % 10 == 9) {
      ASSERT_TRUE(IsUpToDate(model)) << "round " << round;
    }
  }
}

// Follows the runs of quads through a series of edits. The lone block starts with quads 0 to 5. A
// neighbour leaves both blocks with 5 faces, so the run of 6 is freed and runs of 5 are added at 6
// and 11, which makes 16 quads.
TEST_F(BlockModelMesh, AnEditWaitsForTheFlushAndReusesFreedRunsOfItsLength) {
  BlockModel model(10);
  model.Blocks.Set({6, 5, 5}, 1);
  model.RenderMesh(sun);
  const auto& mesh = *model.GetMeshBuilder();

  model.UpdateBlock(6, 5, 5, 1);
  EXPECT_FALSE(model.HasDirtyBlocks());

  model.UpdateBlock(5, 5, 5, 2);
  EXPECT_EQ(model.GetBlock(5, 5, 5), 0);
  model.DrawMesh();
  EXPECT_EQ(model.GetBlock(5, 5, 5), 2);
  EXPECT_EQ(model.GetNumDegenerateBlocks(), 1);
  EXPECT_EQ(mesh.NumQuads, 16);
  EXPECT_EQ(QuadsOf(model), PlainQuads(model, sun));

  model.ReAddBlock(5, 5, 5, 3);
  // The repainted block still has 5 faces and goes back into its own run, so the free count stays
  // at 1.
  EXPECT_EQ(model.GetNumDegenerateBlocks(), 1);
  EXPECT_EQ(QuadsOf(model), PlainQuads(model, sun));
  EXPECT_THROW(model.ReAddBlock(5, 5, 5, 0), std::invalid_argument);

  model.UpdateBlock(5, 5, 5, 0);
  // The runs of the removed block and of its neighbour are freed as soon as the edit is queued,
  // before the grid changes.
  EXPECT_EQ(model.GetNumDegenerateBlocks(), 3);
  model.DrawMesh();
  // The remaining block has 6 faces again and takes the free run of 6, leaving the two runs of 5.
  EXPECT_EQ(model.GetNumDegenerateBlocks(), 2);
  // The list at index 4 holds the first quads of the free runs of length 5.
  EXPECT_EQ(model.GetDegenerateBlocks()[4], (std::vector{6, 11}));
  EXPECT_EQ(mesh.NumQuads, 16);

  model.RenderMesh(sun);
  EXPECT_EQ(model.GetNumDegenerateBlocks(), 0);
  EXPECT_EQ(mesh.NumQuads, 6);
}

// The draw after the rebuild must find nothing left to apply. A cell patched a second time could
// move its quads, which the comparison in order would show.
TEST_F(BlockModelMesh, ARebuildAppliesPendingCellsFirst) {
  BlockModel model = MakeNoise({3, 3, 3}, 1, 5);
  model.RenderMesh(sun);
  model.UpdateBlock(0, 1, 1, 0);
  model.RenderMesh(sun);
  EXPECT_EQ(model.GetBlock(0, 1, 1), 0);
  model.DrawMesh();
  EXPECT_EQ(QuadsOf(model), PlainQuads(model, sun));
}

// Cells 260 and 4 have the same low 8 bits in x, so bookkeeping that kept only one byte per
// coordinate would confuse them.
TEST_F(BlockModelMesh, CellsTwoHundredAndFiftySixApartDoNotDisturbEachOther) {
  BlockModel model = MakeNoise({300, 2, 2}, 1, 6);
  model.RenderMesh(sun);
  model.UpdateBlock(260, 0, 0, 0);
  model.UpdateDirtyBlocks();
  EXPECT_EQ(model.GetBlock(260, 0, 0), 0);
  EXPECT_NE(model.GetBlock(4, 0, 0), 0);
  EXPECT_TRUE(IsUpToDate(model));
}

// Without a mesh, a draw must still write queued cells to the grid, and it must submit nothing.
// The three cases are a model not built yet, one whose mesh was freed, and one that was scaled
// after building.
TEST_F(BlockModelMesh, EditsReachTheGridWhileThereIsNoMeshToMatchIt) {
  BlockModel model = MakeNoise({2, 2, 2}, 1, 7);
  const auto emptyAndDraw = [&](Cell cell) {
    model.UpdateBlock(cell, 0);
    model.DrawMesh();
    return model.GetBlock(cell);
  };
  EXPECT_EQ(emptyAndDraw({0, 0, 0}), 0) << "before the first build";

  model.RenderMesh(sun);
  model.FreeMesh();
  EXPECT_EQ(emptyAndDraw({1, 0, 0}), 0) << "after freeing";
  EXPECT_TRUE(Host::Graphics::Get().GetSubmissions().empty());

  model.RenderMesh(sun);
  model.Scale(10);
  // Scaling by 10 turns the 2-cell sides into 20, and this cell comes from the filled cell (1, 1,
  // 1).
  EXPECT_EQ(emptyAndDraw({19, 19, 19}), 0) << "after growing";

  model.RenderMesh(sun);
  EXPECT_TRUE(IsUpToDate(model));
}

TEST_F(BlockModelMesh, OnlyTheBufferThatAnEditTouchesIsUploadedAgain) {
  BlockModel model = MakeNoise({128, 1, 128}, 1, 8);
  model.RenderMesh(sun);
  // BeginFrame starts a new list of submissions, so each call returns the revisions of a single
  // draw.
  const auto drawnRevisions = [&] {
    Host::Graphics::Get().BeginFrame();
    model.DrawMesh();
    std::vector<std::uint64_t> revisions;
    for (const auto& submission : Host::Graphics::Get().GetSubmissions()) {
      revisions.push_back(submission.Mesh->GetRevision());
    }
    return revisions;
  };
  std::vector before = drawnRevisions();
  ASSERT_EQ(before.size(), 4u);
  EXPECT_EQ(drawnRevisions(), before);

  // The new value always differs from the old one and stays within 1 to 16, as 3 becomes 4 and 16
  // becomes 1. An equal value would be ignored. The first quad of this cell is number 15729 of
  // 33280, which lies in the second of the four buffers.
  model.UpdateBlock(60, 0, 60, model.GetBlock(60, 0, 60) % 16 + 1);
  const std::vector after = drawnRevisions();
  EXPECT_NE(after.at(1), before[1]);
  // With the one expected change copied over, the comparison shows that the other three buffers
  // kept their revisions.
  before[1] = after[1];
  EXPECT_EQ(after, before);
}

TEST_F(BlockModelMesh, OverlayBoxesSpanTheirSizesAndAreLitLikeABlock) {
  BlockModel model(1);
  model.Palette[0] = {200, 100, 50, 128};
  model.Blocks.Set({0, 0, 0}, 1);
  std::vector<Quad> expected = PlainQuads(model, sun);
  // The unit cube becomes the box from (1, 1, 1) to (3, 5, 7). DrawBlock describes it by its
  // centre (2, 3, 4) and half sizes, DrawCornerOffsetBlock by its low corner and full sizes.
  for (Quad& quad : expected) {
    for (auto& vertex : quad) vertex.Position = vertex.Position * Vector3(2, 4, 6) + Vector3::One;
  }

  VertexColorQuadMeshBuilder centered, cornered;
  BlockModel::DrawBlock(centered, {2, 3, 4}, 1, 2, 3, model.Palette[0], sun);
  BlockModel::DrawCornerOffsetBlock(cornered, {1, 1, 1}, 2, 4, 6, model.Palette[0], sun);
  EXPECT_EQ(VisibleQuads(centered), expected);
  EXPECT_EQ(VisibleQuads(cornered), expected);
}

// The edit leaves freed quads in the live mesh. The copies must contain none of them and follow
// the plain order, while the list of free runs stays intact for the next edit.
TEST_F(BlockModelMesh, AColoredCopyHasItsOwnLightAndLeavesTheLiveMeshAlone) {
  BlockModel model = MakeNoise({5, 5, 5}, 0.5, 9);
  model.RenderMesh(sun);
  model.UpdateBlock(2, 2, 2, model.GetBlock(2, 2, 2) ? 0 : 1);
  model.UpdateDirtyBlocks();
  const int numFreed = model.GetNumDegenerateBlocks();
  ASSERT_GT(numFreed, 0);

  const Sun evening(2, 0.1f);
  Sun everywhere;
  everywhere.AmbientBase = 1;
  EXPECT_TRUE(VisibleQuads(*model.CreateVertexColoredModel(&evening)) ==
              PlainQuads(model, evening));
  // A null sun gives the same colours as a sun whose AmbientBase is 1.
  EXPECT_TRUE(VisibleQuads(*model.CreateVertexColoredModel(nullptr)) ==
              PlainQuads(model, everywhere));

  EXPECT_EQ(model.GetNumDegenerateBlocks(), numFreed);
  model.UpdateBlock(1, 1, 1, model.GetBlock(1, 1, 1) ? 0 : 1);
  model.UpdateDirtyBlocks();
  EXPECT_TRUE(IsUpToDate(model));
}

TEST_F(BlockModelMesh, ATexturedCopyGivesEachFaceATileAndLiesInWorldSpace) {
  BlockModel model = MakeNoise({2, 1, 1}, 1, 10);
  model.RenderMesh(sun);
  model.SetPosition({10, 0, 0});
  const auto image = std::make_shared<KelImage>(32, 32);

  const auto copy = model.CreateTexturedQuadModel(image, 4, false, true);
  // Two touching cells show 5 faces each.
  EXPECT_EQ(copy->NumQuads, 10);
  EXPECT_EQ(copy->GetMaterial().MainTexture, image->GetTexture());

  // Five tiles of six pixels fit a row, so quad 6, the second cell's +Z face, is the second of
  // row 2.
  using Vertex = VertexPositionNormalTexture;
  // A tile is 4 pixels plus a margin of 1 on each side. Row 2 and column 2 start at pixel 6, so
  // the face covers pixels 7 to 11 both ways; v counts from the bottom, which gives 32 - 11 = 21
  // and 32 - 7 = 25. The position adds 10 to x.
  EXPECT_EQ(copy->GetVertex(24), (Vertex{{12, 0, 1}, {0, 0, 1}, {7 / 32.f, 21 / 32.f}}));
  EXPECT_EQ(copy->GetVertex(26), (Vertex{{11, 1, 1}, {0, 0, 1}, {11 / 32.f, 25 / 32.f}}));

  // With its margins the tile would need 33 pixels, one more than the image has.
  EXPECT_THROW(model.CreateTexturedQuadModel(image, 31, false, true), std::invalid_argument);
}

}  // namespace
}  // namespace Quendra
