#include "editor/tools/ModelCommands.h"

#include <fmt/format.h>

#include <numbers>
#include <stdexcept>

#include "editor/context/Prompts.h"
#include "editor/edit/ModelGenerators.h"
#include "engine/ui/states/EditorGameState.h"
#include "engine/util/Frame.h"
#include "voxel/BlockScene.h"

namespace Carvex {
namespace {

template <typename Generator>
void Generate(EditorContext& context, int side, Generator generate) {
  context.NewModel({side, side, side}, /*useExistingPalette=*/false, /*dontResetAutoSave=*/true);
  generate(context.GetWorkspace().GetModel().Blocks);
  context.GetWorkspace().UpdateModel();
  context.ResetCamera();
}

/// Looks down on the model's middle, at a share of its height, from beyond its lowest corner.
void ViewFromCorner(EditorContext& context, float heightShare) {
  BlockScene& scene = context.GetWorkspace().GetBlockScene();
  const Cell size = scene.Model->GetSize();
  scene.CameraTargetPosition = Cell{size.X / 2, 0, size.Z / 2}.ToVector3();
  scene.CameraTargetPosition.Y = static_cast<float>(size.Y) * heightShare;
  scene.CameraDistance = static_cast<float>(size.X) * 2;
  scene.CameraLeftRightRotation = std::numbers::pi_v<float> / 4;
  scene.CameraUpDownRotation = 0.4f;
  context.ResetCamera();
}

}  // namespace

void Model2x(EditorContext& context) {
  Workspace& workspace = context.GetWorkspace();
  const int limit = Workspace::GetMaxModelSize();
  if (workspace.GetModelSize() > limit / 2) {
    context.GetScreen().ShowContinuePopup(fmt::format("Model dimensions cannot exceed {}.", limit));
    return;
  }

  const auto scale = [&workspace] {
    workspace.GetModel().Scale(2);
    workspace.ModelResized();
  };
  Ask(context.GetScreen(), "Turn every block into 2 x 2 x 2 blocks?\nThis cannot be undone.",
      {{"Continue", "Continue", scale}, {"Cancel", "MenuBack"}});
}

void CreateCircleModel(EditorContext& context) { Generate(context, 512, GenerateSphereShell); }

void CreateCheckerboardModel(EditorContext& context) { Generate(context, 33, GenerateLattice); }

void CreateBuildingModel(EditorContext& context, int size, int chunkSize, int backHeight,
                         int frontHeight) {
  if (size <= 0 || chunkSize <= 0) throw std::invalid_argument("A city needs positive sizes");
  Generate(context, size, [&](BlockGrid& blocks) {
    GenerateCity(blocks, chunkSize, backHeight, frontHeight, Frame::Random);
  });

  // The city is rendered by night.
  Sun& sun = context.GetWorkspace().GetBlockScene().Sun;
  sun.DirectStrength = 0;
  sun.AmbientStrength = 0.05f;
  sun.AmbientBase = 0;
  ViewFromCorner(context, 0.3f);
}

void CreateIslandModel(EditorContext& context) {
  Generate(context, 32, [](BlockGrid& blocks) { GenerateIsland(blocks, Frame::Random); });
  ViewFromCorner(context, 0.75f);
}

}  // namespace Carvex
