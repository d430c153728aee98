/*
 * Runs the same short session once for each store name: the start must leave no popup open, a tap
 * must place a block, and both menus must open and close again.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/screen/Ravadove.h"
#include "support/editor/EditorFixture.h"

namespace Testing {
namespace {

using Quendra::Cell;

class StoreTest : public EditorFixture, public testing::WithParamInterface<const char*> {};

/// Whatever the store, the editor starts, takes a block and opens its menus.
TEST_P(StoreTest, StartsAndIsUsable) {
  Options.StoreName = GetParam();
  // Of the stores listed below, only N3DS is started with the upper screen.
  Options.UpperScreen = std::string(GetParam()) == "N3DS";
  StartEditor();
  ASSERT_EQ(GetPopupCount(), 0);
  NewModel({8, 8, 8});
  Tap(FloorPoint(3, 4));
  // The floor point's second coordinate is z, so (3, 4) fills {3, 0, 4} in the lowest layer.
  EXPECT_EQ(GetModel().GetBlock({3, 0, 4}), 1);

  TapButton("MainMenu");
  EXPECT_GT(GetPopupCount(), 0);
  TapButton("Continue");
  TapButton("ShowDiskMenu");
  EXPECT_GT(GetPopupCount(), 0);
  TapButton("Back");
  EXPECT_EQ(GetPopupCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreTest,
                         testing::Values("None", "GooglePlay", "Amazon", "AmazonDownloads",
                                         "AmazonBox", "IOS", "Vita", "Xbox", "WP7", "WP8", "Nabi",
                                         "Mac", "Ouya", "WindowsStore", "Website", "WiiU", "N3DS",
                                         "Itch", "Steam"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace Testing
