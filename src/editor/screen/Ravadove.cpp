/*
 * Ties the editor together: it owns the camera and the scene, routes input to the current tool,
 * and swaps documents in the workspace. New and opened documents both pass through
 * `ShowNewDocument`, which brings tools, palette, camera and background into line with them.
 * Auto-saving rests on knowing whether the document has changed since it was last marked safe, so
 * code that replaces or adjusts a document must also settle that mark.
 */
#include "editor/screen/Ravadove.h"

#include <utility>

#include "editor/context/Prompts.h"
#include "editor/screen/EditorSettings.h"
#include "editor/screen/Welcome.h"
#include "engine/core/KelGame3D.h"
#include "engine/core/scene/KelScene3D.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/layout/Dock.h"
#include "engine/ui/pickers/ColorPicker.h"
#include "engine/ui/pickers/PaletteInterface.h"
#include "host/Log.h"
#include "math/Convert.h"
#include "voxel/BlockScene.h"

namespace Carvex {
namespace {

constexpr Cell kFirstModelSize{32, 32, 32};

}  // namespace

Ravadove::Ravadove()
    : cameraDragArea(std::make_shared<CameraDragArea>(
          *this, [this]() -> EditTool& { return GetCurrentEditTool(); })),
      colorPicker(std::make_shared<ColorPicker>(TruncateToInt(KelUI::DefaultScale * 128))),
      scene(std::make_shared<KelScene3D>()) {
  Camera = std::make_shared<BlockEntityCamera>();
  cameraDragArea->AlignStretch();
  outerDock->Insert(0, cameraDragArea);
  colorPicker->AlignCenter();
  GetPaletteInterface().DragDropAction = [this](int from, int to) { MoveColor(from, to); };

  if (EditorSettings::IsStore(EAppStore::N3DS)) secondaryDisplay.emplace(*this);
  EditorSettings::ApplySwapUpDownInOut();
  // Set last, so `Instance` does not point to a half-built editor.
  Instance = this;
}

Ravadove::~Ravadove() {
  // Clears the pointer only if it is still this editor's, so a newer instance stays reachable.
  if (Instance == this) Instance = nullptr;
}

void Ravadove::Start() {
  RavadoveGameState::Start();
  KelGame3D::Instance->Camera = Camera;
  DoAmbientOcclusion = true;
  // Leaves the auto-save file alone, because the user has not yet been asked whether to load what
  // the last run left there.
  NewModel(kFirstModelSize, /*useExistingPalette=*/false, /*dontResetAutoSave=*/true);
  panels.Refresh(GetCurrentEditTool());
  KelGame::Instance->PushScene(scene);

  // The welcome calls `FinishStart` when it is done. If it cannot be shown, the call is made here,
  // as otherwise the file system check would never begin.
  try {
    ShowWelcome(*this, [this] { FinishStart(); });
  } catch (const std::exception& error) {
    KelGame::Debug(std::string("Starting without the welcome: ") + error.what());
    FinishStart();
  }
}

void Ravadove::FinishStart() {
  needAutoSaveCheck = true;
  InitiateFileSystemCheck();
}

void Ravadove::Stop() {
  RavadoveGameState::Stop();
  // Takes back the scene pushed by `Start`, so the two must be called in pairs.
  KelGame::Instance->PopScene();
}

std::shared_ptr<InputDialog> Ravadove::ShowFileErrorPopup(const std::exception& exception) {
  return ShowFileErrorPopup(exception, [this] { RecoverFromFileError(); });
}

EditTool& Ravadove::GetCurrentEditTool() {
  if (GetToolMode() == EToolMode::Draw) return drawTool;
  return selectTool;
}

ECameraMode Ravadove::GetCameraMode() {
  const bool rotateIsChosen = panels.GetChosenCameraMode() == ECameraMode::Rotate;
  const bool inverted = KelGame::InputManager->IsDown("CameraModifier");
  // The modifier turns the choice round while it is held: with Rotate chosen and the key down,
  // both sides are true, so the result is Move.
  return rotateIsChosen != inverted ? ECameraMode::Rotate : ECameraMode::Move;
}

void Ravadove::ResetCamera() {
  const BlockScene& document = workspace.GetBlockScene();
  Camera->SetTargetPosition(document.CameraTargetPosition);
  Camera->SetDistance(document.CameraDistance);
  // The angles go to the drag area and not to the camera, so the next drag continues from them;
  // `SyncCamera` follows once everything is set.
  cameraDragArea->SetRotation(document.CameraLeftRightRotation, document.CameraUpDownRotation);
  SyncCamera();
}

// The camera values are written into the document before `ShowNewDocument`, since `ResetCamera`
// reads them from there. A model of size 32 is seen from a distance of 24. The safe mark comes
// last, so that these writes do not count as the user's work.
void Ravadove::NewModel(Cell size, bool useExistingPalette, bool dontResetAutoSave) {
  workspace.NewModel(size, useExistingPalette);

  BlockScene& document = workspace.GetBlockScene();
  document.CameraTargetPosition = workspace.GetCursor().GetCenter();
  document.CameraDistance = 0.75f * workspace.GetModelSize();
  document.CameraLeftRightRotation = document.CameraUpDownRotation = 0.5f;
  ShowNewDocument();

  if (dontResetAutoSave) {
    // An empty model holds no work, though the file may hold the last run's.
    autoSave.MarkWorkSafe(document);
  } else {
    ResetAutoSave();
  }
}

void Ravadove::OpenDocument(std::shared_ptr<BlockScene> document, std::string path) {
  workspace.ReplaceDocument(std::move(document), std::move(path));
  ShowNewDocument();
}

void Ravadove::ShowNewDocument() {
  drawTool.Reset();
  selectTool.Reset();
  ResetPaletteInterface();
  ResetCamera();
  ShowBackgroundColor();
}

void Ravadove::ResetPaletteInterface() {
  GetPaletteInterface().SetColors(GetModel().Palette.Share());
  GetPaletteInterface().SelectColorIndex(0);
}

void Ravadove::StartPaste() {
  selectTool.DoPaste();
  panels.SetToolMode(EToolMode::Select);
}

void Ravadove::Undo() {
  switch (workspace.Undo()) {
    case EUndoResult::Undone: return SetInfoText("Undo");
    case EUndoResult::NothingToUndo: return SetInfoText("Nothing to Undo");
    case EUndoResult::MaximumReached: return SetInfoText("Undo Maximum Reached");
  }
}

void Ravadove::Redo() { SetInfoText(workspace.Redo() ? "Redo" : "Nothing to Redo"); }

void Ravadove::RestoreAutoSave() {
  AskYesNo(
      *this, "An auto-saved model exists. Do you want to load it?", [this] { DoAutoSaveRestore(); },
      [this] { DontAutoSaveRestore(); });
}

void Ravadove::DoAutoSaveRestore() {
  autoSave.Enable();
  // A model that was just loaded equals its file, so it is marked safe. If loading fails, the file
  // is kept aside before later auto-saves can replace it.
  if (Files.OpenAutoSave()) {
    autoSave.MarkWorkSafe(workspace.GetBlockScene());
  } else {
    autoSave.KeepUnreadable();
  }
}

void Ravadove::DontAutoSaveRestore() {
  autoSave.Enable();
  // The user gives up work that they have not seen: a file that nobody can read is kept aside,
  // since it may be the only copy and could yet be mended.
  if (!Files.CanReadAutoSave()) autoSave.KeepUnreadable();
  // Comes after the file has been kept aside, because `NewModel` resets the auto-save unless told
  // not to.
  NewModel(kFirstModelSize);
}

void Ravadove::ResetAutoSave() {
  autoSave.Reset();
  autoSave.MarkWorkSafe(workspace.GetBlockScene());
}

// Only logs a failure, since at the end there is no one left to answer a popup, and an exception
// must not interrupt the exit.
void Ravadove::AutoSaveOnExit() {
  try {
    autoSave.WriteChangedWork(workspace.GetBlockScene());
  } catch (const std::exception& error) {
    Host::LogError(std::string("** The work could not be auto-saved at the end: ") + error.what());
  }
}

void Ravadove::AutoSaveOnLostControl() {
  try {
    // The message appears only if something was written; unchanged work gives false.
    if (autoSave.WriteChangedWork(workspace.GetBlockScene())) SetInfoText("Auto-saving");
  } catch (const std::exception& error) {
    ShowAutoSaveError(error);
  }
}

// For changes that should not count as work. The state is taken before `adjust` runs: a safe
// document is marked safe again, but one with unsaved work keeps that status, so the work is still
// auto-saved.
void Ravadove::AdjustDocument(const std::function<void(BlockScene& document)>& adjust) {
  BlockScene& document = workspace.GetBlockScene();
  const bool wasSafe = !autoSave.HasChangedWork(document);
  adjust(document);
  if (wasSafe) autoSave.MarkWorkSafe(document);
}

void Ravadove::StartRender() {
  if (!SetRenderScene) return;
  ClosePopup();
  // The scene is handed over before the render state is pushed, so that it is there when that
  // state starts. It is shared, not copied, and the editor stays running below.
  SetRenderScene(workspace.ShareBlockScene());
  KelGame::Instance->PushGameState(RenderStateName, /*stopPrevious=*/false);
}

void Ravadove::EditBackgroundColors() {
  if (MakeBackgroundOptions) ShowContinuePopup(MakeBackgroundOptions());
}

}  // namespace Carvex
