#pragma once

#include <memory>
#include <string_view>

#include "engine/draw/SpriteBatch.h"
#include "engine/draw/SpriteBatchMesh.h"
#include "math/Matrix.h"

namespace Kelvane {

/// Records drawing once and shows it in any number of frames. Everything drawn into it, rectangles
/// included, must lie on one texture.
class SpriteBatchTemplate : public SpriteBatch {
 public:
  explicit SpriteBatchTemplate(std::string_view material = SpriteBatchMesh::DefaultMaterial);

  /// Bakes what was drawn into `TemplateMesh`; when nothing was, the old drawing stays.
  void End() override;

  /// Shows the baked drawing in this frame, through the host component's batch.
  void Draw(float depth);

  /// Lets go of the baked mesh; drawing the template afterwards throws.
  virtual void Destroy() { TemplateMesh.reset(); }

  Host::Material& GetMaterial() const { return *RequireMesh().Material; }

  std::shared_ptr<SpriteBatchMesh> TemplateMesh;

  /// Applied after the camera transform.
  Matrix Transform = Matrix::Identity;

 protected:
  /// Shares the host mesh and the material of `original`.
  explicit SpriteBatchTemplate(const SpriteBatchTemplate* original);

 private:
  SpriteBatchMesh& RequireMesh() const;
};

/// Shows another template's baked drawing a second time, with a transform of its own.
class SpriteBatchTemplateClone : public SpriteBatchTemplate {
 public:
  explicit SpriteBatchTemplateClone(const SpriteBatchTemplate& underlyingTemplate)
      : SpriteBatchTemplate(&underlyingTemplate) {}

  /// The mesh is the underlying template's.
  void Destroy() override {}
};

}  // namespace Kelvane
