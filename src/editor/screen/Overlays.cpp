/*
 * Appends see-through boxes and a floor to a mesh that the caller owns, reading the workspace
 * without changing it. One cell is one unit wide, and the sizes below are fractions of that. The
 * boxes go through `AddBox`, which gives them the stock sun's shading; the floor is a single flat
 * quad.
 */
#include "editor/screen/Overlays.h"

namespace Carvex {
namespace {

constexpr KelColor kAxisColor{255, 165, 0, 128};
constexpr KelColor kCursorColor{255, 255, 255, 100};
constexpr KelColor kPasteColor{255, 255, 255, 100};
constexpr KelColor kPasteOutsideColor{255, 100, 100, 100};
constexpr KelColor kSelectionColor{255, 255, 255, 200};
constexpr KelColor kGroundColor{255, 255, 255, 32};

constexpr Vector3 Uniform(float value) { return {value, value, value}; }

void AddBox(VertexColorQuadMeshBuilder& mesh, Vector3 corner, Vector3 size, KelColor color) {
  BlockModel::DrawCornerOffsetBlock(mesh, corner, size.X, size.Y, size.Z, color,
                                    Workspace::GetStockSun());
}

/// Stands a little clear of the cells, so that it does not flicker against their faces.
void AddBoxAround(VertexColorQuadMeshBuilder& mesh, Vector3 corner, Cell size, KelColor color) {
  // Moves the corner out by 0.05 and adds twice that to the size, so both sides gain the same: a
  // cell from 0 to 1 gets a box from -0.05 to 1.05.
  AddBox(mesh, corner - Uniform(0.05f), size.ToVector3() + Uniform(0.1f), color);
}

}  // namespace

void AddCursorOverlay(VertexColorQuadMeshBuilder& mesh, const Workspace& workspace) {
  const Vector3 center = workspace.GetCursor().GetCenter();
  // Twice the model's size, so a bar passes the far side wherever in the model the cursor is; size
  // 32 gives bars of 64.
  const float length = 2.0f * workspace.GetModelSize();
  constexpr float kThickness = 0.2f;

  // Half the thickness back from the center, so that each bar runs centered on its axis.
  const Vector3 corner = center - Uniform(kThickness / 2);
  AddBox(mesh, corner, {length, kThickness, kThickness}, kAxisColor);
  AddBox(mesh, corner, {kThickness, kThickness, length}, kAxisColor);
  AddBox(mesh, corner, {kThickness, length, kThickness}, kAxisColor);
  BlockModel::DrawBlock(mesh, center, 0.6f, 0.6f, 0.6f, kCursorColor, Workspace::GetStockSun());
}

void AddPasteOverlay(VertexColorQuadMeshBuilder& mesh, const Workspace& workspace) {
  // Requires a copied model, as the pointer is used without a test.
  const BlockModel& clipboard = *workspace.GetCopyModel();
  const Vector3 first = clipboard.GetPosition();
  // The last cell, not the far edge: 4 cells from 0 end at 3. Since model and clipboard are both
  // boxes, testing two opposite corners is enough.
  const Vector3 last = first + clipboard.GetSize().ToVector3() - Uniform(1);
  const bool fits = workspace.GetModel().IsInBounds(first) && workspace.GetModel().IsInBounds(last);
  AddBoxAround(mesh, first, clipboard.GetSize(), fits ? kPasteColor : kPasteOutsideColor);
}

void AddSelectionOverlay(VertexColorQuadMeshBuilder& mesh, const Workspace& workspace) {
  const CellBounds selection = workspace.GetSelection();
  AddBoxAround(mesh, selection.Min.ToVector3(), selection.GetSize(), kSelectionColor);
}

void AddGroundOverlay(VertexColorQuadMeshBuilder& mesh, const Workspace& workspace) {
  const Vector3 size = workspace.GetModel().GetSize().ToVector3();
  const auto corner = [](float x, float z) {
    return VertexPositionColor{{x, -0.2f, z}, kGroundColor};
  };
  // The corners go round the edge in order; swapping two neighbors would fold the quad.
  mesh.AddQuad(corner(0, 0), corner(0, size.Z), corner(size.X, size.Z), corner(size.X, 0));
}

}  // namespace Carvex
