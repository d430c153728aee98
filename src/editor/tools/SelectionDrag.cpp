/*
 * Turns one touch into a move of the floating clipboard or a change of the selection. Begin notes
 * the time, the face hit and the cell hit; Follow waits out the delay, then slides or draws by
 * what Begin found. The first change to the selection stores a snapshot, which Cancel restores and
 * End drops. Sliding the clipboard takes no snapshot.
 */
#include "editor/tools/SelectionDrag.h"

#include <array>
#include <cmath>
#include <utility>

#include "editor/edit/Picking.h"
#include "engine/core/KelGame3D.h"
#include "host/Device.h"
#include "math/Convert.h"
#include "voxel/BoundingBoxExtensions.h"

namespace Carvex {
namespace {

/// A touch changes nothing at first, as it may yet turn out a tap or the first of two fingers.
constexpr double kDragDelaySeconds = 0.1;

/// Just short of a whole cell, so that a point on a far face still lies in the last cell.
constexpr float kCellReach = 0.99f;

// Pairs the float and the integer member of an axis, so that one loop can serve both.
constexpr std::array kAxes{std::pair{&Vector3::X, &Cell::X}, std::pair{&Vector3::Y, &Cell::Y},
                           std::pair{&Vector3::Z, &Cell::Z}};

double Now() { return Host::Device::Get().Seconds; }

}  // namespace

void SelectionDrag::Begin(Vector2 position) {
  saved.reset();
  touchDownSeconds = Now();
  face = GrabFace(position);
  dragStart = GetModelBlockPosition(workspace.GetModel(), position);
}

void SelectionDrag::End() {
  saved.reset();
  touchDownSeconds.reset();
}

void SelectionDrag::Cancel() {
  if (saved) {
    workspace.Selecting = saved->Selecting;
    workspace.SetSelectionStart(saved->Start);
    workspace.SetCursor(saved->Cursor);
  }
  End();
}

// A gesture from another finger, once the selection is changing, clears the selection and ends the
// drag. The emptied touch time then makes this call, and later ones until the next Begin, return
// early.
void SelectionDrag::Follow(const KelGesture& gesture) {
  if (saved && gesture.TouchID != dragTouchID) {
    workspace.Selecting = false;
    End();
  }
  if (!touchDownSeconds || Now() - *touchDownSeconds <= kDragDelaySeconds) return;

  const bool isDrag = gesture.GestureType == EKelGestureType::Drag;
  if (face && (isDrag || gesture.GestureType == EKelGestureType::Hold)) {
    Vector3 point;
    if (!KelGame3D::Instance->GetRay(gesture.Position).Intersects(face->FacePlane, point)) return;
    if (workspace.IsPasting()) {
      SlideClipboard(point);
    } else {
      SlideCorner(point, gesture.TouchID);
    }
  } else if (isDrag) {
    const auto cell = GetModelBlockPosition(workspace.GetModel(), gesture.Position);
    if (cell) DrawOut(*cell, gesture.TouchID);
  }
}

// Max is the last cell inside the selection: cells 2 to 4 give a box from 2 to 4.99, and a point
// on its far face truncates to 4, not 5.
std::optional<SelectionDrag::GrabbedFace> SelectionDrag::GrabFace(Vector2 position) const {
  BoundingBox box;
  if (workspace.IsPasting()) {
    const BlockModel& clipboard = *workspace.GetCopyModel();
    box = {clipboard.GetPosition(), clipboard.GetPosition() + clipboard.GetSize().ToVector3()};
  } else if (workspace.Selecting) {
    const CellBounds selection = workspace.GetSelection();
    box = {selection.Min.ToVector3(), selection.Max.ToVector3() + Vector3(kCellReach)};
  } else {
    return std::nullopt;
  }

  Vector3 point;
  Plane plane;
  const Ray ray = KelGame3D::Instance->GetRay(position);
  if (!BoundingBoxExtensions::Intersects(box, ray, point, plane)) return std::nullopt;
  return GrabbedFace{plane, point, box.Min};
}

void SelectionDrag::SlideClipboard(Vector3 point) {
  BlockModel& clipboard = *workspace.GetCopyModel();
  const Vector3 moved = face->BoxPosition + (point - face->Point);
  Vector3 position = clipboard.GetPosition();
  for (const auto axis : {&Vector3::X, &Vector3::Y, &Vector3::Z}) {
    // The axis that the face looks along stays fixed.
    if (face->FacePlane.Normal.*axis != 0) continue;
    position.*axis = static_cast<float>(TruncateToInt(moved.*axis));
  }
  clipboard.SetPosition(position);
}

void SelectionDrag::SlideCorner(Vector3 point, int touchID) {
  if (!saved) {
    // The snapshot must come before the corners swap roles, or Cancel would restore the swapped
    // ones.
    StartChangingSelection(touchID);
    PutCursorOnGrabbedCorner();
  }
  Cell cursor = workspace.GetCursor();
  for (const auto& [axis, index] : kAxes) {
    if (face->FacePlane.Normal.*axis == 0) cursor.*index = TruncateToInt(point.*axis);
  }
  workspace.SetCursor(cursor);
}

/// Leaves the box as it is: only the roles of its corners change.
void SelectionDrag::PutCursorOnGrabbedCorner() {
  Cell start = workspace.GetSelectionStart();
  Cell cursor = workspace.GetCursor();
  for (const auto& [axis, index] : kAxes) {
    const float grabbed = face->Point.*axis;
    // With start 2, cursor 6 and a touch at 2.4, the distances are 0.4 and 3.6, so the two swap
    // and the cursor moves the near side. A tie swaps nothing.
    if (std::abs(grabbed - start.ToVector3().*axis) <
        std::abs(grabbed - cursor.ToVector3().*axis)) {
      std::swap(start.*index, cursor.*index);
    }
  }
  workspace.SetSelectionStart(start);
  workspace.SetCursor(cursor);
}

void SelectionDrag::DrawOut(Cell cell, int touchID) {
  // A touch that landed beside the model starts its selection where it first reaches it.
  if (!dragStart) dragStart = cell;
  if (!saved) {
    // A touch that has not left its first cell leaves the old selection alone.
    if (cell == *dragStart) return;
    StartChangingSelection(touchID);
    workspace.SetSelectionStart(*dragStart);
  }
  workspace.SetCursor(cell);
}

void SelectionDrag::StartChangingSelection(int touchID) {
  saved = {workspace.Selecting, workspace.GetSelectionStart(), workspace.GetCursor()};
  dragTouchID = touchID;
  workspace.Selecting = true;
}

}  // namespace Carvex
