#include "fuzz/UseScene.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "engine/storage/MemoryStream.h"
#include "voxel/formats/VoxFileFormat.h"
#include "voxel/grid/Surface.h"

namespace Fuzz {
namespace {

using namespace Quendra;

/// Larger models reach no other code, and would only slow the search down.
constexpr std::size_t kMaxCells = 4096;

void ReadMaterials(const BlockModel& model) {
  for (const std::uint8_t value : model.Blocks.Cells()) {
    const RenderMaterial* material = value == 0 ? nullptr : model.FindMaterial(value);
    if (!material || material->MaterialType == ERenderMaterialType::None) continue;
    const bool glows = material->MaterialType == ERenderMaterialType::Emissive;
    material->GetValue(glows ? RenderMaterial::Emissiveness : RenderMaterial::Tint);
  }
}

void RequireSameCells(const BlockModel& model, const BlockScene& reread) {
  if (reread.Model->Blocks != model.Blocks) throw std::logic_error("Saving changed the cells");
}

}  // namespace

void UseScene(const BlockScene& scene) {
  BlockModel& model = *scene.Model;
  // The editor counts the faces of every model that it reads, however large, before it meshes it.
  const std::int64_t faces = CountExposedFaces(model.Blocks);
  if (model.Blocks.Cells().empty() || model.Blocks.Cells().size() > kMaxCells) return;

  model.RenderMesh(scene.Sun);
  if (faces != model.GetMeshBuilder()->NumQuads) {
    throw std::logic_error("The count of faces differs from the mesh");
  }
  ReadMaterials(model);
  RequireSameCells(model, *BlockScene::FromXml(scene.ToXml(), "The saved copy"));

  const Cell size = model.GetSize();
  if (std::max({size.X, size.Y, size.Z}) > 256) return;
  MemoryStream vox;
  VoxFileFormat::SaveFile(scene, true, vox);
  RequireSameCells(model, *VoxFileFormat::ParseVoxFile(vox.GetBytes(), true));
}

}  // namespace Fuzz
