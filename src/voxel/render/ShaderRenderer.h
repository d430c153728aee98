#pragma once

#include <vector>

#include "engine/core/camera/BlockEntityCamera.h"
#include "engine/util/KelColor.h"
#include "voxel/common/Quendra.h"

namespace Quendra {

class BlockModel;

/// A trial of the shader renderer's model texture: packs a model into 8 x 8 slices of 64 cells and
/// slowly pulls a camera back. The owner sets the model and the camera, which it keeps alive, and
/// calls `Draw` once a frame on the main thread.
class ShaderRenderer {
 public:
  static constexpr int SliceSize = 64;
  static constexpr int SlicesPerRow = 8;
  static constexpr int TextureSize = SliceSize * SlicesPerRow;

  ShaderRenderer() = default;

  /// Packs the model, when there is one; the array is not kept.
  void StartRender();
  /// Moves the camera back by 5 cells a second until the input "RenderModel" pauses it, and on
  /// again at the next click.
  void Draw();

  /// Cell (x, y, z) of the first 64 a side is texel x + 64 (z mod 8) + 512 (y + 64 (z div 8)),
  /// holding its palette colour; empty cells and those past the model's sides are transparent.
  static std::vector<KelColor> PackSlices(const BlockModel& model);

  /// Not owned.
  const BlockModel* Model = nullptr;
  BlockEntityCamera* Camera = nullptr;

 private:
  bool paused = false;
};

}  // namespace Quendra
