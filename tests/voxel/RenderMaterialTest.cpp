/*
 * Checks how render materials get their parameters and how copies share them. A material's type
 * decides which parameters it needs, and they are found by position in the list, not by name. The
 * list holds pointers, which is why the tests compare through a helper that copies out the values.
 */
#include <gtest/gtest.h>

#include "voxel/RenderMaterial.h"

namespace Quendra {
namespace {

using enum ERenderMaterialType;
using Parameters = std::vector<RenderMaterialParameter>;

Parameters ParametersOf(const RenderMaterial& material) {
  Parameters values;
  // Comparing the pointers themselves would test identity, not names and values.
  for (const auto& parameter : material.Parameters) values.push_back(*parameter);
  return values;
}

TEST(RenderMaterial, CheckParametersFillsOnlyTheMissingSlots) {
  const Parameters four{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
  const struct {
    ERenderMaterialType Type;
    Parameters Before, After;
  } cases[] = {
      {None, {}, {}},
      {Emissive, {}, {{"Emissiveness", 0.5f}}},
      {Transparent, {}, {{"Transparency", 0.5f}, {"Scattering", 0.05f}, {"Tint", 0.5f}}},
      {Transparent, {{"Old", 0.9f}}, {{"Old", 0.9f}, {"Scattering", 0.05f}, {"Tint", 0.5f}}},
      {Transparent, four, four},
  };
  for (const auto& [type, before, after] : cases) {
    RenderMaterial material{"Test", type};
    for (const auto& [name, value] : before) material.AddParameter(name, value);
    // "Old" occupies slot 0, so a transparent material gains only slots 1 and 2. A fourth
    // parameter, beyond the three needed, is kept.
    material.CheckParameters();
    EXPECT_EQ(ParametersOf(material), after);
  }
}

TEST(RenderMaterial, TheStockMaterialsAreGlowsThenGlassesThenBlanks) {
  const auto stock = RenderMaterial::CreateDefaultMaterials();
  ASSERT_EQ(stock.size(), 16u);
  EXPECT_EQ(ParametersOf(stock[5]), (Parameters{{"Emissiveness", 0.1f}}));
  EXPECT_EQ(ParametersOf(stock[7]),
            (Parameters{{"Transparency", 0.7f}, {"Scattering", 0.05f}, {"Tint", 0.8f}}));
  // Names count from 1, so index 10 is "Material 11".
  EXPECT_EQ(stock[10], RenderMaterial::CreateEmpty("Material 11"));
}

TEST(RenderMaterial, AShallowCopySharesItsParametersButNotTheirList) {
  const RenderMaterial original = RenderMaterial::Create(Transparent, "Glass");
  RenderMaterial copy = original.ShallowCopy();
  copy.Parameters[RenderMaterial::Tint]->Value = 0.25f;
  // Clearing empties only the copy's list of pointers; the changed Tint object lives on through
  // the first material.
  copy.Parameters.clear();
  EXPECT_EQ(original.GetValue(RenderMaterial::Tint), 0.25f);
}

}  // namespace
}  // namespace Quendra
