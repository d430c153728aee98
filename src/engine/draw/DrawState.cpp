/*
 * Resets the shared drawing state; Batch is not owned, so it is merely nulled.
 */
#include "engine/draw/DrawState.h"

#include "engine/draw/QuadBatch.h"
#include "engine/draw/SpriteBatch.h"

namespace Kelvane {

void DrawState::Release() {
  SingleWhitePixelImage.reset();
  CameraTransform = {};
  Batch = nullptr;
  SpriteBatch::ReleaseMeshes();
  QuadBatch::ReleaseAll();
}

}  // namespace Kelvane
