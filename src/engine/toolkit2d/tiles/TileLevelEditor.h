#pragma once

#include <memory>
#include <vector>

#include "engine/input/KelGesture.h"
#include "engine/input/KelTouch.h"
#include "engine/toolkit2d/tiles/TileEdits.h"
#include "engine/toolkit2d/tiles/UndoHistory.h"
#include "engine/ui/states/EditorGameState.h"
#include "math/Rectangle.h"

namespace Kelvane {

class AbsoluteElementWrapper;
class EditElement;
class KelPixelScene;
class TileContext;
class TileLayer;
class TileMiniMap;
class TileSelector;

/// The base of a game's level editor for tile maps, in a 2D game. It shows the edit layers of one
/// context in a scene of its own, keeps the camera in the level, frames the selection, and keeps a
/// copy buffer and an undo history of tile changes. A subclass supplies the level, the tile sets,
/// the editing input (through `HandleTouch` and `HandleGesture`), level creation and saving.
class TileLevelEditor : public EditorGameState {
 public:
  using TileUndoHistory = UndoHistory<TileUndoEntry>;

  /// The editor made last by the full constructor; null when that one is gone.
  static inline TileLevelEditor* Instance = nullptr;
  /// The bounds of a level's size: 1280 × 720, or 200 × 120 on the handheld console store.
  static int MaxLevelWidth();
  static int MaxLevelHeight();

  /// Only the context: no scene, edit surface or history, and `Instance` stays as it is.
  explicit TileLevelEditor(std::shared_ptr<Kelvane::TileContext> tileContext);
  /// The whole editor, which becomes `Instance`.
  TileLevelEditor();
  ~TileLevelEditor() override;

  void Start() override;
  void Stop() override;
  void Update(float secondsElapsed) override;
  void DrawImages() override;

  void SetTileContext(std::shared_ptr<Kelvane::TileContext> context) {
    TileContext = std::move(context);
  }

  /// The own scene's camera.
  void SetCamera(float x, float y);
  /// Zooms about the screen's centre. Throws `std::invalid_argument`, changing nothing, for a
  /// scale that the map cannot have (`TileContext::Check`).
  void SetScale(int scale);
  /// The cells on screen at a scale, clipped to the map; of no size when the view is off it.
  Rectangle GetScreenRectangle(float scale) const;

  const std::vector<std::shared_ptr<TileLayer>>& GetEditLayers() const { return editLayers; }
  /// Stores the list and edits its first layer. Throws `std::invalid_argument`, changing nothing,
  /// for more layers than undo entries can name or a level file may hold
  /// (`TileLevel::CheckLayers`).
  void SetEditLayers(std::vector<std::shared_ptr<TileLayer>> layers);
  /// The layer at `EditLayerPos`, or null without layers.
  std::shared_ptr<TileLayer> GetEditLayer() const;
  /// Throws `std::out_of_range`, changing nothing, for an index outside a non-empty list.
  virtual void SetEditLayer(int pos);

  /// The cell value of the tile picked in the selector. Throws `std::logic_error` without a
  /// selector or an edit layer with a tile set.
  int GetDrawTile() const;
  void SetDrawTile(int value);

  const std::shared_ptr<TileUndoHistory>& GetUndoHistory() const { return undoHistory; }
  /// Takes the history's state as the saved one.
  void SetUndoHistory(std::shared_ptr<TileUndoHistory> history);
  /// Whether the level changed since the last save.
  bool IsDirty() const;
  void ClearDirty();

  virtual bool GetSelectAllLayers() const { return true; }

  /// Rebuilds the mini map, when there is one.
  virtual void UpdateContext();

  // Hooks for a subclass.
  virtual void CreateLevel(int /*width*/, int /*height*/) {}
  virtual void CancelCreateLevel() {}
  /// Resizes every edit layer, then the context; forgets the undo history. Throws
  /// `std::invalid_argument`, changing nothing, for a size that `TileLevel::CheckSize` refuses.
  virtual void ResizeLevel(int width, int height);
  /// Called at the end of every update.
  virtual void HandleInput() {}
  /// Positions of the scaled forms are in tiles.
  virtual bool HandleTouch(const KelTouch& /*scaledTouch*/, const KelTouch& /*originalTouch*/) {
    return false;
  }
  virtual bool HandleGesture(const KelGesture& /*scaledGesture*/,
                             const KelGesture& /*originalGesture*/) {
    return false;
  }
  virtual void Save() {}

  // Selection, in cells. The end cell of `SetSelectionEnd` is not included.
  void SetSelectionStart(int x, int y);
  void SetSelectionEnd(int x, int y);
  void SetSelectionRectangle(Rectangle rect);
  void ClearSelectionRectangle();
  bool HasSelection() const { return haveSelection; }

  /// Copies the selection, clipped to the map, from the layers that take part.
  void CopySelection();
  /// Copies, then empties the copied cells as one undoable action.
  void CutSelection();
  /// Pastes at the selection's corner, leaving cells under empty copied cells alone.
  void AnchorPaste();
  /// Pastes the copy buffer with its corner at the cell, clipped to the map, as one action.
  void AnchorPaste(int startX, int startY, bool overwriteAll);

  // The undo history's callbacks.
  virtual void DoUndo(const TileUndoEntry& entry);
  virtual void DoRedo(const TileUndoEntry& entry);
  virtual TileUndoEntry CreateUndo(const TileUndoEntry& entry);

  bool ConfineCameraToLevel = false;
  /// Set by a subclass.
  std::shared_ptr<TileMiniMap> MiniMap;
  std::shared_ptr<Kelvane::TileContext> TileContext;
  std::shared_ptr<KelPixelScene> Scene;
  int EditLayerPos = 0;
  /// Set before the edit layers, which hand it their tile sets.
  std::shared_ptr<Kelvane::TileSelector> TileSelector;
  Rectangle SelectionRectangle;
  bool ShowOnlyActiveLayer = false;
  Kelvane::CopyData CopyData;

 protected:
  /// Throws `std::logic_error` without a context.
  Kelvane::TileContext& RequireContext() const;
  /// Throws `std::logic_error` without a history, as the editor made with a context alone has.
  TileUndoHistory& RequireHistory() const;
  /// The indices of the layers that copy, cut and paste act on.
  std::vector<int> TakingPartLayers() const;
  void UploadMiniMap(const Rectangle& cells);

 private:
  /// Copies the selection; a cut also empties the copied cells as one undoable action.
  void TakeSelection(bool cut);
  void UpdateMiniMap();
  void UpdateMiniMapScale();
  void ConfineCamera();
  void UpdateSelectionFrame();
  int ScreenWidth() const;
  int ScreenHeight() const;

  UndoIdentity cleanIdentity;
  /// A change that the history does not hold, such as a resize, made since the last save.
  bool changedOutsideHistory = false;
  std::shared_ptr<TileUndoHistory> undoHistory;
  std::shared_ptr<EditElement> editElement;
  std::shared_ptr<AbsoluteElementWrapper> selectionFrame;
  std::shared_ptr<NinePatch> selectionOutline;
  bool haveSelection = false;
  std::vector<std::shared_ptr<TileLayer>> editLayers;
  Rectangle levelRectangle;
};

}  // namespace Kelvane
