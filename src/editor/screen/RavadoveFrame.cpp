// What the editor screen does in every frame.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "editor/context/Prompts.h"
#include "editor/edit/CameraLimits.h"
#include "editor/screen/CursorSteps.h"
#include "editor/screen/EditorSettings.h"
#include "editor/screen/Overlays.h"
#include "editor/screen/Ravadove.h"
#include "engine/core/KelGame.h"
#include "engine/input/KelInputManager.h"
#include "engine/storage/Path.h"
#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/pickers/PaletteInterface.h"
#include "engine/ui/widgets/TR.h"
#include "engine/ui/widgets/TextBlock.h"
#include "voxel/BlockScene.h"

namespace Carvex {
namespace {

/// In cells a second, at full deflection.
constexpr float kZoomSpeed = 50;
/// In cells for each unit of the wheel, which has 120 to the notch.
constexpr float kWheelStep = 0.02f;
// A notch of 120 units moves the camera by 12 cells at this step, against 2.4 at the normal one.
constexpr float kFastWheelStep = 0.1f;

constexpr const char* kNotAutoSavedText =
    "Another Ombrin is using the same data folder,\n"
    "so the work in this window is not auto-saved.\n"
    "Save it yourself before you close the window.";

}  // namespace

// While `CheckFileSystem` returns false, the frame ends after the base update: nothing is
// auto-saved, the camera is not synced and `HandleInput` does not run.
void Ravadove::Update(float secondsElapsed) {
  RavadoveGameState::Update(secondsElapsed);
  if (!CheckFileSystem()) return;

  if (GetColorPickButton().Pressed) SetInfoText(TR::T("Pick Color from Model"));
  if (GetPopupCount() == 0) {
    CheckForAutoSavedModel();
    EditorSettings::KeepMusicPlaying();
  }
  UpdateAutoSave();
  FollowToolChange();
  ShowBackgroundColor();
  if (GetModel().GetNumDegenerateBlocks() > Workspace::MaxDegenerateBlocks) workspace.UpdateModel();
  SyncCamera();

  // The popups are counted again because the auto-save steps above may have opened one in this
  // same frame, and its keys must not also work the editor beneath it.
  if (GetPopupCount() == 0) HandleInput(*KelGame::InputManager, secondsElapsed);
  panels.Refresh(GetCurrentEditTool());
}

// Acts once for each time `needAutoSaveCheck` is raised, since the exchange clears the flag as it
// reads it. Auto-saving is enabled here only if no other copy holds the data and no earlier
// auto-save is found; a found one is first offered to the user.
void Ravadove::CheckForAutoSavedModel() {
  if (!std::exchange(needAutoSaveCheck, false)) return;
  if (AutoSave::BelongsToAnotherCopy()) {
    ShowContinuePopup(kNotAutoSavedText);
  } else if (AutoSave::Exists()) {
    RestoreAutoSave();
  } else {
    autoSave.Enable();
  }
}

void Ravadove::UpdateAutoSave() {
  if (!autoSave.IsDue()) return;
  try {
    autoSave.Write(workspace.GetBlockScene());
    SetInfoText("Auto-saving");
  } catch (const std::exception& error) {
    ShowAutoSaveError(error);
  }
}

void Ravadove::ShowAutoSaveError(const std::exception& error) {
  // One report at a time, however long the user stays away from a full disk.
  if (std::exchange(showingAutoSaveError, true)) return;
  // The callback lowers the flag again; without it, later failures would stay silent.
  ShowFileErrorPopup(error, [this] { showingAutoSaveError = false; });
}

void Ravadove::FollowToolChange() {
  // The exchange stores the new mode and returns the old one, so a change is seen in one frame
  // only. Leaving Draw compares Draw with the new mode and ends the selecting; the next frame
  // compares equal modes.
  if (std::exchange(lastToolMode, GetToolMode()) != GetToolMode()) workspace.Selecting = false;
}

// Copied from the document frame by frame, so code that changes the colour need not tell the
// displays.
void Ravadove::ShowBackgroundColor() {
  const KelColor color = workspace.GetBlockScene().BackgroundColor;
  KelGame::Instance->BackgroundColor = color;
  if (secondaryDisplay) secondaryDisplay->SetBackgroundColor(color);
}

// The drag area holds the angles, the camera the target and distance; the document receives both,
// so it carries the current view with it. `Zoom` runs later in the frame, so its change reaches
// the document in the next one.
void Ravadove::SyncCamera() {
  Camera->SetForward(cameraDragArea->GetForward());
  Camera->SetUp(cameraDragArea->GetUp());

  BlockScene& document = workspace.GetBlockScene();
  document.CameraTargetPosition = Camera->GetTargetPosition();
  document.CameraDistance = Camera->DesiredDistance;
  document.CameraLeftRightRotation = cameraDragArea->GetLeftRightRotation();
  document.CameraUpDownRotation = cameraDragArea->GetUpDownRotation();
}

void Ravadove::HandleInput(KelInputManager& input, float secondsElapsed) {
  HandleScreenCommands(input);
  if (!GetColorPickButton().Pressed) GetCurrentEditTool().HandleInput(input);
  HandleModelCommands(input);
  HandlePaletteCommands(input);
  Zoom(input, secondsElapsed);

  // The step comes last, so the tool and the commands above work before the cursor moves. It is
  // read relative to the view, which is why the camera's directions go in.
  const Cell step = ReadCursorStep(input, cameraDragArea->GetForward(), GetViewRight());
  workspace.SetCursor(workspace.GetCursor() + step);
}

void Ravadove::HandleScreenCommands(KelInputManager& input) {
  if (input.WasClicked("MainMenu")) {
    PlaySelectSound();
    mainMenu.Show();
  }
  if (secondaryDisplay && input.WasClicked("ToggleSecondaryCamera")) {
    secondaryDisplay->ToggleCameraMode();
  }
  if (input.WasClicked("DoRender")) StartRender();
  if (input.WasClicked("ShowImageInfo")) ShowImageInfo();
}

void Ravadove::HandleModelCommands(KelInputManager& input) {
  if (input.WasClicked("ToggleAmbientOcclusion")) DoAmbientOcclusion = !DoAmbientOcclusion;
  if (input.WasClicked("ShowDiskMenu")) {
    PlaySelectSound();
    commandMenus.ShowDiskMenu();
  }
  if (input.WasClicked("DiskSave")) SaveModel();
  if (input.WasClicked("DiskLoad")) LoadModel();
  if (input.WasClicked("Undo")) {
    PlaySelectSound();
    Undo();
  }
  if (input.WasClicked("Redo")) {
    PlaySelectSound();
    Redo();
  }
  if (input.WasClicked("ResetMaterials")) {
    workspace.SetModelMaterials(RenderMaterial::CreateDefaultMaterials());
    SetInfoText("Materials Reset");
  }
  // The key that centres also copies, when Control is held.
  if (input.WasClicked("CenterOnCursor") && !input.WasClicked("SelectionCopy")) CenterOnCursor();
}

void Ravadove::HandlePaletteCommands(KelInputManager& input) {
  if (input.WasClicked("AddColor")) {
    PlaySelectSound();
    ShowColorPicker(/*addMode=*/true);
  }
  if (input.WasClicked("ShowColorMenu")) ShowColorMenu();

  PaletteInterface& palette = GetPaletteInterface();
  if (input.WasClicked("PrevColorChunk")) palette.SetChunk(palette.CurrentChunk - 1);
  if (input.WasClicked("NextColorChunk")) palette.SetChunk(palette.CurrentChunk + 1);
}

void Ravadove::Zoom(const KelInputManager& input, float secondsElapsed) {
  float& desired = Camera->DesiredDistance;
  // The axis is a speed and is scaled by time: full deflection for 0.1 s gives 5 cells. The wheel
  // reports a movement, so its term below is not.
  desired -= input.GetAxis("ZoomInOut") * secondsElapsed * kZoomSpeed;
  desired -=
      input.GetMouseWheelDelta() * (input.IsDown("ZoomModifier") ? kFastWheelStep : kWheelStep);

  // The camera's easing alone would never quite arrive.
  if (std::abs(desired - Camera->GetDistance()) < 0.1f) Camera->SetDistance(desired);
  // The limits depend on the model's size, so this runs even without zoom input and also catches a
  // distance set by a pinch or left over from a model of another size.
  desired = ClampCameraDistance(desired, static_cast<float>(workspace.GetModelSize()));
}

void Ravadove::CenterOnCursor() { Camera->SetTargetPosition(workspace.GetCursor().GetCenter()); }

void Ravadove::ShowImageInfo() {
  const std::string& path = workspace.ModelPath;
  const std::string name =
      path.empty() ? TR::T("Untitled Model") : Path::GetFileNameWithoutExtension(path);
  const Cell size = GetModel().GetSize();
  // The format is a translation known only at run time, hence `fmt::runtime`, which gives up the
  // compile-time check. Each translation must keep to the four numbered arguments, though it may
  // reorder them.
  const std::string text =
      fmt::format(fmt::runtime(TR::T("{0}\n\nSize: {1}x{2}x{3}")), name, size.X, size.Y, size.Z);
  ShowContextUIWithOutline(std::make_shared<TextBlock>(text), panels.GetInfoButtonCenter());
}

void Ravadove::Draw3D() {
  RavadoveGameState::Draw3D();
  if (InPaste()) workspace.GetCopyModel()->DrawMesh();

  // The overlays share one mesh, rebuilt for each drawing so that it follows the cursor and the
  // selection. Being see-through, it is drawn after the model and the pasted copy.
  meshBuilder.BeginRenderMesh();
  AddCursorOverlay(meshBuilder, workspace);
  if (InPaste()) AddPasteOverlay(meshBuilder, workspace);
  if (InSelection()) AddSelectionOverlay(meshBuilder, workspace);
  AddGroundOverlay(meshBuilder, workspace);
  meshBuilder.EndRenderMesh();
  meshBuilder.DrawMesh();

  if (secondaryDisplay) secondaryDisplay->Draw();
}

}  // namespace Carvex
