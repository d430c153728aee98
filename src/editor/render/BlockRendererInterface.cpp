#include "editor/render/BlockRendererInterface.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "editor/context/Prompts.h"
#include "editor/render/BackgroundOptionsDisplay.h"
#include "editor/render/LightingDisplay.h"
#include "editor/render/MakeRenderer.h"
#include "editor/render/PanelParts.h"
#include "editor/render/RenderDragArea.h"
#include "editor/render/RenderLimits.h"
#include "editor/render/RenderOptionsDisplay.h"
#include "editor/screen/EditorSettings.h"
#include "editor/screen/HostCamera.h"
#include "editor/screen/MenuItems.h"
#include "editor/screen/Ravadove.h"
#include "engine/core/KelGame.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/storage/IStorageManager.h"
#include "engine/storage/Path.h"
#include "engine/storage/StorageManager.h"
#include "engine/storage/Stream.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/layout/Stacks.h"
#include "engine/ui/menus/GameMenu.h"
#include "engine/ui/widgets/ImageElement.h"
#include "engine/ui/widgets/TextBlock.h"
#include "engine/util/Frame.h"
#include "host/Graphics.h"
#include "host/Texture.h"
#include "math/Rectangle.h"
#include "voxel/render/BlockRenderer.h"
#include "voxel/render/BlockShaderRenderer.h"
#include "voxel/render/GroundCheck.h"
#include "voxel/render/RenderImage.h"

