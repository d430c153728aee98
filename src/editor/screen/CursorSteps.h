#pragma once

#include "editor/edit/Carvex.h"
#include "voxel/grid/Cell.h"

namespace Kelvane {
class KelInputManager;
}

namespace Carvex {

/// How far this frame's cursor actions move the cursor. Left, right, in and out are as the user
/// sees them: they follow the grid's axes that lie nearest to the view's `forward` and `right`.
Cell ReadCursorStep(KelInputManager& input, Vector3 forward, Vector3 right);

/// Snaps a vector to the unit axis that it is nearest to.
void IntAlign(Vector3& vector);

}  // namespace Carvex
