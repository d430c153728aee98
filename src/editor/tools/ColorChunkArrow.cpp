/*
 * Adds up the time over which a palette element hovers on the arrow, and presses the arrow's own
 * command once the sum passes a second.
 */
#include "editor/tools/ColorChunkArrow.h"

#include <utility>

#include "engine/core/KelGame.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/pickers/PaletteInterface.h"
#include "engine/util/Frame.h"

namespace Carvex {
namespace {

constexpr float kSecondsPerPage = 1;

}  // namespace

void ColorChunkArrow::DragHover(UIElement& dragElement, const std::any& /*dropObject*/,
                                const KelTouch& /*touch*/) {
  if (dynamic_cast<PaletteInterface*>(&dragElement)) inHover = true;
}

void ColorChunkArrow::DrawContents() {
  ToolTouchButton::DrawContents();
  // A draw with no hover since the last one restarts the count, so broken hovers do not add up.
  hoverSeconds = std::exchange(inHover, false) ? hoverSeconds + Frame::SecondsElapsed : 0;
  if (hoverSeconds > kSecondsPerPage) {
    KelGame::InputManager->AddPressed(Name);
    hoverSeconds = 0;
  }
}

}  // namespace Carvex