namespace Carvex {

using EditorSettings::IsStore;

namespace {

constexpr const char* kPanelGroup = "RenderMode";
constexpr const char* kShareMessage = "Rendered in #Ombrin";

/// The sun's marker: a square of this half side, this far out, with its tip on the ground.
constexpr float kSunMarkerHalfSide = 20;
constexpr float kSunMarkerDistance = 1000;
constexpr KelColor kSunMarkerColor{255, 251, 204, 200};
constexpr float kSunMarkerShade = 0.7f;

/// A GPU sample this wide is drawn a quarter a frame on the console that needs it.
constexpr int kQuarteredSampleWidth = 500;

void RequestLayout() { KelUI::GetMain().SetNeedLayoutUpdate(); }

int CountSamples(const BlockScene& document) {
  return document.RenderSettings.RenderAA * document.RenderSettings.RenderAA;
}

}  // namespace

BlockRendererInterface::BlockRendererInterface() {
  Instance = this;
  renderer = MakeRenderer(EditorSettings::GetDoShaderRenderer());
  cpuRenderer = dynamic_cast<BlockRenderer*>(renderer.get());
  shaderRenderer = dynamic_cast<BlockShaderRenderer*>(renderer.get());
  DoShaderRender = DoLivePreview = shaderRenderer != nullptr;
  PauseRenderOnUI = true;
  Camera =
      Ravadove::Instance ? Ravadove::Instance->GetCamera() : std::make_shared<BlockEntityCamera>();
  BuildScreen();
}

BlockRendererInterface::~BlockRendererInterface() {
  if (Instance == this) Instance = nullptr;
}

void BlockRendererInterface::BuildScreen() {
  renderDisplay = std::make_shared<ImageElement>();
  renderDisplay->Width = static_cast<float>(Frame::ScreenWidth);
  renderDisplay->Height = static_cast<float>(Frame::ScreenHeight);
  renderDisplay->SetVisible(false);
  outerDock->Insert(0, renderDisplay);
  renderDragArea = std::make_shared<RenderDragArea>(*this);
  renderDragArea->AlignStretch();
  outerDock->Insert(1, renderDragArea);

  BuildUpperRightPanel();
  BuildLowerRightPanel();

  progressText = std::make_shared<TextBlock>();
  progressText->SetAlignment(EHorizontalAlignment::Left, EVerticalAlignment::Top);
  progressText->SetPadding(Units(4), Units(4));
  AddUpperLeftPanel(progressText);
  UpperLeftPanel->BackgroundColor = KelColor::Transparent;
  UpperLeftPanel->AbsorbAllInput = false;

  const auto restart = std::make_shared<TextTouchButton>("RestartRender", "Restart Render");
  restart->SetPadding(Units(5), Units(5));
  AddLowerLeftPanel(restart);

  tapOverlay = std::make_shared<TouchButton>("ContinueOrBack");
  tapOverlay->AlignStretch();
  tapOverlay->SetVisible(false);
  mainDock->Add(tapOverlay);

  BuildExportMenu();
}

void BlockRendererInterface::BuildUpperRightPanel() {
  const auto makeToggle = [](const char* image, const char* text) {
    auto button = std::make_shared<ToolTouchButton>(image);
    button->IsToggleButton = true;
    button->CanUnToggleInGroup = true;
    button->SetToggleGroup(kPanelGroup);
    button->ToolText = text;
    return button;
  };
  renderOptionsButton = makeToggle("ToolModeRender", "Render Options");
  lightingButton = makeToggle("ToolModeLighting", "Lighting");
  backgroundOptionsButton = makeToggle("ToolModeBackground", "Background");

  const auto column = std::make_shared<VerticalStack>();
  column->MatchParentHorizontalAlignment = true;
  column->SetPadding(Units(5), Units(5));
  const auto toggles = column->Add<HorizontalStack>();
  toggles->MatchParentHorizontalAlignment = true;
  toggles->SetChildren({renderOptionsButton, lightingButton, backgroundOptionsButton});
  toolDisplayWrapper = column->Add<UIElementWrapper>();
  toolDisplayWrapper->MatchParentHorizontalAlignment = true;
  AddUpperRightPanel(column);

  // The panels bind their actions to this screen.
  renderOptionsDisplay = std::make_shared<RenderOptionsDisplay>(*this);
  lightingDisplay = std::make_shared<LightingDisplay>(*this);
  backgroundOptionsDisplay = std::make_shared<BackgroundOptionsDisplay>(*this);
}

void BlockRendererInterface::BuildLowerRightPanel() {
  const auto column = std::make_shared<VerticalStack>();
  column->SetPadding(Units(5), Units(5));
  const auto row = column->Add<HorizontalStack>();
  row->MatchParentHorizontalAlignment = true;
  row->Add<ToolTouchButton>("MenuBack", "ToolModeDraw");
  row->Add<TextTouchButton>("ShareRender", "Share")->VerticalAlignment =
      EVerticalAlignment::Stretch;
  AddLowerRightPanel(column);
}

void BlockRendererInterface::BuildExportMenu() {
  const bool offersChoice = IsStore(EAppStore::IOS);
  exportMenu = MakeMenu(*this, {
                                   OnlyIf(offersChoice, Closing("Share Screenshot",
                                                                [this] {
                                                                  doShare = true;
                                                                  ExportRender();
                                                                })),
                                   OnlyIf(offersChoice, Closing("Export Screenshot",
                                                                [this] {
                                                                  doShare = false;
                                                                  ExportRender();
                                                                })),
                                   Closing("Cancel"),
                               });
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
  renderDragArea->SetRotation(document.CameraLeftRightRotation, document.CameraUpDownRotation);
  ClearUIPanels();
  SetRestartButtonVisible(false);
  tapOverlay->SetVisible(false);

  BoundSettings();
  renderOptionsDisplay->UpdateValues();
  lightingDisplay->UpdateValues();
  backgroundOptionsDisplay->UpdateValues();
  toolDisplayWrapper->SetChild(nullptr);

  renderer->SetScene(RenderScene.get());
  StartRender();
}

void BlockRendererInterface::Stop() {
  PopupGameState::Stop();
  if (cpuRenderer) {
    cpuRenderer->AbortRender();
    try {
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
    Ravadove::Instance->GetCameraDragArea().SetRotation(RenderScene->CameraLeftRightRotation,
                                                        RenderScene->CameraUpDownRotation);
  }
  renderDisplay->SetImage(nullptr);
  renderDisplay->SetVisible(false);
  if (renderImage) renderImage->Destroy();
  renderImage = nullptr;
}

// Renders

void BlockRendererInterface::BoundSettings() {
  BlockScene& document = GetDocument();
  document.RenderHeight = document.RenderHeight == 0 ? GetDefaultRenderHeight()
                                                     : BoundRenderHeight(document.RenderHeight);
  document.RenderSettings = BoundQualities(document.RenderSettings);
}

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
  if (cpuRenderer) TakeNewImage();
  inRender = true;
  renderFinished = restartAfterAbort = false;
  suppressRenderFrames = 0;
}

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
  if (cpuRenderer && (inRender || !cpuRenderer->IsFinished())) {
    // The thread ends after its pass; `Update` starts the new render then.
    cpuRenderer->AbortRender();
    restartAfterAbort = true;
  } else {
    PrepareRenderer();
    renderer->RestartRender();
  }
  inRender = true;
  ShowProgress(0);
}

