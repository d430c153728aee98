#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "editor/edit/CellWriter.h"
#include "editor/edit/EditHistory.h"
#include "voxel/BlockModel.h"
#include "voxel/Sun.h"

namespace Quendra {
class BlockScene;
}

namespace Carvex {

enum class EUndoResult { Undone, NothingToUndo, MaximumReached };

/// What is being edited: the document and its model, the clipboard, the cursor and selection, and
/// the history. It knows nothing of the screen. There is always a model, and it always has a mesh.
///
/// No operation here leaves a cell pending: after any write the grid and the mesh are both current.
class Workspace {
 public:
  /// More freed runs of quads than this are worth a full rebuild of the mesh.
  static constexpr int MaxDegenerateBlocks = 10000;

  /// The largest sides that the store's devices can hold.
  static int GetMaxModelSize();
  static int GetMaxClipModelSize();

  /// The light of the editor's meshes, whatever the document's sun is.
  static const Sun& GetStockSun();

  /// Starts with an untitled model of one empty cell.
  Workspace();

  // The document

  BlockScene& GetBlockScene() const { return *scene; }
  /// For a renderer, whose threads may outlast the document's time in the editor.
  const std::shared_ptr<BlockScene>& ShareBlockScene() const { return scene; }
  BlockModel& GetModel() const;
  /// The largest of the model's sides.
  int GetModelSize() const;

  /// Starts an untitled, empty model in the current document, with the cursor in the middle of its
  /// floor. Drops the clipboard, the selection and the history.
  void NewModel(Cell size, bool useExistingPalette);
  /// The same for a model that was built elsewhere.
  void ReplaceModel(BlockModel model);
  /// Takes a document that has passed the load check. Drops the same things as `NewModel`.
  void ReplaceDocument(std::shared_ptr<BlockScene> document, std::string path);
  /// Leaves a model of one empty cell, so releasing the memory of the model and the clipboard.
  void ClearModel();

  /// To be called after the model's sides were changed in place: clears the history, brings the
  /// cursor and the selection inside, and rebuilds the mesh.
  void ModelResized();
  /// Rebuilds the whole mesh, and counts its faces again: after a change of the palette, or direct
  /// writes into the grid.
  void UpdateModel();

  /// The quads of the model's mesh. Counted whenever the model is replaced or rebuilt, and followed
  /// through every recorded write and every undo and redo.
  std::int64_t GetVisibleFaces() const { return visibleFaces; }

  /// Where the document is stored; empty while it is untitled.
  std::string ModelPath;

  // The cursor and the selection. Both corners always lie inside the model.

  Cell GetCursor() const;
  void SetCursor(Cell cell);
  Cell GetSelectionStart() const { return ClampToModel(selectionStart); }
  void SetSelectionStart(Cell cell) { selectionStart = ClampToModel(cell); }
  /// The box between the selection's start and the cursor.
  CellBounds GetSelection() const;
  Cell ClampToModel(Cell cell) const;

  /// The selection flag. Paste mode hides it; see `EditorContext::InSelection`.
  bool Selecting = false;

  // The clipboard

  /// Null when the clipboard is empty.
  BlockModel* GetCopyModel() const { return copyModel.get(); }
  /// Replaces the clipboard and builds its mesh.
  void SetCopyModel(BlockModel model);
  /// Empties the clipboard, which ends paste mode.
  void ClearCopyModel();
  /// Rebuilds the clipboard's mesh, if there is a clipboard.
  void UpdateCopyModel();
  /// Gives the model a new list of materials. A clipboard copied from the model names its materials
  /// by number too, so while it shares the model's list it is handed the new one as well; one
  /// inserted from a file keeps its own, for anchoring to merge.
  void SetModelMaterials(const SharedArray<RenderMaterial>& materials);

  /// The select tool's paste mode, whichever tool is current. It cannot be on without a clipboard.
  bool IsPasting() const { return pasting; }
  void SetPasting(bool value) { pasting = value && copyModel; }

  // Recorded writes. Each user action calls `BeginUndo` first. A cell outside the grid is ignored.
  // A model with a side above `UndoEntry::MaxSide` is edited without a history.
  //
  // A write that would give the model more visible faces than `MaxVisibleFaces` is refused: it
  // leaves the model, its mesh and the steps of the history as they were, and gives the text that
  // says why. (The `BeginUndo` before it has still dropped what could be redone, as it does before
  // an edit that changes nothing.) Undo and redo only go back to models that were taken, and are
  // never refused.

  void BeginUndo() { history.BeginUndo(); }
  /// Costs the same whatever the model's size.
  std::optional<std::string> UpdateBlock(Cell cell, std::uint8_t value);
  /// Recolours a filled cell; an empty one is left alone.
  void ReAddBlock(Cell cell, std::uint8_t value);
  /// Reaches only the grid: the caller ends with `UpdateModel`.
  void UpdateBlockBulk(Cell cell, std::uint8_t value);

  /// For boxes, fills, cuts and pastes of any size. Runs `write`, counts the faces, then brings the
  /// mesh up to date, cell by cell after a small edit and in one rebuild after a large one. On a
  /// model without a history, it costs a copy of the grid, which a refusal is taken back from.
  std::optional<std::string> WriteCells(const std::function<void(CellWriter&)>& write);

  EUndoResult Undo();
  /// False when there is nothing to redo.
  bool Redo();
  void ClearUndo() { history.Clear(); }

 private:
  /// The model, with any cell that was queued directly on it written.
  BlockModel& GetFlushedModel() const;
  bool KeepsHistory() const { return GetModelSize() <= UndoEntry::MaxSide; }
  void Record(Cell cell);
  /// The faces after `written`, which has just been made.
  std::int64_t CountFacesAfter(std::span<const UndoEntry> written);
  void UpdateMesh(std::span<const UndoEntry> written);
  void StartOver(std::string path);

  std::shared_ptr<BlockScene> scene;
  std::unique_ptr<BlockModel> copyModel;
  std::shared_ptr<VertexColorQuadMeshBuilder> modelMeshBuilder;
  std::shared_ptr<VertexColorQuadMeshBuilder> clipMeshBuilder;
  EditHistory history;
  Cell selectionStart;
  bool pasting = false;
  std::int64_t visibleFaces = 0;
};

}  // namespace Carvex
