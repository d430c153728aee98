/*
 * Runs render mode: it shows a scene as it is rendered on the CPU or the GPU, and restarts the
 * render when the camera or settings call for it. Start bounds the settings, hands over the scene
 * and begins; after that, Update runs the countdown, the panels, the input and the polling in that
 * order. The flag inRender says that a render is being followed, while restartAfterAbort says that
 * a CPU thread must end before the next one begins. RenderScene must be set before Start, and Stop
 * waits for the CPU thread before it drops the image.
 */
#include "editor/render/BlockRendererInterface.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "editor/context/Prompts.h"
#include "editor/render/BackgroundOptionsDisplay.h"
#include "editor/render/LightingDisplay.h"
#include "editor/render/MakeRenderer.h"
#include "editor/render/RenderDragArea.h"
#include "editor/render/RenderLimits.h"
#include "editor/render/RenderOptionsDisplay.h"
#include "editor/screen/EditorSettings.h"
#include "editor/screen/Ravadove.h"
#include "engine/core/KelGame.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/widgets/ImageElement.h"
#include "engine/ui/widgets/TextBlock.h"
#include "engine/util/Frame.h"
#include "host/Texture.h"
#include "voxel/render/BlockRenderer.h"
#include "voxel/render/BlockShaderRenderer.h"
#include "voxel/render/GroundCheck.h"
#include "voxel/render/RenderImage.h"

