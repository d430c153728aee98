/*
 * Builds or doubles whole models, checking the count of exposed faces before the model is changed.
 * A generator command passes a size and a fill function to Generate, which fills a separate grid
 * and hands it to TakeGeneratedModel; only there is the workspace's model replaced. The city and
 * the island then place the camera, and the city also dims the sun, but just when the model was
 * accepted.
 */
#include "editor/tools/ModelCommands.h"

#include <fmt/format.h>

#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "editor/context/Prompts.h"
#include "editor/edit/ModelGenerators.h"
#include "engine/ui/states/EditorGameState.h"
#include "engine/util/Frame.h"
#include "voxel/BlockScene.h"
#include "voxel/grid/Surface.h"

namespace Carvex {
namespace {

template <typename Generator>
bool Generate(EditorContext& context, int side, Generator generate) {
  BlockGrid blocks({side, side, side});
  generate(blocks);
  return TakeGeneratedModel(context, std::move(blocks));
}

/// Looks down on the model's middle, at a share of its height, from beyond its lowest corner.
void ViewFromCorner(EditorContext& context, float heightShare) {
  BlockScene& scene = context.GetWorkspace().GetBlockScene();
  const Cell size = scene.Model->GetSize();
  // An island of 32 cells with a share of 0.75 is viewed at (16, 24, 16) from a distance of 64.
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
  // Halving the limit gives the largest side that still fits when doubled: a limit of 100 would
  // let 50 pass and stop 51.
  if (workspace.GetModelSize() > limit / 2) {
    context.GetScreen().ShowContinuePopup(fmt::format("Model dimensions cannot exceed {}.", limit));
    return;
  }

  // Each face becomes four.
  const std::int64_t faces = 4 * CountExposedFaces(workspace.GetModel().Blocks);
  // A lone block, for example, goes from 6 exposed faces to 24.
  if (RefuseTooManyFaces(context.GetScreen(), faces)) return;

  // Left to the Continue answer; the cells have to be scaled before the workspace is told of the
  // new size.
  const auto scale = [&workspace] {
    workspace.GetModel().Scale(2);
    workspace.ModelResized();
  };
  Ask(context.GetScreen(), "Turn every block into 2 x 2 x 2 blocks?\nThis cannot be undone.",
      {{"Continue", "Continue", scale}, {"Cancel", "MenuBack"}});
}

bool TakeGeneratedModel(EditorContext& context, BlockGrid blocks) {
  if (RefuseTooManyFaces(context.GetScreen(), CountExposedFaces(blocks))) return false;
  context.NewModel(blocks.GetSize(), /*useExistingPalette=*/false, /*dontResetAutoSave=*/true);
  Workspace& workspace = context.GetWorkspace();
  workspace.GetModel().Blocks = std::move(blocks);
  // The cells were replaced directly in the model, so the workspace has to be told.
  workspace.UpdateModel();
  context.ResetCamera();
  return true;
}

void CreateCircleModel(EditorContext& context) { Generate(context, 512, GenerateSphereShell); }

void CreateCheckerboardModel(EditorContext& context) { Generate(context, 33, GenerateLattice); }

void CreateBuildingModel(EditorContext& context, int size, int chunkSize, int backHeight,
                         int frontHeight) {
  if (size <= 0 || chunkSize <= 0) throw std::invalid_argument("A city needs positive sizes");
  const bool generated = Generate(context, size, [&](BlockGrid& blocks) {
    GenerateCity(blocks, chunkSize, backHeight, frontHeight, Frame::Random);
  });
  // A refused city leaves the old model in place, so its light and camera must stay too.
  if (!generated) return;

  // The city is rendered by night.
  Sun& sun = context.GetWorkspace().GetBlockScene().Sun;
  sun.DirectStrength = 0;
  sun.AmbientStrength = 0.05f;
  sun.AmbientBase = 0;
  ViewFromCorner(context, 0.3f);
}

void CreateIslandModel(EditorContext& context) {
  if (Generate(context, 32, [](BlockGrid& blocks) { GenerateIsland(blocks, Frame::Random); })) {
    ViewFromCorner(context, 0.75f);
  }
}

}  // namespace Carvex
