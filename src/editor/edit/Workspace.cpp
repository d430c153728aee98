#include "editor/edit/Workspace.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "editor/edit/FaceBudget.h"
#include "engine/core/KelGame.h"
#include "engine/core/PlatformHost.h"
#include "engine/util/AppStore.h"
#include "voxel/BlockScene.h"
#include "voxel/grid/Surface.h"

namespace Carvex {
namespace {

int GetSideLimit(int onNew3DS, int onOld3DS) {
  if (AppStore::StoreType != EAppStore::N3DS) return UndoEntry::MaxSide;
  const bool isNew = KelGame::Instance && KelGame::Instance->GetGameHost().IsNew3DS();
  return isNew ? onNew3DS : onOld3DS;
}

/// Fewer writes than the grid's cells over this are followed one by one when the faces are counted;
/// more are cheaper to count afresh. Following a write of a fill takes about 20 ns (scattered
/// writes up to 150), and the count about 0.5 ns a cell: 8.6 ms for 256³.
constexpr std::int64_t kCellsPerFollowedWrite = 32;

void RebuildMesh(BlockModel& model, const std::shared_ptr<VertexColorQuadMeshBuilder>& builder) {
  const Sun& sun = Workspace::GetStockSun();
  model.SetAmbientOcclusionStrength(sun.AmbientStrength);
  model.RenderMesh(sun, builder);
}

/// The visible faces that writing `value` into `cell` adds, or takes away when negative: a cell
/// filled beside k filled neighbours shows 6 - k faces and covers k of theirs, 6 - 2k in all.
int FaceChange(const BlockGrid& grid, Cell cell, std::uint8_t value) {
  const bool fills = value != 0;
  if ((grid[cell] != 0) == fills) return 0;
  int neighbours = 0;
  for (const Cell step : FaceSteps) neighbours += grid.Get(cell + step) != 0;
  const int change = NumFaces - 2 * neighbours;
  return fills ? change : -change;
}

/// Puts back the values that the cells held before `written`, newest first.
void TakeBack(BlockGrid& grid, std::span<const UndoEntry> written) {
  for (auto entry = written.rbegin(); entry != written.rend(); ++entry) {
    grid[entry->GetCell()] = entry->Color;
  }
}

/// Takes back `written`, which has just been made, and gives its writes again in their order, each
/// with the value that its cell ended with.
UndoGroup TakeBackForReplay(BlockGrid& grid, std::span<const UndoEntry> written) {
  UndoGroup results(written.begin(), written.end());
  for (UndoEntry& result : results) result.Color = grid[result.GetCell()];
  TakeBack(grid, written);
  return results;
}

}  // namespace

int Workspace::GetMaxModelSize() { return GetSideLimit(128, 64); }

int Workspace::GetMaxClipModelSize() { return GetSideLimit(64, 32); }

const Sun& Workspace::GetStockSun() {
  static const Sun sun = BlockScene().Sun;
  return sun;
}

Workspace::Workspace()
    : scene(std::make_shared<BlockScene>()),
      modelMeshBuilder(std::make_shared<VertexColorQuadMeshBuilder>()),
      clipMeshBuilder(std::make_shared<VertexColorQuadMeshBuilder>()) {
  // Quicker than a document's own defaults, for a first render that soon looks finished.
  RenderSettings& settings = scene->RenderSettings;
  settings.RenderAA = 6;
  settings.RenderCastAA = 2;
  settings.RenderMaxAODist = 4;
  settings.RenderApertureSize = 0;
  ClearModel();
}

BlockModel& Workspace::GetModel() const { return *scene->Model; }

BlockModel& Workspace::GetFlushedModel() const {
  GetModel().UpdateDirtyBlocks();
  return GetModel();
}

int Workspace::GetModelSize() const {
  const Cell size = GetModel().GetSize();
  return std::max({size.X, size.Y, size.Z});
}

void Workspace::NewModel(Cell size, bool useExistingPalette) {
  BlockModel model;
  if (useExistingPalette) {
    model.Palette = GetModel().Palette;
    model.PaletteMaterials = GetModel().PaletteMaterials;
    model.Materials = GetModel().Materials;
  }
  ClearModel();
  model.Blocks = BlockGrid(size);
  ReplaceModel(std::move(model));
}

void Workspace::ReplaceModel(BlockModel model) {
  scene->SetModel(std::make_shared<BlockModel>(std::move(model)), true);
  SetCursor({GetModel().GetXSize() / 2, 0, GetModel().GetZSize() / 2});
  StartOver("");
}

void Workspace::ReplaceDocument(std::shared_ptr<BlockScene> document, std::string path) {
  scene = std::move(document);
  StartOver(std::move(path));
}

void Workspace::ClearModel() { ReplaceModel(BlockModel(1)); }

void Workspace::StartOver(std::string path) {
  ModelPath = std::move(path);
  Selecting = false;
  ClearCopyModel();

  BlockModel& model = GetModel();
  if (model.PaletteMaterials.size() != model.Palette.size()) {
    model.PaletteMaterials = model.PaletteMaterials.Resized(model.Palette.size());
  }
  ModelResized();
}

void Workspace::ModelResized() {
  history.Clear();
  SetCursor(GetCursor());
  UpdateModel();
}

void Workspace::UpdateModel() {
  visibleFaces = CountExposedFaces(GetModel().Blocks);
  RebuildMesh(GetModel(), modelMeshBuilder);
}

Cell Workspace::GetCursor() const {
  return ClampToModel({scene->CursorX, scene->CursorY, scene->CursorZ});
}

void Workspace::SetCursor(Cell cell) {
  const Cell inside = ClampToModel(cell);
  scene->CursorX = inside.X;
  scene->CursorY = inside.Y;
  scene->CursorZ = inside.Z;
}

CellBounds Workspace::GetSelection() const {
  const Cell start = GetSelectionStart();
  return {Cell::Min(start, GetCursor()), Cell::Max(start, GetCursor())};
}

Cell Workspace::ClampToModel(Cell cell) const {
  return Cell::Max({}, Cell::Min(cell, GetModel().GetSize() - Cell{1, 1, 1}));
}

void Workspace::SetCopyModel(BlockModel model) {
  copyModel = std::make_unique<BlockModel>(std::move(model));
  UpdateCopyModel();
}

void Workspace::ClearCopyModel() {
  if (copyModel) copyModel->FreeMesh();
  copyModel.reset();
  pasting = false;
}

void Workspace::UpdateCopyModel() {
  if (copyModel) RebuildMesh(*copyModel, clipMeshBuilder);
}

void Workspace::SetModelMaterials(const SharedArray<RenderMaterial>& materials) {
  BlockModel& model = GetModel();
  if (copyModel && copyModel->Materials.IsSharedWith(model.Materials)) {
    copyModel->Materials = materials;
  }
  model.Materials = materials;
}

void Workspace::Record(Cell cell) {
  if (!KeepsHistory()) return;
  history.GetOpenGroup().push_back(UndoEntry::Of(cell, GetModel().GetBlock(cell)));
}

std::optional<std::string> Workspace::UpdateBlock(Cell cell, std::uint8_t value) {
  BlockModel& model = GetFlushedModel();
  if (!model.IsInBounds(cell)) return std::nullopt;
  const int change = FaceChange(model.Blocks, cell, value);
  if (change > 0) {
    if (auto refusal = RefuseFaces(visibleFaces + change, EFacesOf::Result)) return refusal;
  }
  Record(cell);
  model.UpdateBlock(cell, value);
  model.UpdateDirtyBlocks();
  visibleFaces += change;
  return std::nullopt;
}

void Workspace::ReAddBlock(Cell cell, std::uint8_t value) {
  BlockModel& model = GetFlushedModel();
  if (model.GetBlock(cell) == 0) return;
  Record(cell);
  model.ReAddBlock(cell, value);
}

void Workspace::UpdateBlockBulk(Cell cell, std::uint8_t value) {
  BlockModel& model = GetFlushedModel();
  if (!model.IsInBounds(cell)) return;
  Record(cell);
  model.Blocks[cell] = value;
}

std::optional<std::string> Workspace::WriteCells(const std::function<void(CellWriter&)>& write) {
  // A model too large for the history is written unrecorded, and its mesh rebuilt.
  UndoGroup* record = KeepsHistory() ? &history.GetOpenGroup() : nullptr;
  const std::size_t earlier = record ? record->size() : 0;
  BlockGrid& grid = GetFlushedModel().Blocks;
  std::optional<BlockGrid> before;
  if (!record) before = grid;

  CellWriter writer(grid, record);
  write(writer);
  const auto written =
      record ? std::span<const UndoEntry>(*record).subspan(earlier) : std::span<const UndoEntry>();
  const std::int64_t faces = record ? CountFacesAfter(written) : CountExposedFaces(grid);
  std::optional<std::string> refusal;
  if (faces > visibleFaces) refusal = RefuseFaces(faces, EFacesOf::Result);

  if (refusal && record) {
    TakeBack(grid, written);
    record->resize(earlier);
  } else if (refusal) {
    grid = std::move(*before);
  } else {
    visibleFaces = faces;
    if (record) {
      UpdateMesh(written);
    } else {
      RebuildMesh(GetModel(), modelMeshBuilder);
    }
  }

  // A generous reservation must not stay in the history.
  if (record && record->capacity() > 4 * record->size()) record->shrink_to_fit();
  return refusal;
}

std::int64_t Workspace::CountFacesAfter(std::span<const UndoEntry> written) {
  BlockGrid& grid = GetModel().Blocks;
  if (std::ssize(written) * kCellsPerFollowedWrite > std::ssize(grid.Cells())) {
    return CountExposedFaces(grid);
  }

  std::int64_t faces = visibleFaces;
  for (const UndoEntry& result : TakeBackForReplay(grid, written)) {
    faces += FaceChange(grid, result.GetCell(), result.Color);
    grid[result.GetCell()] = result.Color;
  }
  return faces;
}

void Workspace::UpdateMesh(std::span<const UndoEntry> written) {
  BlockModel& model = GetModel();
  if (!KeepsHistory() ||
      std::ssize(written) + model.GetNumDegenerateBlocks() > MaxDegenerateBlocks) {
    RebuildMesh(model, modelMeshBuilder);
    return;
  }

  // The mesh follows only changes that go through the model: take ours back and make them again.
  for (const UndoEntry& result : TakeBackForReplay(model.Blocks, written)) {
    model.UpdateBlock(result.GetCell(), result.Color);
  }
  model.UpdateDirtyBlocks();
}

EUndoResult Workspace::Undo() {
  const auto written = history.Undo(GetFlushedModel().Blocks);
  if (written.empty()) {
    return history.TakeMaxed() ? EUndoResult::MaximumReached : EUndoResult::NothingToUndo;
  }
  visibleFaces = CountFacesAfter(written);
  UpdateMesh(written);
  return EUndoResult::Undone;
}

bool Workspace::Redo() {
  const auto written = history.Redo(GetFlushedModel().Blocks);
  if (written.empty()) return false;
  visibleFaces = CountFacesAfter(written);
  UpdateMesh(written);
  return true;
}

}  // namespace Carvex
