#include <gtest/gtest.h>

#include "TileGame.h"
#include "engine/core/scene/KelPixelScene.h"
#include "engine/toolkit2d/tiles/TileLayer.h"

namespace Testing {
namespace {

using namespace Kelvane;

TEST_F(TileEditorFixture, ShowsTheLevel) {
  Editor().SetDrawTile(3);
  Tap(CellCenter(20, 10));
  Settle();
  EXPECT_EQ(Editor().Layer(0)->GetTile(20, 10), 3);
  SaveScreenshot("tile-editor");
}

}  // namespace
}  // namespace Testing
