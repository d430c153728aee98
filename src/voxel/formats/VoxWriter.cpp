/*
 * Writes models and scenes as .vox files in two stages. The public functions first collect all
 * chunks in memory, and `WriteFile` then sends them out under one "MAIN" parent. A cell that does
 * not fit the format therefore throws before a single byte reaches the stream. The variants differ
 * only in which chunks they collect.
 */
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/storage/Stream.h"
#include "voxel/formats/LittleEndian.h"
#include "voxel/formats/VoxFileFormat.h"
#include "voxel/grid/GridEncodings.h"

namespace Quendra::VoxFileFormat {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kVersion = 150;
// A four-byte id and two four-byte sizes.
constexpr std::size_t kChunkHeaderSize = 12;

/// A chunk without children. The content is `Fields` followed by `Items`.
struct Chunk {
  // Does not own its text; the ids used here are string literals, which outlive every chunk.
  std::string_view Id;
  Bytes Fields;
  // Kept apart from `Fields` so that a large block of records can be moved in behind its count
  // without copying.
  Bytes Items;

  std::size_t GetContentSize() const { return Fields.size() + Items.size(); }
};

std::vector<Chunk> GridChunks(const BlockGrid& grid) {
  // The file's z is up.
  Bytes records = EncodeRecords(grid);
  for (std::size_t i = 0; i < records.size(); i += RecordSize) {
    // Swaps y and z inside each four-byte record: (1, 5, 2, 7) becomes (1, 2, 5, 7). The sides
    // below are written in the same order.
    std::swap(records[i + 1], records[i + 2]);
  }
  const auto [x, y, z] = grid.GetSize();
  const auto count = static_cast<int>(records.size() / RecordSize);

  std::vector<Chunk> chunks{{"SIZE", ToLittleEndian(x, z, y)}};
  chunks.push_back({"XYZI", ToLittleEndian(count), std::move(records)});
  return chunks;
}

Chunk PaletteChunk(const SharedArray<KelColor>& palette) {
  Chunk chunk{"RGBA"};
  for (const auto [r, g, b, a] : palette) {
    for (const std::uint8_t channel : {r, g, b, a}) chunk.Items.push_back(channel);
  }
  return chunk;
}

std::vector<Chunk> ModelChunks(const BlockModel& model) {
  std::vector<Chunk> chunks = GridChunks(model.Blocks);
  // Has to precede the palette chunk, because the parser uses the length at the moment it meets
  // "RGBA".
  chunks.push_back({"PLSZ", ToLittleEndian(static_cast<int>(model.Palette.size()))});
  chunks.push_back(PaletteChunk(model.Palette));
  return chunks;
}

void AddSceneChunks(std::vector<Chunk>& chunks, const BlockScene& scene) {
  const Vector3 target = scene.CameraTargetPosition;
  const Sun& sun = scene.Sun;
  const RenderSettings& settings = scene.RenderSettings;
  chunks.push_back(
      {"CAMR", ToLittleEndian(target.X, target.Y, target.Z, scene.CameraLeftRightRotation,
                              scene.CameraUpDownRotation, scene.CameraDistance)});
  // The content must come to 24 bytes, the only size at which the parser accepts this chunk.
  chunks.push_back(
      {"ILUM", ToLittleEndian(sun.GetLeftRightAngle(), sun.GetUpDownAngle(), sun.DirectStrength,
                              sun.AmbientStrength, sun.AmbientBase, scene.BackgroundColor)});
  chunks.push_back(
      {"RNDR", ToLittleEndian(settings.RenderAA, sun.Size, settings.RenderApertureSize)});
}

void WriteChunkHeader(Stream& stream, std::string_view id, std::size_t contentSize,
                      std::size_t childrenSize) {
  stream.Write(id);
  stream.Write(ToLittleEndian(static_cast<int>(contentSize), static_cast<int>(childrenSize)));
}

void WriteFile(const std::vector<Chunk>& chunks, Stream& stream) {
  std::size_t total = 0;
  // The parent's header states the size of all its children, headers included, so it must be known
  // before the first chunk is written. A "SIZE" chunk adds 12 + 12 = 24 bytes, and "XYZI" with 10
  // records adds 12 + 4 + 40 = 56.
  for (const Chunk& chunk : chunks) total += kChunkHeaderSize + chunk.GetContentSize();

  stream.Write("VOX ");
  stream.Write(ToLittleEndian(kVersion));
  WriteChunkHeader(stream, "MAIN", 0, total);
  for (const Chunk& chunk : chunks) {
    WriteChunkHeader(stream, chunk.Id, chunk.GetContentSize(), 0);
    stream.Write(chunk.Fields);
    stream.Write(chunk.Items);
  }
  stream.Close();
}

}  // namespace

void ExportMagicaFile(const BlockModel& model, Stream& stream) {
  std::vector<Chunk> chunks = GridChunks(model.Blocks);
  // Cutting loses no colour that a cell can use: a cell's byte is the index plus one, so the
  // highest index is 254.
  chunks.push_back(PaletteChunk(model.Palette.Resized(MagicaPalette.size(), KelColor::Black)));
  WriteFile(chunks, stream);
}

void SaveFile(const BlockScene& scene, bool saveSceneInfo, Stream& stream) {
  // Checked before the model is dereferenced and before anything is written.
  if (!scene.Model) throw std::logic_error("A scene without a model cannot be saved");
  std::vector<Chunk> chunks = ModelChunks(*scene.Model);
  if (saveSceneInfo) AddSceneChunks(chunks, scene);
  WriteFile(chunks, stream);
}

void SaveFile(const BlockModel& model, Stream& stream) { WriteFile(ModelChunks(model), stream); }

}  // namespace Quendra::VoxFileFormat