void BlockRendererInterface::Resume() {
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
  renderDisplay->Scale =
      static_cast<float>(Frame::ScreenHeight) / static_cast<float>(image->Height);
}

// The frame

void BlockRendererInterface::Update(float secondsElapsed) {
  EditorGameState::Update(secondsElapsed);
  if (CountDownRestart()) return;
  ShowChosenPanel();
  if (toolDisplayWrapper->GetChild()) suppressRenderFrames = 0;
  PauseForPanel();
  if (GetPopupCount() == 0 && !HandleScreenInput(secondsElapsed)) return;
  if (inRender) PollRenderer();
}

bool BlockRendererInterface::CountDownRestart() {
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
    if (toolDisplayWrapper->GetChild() != panel) {
      toolDisplayWrapper->SetChild(panel);
      if (panel == lightingDisplay) lightingDisplay->UpdateValues();
      if (panel == renderOptionsDisplay) renderOptionsDisplay->UpdateValues();
      if (panel == backgroundOptionsDisplay) backgroundOptionsDisplay->UpdateValues();
      RequestLayout();
    }
    return;
  }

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
  inRender = false;
  progressText->SetVisible(false);
  SetRestartButtonVisible(true);
}

bool BlockRendererInterface::HandleScreenInput(float secondsElapsed) {
  KelInputManager& input = *KelGame::InputManager;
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
    return false;
  }
  return true;
}

void BlockRendererInterface::SyncCamera(float secondsElapsed) {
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
  if (shaderRenderer) CopyShaderImage();
}

void BlockRendererInterface::CopyShaderImage() {
  const std::shared_ptr<KelImage> output = shaderRenderer->GetImage();
  if (!output) return;
  const int width = output->GetActualWidth();
  const int height = output->GetActualHeight();
  if (renderedTexture &&
      (renderedTexture->GetWidth() != width || renderedTexture->GetHeight() != height)) {
    renderedTexture = nullptr;
  }
  if (!renderedTexture) {
    renderedTexture =
        std::make_shared<Host::Texture>(width, height, Host::TextureFormat::RgbaFloat);
  }
  shaderRenderer->CopyRenderToTexture(*renderedTexture);
  shaderImage = std::make_shared<KelImage>(renderedTexture);
}

// Drawing

void BlockRendererInterface::Draw3D() {
  CheckCamera();
  isFirstFrame = false;
  drawModel = true;

  // While a restart waits, the live model shows.
  if (suppressRenderFrames < 1 && shaderRenderer) {
    if (inRender) DrawShaderSample();
    // The first samples are too rough to show, but a finished render shows however few it had.
    if (renderFinished || (inRender && shaderRenderer->SamplesSoFar > 2)) ShowShaderImage();
  }
  if (suppressRenderFrames < 1 && cpuRenderer && (inRender || renderFinished)) {
    drawModel = !cpuRenderer->HaveImage;
    if (cpuRenderer->HaveNewImage.exchange(false)) TakeNewImage();
  }
  if (lightingButton->Pressed) DrawSunMarker();
  renderDisplay->SetVisible(!drawModel && renderDisplay->GetImage());
  RavadoveGameState::Draw3D();
}

void BlockRendererInterface::DrawShaderSample() {
  BlockShaderRenderer& gpu = *shaderRenderer;
  if (gpu.IsFinished()) return;
  const int width = gpu.RenderWidth;
  if (!IsStore(EAppStore::WiiU) || width < kQuarteredSampleWidth) {
    gpu.StartRenderSample();
    gpu.UpdateRender();
    gpu.RenderToScreenImage();
  } else {
    // Quarters in reading order, in render-target pixels; the last one ends the sample.
    const int height = gpu.RenderHeight;
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    const Rectangle quarters[] = {{0, 0, halfWidth, halfHeight},
                                  {halfWidth, 0, width - halfWidth, halfHeight},
                                  {0, halfHeight, halfWidth, height - halfHeight},
                                  {halfWidth, halfHeight, width - halfWidth, height - halfHeight}};
    const int quarter = subFrame % 4;
    if (quarter == 0) gpu.StartRenderSample();
    gpu.UpdateRender(quarters[quarter]);
    if (quarter == 3) gpu.RenderToScreenImage();
    ++subFrame;
  }
  shaderImage = gpu.GetImage();
}

