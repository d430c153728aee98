/*
 * Turns the bytes of a .vox file into a scene. `ReadVoxFile` drains and closes the stream, then
 * calls `ParseVoxFile`, which runs a `Parser` once over the bytes. Each chunk handler only stores
 * what it finds in the parser's members or in the scene, and `BuildModel` combines sides, records
 * and palette after the last chunk.
 */
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/storage/Stream.h"
#include "host/Log.h"
#include "math/Convert.h"
#include "voxel/ModelChecks.h"
#include "voxel/formats/LittleEndian.h"
#include "voxel/formats/VoxFileFormat.h"

namespace Quendra::VoxFileFormat {
namespace {

/// One filled cell, in the file's axes.
struct MagicaVoxelData {
  std::uint8_t X, Y, Z, Color;
};

/// Reads the chunks as one flat run, children included; a later chunk replaces an earlier one. The
/// grid is allocated only at the end, once the whole file has proved readable.
class Parser {
 public:
  Parser(std::span<const std::uint8_t> bytes, bool readSceneInfo)
      : in(bytes), readSceneInfo(readSceneInfo) {}

  // Callable only on an expiring parser, because it moves the scene and the palette out of the
  // members.
  std::unique_ptr<BlockScene> Parse() && {
    if (in.ReadText(4) != "VOX ") throw std::invalid_argument("This is not a .vox file");
    in.Read<int>();  // All versions agree on the chunks that we read.
    while (!in.AtEnd()) ReadChunk();
    scene->SetModel(BuildModel(), !hasCamera);
    return std::move(scene);
  }

 private:
  static constexpr int kSizeBytes = 12;
  // Two angles, three strengths and a four-byte colour: 5 * 4 + 4 = 24.
  static constexpr int kLightBytes = 24;

  void ReadChunk() {
    const std::string_view id = in.ReadText(4);
    const int contentSize = in.Read<int>();
    // The size is not needed: a parent chunk such as "MAIN" has only its own content skipped, so
    // the loop in `Parse` meets its children as the next chunks.
    in.Read<int>();  // The size of the children.

    if (id == "SIZE") return ReadSize(contentSize);
    if (id == "XYZI") return ReadRecords();
    if (id == "PLSZ") return ReadPaletteLength();
    if (id == "RGBA") return ReadPalette();
    if (readSceneInfo) {
      if (id == "CAMR") return ReadCamera();
      // A light chunk of any other size falls through and is skipped like an unknown one.
      if (id == "ILUM" && contentSize == kLightBytes) return ReadLight();
      if (id == "RNDR") return ReadRenderSettings();
    }
    in.Take(contentSize);
  }

  void ReadSize(int contentSize) {
    // The file's second side is the model's depth and its third the height, hence X, Z, Y.
    // `BuildModel` swaps the record coordinates in the same way.
    size.X = in.Read<int>();
    size.Z = in.Read<int>();
    size.Y = in.Read<int>();
    // Skips whatever follows the three sides. The size is widened first so that the subtraction
    // cannot overflow.
    in.Take(std::int64_t{contentSize} - kSizeBytes);
  }

  // The count in front of the records sets their length; the chunk's content size plays no part.
  void ReadRecords() { records = in.Take(in.Read<int>(), sizeof(MagicaVoxelData)); }

  void ReadPaletteLength() {
    // Takes effect only for an "RGBA" chunk that comes later in the file. Without this chunk 256
    // colours are read.
    paletteLength = in.Read<int>();
    if (paletteLength < 0) throw std::out_of_range("The palette has a negative length");
  }

  void ReadPalette() {
    palette.clear();
    for (LittleEndianReader colors(in.Take(paletteLength, sizeof(KelColor))); !colors.AtEnd();) {
      const auto color = colors.Read<KelColor>();
      // Only three channels are passed on, so the file's alpha is dropped.
      palette.emplace_back(color.R, color.G, color.B);
    }
  }

  void ReadCamera() {
    // The order of the fields here and in the next two methods must match `AddSceneChunks` in the
    // writer.
    const auto [x, y, z, yaw, pitch, distance] = in.Read<std::array<float, 6>>();
    scene->CursorX = TruncateToInt(x);
    scene->CursorY = TruncateToInt(y);
    scene->CursorZ = TruncateToInt(z);
    scene->CameraTargetPosition = {x, y, z};
    scene->CameraLeftRightRotation = yaw;
    scene->CameraUpDownRotation = pitch;
    scene->CameraDistance = distance;
    hasCamera = true;
  }

  void ReadLight() {
    const auto [yaw, pitch] = in.Read<std::array<float, 2>>();
    scene->Sun.SetRotation(yaw, pitch);
    scene->Sun.DirectStrength = in.Read<float>();
    scene->Sun.AmbientStrength = in.Read<float>();
    scene->Sun.AmbientBase = in.Read<float>();
    scene->BackgroundColor = in.Read<KelColor>();
  }

  void ReadRenderSettings() {
    scene->RenderSettings.RenderAA = in.Read<int>();
    scene->Sun.Size = in.Read<float>();
    scene->RenderSettings.RenderApertureSize = in.Read<float>();
  }

  std::shared_ptr<BlockModel> BuildModel() {
    auto model = std::make_shared<BlockModel>(CreateCheckedGrid(size));
    for (LittleEndianReader rest(records); !rest.AtEnd();) {
      const auto record = rest.Read<MagicaVoxelData>();
      // A record at (1, 2, 3) in the file becomes the cell (1, 3, 2).
      const Cell cell{record.X, record.Z, record.Y};
      // Must come before the write, since the grid's `operator[]` does not check its cell. Of
      // several records for one cell the last wins.
      if (!model->IsInBounds(cell)) break;
      model->Blocks[cell] = record.Color;
    }
    model->Palette = std::move(palette);
    // Runs last, when the cells and the palette are both in place.
    CompleteModel(*model);
    return model;
  }

  LittleEndianReader in;
  bool readSceneInfo;
  std::unique_ptr<BlockScene> scene = std::make_unique<BlockScene>();
  /// In the model's axes.
  Cell size;
  // A view, not a copy: the bytes given to the constructor must stay alive until `Parse` returns.
  std::span<const std::uint8_t> records;
  int paletteLength = MagicaPalette.size();
  std::vector<KelColor> palette{MagicaPalette.begin(), MagicaPalette.end()};
  bool hasCamera = false;
};

}  // namespace

std::unique_ptr<BlockScene> ParseVoxFile(std::span<const std::uint8_t> bytes, bool readSceneInfo) {
  return Parser(bytes, readSceneInfo).Parse();
}

std::unique_ptr<BlockScene> ReadVoxFile(Stream& stream, bool readSceneInfo) {
  try {
    const std::vector<std::uint8_t> bytes = stream.ReadAllBytes();
    // Closed before parsing, so a malformed file does not leave the stream open.
    stream.Close();
    return ParseVoxFile(bytes, readSceneInfo);
  } catch (const std::exception& error) {
    Host::Log(std::string("** Cannot load a .vox file: ") + error.what());
    return nullptr;
  }
}

}  // namespace Quendra::VoxFileFormat
