/*
 * Each frame, chooses between the live model and the rendered picture, and on request turns that
 * picture into a PNG. Draw3D first checks the camera, then draws a GPU sample or takes the CPU
 * renderer's newest image, and settles drawModel and the visibility of renderDisplay before the
 * base class draws. Either cpuRenderer or shaderRenderer is set, and the branches test which.
 * Exporting reads pixels from the renderer itself, not from the widget, so the file has the size
 * of the render and not of the screen.
 */
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "editor/context/Prompts.h"
#include "editor/context/ShareFolder.h"
#include "editor/render/BlockRendererInterface.h"
#include "editor/screen/EditorSettings.h"
#include "editor/screen/HostCamera.h"
#include "engine/core/KelGame.h"
#include "engine/draw/KelImage.h"
#include "engine/storage/IStorageManager.h"
#include "engine/storage/Path.h"
#include "engine/storage/Stream.h"
#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/menus/GameMenu.h"
#include "engine/ui/widgets/ImageElement.h"
#include "engine/util/Frame.h"
#include "host/Graphics.h"
#include "math/Rectangle.h"
#include "voxel/render/BlockRenderer.h"
#include "voxel/render/BlockShaderRenderer.h"
#include "voxel/render/RenderImage.h"

// What render mode shows each frame, and the picture it writes and shares.

namespace Carvex {

using EditorSettings::IsStore;

namespace {

constexpr const char* kShareMessage = "Rendered in #Ombrin";

/// The sun's marker: a square of this half side, this far out, with its tip on the ground.
constexpr float kSunMarkerHalfSide = 20;
constexpr float kSunMarkerDistance = 1000;
constexpr KelColor kSunMarkerColor{255, 251, 204, 200};
constexpr float kSunMarkerShade = 0.7f;

/// A GPU sample this wide is drawn a quarter a frame on the console that needs it.
constexpr int kQuarteredSampleWidth = 500;

}  // namespace

// Drawing

void BlockRendererInterface::Draw3D() {
  // Comes first, so that a restart requested because the camera moved already counts in the checks
  // below.
  CheckCamera();
  isFirstFrame = false;
  // Assumes the live model each frame; the steps below clear this once there is a picture to show
  // instead.
  drawModel = true;

  // While a restart waits, the live model shows.
  if (suppressRenderFrames < 1 && shaderRenderer) {
    if (inRender) DrawShaderSample();
    // The first samples are too rough to show, but a finished render shows however few it had.
    if (renderFinished || (inRender && shaderRenderer->SamplesSoFar > 2)) ShowShaderImage();
  }
  if (suppressRenderFrames < 1 && cpuRenderer && (inRender || renderFinished)) {
    // The live model stays until the CPU renderer has an image.
    drawModel = !cpuRenderer->HaveImage;
    // The exchange reads and clears the flag in one step, before the picture is taken. An image
    // that arrives while TakeNewImage runs raises the flag again and is taken next frame, where
    // clearing it afterwards would lose that image.
    if (cpuRenderer->HaveNewImage.exchange(false)) TakeNewImage();
  }
  if (lightingButton->Pressed) DrawSunMarker();
  // The image test keeps an empty element from being shown when no picture has been set yet.
  renderDisplay->SetVisible(!drawModel && renderDisplay->GetImage());
  RavadoveGameState::Draw3D();
}

// Adds one sample to the GPU render, or a quarter of one where a whole sample is drawn over four
// frames. Once the renderer has finished it returns early and leaves shaderImage as it is.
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
    // The second half takes what the division drops, so odd sizes are still covered: a width of
    // 501 splits into 250 and 251.
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    const Rectangle quarters[] = {{0, 0, halfWidth, halfHeight},
                                  {halfWidth, 0, width - halfWidth, halfHeight},
                                  {0, halfHeight, halfWidth, height - halfHeight},
                                  {halfWidth, halfHeight, width - halfWidth, height - halfHeight}};
    // Runs 0, 1, 2, 3 over four frames. The sample is started before quarter 0 and resolved to the
    // screen image after quarter 3, so the two calls stay paired.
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
  // Sets the image only when it is a different one, as this runs on every frame that shows the
  // picture.
  if (renderDisplay->GetImage() != shaderImage) renderDisplay->SetImage(shaderImage);
  renderDisplay->Width = static_cast<float>(Frame::ScreenWidth);
  renderDisplay->Height = static_cast<float>(Frame::ScreenHeight);
  // Fits the picture to the screen by height alone: a render 360 high on a screen 720 high gets a
  // scale of 2. The lower bound of 1 prevents a division by zero.
  renderDisplay->Scale = static_cast<float>(Frame::ScreenHeight) /
                         static_cast<float>(std::max(shaderImage->GetActualHeight(), 1));
  drawModel = false;
}

