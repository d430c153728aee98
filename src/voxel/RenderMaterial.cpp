/*
 * Builds materials and makes sure that each has at least the parameters its type calls for.
 * `Create` and `Stock` start from the defaults that `CheckParameters` fills in. Parameters are
 * matched by position rather than by name, so the order in `DefaultParameters` matters throughout.
 */
#include "voxel/RenderMaterial.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace Quendra {
namespace {

using enum ERenderMaterialType;

constexpr std::size_t kNumStockMaterials = 16;

std::vector<RenderMaterialParameter> DefaultParameters(ERenderMaterialType type) {
  if (type == Emissive) return {{"Emissiveness", 0.5f}};
  if (type == Transparent) return {{"Transparency", 0.5f}, {"Scattering", 0.05f}, {"Tint", 0.5f}};
  return {};
}

// Values go to parameters by slot, so there may not be more of them than the type has. For "Glass
// Frosted", 0.8, 0.6 and 0.8 become transparency, scattering and tint.
RenderMaterial Stock(ERenderMaterialType type, std::string name,
                     std::initializer_list<float> values) {
  RenderMaterial material = RenderMaterial::Create(type, std::move(name));
  for (std::size_t slot = 0; float value : values) material.Parameters[slot++]->Value = value;
  return material;
}

}  // namespace

RenderMaterial RenderMaterial::CreateEmpty(std::string name) { return {std::move(name)}; }

RenderMaterial RenderMaterial::Create(ERenderMaterialType type, std::string name) {
  RenderMaterial material{std::move(name), type};
  material.CheckParameters();
  return material;
}

std::vector<RenderMaterial> RenderMaterial::CreateDefaultMaterials() {
  std::vector<RenderMaterial> materials{
      Stock(Emissive, "Glow High", {1.0f}),
      Stock(Emissive, "Glow Med. High", {0.8f}),
      Stock(Emissive, "Glow Medium", {0.6f}),
      Stock(Emissive, "Glow Med. Low", {0.4f}),
      Stock(Emissive, "Glow Low", {0.2f}),
      Stock(Emissive, "Glow Dim", {0.1f}),
      Stock(Transparent, "Glass Light Tint", {0.65f, 0.05f, 0.5f}),
      Stock(Transparent, "Glass Heavy Tint", {0.7f, 0.05f, 0.8f}),
      Stock(Transparent, "Glass Frosted", {0.8f, 0.6f, 0.8f}),
      Stock(Transparent, "Glass Opaque", {0.5f, 0.6f, 0.8f}),
  };
  // The ten named materials are followed by "Material 11" to "Material 16".
  while (materials.size() < kNumStockMaterials) {
    materials.push_back(CreateEmpty("Material " + std::to_string(materials.size() + 1)));
  }
  return materials;
}

void RenderMaterial::AddParameter(std::string name, float value) {
  Parameters.push_back(
      std::make_shared<RenderMaterialParameter>(RenderMaterialParameter{std::move(name), value}));
}

void RenderMaterial::CheckParameters() {
  std::vector<RenderMaterialParameter> complete = DefaultParameters(MaterialType);
  // A list that is long enough stays as it is, including any extra entries.
  if (Parameters.size() >= complete.size()) return;

  // The completed material gets parameters of its own, no longer shared with its copies.
  std::ranges::transform(Parameters, complete.begin(), [](const auto& kept) { return *kept; });
  // Cleared once the existing entries are copied over the defaults. A transparent material with
  // just a transparency of 0.7 keeps it and gains 0.05 and 0.5 for the others.
  Parameters.clear();
  for (auto& [name, value] : complete) AddParameter(std::move(name), value);
}

// Compares the parameters themselves, not their pointers, so materials that share nothing can
// still be equal.
bool RenderMaterial::operator==(const RenderMaterial& other) const {
  return Name == other.Name && MaterialType == other.MaterialType &&
         std::ranges::equal(Parameters, other.Parameters,
                            [](const auto& a, const auto& b) { return *a == *b; });
}

}  // namespace Quendra
