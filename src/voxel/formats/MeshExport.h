#pragma once

#include <cstdint>

#include "voxel/common/Quendra.h"

namespace Kelvane {
class Stream;
}

namespace Quendra {

class BlockModel;

// Writers of a model's lit mesh, as it was last flushed, in the text forms of three exchange
// formats. A quad that an edit freed is written as a face of no area. Each writer closes the
// stream once the file is whole, so a failed export replaces no file. A model without a mesh is a
// `std::logic_error`.
namespace VoxFileFormat {

/// With z up, and vertex colours in linear light.
void ExportPLYFile(const BlockModel& model, Stream& stream);

/// FBX 6.1, with y up and the vertex colours as stored.
void ExportFBXFile(const BlockModel& model, Stream& stream);

/// With y up and z mirrored within the model. Each quad maps to its tile of a `QuadAtlas`; the
/// atlas and the material library "model.mtl" are the caller's to supply.
void ExportTexturedOBJFile(const BlockModel& model, int sampleSize, int textureSize,
                           Stream& stream);

/// In these two, all corners of a quad map to the corner of its own square of `sampleSize` pixels.
/// The FBX names its texture "Model.png".
void ExportTexturedPLYFile(const BlockModel& model, int sampleSize, int textureSize,
                           Stream& stream);
void ExportTexturedFBXFile(const BlockModel& model, int sampleSize, int textureSize,
                           Stream& stream);

/// One sRGB channel in linear light, rounded down.
std::uint8_t ToLinear(std::uint8_t channel);

}  // namespace VoxFileFormat
}  // namespace Quendra
