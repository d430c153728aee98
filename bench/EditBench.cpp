#include <cstdint>
#include <optional>

#include "bench/Subject.h"
#include "editor/edit/Fills.h"
#include "editor/edit/Workspace.h"
#include "editor/game/OmbrinPlatformHost.h"
#include "editor/screen/Ravadove.h"
#include "support/device/TestDevice.h"

namespace Bench {
namespace {

using namespace Carvex;

constexpr Cell kLargest{256, 256, 256};

CellBounds Whole(const Workspace& workspace) {
  return {{}, workspace.GetModel().GetSize() - Cell{1, 1, 1}};
}

/// Fills an empty model of the largest size: one step of the history, and one mesh.
void FillBox(benchmark::State& state) {
  Workspace workspace;
  for (auto _ : state) {
    state.PauseTiming();
    workspace.NewModel(kLargest, /*useExistingPalette=*/false);
    state.ResumeTiming();
    FillShape(workspace, EShape::Box, Whole(workspace), 1);
  }
  state.counters["peak MB"] = PeakMegabytes();
}
BENCHMARK(FillBox)->Name("Edit/FillBox")->Apply(Milliseconds);

/// Takes that fill back.
void UndoBox(benchmark::State& state) {
  Workspace workspace;
  workspace.NewModel(kLargest, /*useExistingPalette=*/false);
  FillShape(workspace, EShape::Box, Whole(workspace), 1);
  for (auto _ : state) {
    if (workspace.Undo() != EUndoResult::Undone) return state.SkipWithError("Nothing undone");
    state.PauseTiming();
    workspace.Redo();
    state.ResumeTiming();
  }
  state.counters["peak MB"] = PeakMegabytes();
}
BENCHMARK(UndoBox)->Name("Edit/UndoBox")->Apply(Milliseconds);

/// Recolours a solid model of the largest size from one corner.
void FloodFill(benchmark::State& state) {
  Workspace workspace;
  workspace.NewModel(kLargest, /*useExistingPalette=*/false);
  FillShape(workspace, EShape::Box, Whole(workspace), 1);
  workspace.ClearUndo();
  std::uint8_t color = 1;
  for (auto _ : state) {
    color = color == 1 ? 2 : 1;
    Carvex::FloodFill(workspace, {}, color);
    state.PauseTiming();
    workspace.ClearUndo();
    state.ResumeTiming();
  }
  if (workspace.GetModel().GetBlock(kLargest - Cell{1, 1, 1}) != color) {
    state.SkipWithError("The fill did not reach the far corner");
  }
  state.counters["peak MB"] = PeakMegabytes();
}
BENCHMARK(FloodFill)->Name("Edit/FloodFill")->Apply(Milliseconds);

/// The revisions of the model's meshes, which move whenever they would be uploaded again.
std::uint64_t MeshRevisions(const BlockModel& model) {
  std::uint64_t sum = 0;
  for (const auto& buffer : model.GetMeshBuilder()->VertexBuffers) {
    if (buffer.GetMesh()) sum += buffer.GetMesh()->GetRevision();
  }
  return sum;
}

/// One frame of the editor, with the terrain on screen and nothing to do.
void IdleFrame(benchmark::State& state) {
  Testing::TestDevice device;
  device.Start<OmbrinPlatformHost>();
  device.Step();
  // The welcome, then its second page.
  for (int press = 0; press < 2; ++press) {
    device.PressKey(Kelvane::Host::KeyCode::Escape);
    device.Step(2);
  }
  if (!Ravadove::Instance) return state.SkipWithError("The editor did not start");
  Ravadove& editor = *Ravadove::Instance;
  editor.GetWorkspace().ReplaceModel(MakeModel());
  editor.ResetCamera();
  device.Step(10);

  const std::uint64_t revisions = MeshRevisions(editor.GetModel());
  for (auto _ : state) device.Step();
  if (MeshRevisions(editor.GetModel()) != revisions) {
    state.SkipWithError("The model was uploaded again");
  }
  state.counters["popups"] = editor.GetPopupCount();
  state.counters["side"] = editor.GetWorkspace().GetModelSize();
}
BENCHMARK(IdleFrame)->Name("Edit/IdleFrame")->Apply(Microseconds);

}  // namespace
}  // namespace Bench
