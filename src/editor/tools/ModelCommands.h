#pragma once

#include "editor/context/EditorContext.h"

// Commands that rescale or replace the whole model. None of them can be undone.

namespace Carvex {

/// Asks whether to turn every cell into 2 x 2 x 2, or says that the model is too large for that,
/// in sides or in faces.
void Model2x(EditorContext& context);

// The generators start an untitled model, and leave the auto-save alone. Each builds its cells
// apart, so that a result with more faces than the editor shows is refused with the model as it
// was.

/// The end of every generator: the cells become a new model of their size. False, with the reason
/// shown, when they have too many faces.
bool TakeGeneratedModel(EditorContext& context, BlockGrid blocks);

/// 512 cells a side, which is more than the history can record.
void CreateCircleModel(EditorContext& context);
void CreateCheckerboardModel(EditorContext& context);
/// Throws `std::invalid_argument` unless `size` and `chunkSize` are positive.
void CreateBuildingModel(EditorContext& context, int size, int chunkSize, int backHeight,
                         int frontHeight);
void CreateIslandModel(EditorContext& context);

}  // namespace Carvex
