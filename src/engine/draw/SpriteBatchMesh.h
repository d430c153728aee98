#pragma once

#include <memory>
#include <string_view>

#include "host/Material.h"
#include "host/Mesh.h"
#include "math/Matrix.h"

namespace Kelvane {

/// A run of sprites that share a texture, ready to be handed to the host. A copy shares the host
/// mesh and the material, and has a transform of its own.
struct SpriteBatchMesh {
  static constexpr std::string_view DefaultMaterial = "TextureMaterial";

  /// An empty mesh with its own copy of the named material.
  explicit SpriteBatchMesh(std::string_view materialName = DefaultMaterial);

  std::shared_ptr<Host::Mesh> Mesh;
  /// Its main texture is the texture of the run.
  std::shared_ptr<Host::Material> Material;
  Matrix Transform = Matrix::Identity;
  int Layer = 0;
  /// The mesh belongs to a template and outlasts the frame.
  bool IsTemplate = false;
};

/// A second record of a template's mesh: it shares the host mesh and the material, keeps the
/// layer, and has a transform of its own.
struct SpriteBatchMeshClone : SpriteBatchMesh {
  explicit SpriteBatchMeshClone(const SpriteBatchMesh& original) : SpriteBatchMesh(original) {
    Transform = Matrix::Identity;
    IsTemplate = true;
  }
};

}  // namespace Kelvane
