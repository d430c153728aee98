/*
 * Runs the tile editor's state: it draws the visible part of the edited layers, follows the
 * camera, and keeps the selection frame, mini map and tile selector in step with the context. Each
 * update refreshes the level's bounds, confines the camera and then handles input; drawing turns
 * the camera position into a rectangle of cells. Layers, camera and scale share one context, so
 * changes of size or scale are checked on a copy before they are applied. Unsaved work is tracked
 * by the undo position plus a flag for changes outside the history.
 */
#include "engine/toolkit2d/tiles/TileLevelEditor.h"

#include <stdexcept>

#include "engine/core/KelGame.h"
#include "engine/core/scene/KelPixelScene.h"
#include "engine/draw/KelUI.h"
#include "engine/toolkit2d/tiles/EditElement.h"
#include "engine/toolkit2d/tiles/TileContext.h"
#include "engine/toolkit2d/tiles/TileLayer.h"
#include "engine/toolkit2d/tiles/TileMiniMap.h"
#include "engine/toolkit2d/tiles/TileSelector.h"
#include "engine/toolkit2d/tiles/TileSet.h"
#include "engine/ui/layout/AbsoluteElementWrapper.h"
#include "engine/ui/widgets/NinePatch.h"
#include "engine/util/AppStore.h"
#include "math/Convert.h"