namespace Carvex {

using EditorSettings::IsStore;

namespace {

void RequestLayout() { KelUI::GetMain().SetNeedLayoutUpdate(); }

// The setting counts samples along one side of a pixel, so a value of 4 means 16 samples for each
// pixel.
int CountSamples(const BlockScene& document) {
  return document.RenderSettings.RenderAA * document.RenderSettings.RenderAA;
}

}  // namespace

BlockRendererInterface::BlockRendererInterface() {
  Instance = this;
  renderer = MakeRenderer(EditorSettings::GetDoShaderRenderer());
  // Both pointers are views of the object that renderer owns. A null one means that the renderer
  // isn't of that kind, and the rest of the class branches on that.
  cpuRenderer = dynamic_cast<BlockRenderer*>(renderer.get());
  shaderRenderer = dynamic_cast<BlockShaderRenderer*>(renderer.get());
  // These follow the renderer that was really made, not the setting that asked for it.
  DoShaderRender = DoLivePreview = shaderRenderer != nullptr;
  PauseRenderOnUI = true;
  Camera =
      Ravadove::Instance ? Ravadove::Instance->GetCamera() : std::make_shared<BlockEntityCamera>();
  BuildScreen();
}

BlockRendererInterface::~BlockRendererInterface() {
  // Another screen may have been made since and taken over Instance, so only this screen's own
  // pointer is cleared.
  if (Instance == this) Instance = nullptr;
}

BlockModel& BlockRendererInterface::GetModel() const {
  const BlockScene& document = GetDocument();
  if (!document.Model) throw std::logic_error("The document to render has no model");
  return *document.Model;
}

BlockScene& BlockRendererInterface::GetDocument() const {
  if (!RenderScene) throw std::logic_error("Render mode has no document");
  return *RenderScene;
}

// Start and stop

void BlockRendererInterface::Start() {
  EditorGameState::Start();
  isFirstFrame = true;
  if (Ravadove::Instance) Camera = Ravadove::Instance->GetCamera();

  const BlockScene& document = GetDocument();
  // SyncCamera copies the drag area's rotation into the document as frames pass. Without this line
  // the first of them would overwrite the document's saved view.
  renderDragArea->SetRotation(document.CameraLeftRightRotation, document.CameraUpDownRotation);
  ClearUIPanels();
  SetRestartButtonVisible(false);
  tapOverlay->SetVisible(false);

  BoundSettings();
  renderOptionsDisplay->UpdateValues();
  lightingDisplay->UpdateValues();
  backgroundOptionsDisplay->UpdateValues();
  toolDisplayWrapper->SetChild(nullptr);

  // The scene goes in before StartRender, because PrepareRenderer sets it again for the CPU only.
  renderer->SetScene(RenderScene.get());
  StartRender();
}

void BlockRendererInterface::Stop() {
  PopupGameState::Stop();
  if (cpuRenderer) {
    cpuRenderer->AbortRender();
    try {
      // An error from the render surfaces in this wait. It is logged and not passed on, so that
      // the clean-up below still runs.
      cpuRenderer->WaitUntilFinished();
    } catch (const std::exception& error) {
      KelGame::Debug(std::string("The render ended with an error: ") + error.what());
    }
  } else if (inRender) {
    renderer->AbortRender();
  }
  inRender = restartAfterAbort = false;
  suppressRenderFrames = 0;

  if (Ravadove::Instance && RenderScene) {
    // Gives the view reached in render mode back to the editor, whose drag area kept its own
    // rotation meanwhile.
    Ravadove::Instance->GetCameraDragArea().SetRotation(RenderScene->CameraLeftRightRotation,
                                                        RenderScene->CameraUpDownRotation);
  }
  // The display lets go of the image before it is destroyed.
  renderDisplay->SetImage(nullptr);
  renderDisplay->SetVisible(false);
  if (renderImage) renderImage->Destroy();
  renderImage = nullptr;
}

// Renders

void BlockRendererInterface::BoundSettings() {
  BlockScene& document = GetDocument();
  // A height of 0 means that none has been chosen, and takes the default; other heights are
  // brought into range.
  const int height = document.RenderHeight == 0 ? GetDefaultRenderHeight()
                                                : BoundRenderHeight(document.RenderHeight);
  const RenderSettings settings = BoundQualities(document.RenderSettings);
  // Settings that already fit leave the document untouched, which makes the repeated call from
  // PrepareRenderer harmless.
  if (height == document.RenderHeight && settings == document.RenderSettings) return;

  const auto fit = [&](BlockScene& fitted) {
    fitted.RenderHeight = height;
    fitted.RenderSettings = settings;
  };
  // Fitting the settings to this device is no work of the user's, for the auto-save to keep.
  Ravadove* const editor = Ravadove::Instance;
  // Only the document that the editor has open goes through AdjustDocument; a different scene is
  // written directly.
  if (editor && &editor->GetWorkspace().GetBlockScene() == &document) {
    editor->AdjustDocument(fit);
  } else {
    fit(document);
  }
}

// Brings the renderer in line with the document before a run. The settings are bounded first,
// since the size is read from the document right after. For the CPU this must not happen during a
// pass, which is why ActuallyRestartRenderer may put it off.
void BlockRendererInterface::PrepareRenderer() {
  BoundSettings();
  const BlockScene& document = GetDocument();
  // The GPU renderer packs the model in `SetScene`, which `Start` has done.
  if (cpuRenderer) renderer->SetScene(RenderScene.get());
  renderer->RenderWidth = document.GetRenderWidth();
  renderer->RenderHeight = document.RenderHeight;
  subFrame = 0;
  if (!cpuRenderer) return;
  // The check holds copies of what it reads, so the document stays free to change.
  cpuRenderer->GroundCheck = CreateGroundCheck(document);
  cpuRenderer->GroundColor = document.GroundColor;
}

void BlockRendererInterface::StartRender() {
  ShowProgress(1);
  PrepareRenderer();
  renderer->StartRender();
  // The CPU image is taken at once if it has pixels; an empty one leaves the display as it is.
  if (cpuRenderer) TakeNewImage();
  inRender = true;
  renderFinished = restartAfterAbort = false;
  suppressRenderFrames = 0;
}

// Asks for a new render after a change. With a panel open it only marks the image as outdated,
// since closing the panel restarts a paused render. Live preview restarts immediately; otherwise
// each call sets the countdown back to its full length, so a quick run of changes ends in one
// restart.
void BlockRendererInterface::RestartRender() {
  if (!RenderScene) return;
  renderFinished = false;
  if (toolDisplayWrapper->GetChild()) return;
  if (DoLivePreview) {
    ActuallyRestartRenderer();
    return;
  }
  suppressRenderFrames = RestartDelayFrames;
  if (cpuRenderer) cpuRenderer->AbortRender();
}

void BlockRendererInterface::ActuallyRestartRenderer() {
  // Testing inRender alone isn't enough: PauseForPanel clears it while the thread may still be
  // busy with its last pass.
  if (cpuRenderer && (inRender || !cpuRenderer->IsFinished())) {
    // The thread ends after its pass; `Update` starts the new render then.
    cpuRenderer->AbortRender();
    restartAfterAbort = true;
  } else {
    PrepareRenderer();
    renderer->RestartRender();
  }
  // Set in both branches, because Update polls only while it is true, and the postponed restart
  // happens in that poll.
  inRender = true;
  ShowProgress(0);
}

void BlockRendererInterface::Resume() {
  // A render that was under way starts over, while a finished or paused one is left alone.
  if (inRender) ActuallyRestartRenderer();
}

void BlockRendererInterface::ClearUIPanels() {
  for (const auto& button : {renderOptionsButton, lightingButton, backgroundOptionsButton}) {
    button->SetPressed(false);
  }
  toolDisplayWrapper->SetChild(nullptr);
  RequestLayout();
}

bool BlockRendererInterface::GroundCheck(const Ray& ray, Vector3& position) const {
  return CreateGroundCheck(GetDocument())(ray, position);
}

void BlockRendererInterface::SetRestartButtonVisible(bool visible) {
  LowerLeftPanel->SetVisible(visible);
  RequestLayout();
}

void BlockRendererInterface::ShowProgress(int samples) {
  progressText->SetText(
      fmt::format("Sample {} of {}", std::max(samples, 0), CountSamples(GetDocument())));
  progressText->SetVisible(true);
  RequestLayout();
}

void BlockRendererInterface::TakeNewImage() {
  const std::shared_ptr<const RenderImage> image = cpuRenderer->GetColorData();
  if (image->Pixels.empty()) return;
  // An image of the same size is refilled in place; a new one is made only for the first image or
  // after a change of size.
  if (renderImage && renderImage->Width == image->Width && renderImage->Height == image->Height) {
    renderImage->SetData(image->Pixels);
  } else {
    if (renderImage) renderImage->Destroy();
    renderImage = KelImage::FromColorData(image->Pixels, image->Width, image->Height);
    renderDisplay->SetImage(renderImage);
  }
  // The image fills the screen's height at whatever size it was rendered.
  renderDisplay->Width = static_cast<float>(Frame::ScreenWidth);
  renderDisplay->Height = static_cast<float>(Frame::ScreenHeight);
  // An image 360 pixels high on a screen of 720 gets a scale of 2, and one of 1440 gets 0.5.
  renderDisplay->Scale =
      static_cast<float>(Frame::ScreenHeight) / static_cast<float>(image->Height);
}

// The frame

void BlockRendererInterface::Update(float secondsElapsed) {
  EditorGameState::Update(secondsElapsed);
  // A restart uses up the frame, so the fresh render is first polled in the next one.
  if (CountDownRestart()) return;
  ShowChosenPanel();
  // An open panel cancels a pending countdown, which would otherwise start a render behind it.
  if (toolDisplayWrapper->GetChild()) suppressRenderFrames = 0;
  PauseForPanel();
  // A popup blocks the screen's own input but not the polling. A false result means that the
  // render was restarted or the screen was left, so polling is skipped.
  if (GetPopupCount() == 0 && !HandleScreenInput(secondsElapsed)) return;
  if (inRender) PollRenderer();
}

bool BlockRendererInterface::CountDownRestart() {
  // With a count of 3, the first two calls lower it to 2 and 1 and return false; the third reaches
  // 0 and restarts. A count of 0 means that no restart is pending.
  if (suppressRenderFrames <= 0 || --suppressRenderFrames > 0) return false;
  ActuallyRestartRenderer();
  return true;
}

void BlockRendererInterface::ShowChosenPanel() {
  const std::pair<ToolTouchButton*, UIElementPtr> choices[] = {
      {lightingButton.get(), lightingDisplay},
      {renderOptionsButton.get(), renderOptionsDisplay},
      {backgroundOptionsButton.get(), backgroundOptionsDisplay},
  };
  for (const auto& [button, panel] : choices) {
    if (!button->Pressed) continue;
    // The values are refreshed only when the panel changes, as the document may have changed while
    // it was hidden. The first pressed button in the list wins.
    if (toolDisplayWrapper->GetChild() != panel) {
      toolDisplayWrapper->SetChild(panel);
      if (panel == lightingDisplay) lightingDisplay->UpdateValues();
      if (panel == renderOptionsDisplay) renderOptionsDisplay->UpdateValues();
      if (panel == backgroundOptionsDisplay) backgroundOptionsDisplay->UpdateValues();
      RequestLayout();
    }
    return;
  }

  // No button is pressed from here on. Without a panel to close there is nothing to do, and
  // returning keeps a finished render from restarting in every frame.
  if (!toolDisplayWrapper->GetChild()) return;
  toolDisplayWrapper->SetChild(nullptr);
  if (!inRender) {
    ActuallyRestartRenderer();
    SetRestartButtonVisible(false);
  }
  RequestLayout();
}

void BlockRendererInterface::PauseForPanel() {
  if (!inRender || !PauseRenderOnUI || !toolDisplayWrapper->GetChild()) return;
  // The CPU thread stops after its pass; the GPU renderer stops drawing and turns its camera off.
  renderer->AbortRender();
  // Clearing this stops the polling and tells ShowChosenPanel to restart the render once the panel
  // closes.
  inRender = false;
  progressText->SetVisible(false);
  SetRestartButtonVisible(true);
}

bool BlockRendererInterface::HandleScreenInput(float secondsElapsed) {
  KelInputManager& input = *KelGame::InputManager;
  // While the overlay is up, only a tap on it counts. The camera stays still, and the true result
  // lets the polling go on.
  if (tapOverlay->GetVisible()) {
    if (input.WasClicked("ContinueOrBack")) {
      tapOverlay->SetVisible(false);
      RequestLayout();
    }
    return true;
  }

  renderDragArea->UpdateCamera(secondsElapsed);
  SyncCamera(secondsElapsed);

  if (input.WasClicked("RestartRender")) {
    ActuallyRestartRenderer();
    SetRestartButtonVisible(false);
    // Releasing the buttons also removes the panel, so the next frame neither pauses the new
    // render nor restarts it a second time.
    ClearUIPanels();
    return false;
  }
  if (input.WasClicked("ShareRender")) {
    PlaySelectSound();
    if (!IsStore(EAppStore::WiiU)) {
      DoExport();
    } else if (renderFinished || inRender) {
      tapOverlay->SetVisible(true);
      if (inRender) renderer->AbortRender();
      ShowContinuePopup(
          "After you close this popup, you can use the HOME Button\nto go to Miiverse and share "
          "your image.\n\nTap the screen when you are finished to bring back the\nuser interface.");
    } else {
      ShowContinuePopup(
          "The scene is not currently rendered.\n\nTap the 'Restart Render' button to begin "
          "rendering.");
    }
  }
  if (input.WasClicked("MenuBack")) {
    PlaySelectSound();
    KelGame::Instance->PopGameState();
    // Leaving the screen ends its work for this frame, so the caller must not go on to poll.
    return false;
  }
  return true;
}

void BlockRendererInterface::SyncCamera(float secondsElapsed) {
  // The drag area decides the direction, and the camera the target and distance after its update.
  // All of it is written to the document, from which Stop and the next Start take the rotation.
  Camera->SetForward(renderDragArea->GetForward());
  Camera->SetUp(renderDragArea->GetUp());
  Camera->Update(secondsElapsed);

  BlockScene& document = GetDocument();
  document.CameraTargetPosition = Camera->GetTargetPosition();
  document.CameraDistance = Camera->GetDistance();
  document.CameraLeftRightRotation = renderDragArea->GetLeftRightRotation();
  document.CameraUpDownRotation = renderDragArea->GetUpDownRotation();
}

void BlockRendererInterface::PollRenderer() {
  const bool finished = renderer->IsFinished();
  if (finished && cpuRenderer) TakeNewImage();
  ShowProgress(renderer->SamplesSoFar);

  if (!finished) return;
  // The run that just ended was aborted for this restart. It is now possible to change the
  // renderer's settings, and inRender stays true for the new run.
  if (restartAfterAbort) {
    restartAfterAbort = false;
    PrepareRenderer();
    renderer->RestartRender();
    return;
  }
  inRender = false;
  renderFinished = true;
  SetRestartButtonVisible(true);
  progressText->SetVisible(false);
  // The GPU result is copied once, at the end of a render that wasn't cut short for a restart.
  if (shaderRenderer) CopyShaderImage();
}

void BlockRendererInterface::CopyShaderImage() {
  const std::shared_ptr<KelImage> output = shaderRenderer->GetImage();
  if (!output) return;
  const int width = output->GetActualWidth();
  const int height = output->GetActualHeight();
  // The texture is kept between renders and dropped only when the output's size has changed.
  if (renderedTexture &&
      (renderedTexture->GetWidth() != width || renderedTexture->GetHeight() != height)) {
    renderedTexture = nullptr;
  }
  if (!renderedTexture) {
    renderedTexture =
        std::make_shared<Host::Texture>(width, height, Host::TextureFormat::RgbaFloat);
  }
  shaderRenderer->CopyRenderToTexture(*renderedTexture);
  // The image wraps this screen's own texture, so it doesn't depend on the renderer's output,
  // which the next render draws anew.
  shaderImage = std::make_shared<KelImage>(renderedTexture);
}

}  // namespace Carvex
