#include "editor/files/WorkFingerprint.h"

#include <functional>
#include <stdexcept>
#include <string_view>

#include "voxel/BlockScene.h"
#include "voxel/SceneXml.h"

namespace Carvex {

WorkFingerprint WorkFingerprint::Of(const BlockScene& scene) {
  if (!scene.Model) throw std::logic_error("A scene without a model has no work to tell apart");
  BlockModel& model = *scene.Model;
  model.UpdateDirtyBlocks();
  const auto cells = model.Blocks.Cells();

  // A copy shares the model, whose block texts are empty outside a read or a write: the text
  // holds all but the cells.
  BlockScene rest = scene;
  rest.CursorX = rest.CursorY = rest.CursorZ = 0;
  rest.CameraTargetPosition = {};
  rest.CameraDistance = rest.CameraLeftRightRotation = rest.CameraUpDownRotation = 0;

  const std::hash<std::string_view> hash;
  return {
      .Cells = hash({reinterpret_cast<const char*>(cells.data()), cells.size()}),
      .Rest = hash(Xml::Serialize(rest)),
  };
}

}  // namespace Carvex