namespace Kelvane {

namespace {

constexpr KelColor kSelectionColor(255, 255, 255, 128);
constexpr KelColor kMarkerLayerTint(255, 200, 200, 50);

KelGame& Game() {
  if (!KelGame::Instance) throw std::logic_error("The tile editor needs a running game");
  return *KelGame::Instance;
}

}  // namespace

// The platform is looked at on the first call and the answer kept, so AppStore::StoreType must be
// set before then. MaxLevelHeight works alike.
int TileLevelEditor::MaxLevelWidth() {
  static const int width = AppStore::StoreType == EAppStore::N3DS ? 200 : 1280;
  return width;
}

int TileLevelEditor::MaxLevelHeight() {
  static const int height = AppStore::StoreType == EAppStore::N3DS ? 120 : 720;
  return height;
}

// Sets the context and builds none of the scene, selection frame or undo history that the default
// constructor makes. Methods here test for those parts before using them.
TileLevelEditor::TileLevelEditor(std::shared_ptr<Kelvane::TileContext> tileContext)
    : TileContext(std::move(tileContext)) {}

// Makes this editor the current Instance, replacing an earlier one. The undo callbacks capture
// this, so a history held elsewhere must not be run after the editor is gone.
TileLevelEditor::TileLevelEditor() {
  Instance = this;
  UpdateWhenPaused = false;
  DrawScene = true;
  Scene = std::make_shared<KelPixelScene>();

  editElement = std::make_shared<EditElement>();
  editElement->AlignStretch();
  outerDock->Insert(0, editElement);

  selectionFrame = outerDock->Add<AbsoluteElementWrapper>();
  selectionFrame->AlignStretch();
  selectionOutline = selectionFrame->MakeChild<NinePatch>("SelectionOutline");
  selectionOutline->Color = kSelectionColor;
  selectionFrame->SetVisible(false);

  CopyData = {};
  // The callbacks go through the virtual operations, so that a subclass's overrides are used.
  SetUndoHistory(std::make_shared<TileUndoHistory>(
      [this](const TileUndoEntry& entry) { DoUndo(entry); },
      [this](const TileUndoEntry& entry) { DoRedo(entry); },
      [this](const TileUndoEntry& entry) { return CreateUndo(entry); }));
  ConfineCameraToLevel = true;
}

TileLevelEditor::~TileLevelEditor() {
  // A newer editor may have taken over Instance; destroying the older one must not clear it.
  if (Instance == this) Instance = nullptr;
}

TileContext& TileLevelEditor::RequireContext() const {
  if (!TileContext) throw std::logic_error("The tile editor has no tile context");
  return *TileContext;
}

int TileLevelEditor::ScreenWidth() const { return Game().GetScreenWidth(); }
int TileLevelEditor::ScreenHeight() const { return Game().GetScreenHeight(); }

// Pushes the scene that Stop pops, so the two belong in pairs. The old selection is dropped.
void TileLevelEditor::Start() {
  EditorGameState::Start();
  if (Scene) Game().PushScene(Scene);
  haveSelection = false;
  // `Stop` let go of the mini map's image.
  if (MiniMap && TileContext && !editLayers.empty()) UpdateMiniMap();
}

void TileLevelEditor::Stop() {
  PopupGameState::Stop();
  if (undoHistory) {
    // Clearing the history can move its position away from the remembered clean one. The state is
    // read beforehand so that a clean editor does not turn dirty just by stopping.
    const bool wasClean = !IsDirty();
    undoHistory->ClearUndo();
    if (wasClean) ClearDirty();
  }
  if (Scene) {
    Scene->RemoveAllObjects();
    // Pops only while the editor's own scene is the current one, so that a different scene is not
    // removed by mistake.
    if (Game().GetScene() == Scene) Game().PopScene();
  }
  if (MiniMap) MiniMap->DestroyImage();
}

// The camera is confined before the mini map takes its offset, so the map shows the corrected
// position. Input comes last, and a camera move made there is confined in the next update.
void TileLevelEditor::Update(float secondsElapsed) {
  EditorGameState::Update(secondsElapsed);
  if (TileContext) {
    const auto& context = *TileContext;
    levelRectangle = {0, 0, context.GetWidth(), context.GetHeight()};
    if (ConfineCameraToLevel && Scene) ConfineCamera();
    if (MiniMap && Scene) {
      // The edge of a tile on screen: TileSize 16 at Scale 2 gives 32, so a camera at 100 puts the
      // mini map at column 3.
      const float cell = static_cast<float>(context.TileSize * context.Scale);
      MiniMap->SetOffset(TruncateToInt(Scene->CameraX / cell),
                         TruncateToInt(Scene->CameraY / cell));
      MiniMap->UpdateContentLayout();
    }
  }
  HandleInput();
}

void TileLevelEditor::ConfineCamera() {
  const auto confine = [](float& camera, int screen, int level) {
    // An axis on which the whole level fits is left alone, since its upper limit would be zero or
    // negative. Otherwise a level of 1000 on a screen of 400 allows the camera 0 to 600.
    if (screen >= level) return;
    if (camera < 0) {
      camera = 0;
    } else if (camera > static_cast<float>(level - screen)) {
      camera = static_cast<float>(level - screen);
    }
  };
  confine(Scene->CameraX, ScreenWidth(), levelRectangle.Width);
  confine(Scene->CameraY, ScreenHeight(), levelRectangle.Height);
}

void TileLevelEditor::SetCamera(float x, float y) {
  if (!Scene) throw std::logic_error("The tile editor has no scene");
  Scene->CameraX = x;
  Scene->CameraY = y;
}

// Zooms about the middle of the screen. With a screen 800 wide and the camera at 100, the centre
// is 500; going from scale 1 to 2 moves it to 1000, and the camera to 600.
void TileLevelEditor::SetScale(int scale) {
  auto& context = RequireContext();
  if (!Scene) throw std::logic_error("The tile editor has no scene");
  // The new scale is checked on a copy, so a refused one leaves context and camera as they were.
  Kelvane::TileContext scaled = context;
  scaled.Scale = scale;
  scaled.Check();
  const int wholeHalfWidth = ScreenWidth() / 2;
  const int wholeHalfHeight = ScreenHeight() / 2;
  const auto halfWidth = static_cast<float>(wholeHalfWidth);
  const auto halfHeight = static_cast<float>(wholeHalfHeight);
  // The centre in unscaled pixels, then at the new scale.
  const auto oldScale = static_cast<float>(context.Scale);
  const auto newScale = static_cast<float>(scale);
  const float centerX = (Scene->CameraX + halfWidth) / oldScale * newScale;
  const float centerY = (Scene->CameraY + halfHeight) / oldScale * newScale;
  context.Scale = scale;
  SetCamera(centerX - halfWidth, centerY - halfHeight);
  if (MiniMap) UpdateMiniMapScale();
}

// Gives the visible part of the map in cells, clipped to the map. With tiles of 16, scale 2, a
// screen 800 wide and the camera at 100, x is 3 and w is 25 + 2, so columns 3 to 29 are drawn if
// the map has them. Off the map, width or height can be zero or negative, which callers must test.
Rectangle TileLevelEditor::GetScreenRectangle(float scale) const {
  const auto& context = RequireContext();
  const float cameraX = Scene ? Scene->CameraX : 0;
  const float cameraY = Scene ? Scene->CameraY : 0;
  const auto size = static_cast<float>(context.TileSize);
  const int x = TruncateToInt(cameraX / scale / size);
  const int y = TruncateToInt(cameraY / scale / size);
  // Two extra cells cover the tiles cut by the near and far screen edges.
  const int w = TruncateToInt(static_cast<float>(ScreenWidth()) / scale) / context.TileSize + 2;
  const int h = TruncateToInt(static_cast<float>(ScreenHeight()) / scale) / context.TileSize + 2;
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  return {left, top, std::min(x + w, context.NumTilesX) - left,
          std::min(y + h, context.NumTilesY) - top};
}

void TileLevelEditor::DrawImages() {
  KelGameState::DrawImages();
  if (editLayers.empty() || !TileContext) return;
  const Rectangle r = GetScreenRectangle(static_cast<float>(TileContext->Scale));
  const auto scale = static_cast<float>(TileContext->Scale);
  if (r.Width > 0 && r.Height > 0) {
    const auto editLayer = GetEditLayer();
    if (ShowOnlyActiveLayer) {
      // `EditLayerPos` is a public field and may name no layer.
      if (editLayer) editLayer->Draw(KelColor::White, scale, r);
    } else {
      for (const auto& layer : editLayers) {
        // Visible counts only in this mode; with ShowOnlyActiveLayer the edit layer is drawn even
        // when hidden.
        if (!layer->Visible) continue;
        // These layers hold markers or values, so they get the marker tint unless they are being
        // edited.
        const bool marker = layer->LayerType == ETileLayerType::Trigger ||
                            layer->LayerType == ETileLayerType::Gradient;
        layer->Draw(marker && layer != editLayer ? kMarkerLayerTint : KelColor::White, scale, r);
      }
    }
  }
  UpdateSelectionFrame();
}

// Runs with every draw so that the frame follows the camera. A shown selection needs both context
// and scene, which are dereferenced without a test.
void TileLevelEditor::UpdateSelectionFrame() {
  if (!selectionFrame) return;
  if (!haveSelection) {
    if (selectionFrame->GetVisible()) selectionFrame->SetVisible(false);
    return;
  }
  const auto& context = *TileContext;
  const float cell = static_cast<float>(context.TileSize * context.Scale);
  selectionFrame->SetVisible(true);
  // The selection is in cells and the camera in scaled pixels: column 5 with a cell of 32 and the
  // camera at 100 lies at 60 on screen.
  selectionFrame->XOffset = static_cast<float>(SelectionRectangle.X) * cell - Scene->CameraX;
  selectionFrame->YOffset = static_cast<float>(SelectionRectangle.Y) * cell - Scene->CameraY;
  selectionOutline->Width = static_cast<float>(SelectionRectangle.Width) * cell;
  selectionOutline->Height = static_cast<float>(SelectionRectangle.Height) * cell;
  selectionFrame->UpdateContentLayout();
}

void TileLevelEditor::SetEditLayers(std::vector<std::shared_ptr<TileLayer>> layers) {
  // The list is saved as a level, which must be read again. Without a context yet, only the
  // number of layers is known.
  TileLevel::CheckLayers(TileContext ? *TileContext : Kelvane::TileContext(), layers.size());
  // Replaced only after the check, so a refused list leaves the present one in place.
  editLayers = std::move(layers);
  SetEditLayer(0);
}

std::shared_ptr<TileLayer> TileLevelEditor::GetEditLayer() const {
  if (EditLayerPos < 0 || EditLayerPos >= static_cast<int>(editLayers.size())) return nullptr;
  return editLayers[static_cast<std::size_t>(EditLayerPos)];
}

// An empty list accepts any position, which is how SetEditLayers can select 0 without layers; the
// edit layer is null then and the selector loses its set.
void TileLevelEditor::SetEditLayer(int pos) {
  if (!editLayers.empty() && (pos < 0 || pos >= static_cast<int>(editLayers.size()))) {
    throw std::out_of_range("There is no edit layer " + std::to_string(pos) + " of " +
                            std::to_string(editLayers.size()));
  }
  EditLayerPos = pos;
  const auto layer = GetEditLayer();
  if (editElement) editElement->EditLayer = layer;
  if (!TileSelector) return;
  if (!layer) {
    TileSelector->SetTileSet(nullptr);
    return;
  }
  TileSelector->TileSize = RequireContext().TileSize;
  // Layers sharing a set do not make the selector take it again.
  if (TileSelector->GetTileSet() != layer->TileSet) TileSelector->SetTileSet(layer->TileSet);
}

// Turns the selector's position into a cell value, which is the tile number plus 1. In a set of 8
// columns, TileX 2 and TileY 1 give 2 + 8 + 1 = 11.
int TileLevelEditor::GetDrawTile() const {
  if (!TileSelector) throw std::logic_error("The tile editor has no tile selector");
  const auto layer = GetEditLayer();
  if (!layer || !layer->TileSet) throw std::logic_error("The edit layer has no tile set");
  return TileSelector->TileX + TileSelector->TileY * layer->TileSet->GetNumTilesX() + 1;
}

// The inverse of GetDrawTile: with 8 columns, value 11 becomes 10, which is column 2 of row 1.
void TileLevelEditor::SetDrawTile(int value) {
  if (!TileSelector) throw std::logic_error("The tile editor has no tile selector");
  const auto layer = GetEditLayer();
  if (!layer || !layer->TileSet) throw std::logic_error("The edit layer has no tile set");
  const int columns = layer->TileSet->GetNumTilesX();
  // Guards the division and remainder below against zero columns.
  if (columns <= 0) throw std::logic_error("The edit layer's tile set has no tiles");
  TileSelector->TileX = (value - 1) % columns;
  TileSelector->TileY = (value - 1) / columns;
  TileSelector->UpdateContentLayout();
}

// A new history starts clean at its present position; null is accepted and leaves just the outside
// flag to track changes.
void TileLevelEditor::SetUndoHistory(std::shared_ptr<TileUndoHistory> history) {
  undoHistory = std::move(history);
  ClearDirty();
}

// Compares positions instead of counting edits, so undoing back to the clean position makes the
// editor clean again. The flag covers changes that no undo can take back.
bool TileLevelEditor::IsDirty() const {
  if (changedOutsideHistory) return true;
  return undoHistory && undoHistory->GetUndoPtr() != cleanIdentity;
}

void TileLevelEditor::ClearDirty() {
  changedOutsideHistory = false;
  if (undoHistory) cleanIdentity = undoHistory->GetUndoPtr();
}

void TileLevelEditor::UpdateContext() {
  if (MiniMap) UpdateMiniMap();
}

// Callers must have tested MiniMap. The screen size is passed in whole cells: 800 pixels with a
// cell of 32 make 25.
void TileLevelEditor::UpdateMiniMapScale() {
  const auto& context = RequireContext();
  const int cell = context.Scale * context.TileSize;
  MiniMap->TileSize = cell;
  MiniMap->SetScreenSize(ScreenWidth() / cell, ScreenHeight() / cell);
}

// The first scale update also throws when there is no context, before TileContext is dereferenced.
void TileLevelEditor::UpdateMiniMap() {
  UpdateMiniMapScale();
  MiniMap->SetSceneSize(TileContext->NumTilesX, TileContext->NumTilesY);
  UpdateMiniMapScale();
  Game().GetUserInterface().SetNeedLayoutUpdate();
}

// Checks the new size together with the number of layers before anything changes, then resizes the
// grids and lastly the context. Layers lose the cells beyond the new right and bottom edges.
void TileLevelEditor::ResizeLevel(int width, int height) {
  auto& context = RequireContext();
  Kelvane::TileContext resized = context;
  resized.NumTilesX = width;
  resized.NumTilesY = height;
  TileLevel::CheckSize(resized, editLayers.size());
  // Entries recorded for the old size are dropped before the grids change, so a resize cannot be
  // undone.
  if (undoHistory) undoHistory->ClearUndo();
  for (const auto& layer : editLayers) layer->Resize(width, height);
  context.NumTilesX = width;
  context.NumTilesY = height;
  // The emptied history cannot show this change, so the flag keeps the editor dirty until
  // ClearDirty.
  changedOutsideHistory = true;
  if (MiniMap) UpdateMiniMap();
}

}  // namespace Kelvane
