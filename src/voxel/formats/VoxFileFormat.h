#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "voxel/BlockScene.h"

// The ".vox" exchange format: a header and a run of chunks, little-endian, with z up. Beside the
// standard chunks it knows four of our own, for the palette's length ("PLSZ"), the camera ("CAMR"),
// the light ("ILUM") and the render settings ("RNDR"). Nothing here needs a running game.
namespace Quendra::VoxFileFormat {

/// The palette of a file that brings none.
extern const std::array<KelColor, 256> MagicaPalette;

/// Gives the last model of the file, filled up to the first record outside its sides, with all
/// indices in range (see `CompleteModel`). `readSceneInfo` applies the camera, light and render
/// chunks. Throws an exception that says what is wrong.
std::unique_ptr<BlockScene> ParseVoxFile(std::span<const std::uint8_t> bytes, bool readSceneInfo);

/// The same for the rest of a stream, which it closes. Gives null on any failure, and logs why.
std::unique_ptr<BlockScene> ReadVoxFile(Stream& stream, bool readSceneInfo);

// The writers store the grid as it was last flushed, and close the stream once the file is whole,
// so a failed export replaces no file. A filled cell with a coordinate above 255 does not fit the
// format: `std::out_of_range`.

/// Standard chunks only, with the palette cut or padded to 256 colours.
void ExportMagicaFile(const BlockModel& model, Stream& stream);

/// With the palette at its own length and, given `saveSceneInfo`, the three scene chunks.
void SaveFile(const BlockScene& scene, bool saveSceneInfo, Stream& stream);
void SaveFile(const BlockModel& model, Stream& stream);

/// The first entry below `maxColor` that is nearest to `color`, with the hue weighing most.
int GetBestColorMatch(KelColor color, std::span<const KelColor> palette, int maxColor);

/// One line of source text per colour, for pasting a palette into code.
std::string SaveColors(std::span<const KelColor> colors);

}  // namespace Quendra::VoxFileFormat
