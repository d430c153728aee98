/*
 * Loads the sample scenes by path from the content folder and checks that each can be edited and
 * rendered: its size, its palette, its references to materials and its camera. One function lists
 * the paths with the largest side allowed for each, and both the loop and the final count use it.
 * The second test looks only for material types in a few scenes chosen for their light or glass.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "support/game/GameFixture.h"
#include "voxel/BlockScene.h"

namespace Quendra {
namespace {

struct Sample {
  // Relative to SampleModels/ and with the extension, as in "Scenes/Dots.omb".
  std::string Path;
  /// The small scenes are for the handheld, whose models are at most this wide.
  int MaxSide = 256;
};

std::vector<Sample> GetSamples() {
  std::vector<Sample> samples;
  // Joins folder and name, so IceCream can appear both as a scene and as a character. The limit
  // holds for the whole call and is 256 unless given.
  const auto add = [&](const std::string& folder, std::initializer_list<const char*> names,
                       int maxSide = 256) {
    for (const char* name : names) samples.push_back({folder + "/" + name + ".omb", maxSide});
  };
  add("Scenes",
      {"ApartmentV2", "DotsV2", "FishTales", "HouseInterior", "IceCreamStand", "StreetV2",
       "SmallCastleV2", "InTheSpotlight", "RuinedChurch", "RoomAtNight", "FutureCityNite"});
  add("Scenes", {"Apartment", "Dots", "HouseInside", "IceCream", "Street", "SmallCastle"}, 64);
  add("Characters", {"Dog", "Girl1", "Girl2", "IceCream", "KidPhones"}, 64);
  add("Pellwick/Scenes", {"scenecoffee", "scenefall", "scenehouse5", "sceneparade"});
  add("Pellwick/Characters",
      {"chrarmy1", "chrbutcher", "chrchef", "chrcop1", "chrlady1", "chrpunk"});
  add("Pellwick/Vehicles", {"vehcab1", "vehfire", "vehmini1", "vehpolice1"});
  return samples;
}

// False if any part is infinite or not a number.
bool IsFinite(Vector3 v) { return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z); }

class SampleModels : public Testing::GameFixture {
 protected:
  void SetUp() override { StartGame(); }
};

TEST_F(SampleModels, EveryOneLoadsAndIsReadyToEditAndRender) {
  std::set<std::string> grids;
  for (const Sample& sample : GetSamples()) {
    SCOPED_TRACE(sample.Path);
    const auto scene = BlockScene::LoadFromContentXml("SampleModels/" + sample.Path);
    // Fatal, like the next check, because the lines below dereference both pointers.
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->Model);
    const BlockModel& model = *scene->Model;

    const Cell size = model.GetSize();
    EXPECT_GE(std::min({size.X, size.Y, size.Z}), 1);
    EXPECT_LE(std::max({size.X, size.Y, size.Z}), sample.MaxSide);
    EXPECT_FALSE(model.GetUsedBounds().IsEmpty());
    EXPECT_GE(model.Palette.size(), 1u);
    // A cell is one byte and 0 means empty, which leaves the values 1 to 255 for colours.
    EXPECT_LE(model.Palette.size(), 255u);
    for (int i = 0; i < static_cast<int>(model.PaletteMaterials.size()); ++i) {
      // Material 0 means none and n means Materials[n - 1], so a number equal to the size is still
      // valid.
      EXPECT_LE(model.PaletteMaterials[i], model.Materials.size()) << "colour " << i;
    }

    // Each comes with a view and a light of its own.
    EXPECT_GT(scene->CameraDistance, 0);
    EXPECT_TRUE(IsFinite(scene->CameraTargetPosition));
    EXPECT_TRUE(std::isfinite(scene->CameraLeftRightRotation));
    EXPECT_TRUE(std::isfinite(scene->CameraUpDownRotation));
    EXPECT_TRUE(IsFinite(scene->Sun.TargetPosition));

    // The set keeps equal texts once, so a scene saved under two paths makes it smaller than the
    // list.
    grids.insert(scene->ToXml());
  }
  EXPECT_EQ(grids.size(), GetSamples().size()) << "no two samples are the same";
}

TEST_F(SampleModels, TheNightScenesGlowAndTheChurchHasGlass) {
  const auto hasMaterial = [](const std::string& path, ERenderMaterialType type) {
    const auto scene = BlockScene::LoadFromContentXml("SampleModels/" + path);
    // A scene that does not load counts as lacking the material, so the expectation fails with its
    // path instead of the test crashing.
    if (!scene) return false;
    const BlockModel& model = *scene->Model;
    for (int i = 0; i < static_cast<int>(model.PaletteMaterials.size()); ++i) {
      const int number = model.PaletteMaterials[i];
      // The zero test has to come first, since material 0 would index position -1. A palette entry
      // with the type is enough; whether a block uses it is not looked at.
      if (number > 0 && model.Materials[number - 1].MaterialType == type) return true;
    }
    return false;
  };
  for (const char* night :
       {"Scenes/RoomAtNight.omb", "Scenes/FutureCityNite.omb", "Scenes/InTheSpotlight.omb"}) {
    EXPECT_TRUE(hasMaterial(night, ERenderMaterialType::Emissive)) << night;
  }
  EXPECT_TRUE(hasMaterial("Scenes/RuinedChurch.omb", ERenderMaterialType::Transparent));
}

}  // namespace
}  // namespace Quendra
