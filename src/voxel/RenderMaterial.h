#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Quendra {

enum class ERenderMaterialType { None = 0, Emissive = 1, Transparent = 2 };

struct RenderMaterialParameter {
  std::string Name;
  float Value = 0;

  bool operator==(const RenderMaterialParameter&) const = default;
};

/// How the offline renderers treat a palette colour: plain, glowing or glass.
struct RenderMaterial {
  /// The parameter slot of an emissive material: how bright the glow is.
  static constexpr int Emissiveness = 0;
  /// The slots of a transparent one: how much light passes, how much it bends, and how much of the
  /// glass's colour it takes on.
  static constexpr int Transparency = 0;
  static constexpr int Scattering = 1;
  static constexpr int Tint = 2;

  std::string Name;
  ERenderMaterialType MaterialType = ERenderMaterialType::None;
  /// By slot; no entry is null. Copies of a material share the parameters, but not the list.
  std::vector<std::shared_ptr<RenderMaterialParameter>> Parameters;

  static RenderMaterial CreateEmpty(std::string name);
  /// A material with the default parameters of its type.
  static RenderMaterial Create(ERenderMaterialType type, std::string name);
  /// The 16 stock materials.
  static std::vector<RenderMaterial> CreateDefaultMaterials();

  /// Throws `std::out_of_range` for a slot that the material lacks.
  float GetValue(int slot) const { return Parameters.at(slot)->Value; }
  void AddParameter(std::string name, float value);

  /// Gives default values to the slots that the type needs and the material lacks.
  void CheckParameters();

  RenderMaterial ShallowCopy() const { return *this; }

  /// Compares the parameters by name and value.
  bool operator==(const RenderMaterial& other) const;
};

}  // namespace Quendra