// Asks for a new render when the camera's position or axes differ at all from the last recorded
// ones. On the first frame the pose is recorded without a request, since there is no earlier frame
// to compare with.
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

// Draws a four-sided pyramid whose tip stands at the middle of the model's ground and whose base
// lies towards the sun, to show where the light comes from.
void BlockRendererInterface::DrawSunMarker() {
  const BlockModel& model = GetModel();
  const Cell size = model.GetSize();
  const int middleX = size.X / 2;
  const int middleZ = size.Z / 2;
  const Vector3 apex(static_cast<float>(middleX), 0, static_cast<float>(middleZ));
  const Sun& sun = GetDocument().Sun;
  // Forward is the way the light travels, so the negative distance puts the base on the sun's
  // side.
  const Vector3 center = sun.GetForward() * -kSunMarkerDistance;
  const Vector3 right = sun.GetRight() * kSunMarkerHalfSide;
  const Vector3 up = sun.GetUp() * kSunMarkerHalfSide;
  // Seen along the sun's axes the order is left-down, left-up, right-down, right-up; the indices
  // passed to triangle rely on it.
  const Vector3 corners[] = {center - right - up, center - right + up, center + right - up,
                             center + right + up};
  const KelColor light = kSunMarkerColor;
  const KelColor shade = kSunMarkerColor * kSunMarkerShade;

  meshBuilder.BeginRenderMesh();
  const auto triangle = [&](int third, int fourth, KelColor color) {
    const VertexPositionColor tip{apex, color};
    // The tip is given twice, which collapses the quad into a triangle.
    meshBuilder.AddQuad(tip, tip, {corners[third], color}, {corners[fourth], color});
  };
  // Each side twice, once for each face.
  triangle(1, 0, light);
  // The up and down sides take the darker colour and the left and right sides the lighter one, so
  // that neighbouring sides can be told apart.
  triangle(3, 1, shade);
  triangle(2, 3, light);
  triangle(2, 0, shade);
  triangle(0, 1, light);
  triangle(1, 3, shade);
  triangle(3, 2, light);
  triangle(0, 2, shade);
  meshBuilder.EndRenderMesh();
  // The host camera must match the editor's camera before the mesh is drawn, or the marker would
  // not line up with the view.
  PlaceHostCamera(Host::Graphics::Get().GetMainCamera(), *Camera);
  meshBuilder.DrawMesh();
}

// Export

RenderImage BlockRendererInterface::ReadRenderedImage() const {
  if (cpuRenderer) {
    // Works on a copy, so the caller can encode it without holding on to the renderer's data.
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
    // Flips the rows: in an image 4 high, y = 0 reads source row 3 and y = 3 reads row 0. The cast
    // comes before the multiplication so that the offset is not computed in int.
    const std::size_t row = static_cast<std::size_t>(image.Height - 1 - y) * image.Width;
    for (int x = 0; x < image.Width; ++x) {
      const Host::Color32 pixel = pixels[row + x];
      image.At(x, y) = KelColor(pixel.R, pixel.G, pixel.B, pixel.A);
    }
  }
  return image;
}

// Opens the export menu on iOS, where sharing and plain export are separate choices, and elsewhere
// shares at once.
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
    // Reading and encoding come before the file is opened, so with no picture to save an earlier
    // screenshot is left untouched.
    const std::vector<std::uint8_t> png = ReadRenderedImage().EncodePng();
    const auto stream =
        KelGame::Instance->StorageManager->OpenSaveFile(ScreenshotFileName, false, true);
    if (!stream)
      throw std::runtime_error(fmt::format("Could not open {} for writing", ScreenshotFileName));
    stream->Write(png);
    // Closed before sharing, so that the receiver finds a complete file.
    stream->Close();
  } catch (const std::exception& error) {
    // A missing picture, a failed open and a failed write all end here, and the return keeps a
    // failed export from being shared.
    ShowFileErrorPopup(error);
    return;
  }

  if (doShare) {
    KelGame::Instance->ShareImage(Path::Combine(GetShareFolder(), ScreenshotFileName), "image/png",
                                  kShareMessage);
  } else {
    ShowContinuePopup(
        "Screenshot has been exported to the application\ndocuments folder.\n\nUse iTunes File "
        "Sharing to access it.");
  }
}

}  // namespace Carvex
