/*
 * Starts the editor with an 8 by 8 by 8 model and gives the tests their steps through a render.
 * SetUp starts the editor and fills in the document; a test then places blocks, picks quality and
 * camera, opens render mode, waits for the end and reads the shared picture back. Quality and
 * camera go straight into the document, so they are set before render mode opens. Render mode
 * itself is reached through its global instance.
 */
#include "RenderModeFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "editor/screen/EditorSettings.h"
#include "editor/screen/Ravadove.h"
#include "engine/core/KelGame.h"
#include "engine/storage/KelSaveState.h"
#include "engine/ui/widgets/ImageElement.h"
#include "host/Device.h"
#include "host/ImageCodec.h"
#include "support/TempFolder.h"
#include "voxel/render/BlockRendererBase.h"

namespace Testing {

using namespace Carvex;

namespace {

/// Far more than a quick render takes, even on a busy machine.
constexpr std::chrono::seconds kMaxRenderTime{60};

}  // namespace

void RenderModeFixture::SetUp() {
  StartEditor();
  PrepareDocument();
}

void RenderModeFixture::RestartWithShaderRenderer() {
  EditorSettings::SetDoShaderRenderer(true);
  KelSaveState::Save();
  StartEditor();
  // The quit kept the prepared document in the auto-save; it is prepared afresh instead.
  TapButton("No");
  PrepareDocument();
}

void RenderModeFixture::PrepareDocument() {
  NewModel({8, 8, 8});
  BlockScene& document = GetDocument();
  document.BackgroundColor = Sky;
  document.GroundColor = Ground;
  document.GroundType = EGroundType::FullPlane;
}

BlockRendererInterface& RenderModeFixture::GetRenderMode() const {
  // An ASSERT macro returns without a value, which a function that returns a reference cannot do;
  // the throw fails the test instead.
  if (!BlockRendererInterface::Instance) throw std::logic_error("There is no render mode");
  return *BlockRendererInterface::Instance;
}

bool RenderModeFixture::InRenderMode() const {
  return GetGame().GetCurrentGameState().get() == &GetRenderMode();
}

bool RenderModeFixture::ShowsRenderImage() const {
  const BlockRendererInterface& mode = GetRenderMode();
  const auto& image = mode.DoShaderRender ? mode.GetShaderImage() : mode.GetRenderImage();
  // An image element on the screen has to hold this same image; one that is null or exists without
  // being shown gives false.
  return image && std::ranges::count(FindAll<ImageElement>(), image, &ImageElement::GetImage) > 0;
}

int RenderModeFixture::GetSamples() const { return GetRenderMode().GetRenderer().SamplesSoFar; }

void RenderModeFixture::UseQuickSettings(int renderHeight, int quality) {
  BlockScene& document = GetDocument();
  document.RenderHeight = renderHeight;
  // Quality counts per side of a square: 2 means 2 * 2 = 4 samples.
  document.RenderSettings.RenderAA = quality;
  document.RenderSettings.RenderCastAA = quality;
}

void RenderModeFixture::LookLevel() {
  BlockScene& document = GetDocument();
  const Cell size = GetModel().GetSize();
  // For the 8 by 8 by 8 model the target is (4, 4, 0) and the distance 24.
  document.CameraTargetPosition = {size.X / 2.0f, size.Y / 2.0f, 0};
  document.CameraDistance = 3.0f * static_cast<float>(size.Z);
  document.CameraLeftRightRotation = 0;
  document.CameraUpDownRotation = 0;
  GetEditor().ResetCamera();
  Settle();
}

void RenderModeFixture::OpenRenderMode() {
  TapButton("DoRender");
  ASSERT_TRUE(InRenderMode());
}

void RenderModeFixture::WaitForRender() {
  // The render thread runs on the wall clock, the frames on their own.
  const auto giveUp = std::chrono::steady_clock::now() + kMaxRenderTime;
  while (std::chrono::steady_clock::now() < giveUp) {
    // Not rendering is not enough: a restart may still be counting down its quiet frames.
    if (!GetRenderMode().IsRendering() && GetRenderMode().GetSuppressRenderFrames() == 0) {
      Settle();
      return;
    }
    Step();
    // Leaves the render thread time to work instead of spinning through frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  FAIL() << "The render did not end";
}

std::string RenderModeFixture::GetScreenshotPath() const {
  return (std::filesystem::path(Host::Device::Get().DataFolder) /
          BlockRendererInterface::ScreenshotFileName)
      .string();
}

bool RenderModeFixture::IsClose(Host::Color32 a, Host::Color32 b, int tolerance) {
  // The limit itself still passes: with a tolerance of 2, 200 matches 202 but not 203.
  return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance &&
         std::abs(a.B - b.B) <= tolerance && std::abs(a.A - b.A) <= tolerance;
}

Screenshot RenderModeFixture::ShareAndRead() {
  TapButton("ShareRender");
  const std::string file = ReadFile(GetScreenshotPath());
  return Screenshot(
      *Host::DecodeImage({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}));
}

}  // namespace Testing
