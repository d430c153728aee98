#pragma once

#include <optional>

#include "editor/edit/Carvex.h"
#include "math/Ray.h"
#include "voxel/BlockModel.h"

namespace Carvex {

/// The first block that the ray meets. A ray that crosses the model's box and leaves through its
/// floor picks the empty cell that it leaves from. The result always lies inside the model.
std::optional<Cell> PickCell(const BlockModel& model, const Ray& ray);

/// As `PickCell`, but a block gives the cell in front of the face that was hit, which may lie
/// outside the model.
std::optional<Cell> PickAdjoiningCell(const BlockModel& model, const Ray& ray);

// The same for a point on the screen, seen through the game's camera.

std::optional<Cell> GetModelBlockPosition(const BlockModel& model, Vector2 screenPosition);
std::optional<Cell> GetAdjoiningModelBlockPosition(const BlockModel& model, Vector2 screenPosition);

}  // namespace Carvex
