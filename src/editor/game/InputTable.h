#pragma once

#include "editor/edit/Carvex.h"

namespace Kelvane {
class KelInputManager;
}

namespace Carvex {

/// Binds the editor's actions to keys and to the pad. The engine's defaults must be there already.
void AddEditorMappings(KelInputManager& input);

}  // namespace Carvex
