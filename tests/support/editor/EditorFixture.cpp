/*
 * Runs the real editor for tests on top of the UI driver. Launching fills a content folder, picks
 * it in the options and starts the host; starting the editor goes on through the welcome and the
 * copying of samples. The other helpers look the running editor up through its global instance at
 * the time of the call, so they keep working after a restart. Model helpers write blocks straight
 * into the workspace, while the point helpers project cells through the camera so that taps land
 * on them.
 */
#include "support/editor/EditorFixture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "editor/game/OmbrinPlatformHost.h"
#include "editor/screen/Ravadove.h"
#include "engine/ui/pickers/PaletteInterface.h"
#include "engine/ui/widgets/TextBlock.h"
#include "host/Graphics.h"
#include "platform/system/Desktop.h"
#include "voxel/BlockScene.h"

namespace Testing {

using namespace Carvex;
namespace fs = std::filesystem;

namespace {

/// More than there are samples.
constexpr int kInstallationFrames = 40;

// A restart finds the links already there and returns early; linking again would throw, since a
// symlink can't replace an existing entry.
void LinkContentWithoutSamples(const TempFolder& folder) {
  if (!fs::is_empty(folder.GetPath())) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(Platform::GetContentFolder())) {
    const fs::path name = entry.path().filename();
    if (name != "SampleModels") fs::create_symlink(entry, folder / name);
  }
}

}  // namespace

// The options outlive a run, so a restart sees the folder that the last launch wrote. Comparing it
// with our own folder tells it from a test's choice, and lets a changed `WithSamples` take effect.
void EditorFixture::Launch() {
  // A folder that the test has chosen stays.
  if (Options.ContentFolder.empty() || Options.ContentFolder == contentWithoutSamples.GetPath()) {
    LinkContentWithoutSamples(contentWithoutSamples);
    Options.ContentFolder = WithSamples ? "" : contentWithoutSamples.GetPath().string();
  }
  StartHost<OmbrinPlatformHost>();
  Step();
}

// The welcome is looked for, not assumed: a restart on a data folder that is past it must not send
// the two presses to the editor itself.
void EditorFixture::StartEditor() {
  Launch();
  if (ShowsText("Welcome to Ombrin!")) {
    PressAction("ContinueOrBack");
    PressAction("ContinueOrBack");
  }
  if (WithSamples) Step(kInstallationFrames);
  Settle();
}

// The other accessors go through here, so a call before the launch ends in this exception and not
// in a null dereference.
Ravadove& EditorFixture::GetEditor() const {
  if (!Ravadove::Instance) throw std::logic_error("The editor is not running");
  return *Ravadove::Instance;
}

Workspace& EditorFixture::GetWorkspace() const { return GetEditor().GetWorkspace(); }

int EditorFixture::GetPopupCount() const { return GetEditor().GetPopupCount(); }

// Reads the device's log, so the count depends on the wording at the start of those lines.
int EditorFixture::CountShares() {
  return static_cast<int>(std::ranges::count_if(
      GetDevice().GetLog(), [](const std::string& line) { return line.starts_with("Sharing "); }));
}

std::string EditorFixture::GetInfoText() const {
  // The info line is the one text that lies directly in the screen's element.
  for (const UIElementPtr& child : GetEditor().GetElement()->GetChildElements()) {
    const auto line = std::dynamic_pointer_cast<TextBlock>(child);
    if (line && line->GetVisible()) return line->GetText();
  }
  return "";
}

void EditorFixture::NewModel(Cell size) {
  GetEditor().NewModel(size, /*useExistingPalette=*/false, /*dontResetAutoSave=*/true);
  BlockScene& document = GetWorkspace().GetBlockScene();
  document.CameraTargetPosition = GetModel().GetCenter();
  // The distance grows with the model, so that big and small ones fill a similar part of the view:
  // a model size of 40 is seen from 100.
  document.CameraDistance = 2.5f * GetWorkspace().GetModelSize();
  GetEditor().ResetCamera();
  Settle();
}

// Both corners are included: (0, 0, 0) to (1, 1, 1) writes 8 cells. If min exceeds max on some
// axis, no cell is written. The workspace is told once, after the last cell, and not per cell.
void EditorFixture::SetBlocks(Cell min, Cell max, std::uint8_t value) {
  for (int x = min.X; x <= max.X; ++x) {
    for (int y = min.Y; y <= max.Y; ++y) {
      for (int z = min.Z; z <= max.Z; ++z) GetModel().Blocks.Set({x, y, z}, value);
    }
  }
  GetWorkspace().UpdateModel();
}

int EditorFixture::CountBlocks() const {
  // Eight cells at a time, since this code is not optimised and a model can have 512³ of them.
  const auto cells = GetModel().Blocks.Cells();
  const std::size_t words = cells.size() / 8;
  int count = 0;
  for (std::size_t i = 0; i < words; ++i) {
    // Copying the bytes avoids an unaligned read through a cast pointer. The byte order is of no
    // matter, because all eight bytes are tested alike.
    std::uint64_t word;
    std::memcpy(&word, cells.data() + i * 8, 8);
    if (word == 0) continue;
    for (int byte = 0; byte < 8; ++byte) count += (word >> (byte * 8) & 0xff) != 0;
  }
  // The cells that fill no whole word: of 27 cells, three words cover 0 to 23 and this loop counts
  // 24 to 26.
  for (std::size_t i = words * 8; i < cells.size(); ++i) count += cells[i] != 0;
  return count;
}

// Divides by depth, then maps -1..1 to the screen: X of -1 is the left edge, 0 the middle and 1
// the right edge. Y is subtracted because screen positions grow downwards. The point must lie in
// front of the camera, and only the scales of the projection are used, so a lens shifted off
// centre would need more terms.
Vector2 EditorFixture::ScreenPointOf(Vector3 worldPosition) const {
  // Through the camera that draws, so that a tap also proves that picking agrees with the picture.
  const Host::Camera& camera = Host::Graphics::Get().GetMainCamera();
  const Vector3 seen = Vector3::Transform(worldPosition, camera.GetViewMatrix());
  const Matrix lens = camera.GetProjectionMatrix();
  return {(1 + lens.M11 * seen.X / seen.Z) / 2 * GetGame().GetScreenWidth(),
          (1 - lens.M22 * seen.Y / seen.Z) / 2 * GetGame().GetScreenHeight()};
}

// Cells are one unit wide, so half a normal leads from the centre to the face.
Vector2 EditorFixture::ScreenPointOf(Cell cell, Cell normal) const {
  return ScreenPointOf(cell.GetCenter() + normal.ToVector3() * 0.5f);
}

// A label is looked up when its turn comes, after the tap before it has settled, so an entry may
// belong to a menu that the previous label opened.
void EditorFixture::Choose(std::initializer_list<std::string_view> labels) {
  for (const std::string_view label : labels) TapButton(label);
}

void EditorFixture::SelectColor(int index) {
  Tap(GetEditor().GetPaletteInterface().GetBoxLayout(index).Center());
}

}  // namespace Testing
