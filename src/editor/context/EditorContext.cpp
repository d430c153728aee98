/*
 * Converts the selected palette index to a cell value: index 0 gives 1, because 0 means no block.
 */
#include "editor/context/EditorContext.h"

#include "engine/ui/pickers/PaletteInterface.h"

namespace Carvex {

std::uint8_t EditorContext::GetSelectedValue() {
  return static_cast<std::uint8_t>(GetPaletteInterface().SelectedColorIndex + 1);
}

}  // namespace Carvex
