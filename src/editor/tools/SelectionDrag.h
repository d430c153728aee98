#pragma once

#include <optional>

#include "editor/edit/Workspace.h"
#include "engine/input/KelGesture.h"
#include "math/Plane.h"

namespace Carvex {

/// What one touch does with the select tool. If it lands on a face of the floating clipboard it
/// slides the clipboard in that face's plane; on a face of the selection it slides the nearest
/// corner likewise; anywhere else it draws out a new selection.
class SelectionDrag {
 public:
  explicit SelectionDrag(Workspace& workspace) : workspace(workspace) {}

  void Begin(Vector2 position);
  void Follow(const KelGesture& gesture);
  /// Keeps the selection as it is now.
  void End();
  /// Puts the selection back as it was before the touch.
  void Cancel();

 private:
  struct GrabbedFace {
    Plane FacePlane;
    /// Where the touch met the face.
    Vector3 Point;
    /// The box's lowest corner at that time.
    Vector3 BoxPosition;
  };

  struct SavedSelection {
    bool Selecting;
    Cell Start;
    Cell Cursor;
  };

  std::optional<GrabbedFace> GrabFace(Vector2 position) const;
  void SlideClipboard(Vector3 point);
  void SlideCorner(Vector3 point, int touchID);
  void PutCursorOnGrabbedCorner();
  void DrawOut(Cell cell, int touchID);
  void StartChangingSelection(int touchID);

  Workspace& workspace;

  /// On the host's clock. None while no finger is down.
  std::optional<double> touchDownSeconds;
  std::optional<GrabbedFace> face;
  std::optional<Cell> dragStart;

  /// Present from the moment that the touch changes the selection.
  std::optional<SavedSelection> saved;
  int dragTouchID = 0;
};

}  // namespace Carvex
