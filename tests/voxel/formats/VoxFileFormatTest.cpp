/*
 * Builds VOX files byte by byte and holds a reader and its writers to them. Size, Records and
 * Chunk make chunk strings, File wraps them in a header, and Read turns the result into a scene,
 * or null if the file is damaged. SmallModel and kSmallModel are the same model, once as blocks
 * and once as bytes: writer tests compare output with the bytes, reader tests compare scenes with
 * the blocks. A change to one has to be made in the other too.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "engine/storage/FileStream.h"
#include "engine/storage/MemoryStream.h"
#include "support/TempFolder.h"
#include "support/voxel/Terrain.h"
#include "voxel/formats/VoxFileFormat.h"

namespace Quendra::VoxFileFormat {
namespace {

// Files are put together here from their parts, without the writers.

template <typename T>
std::string Pack(std::initializer_list<T> values) {
  // The explicit length keeps zero bytes, at which a C string would end. Numbers are copied as
  // they lie in memory, so a little-endian machine is assumed.
  return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}
constexpr auto Ints = Pack<int>;
constexpr auto Floats = Pack<float>;
constexpr auto Bytes = Pack<std::uint8_t>;

int Length(const std::string& bytes) { return static_cast<int>(bytes.size()); }

// A header takes 12 bytes: the id, the length of the content and the length of nested chunks, 0
// here. File gives MAIN the reverse, no content and the chunks as children.
std::string Chunk(const std::string& id, const std::string& content) {
  return id + Ints({Length(content), 0}) + content;
}
std::string Size(int x, int y, int z) { return Chunk("SIZE", Ints({x, y, z})); }
std::string Records(std::initializer_list<std::uint8_t> bytes) {
  return Chunk("XYZI", Ints({static_cast<int>(bytes.size() / 4)}) + Bytes(bytes));
}
std::string File(const std::string& chunks, int version = 150) {
  return "VOX " + Ints({version}) + "MAIN" + Ints({0, Length(chunks)}) + chunks;
}

std::unique_ptr<BlockScene> Read(const std::string& file, bool readSceneInfo = true) {
  MemoryStream stream(file);
  return ReadVoxFile(stream, readSceneInfo);
}

BlockModel SmallModel() {
  // Three different sides make swapped axes show. A block holds its palette index plus one.
  BlockModel model(3, 2, 4);
  model.Blocks[{2, 1, 3}] = 2;
  model.Blocks[{0, 1, 0}] = 1;
  model.Palette = {{1, 2, 3, 4}, {5, 6, 7, 8}};
  return model;
}

// The file has z up, so y and z change places: a model of 3 x 2 x 4 is written as 3, 4, 2, and the
// block at {2, 1, 3} as 2, 3, 1 with colour 2. The records follow the grid's order, not that of
// the assignments in SmallModel.
const std::string kSmallGrid = Size(3, 4, 2) + Records({0, 0, 1, 1, 2, 3, 1, 2});
const std::string kSmallColors = Bytes({1, 2, 3, 4, 5, 6, 7, 8});
const std::string kSmallModel = kSmallGrid + Chunk("PLSZ", Ints({2})) + Chunk("RGBA", kSmallColors);
const std::string kSceneInfo =
    Chunk("CAMR", Floats({10.7f, 3.2f, -5.9f, 0.5f, 0.3f, 40})) +
    Chunk("ILUM", Floats({1, 0.25f, 0.1f, 0.7f, 0.9f}) + Bytes({9, 8, 7, 6})) +
    Chunk("RNDR", Ints({5}) + Floats({30, 1.5f}));

TEST(VoxWriter, APlainFileHasZUpAnd256Colors) {
  std::string colors = kSmallColors;
  while (colors.size() < 1024) colors += Bytes({0, 0, 0, 255});
  MemoryStream stream;
  ExportMagicaFile(SmallModel(), stream);
  EXPECT_EQ(stream.GetText(), File(kSmallGrid + Chunk("RGBA", colors)));

  BlockModel colorful = SmallModel();
  colorful.Palette = colorful.Palette.Resized(300, KelColor::Black);
  MemoryStream cut;
  ExportMagicaFile(colorful, cut);
  EXPECT_EQ(cut.GetText(), stream.GetText());
}

TEST(VoxWriter, AnExtendedFileHasOurOwnChunks) {
  MemoryStream modelOnly;
  SaveFile(SmallModel(), modelOnly);
  EXPECT_EQ(modelOnly.GetText(), File(kSmallModel));

  const auto scene = Read(File(kSmallModel + kSceneInfo));
  // Reading made the palette opaque; without its own alphas back, the RGBA bytes 4 and 8 would
  // come out as 255.
  scene->Model->Palette = SmallModel().Palette;
  for (const bool withInfo : {false, true}) {
    MemoryStream stream;
    SaveFile(*scene, withInfo, stream);
    EXPECT_EQ(stream.GetText(), File(kSmallModel + (withInfo ? kSceneInfo : "")));
  }
}

TEST(VoxWriter, AModel256WideRoundTripsAndAWiderOneReplacesNoFile) {
  const Testing::TempFolder folder;
  const auto exportToFile = [&](const BlockModel& model) {
    FileStream file((folder / "a.vox").string(), FileMode::Replace);
    ExportMagicaFile(model, file);
  };
  for (const Cell size : {Cell{256, 3, 5}, Cell{3, 256, 5}, Cell{3, 5, 256}}) {
    const BlockModel model = Testing::MakeNoise(size, 0.8, 1);
    exportToFile(model);
    // One side is now 257. The export throws with the file open for replacing, and the next check
    // shows that the earlier model is still on disk.
    EXPECT_THROW(exportToFile(Testing::MakeNoise(size + Cell{1, 1, 1}, 0.8, 1)), std::out_of_range);
    EXPECT_EQ(Read(Testing::ReadFile(folder / "a.vox"))->Model->Blocks, model.Blocks);
  }
}

TEST(VoxReader, ReadsTheModelWithAnOpaquePalette) {
  const auto scene = Read(File(kSmallModel));
  EXPECT_EQ(scene->Model->Blocks, SmallModel().Blocks);
  EXPECT_THAT(scene->Model->Palette.ToVector(),
              testing::ElementsAre(KelColor(1, 2, 3), KelColor(5, 6, 7)));
}

TEST(VoxReader, AppliesTheSceneChunksOnlyWhenAsked) {
  const auto scene = Read(File(kSmallModel + kSceneInfo));
  // The cursor is the camera's target cut towards zero: -5.9 gives -5, where rounding down would
  // give -6.
  EXPECT_EQ((Cell{scene->CursorX, scene->CursorY, scene->CursorZ}), (Cell{10, 3, -5}));
  EXPECT_EQ(scene->CameraTargetPosition, Vector3(10.7f, 3.2f, -5.9f));
  EXPECT_EQ(scene->CameraUpDownRotation, 0.3f);
  EXPECT_EQ(scene->CameraDistance, 40);
  EXPECT_EQ(scene->Sun.GetForward(), Sun(1, 0.25f).GetForward());
  EXPECT_EQ(scene->Sun.AmbientStrength, 0.7f);
  EXPECT_EQ(scene->Sun.Size, 30);
  EXPECT_EQ(scene->Sun.TargetPosition, Vector3(1.5f, 1, 2));
  EXPECT_EQ(scene->BackgroundColor, KelColor(9, 8, 7, 6));
  EXPECT_EQ(scene->RenderSettings.RenderAA, 5);

  const auto framed = Read(File(kSmallModel + kSceneInfo), false);
  EXPECT_FLOAT_EQ(framed->CameraDistance, 7.2f);
  EXPECT_EQ(framed->ToXml(), Read(File(kSmallModel))->ToXml());
}

TEST(VoxReader, FindsTheModelInFilesOfOtherPrograms) {
  // Of two filled models the later one wins here. In the last case z = 2 lies outside a height of
  // 2, so that record and the valid one behind it are dropped, while the two before them stay.
  const std::pair<const char*, std::string> cases[] = {
      {"version 200", File(kSmallGrid, 200)},
      {"a chunk before SIZE", File(Chunk("PACK", Ints({1})) + kSmallGrid)},
      {"unknown chunks", File(Chunk("ABCD", "") + kSmallGrid + Chunk("\xff\xfe??", "odd"))},
      {"an empty first model", File(Size(9, 9, 9) + Records({}) + kSmallGrid)},
      {"a filled first model", File(Size(1, 1, 1) + Records({0, 0, 0, 3}) + kSmallGrid)},
      {"a long SIZE", File(kSmallGrid + Chunk("SIZE", Ints({3, 4, 2, 99})))},
      {"ILUM of another size", File(Chunk("ILUM", Floats({1, 2, 3, 4, 5})) + kSmallGrid)},
      {"a camera that is no number",
       File(kSmallGrid + Chunk("CAMR", Floats({NAN, INFINITY, 1e30f, 0, 0, 0})))},
      {"a record outside, which ends the filling",
       File(Size(3, 4, 2) + Records({0, 0, 1, 1, 2, 3, 1, 2, 0, 0, 2, 1, 1, 1, 1, 1}))},
  };
  for (const auto& [name, file] : cases) {
    const auto scene = Read(file);
    ASSERT_TRUE(scene) << name;
    EXPECT_EQ(scene->Model->Blocks, SmallModel().Blocks) << name;
  }
  EXPECT_EQ(Read(File(Size(300, 10, 10)))->Model->Blocks, BlockGrid({300, 10, 10}));
  EXPECT_EQ(Read(File(""))->Model->GetSize(), Cell());
}

TEST(VoxReader, AFileWithoutColorsGetsTheBuiltInPalette) {
  const auto scene = Read(File(kSmallGrid));
  ASSERT_EQ(scene->Model->Palette.size(), 256u);
  // Blue changes fastest and red after 36 entries, so six steps a channel make 216 colours; black
  // is kept for the end, which puts the last of the others at 214. Ramps of single channels and
  // grey follow.
  const std::pair<int, KelColor> entries[] = {
      {0, {252, 252, 252}}, {1, {252, 252, 204}}, {36, {204, 252, 252}},
      {214, {0, 0, 48}},    {215, {236, 0, 0}},   {226, {0, 220, 0}},
      {244, {0, 0, 16}},    {254, {16, 16, 16}},  {255, {0, 0, 0}}};
  for (const auto& [index, color] : entries)
    EXPECT_EQ(scene->Model->Palette[index], color) << index;
}

TEST(VoxReader, TheHighestColorCanBeMeshedWhateverThePalette) {
  for (const std::string& palette : {std::string(), Chunk("PLSZ", Ints({0})) + Chunk("RGBA", "")}) {
    const auto scene = Read(File(Size(1, 1, 1) + Records({0, 0, 0, 255}) + palette));
    EXPECT_EQ(scene->Model->GetBlock(0, 0, 0), 255);
    EXPECT_TRUE(scene->Model->IsOpaque(0, 0, 0));
    scene->Model->RenderMesh(scene->Sun);
    EXPECT_EQ(scene->Model->GetMeshBuilder()->NumQuads, 6);
  }
}

TEST(VoxReader, DamagedFilesGiveNoScene) {
  // A size of -12 undoes the 12-byte header and could make a reader loop. 512 x 513 x 512 is just
  // above 512 cubed, a zero side makes the product 0 however large the others are, and 2^30
  // records of 4 bytes wrap to 0 in 32 bits. So sides, products and counts need checks of their
  // own.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"another format", "<?xml version=\"1.0\"?><BlockScene/>"},
      {"a size that leads back to its own header", File("ABCD" + Ints({-12, 0}))},
      {"a size past the end", File("ABCD" + Ints({INT_MAX, 0}))},
      {"a short SIZE", File("SIZE" + Ints({INT_MIN, 0, 1, 1, 1}))},
      {"negative sides", File(Size(-1, -1, 1))},
      {"too many cells", File(Size(512, 513, 512))},
      {"a cell count that overflows", File(Size(INT_MAX, INT_MAX, INT_MAX))},
      {"huge sides beside a zero", File(Size(INT_MAX, 0, INT_MAX))},
      {"a negative record count", File(Chunk("XYZI", Ints({-1})))},
      {"a record count that overflows", File(Chunk("XYZI", Ints({1 << 30})))},
      {"a negative palette length", File(Chunk("PLSZ", Ints({-1})))},
      {"a huge palette", File(Chunk("PLSZ", Ints({INT_MAX})) + Chunk("RGBA", kSmallColors))},
  };
  for (const auto& [name, file] : cases) EXPECT_FALSE(Read(file)) << name;
}

TEST(VoxReader, AFileCutInsideAChunkGivesNoScene) {
  const std::string file = File(kSmallModel + kSceneInfo);
  std::vector<std::size_t> readable;
  // A prefix is readable just where a chunk ends: 8 after the version, 20 after MAIN, 44 after the
  // 24 bytes of SIZE, and so on to 200. MAIN still announces 180 bytes in the shorter ones, so its
  // length does not decide.
  for (std::size_t length = 0; length <= file.size(); ++length) {
    if (Read(file.substr(0, length))) readable.push_back(length);
  }
  EXPECT_THAT(readable, testing::ElementsAre(8, 20, 44, 68, 84, 104, 140, 176, 200));
}

TEST(VoxColors, TheBestMatchIsTheFirstNearestBelowTheLimit) {
  const KelColor palette[] = {{0, 0, 255}, {250, 10, 10}, {255, 0, 0}, {255, 0, 0}};
  // Entries 2 and 3 tie, and the lower index wins. A limit of 2 hides both, a limit of 0 leaves
  // nothing to search and gives 0, and 5 exceeds the palette's four entries.
  EXPECT_EQ(GetBestColorMatch(KelColor::Red, palette, 4), 2);
  EXPECT_EQ(GetBestColorMatch(KelColor::Red, palette, 2), 1);
  EXPECT_EQ(GetBestColorMatch(KelColor::Red, palette, 0), 0);
  EXPECT_THROW(GetBestColorMatch(KelColor::Red, palette, 5), std::out_of_range);
  EXPECT_EQ(SaveColors(std::span(palette).first(2)),
            "new KelColor(0, 0, 255, 255);\nnew KelColor(250, 10, 10, 255);\n");
}

}  // namespace
}  // namespace Quendra::VoxFileFormat
