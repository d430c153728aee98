#include "editor/edit/Workspace.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/KelGame.h"
#include "engine/core/PlatformHost.h"
#include "engine/util/AppStore.h"
#include "voxel/BlockScene.h"

namespace Carvex {
namespace {

int GetSideLimit(int onNew3DS, int onOld3DS) {
  if (AppStore::StoreType != EAppStore::N3DS) return UndoEntry::MaxSide;
  const bool isNew = KelGame::Instance && KelGame::Instance->GetGameHost().IsNew3DS();
  return isNew ? onNew3DS : onOld3DS;
}

void RebuildMesh(BlockModel& model, const std::shared_ptr<VertexColorQuadMeshBuilder>& builder) {
  const Sun& sun = Workspace::GetStockSun();
  model.SetAmbientOcclusionStrength(sun.AmbientStrength);
  model.RenderMesh(sun, builder);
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

void Workspace::UpdateModel() { RebuildMesh(GetModel(), modelMeshBuilder); }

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

void Workspace::UpdateBlock(Cell cell, std::uint8_t value) {
  BlockModel& model = GetFlushedModel();
  if (!model.IsInBounds(cell)) return;
  Record(cell);
  model.UpdateBlock(cell, value);
  model.UpdateDirtyBlocks();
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

void Workspace::WriteCells(const std::function<void(CellWriter&)>& write) {
  // A model too large for the history is written unrecorded, and its mesh rebuilt.
  UndoGroup* record = KeepsHistory() ? &history.GetOpenGroup() : nullptr;
  const std::size_t earlier = record ? record->size() : 0;

  CellWriter writer(GetFlushedModel().Blocks, record);
  write(writer);
  if (!record) return UpdateModel();
  UpdateMesh(std::span(*record).subspan(earlier));

  // A generous reservation must not stay in the history.
  if (record->capacity() > 4 * record->size()) record->shrink_to_fit();
}

void Workspace::UpdateMesh(std::span<const UndoEntry> written) {
  BlockModel& model = GetModel();
  if (!KeepsHistory() ||
      std::ssize(written) + model.GetNumDegenerateBlocks() > MaxDegenerateBlocks) {
    UpdateModel();
    return;
  }

  // The mesh follows only changes that go through the model: take ours back and make them again.
  UndoGroup results(written.begin(), written.end());
  for (UndoEntry& result : results) result.Color = model.Blocks[result.GetCell()];
  for (auto entry = written.rbegin(); entry != written.rend(); ++entry) {
    model.Blocks[entry->GetCell()] = entry->Color;
  }
  for (const UndoEntry& result : results) model.UpdateBlock(result.GetCell(), result.Color);
  model.UpdateDirtyBlocks();
}

EUndoResult Workspace::Undo() {
  const auto written = history.Undo(GetFlushedModel().Blocks);
  if (written.empty()) {
    return history.TakeMaxed() ? EUndoResult::MaximumReached : EUndoResult::NothingToUndo;
  }
  UpdateMesh(written);
  return EUndoResult::Undone;
}

bool Workspace::Redo() {
  const auto written = history.Redo(GetFlushedModel().Blocks);
  if (written.empty()) return false;
  UpdateMesh(written);
  return true;
}

}  // namespace Carvex
