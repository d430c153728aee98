#pragma once

#include "editor/edit/Workspace.h"

namespace Carvex {

// The see-through marks that are drawn over the model. Each appends its quads to `mesh`.

/// A cube around the cursor's cell, and a bar from it along each axis.
void AddCursorOverlay(VertexColorQuadMeshBuilder& mesh, const Workspace& workspace);
/// A box around the clipboard, which turns red where it would not fit into the model.
void AddPasteOverlay(VertexColorQuadMeshBuilder& mesh, const Workspace& workspace);
void AddSelectionOverlay(VertexColorQuadMeshBuilder& mesh, const Workspace& workspace);
/// The model's floor.
void AddGroundOverlay(VertexColorQuadMeshBuilder& mesh, const Workspace& workspace);

}  // namespace Carvex