void BlockRendererInterface::ShowShaderImage() {
  if (!shaderImage) return;
  if (renderDisplay->GetImage() != shaderImage) renderDisplay->SetImage(shaderImage);
  renderDisplay->Width = static_cast<float>(Frame::ScreenWidth);
  renderDisplay->Height = static_cast<float>(Frame::ScreenHeight);
  renderDisplay->Scale = static_cast<float>(Frame::ScreenHeight) /
                         static_cast<float>(std::max(shaderImage->GetActualHeight(), 1));
  drawModel = false;
}

void BlockRendererInterface::CheckCamera() {
  const Vector3 position = Camera->GetPosition();
  const Vector3 forward = Camera->GetForward();
  const Vector3 up = Camera->GetUp();
  if (position == lastCameraPosition && forward == lastCameraForward && up == lastCameraUp) return;
  if (!isFirstFrame) RestartRender();
  lastCameraPosition = position;
  lastCameraForward = forward;
  lastCameraUp = up;
}

void BlockRendererInterface::DrawSunMarker() {
  const BlockModel& model = GetModel();
  const Cell size = model.GetSize();
  const int middleX = size.X / 2;
  const int middleZ = size.Z / 2;
  const Vector3 apex(static_cast<float>(middleX), 0, static_cast<float>(middleZ));
  const Sun& sun = GetDocument().Sun;
  const Vector3 center = sun.GetForward() * -kSunMarkerDistance;
  const Vector3 right = sun.GetRight() * kSunMarkerHalfSide;
  const Vector3 up = sun.GetUp() * kSunMarkerHalfSide;
  const Vector3 corners[] = {center - right - up, center - right + up, center + right - up,
                             center + right + up};
  const KelColor light = kSunMarkerColor;
  const KelColor shade = kSunMarkerColor * kSunMarkerShade;

  meshBuilder.BeginRenderMesh();
  const auto triangle = [&](int third, int fourth, KelColor color) {
    const VertexPositionColor tip{apex, color};
    meshBuilder.AddQuad(tip, tip, {corners[third], color}, {corners[fourth], color});
  };
  // Each side twice, once for each face.
  triangle(1, 0, light);
  triangle(3, 1, shade);
  triangle(2, 3, light);
  triangle(2, 0, shade);
  triangle(0, 1, light);
  triangle(1, 3, shade);
  triangle(3, 2, light);
  triangle(0, 2, shade);
  meshBuilder.EndRenderMesh();
  PlaceHostCamera(Host::Graphics::Get().GetMainCamera(), *Camera);
  meshBuilder.DrawMesh();
}

// Export

RenderImage BlockRendererInterface::ReadRenderedImage() const {
  if (cpuRenderer) {
    RenderImage image = *cpuRenderer->GetColorData();
    if (image.Pixels.empty()) throw std::runtime_error("There is no rendered image to save");
    return image;
  }
  const std::shared_ptr<KelImage> output = shaderRenderer->GetImage();
  if (!output) throw std::runtime_error("There is no rendered image to save");
  // The target's rows run bottom-up, as all textures do.
  const std::vector<Host::Color32> pixels = output->GetPlatformColorData();
  RenderImage image = RenderImage::Blank(output->GetActualWidth(), output->GetActualHeight());
  for (int y = 0; y < image.Height; ++y) {
    const std::size_t row = static_cast<std::size_t>(image.Height - 1 - y) * image.Width;
    for (int x = 0; x < image.Width; ++x) {
      const Host::Color32 pixel = pixels[row + x];
      image.At(x, y) = KelColor(pixel.R, pixel.G, pixel.B, pixel.A);
    }
  }
  return image;
}

void BlockRendererInterface::DoExport() {
  if (IsStore(EAppStore::IOS)) {
    ShowPopup(exportMenu);
    return;
  }
  doShare = true;
  ExportRender();
}

void BlockRendererInterface::ExportRender() {
  try {
    const std::vector<std::uint8_t> png = ReadRenderedImage().EncodePng();
    const auto stream =
        KelGame::Instance->StorageManager->OpenSaveFile(ScreenshotFileName, false, true);
    if (!stream)
      throw std::runtime_error(fmt::format("Could not open {} for writing", ScreenshotFileName));
    stream->Write(png);
    stream->Close();
  } catch (const std::exception& error) {
    ShowFileErrorPopup(error);
    return;
  }

  if (doShare) {
    KelGame::Instance->ShareImage(
        Path::Combine(StorageManager::GetStoragePath(), ScreenshotFileName), "image/png",
        kShareMessage);
  } else {
    ShowContinuePopup(
        "Screenshot has been exported to the application\ndocuments folder.\n\nUse iTunes File "
        "Sharing to access it.");
  }
}

}  // namespace Carvex
