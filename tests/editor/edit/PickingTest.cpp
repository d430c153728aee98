/*
 * Casts single rays at a small block model and checks two answers for each: the cell that is
 * picked and the cell next to it where a new block would go. A block gives two different cells,
 * the floor gives the same cell twice, and a ray that meets neither gives no cell at all.
 */
#include <gtest/gtest.h>

#include <optional>

#include "editor/edit/Picking.h"

namespace Carvex {
namespace {

struct PickCase {
  const char* Name;
  Vector3 From;
  Vector3 Toward;
  std::optional<Cell> Picked;
  // The cell on the side the ray came through. It may lie outside the model: above the block at
  // (3, 3, 3) it is (3, 4, 3), one past the top layer.
  std::optional<Cell> Adjoining;
};

class PickingTest : public testing::TestWithParam<PickCase> {};

TEST_P(PickingTest, PicksTheFirstBlockOrTheFloorOfTheBox) {
  // A 4 x 4 x 4 model with one block at (1, 2, 1) and one in the top layer at (3, 3, 3).
  BlockModel model(4);
  model.Blocks[{1, 2, 1}] = 1;
  model.Blocks[{3, 3, 3}] = 1;
  const PickCase& pick = GetParam();
  const Ray ray(pick.From, Vector3::Normalize(pick.Toward - pick.From));
  EXPECT_EQ(PickCell(model, ray), pick.Picked);
  EXPECT_EQ(PickAdjoiningCell(model, ray), pick.Adjoining);
}

// The slanting ray reaches y = 0 at x of about 3.49, hence cell (3, 0, 2).
INSTANTIATE_TEST_SUITE_P(
    Rays, PickingTest,
    testing::Values(
        PickCase{"TopOfABlock", {1.5f, 9, 1.5f}, {1.5f, 0, 1.5f}, Cell{1, 2, 1}, Cell{1, 3, 1}},
        PickCase{"SideOfABlock", {-5, 2.5f, 1.5f}, {5, 2.5f, 1.5f}, Cell{1, 2, 1}, Cell{0, 2, 1}},
        PickCase{
            "TopLayerFromAbove", {3.5f, 9, 3.5f}, {3.5f, 0, 3.5f}, Cell{3, 3, 3}, Cell{3, 4, 3}},
        PickCase{"ThroughTheFloor", {2.5f, 9, 0.5f}, {2.5f, 0, 0.5f}, Cell{2, 0, 0}, Cell{2, 0, 0}},
        PickCase{"SlantingThroughTheFloor",
                 {-2, 6, 2.5f},
                 {3.5f, -0.01f, 2.5f},
                 Cell{3, 0, 2},
                 Cell{3, 0, 2}},
        PickCase{"GroundBesideTheBox", {-3, 9, -3}, {-1, 0, -1}, std::nullopt, std::nullopt},
        PickCase{
            "AcrossACornerToTheGroundBeyond", {-3, 9, 2}, {9, 0, 2}, std::nullopt, std::nullopt},
        PickCase{"OutThroughASide", {0.5f, 1.5f, -3}, {0.5f, 1.5f, 9}, std::nullopt, std::nullopt},
        PickCase{"AwayFromTheModel", {2, 9, 2}, {2, 20, 2}, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Carvex
