#include "engine/draw/SpriteBatchTemplate.h"

#include <stdexcept>

#include "engine/draw/DrawState.h"

namespace Kelvane {

SpriteBatchTemplate::SpriteBatchTemplate(std::string_view material)
    : TemplateMesh(std::make_shared<SpriteBatchMesh>(material)) {
  TemplateMesh->IsTemplate = true;
}

SpriteBatchTemplate::SpriteBatchTemplate(const SpriteBatchTemplate* original)
    : TemplateMesh(std::make_shared<SpriteBatchMeshClone>(original->RequireMesh())) {}

SpriteBatchMesh& SpriteBatchTemplate::RequireMesh() const {
  if (!TemplateMesh) throw std::logic_error("The template has been destroyed");
  return *TemplateMesh;
}

void SpriteBatchTemplate::End() {
  const std::span<const SpriteBatchItem> sorted = SortItems();
  if (!sorted.empty()) DrawMesh(RequireMesh(), sorted);
  ClearItems();
}

void SpriteBatchTemplate::Draw(float depth) {
  if (!DrawState::Batch) throw std::logic_error("There is no sprite batch to draw a template in");
  RequireMesh().Transform = DrawState::CameraTransform * Transform;
  DrawState::Batch->AddTemplate(*this, depth);
}

}  // namespace Kelvane
