/*
 * Gives each newly built record an empty host mesh and a material copied by name.
 */
#include "engine/draw/SpriteBatchMesh.h"

#include "host/Graphics.h"

namespace Kelvane {

SpriteBatchMesh::SpriteBatchMesh(std::string_view materialName)
    : Mesh(std::make_shared<Host::Mesh>()),
      Material(Host::Graphics::Get().CopyMaterial(materialName)) {}

}  // namespace Kelvane
