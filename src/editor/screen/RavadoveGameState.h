#pragma once

#include <memory>

#include "editor/edit/Carvex.h"
#include "engine/core/camera/BlockEntityCamera.h"
#include "engine/ui/states/EditorGameState.h"
#include "voxel/BlockModel.h"

namespace Carvex {

/// A screen that shows a model through an orbit camera: the editor, and render mode.
class RavadoveGameState : public EditorGameState {
 public:
  /// The current game state if it is one of these, else null.
  static RavadoveGameState* GetCurrent();

  RavadoveGameState();

  virtual BlockModel& GetModel() const = 0;

  /// While `drawModel` is set, points the host's camera and draws the model.
  void Draw3D() override;

  std::shared_ptr<BlockEntityCamera> Camera;

 protected:
  /// For see-through marks over the model; rebuilt by whoever draws it.
  VertexColorQuadMeshBuilder meshBuilder{/*hasTransparency=*/true, /*isLit=*/true};
  bool drawModel = true;
};

}  // namespace Carvex
