#include "fuzz/UseScene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/storage/MemoryStream.h"
#include "voxel/formats/VoxFileFormat.h"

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
  if (model.Blocks.Cells().empty() || model.Blocks.Cells().size() > kMaxCells) return;

  model.RenderMesh(scene.Sun);
  ReadMaterials(model);
  RequireSameCells(model, *BlockScene::FromXml(scene.ToXml(), "The saved copy"));

  const Cell size = model.GetSize();
  if (std::max({size.X, size.Y, size.Z}) > 256) return;
  MemoryStream vox;
  VoxFileFormat::SaveFile(scene, true, vox);
  RequireSameCells(model, *VoxFileFormat::ParseVoxFile(vox.GetBytes(), true));
}

}  // namespace Fuzz
