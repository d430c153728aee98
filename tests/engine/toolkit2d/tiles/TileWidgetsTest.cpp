/*
 * Drives the tile editor's widgets with simulated touches, taps and button presses and checks what
 * they do to the level, the camera and the current draw tile. Most cases run inside the fixture's
 * live editor; a few build a widget of their own and give it a layout directly. After input or a
 * change of popup, tests that depend on the new layout or state call `Settle` before they look.
 * Tile values in layers and in the draw tile count from 1, with 0 for an empty cell, while colours
 * and selector columns and rows count from 0.
 */
#include <gtest/gtest.h>

#include "TileArt.h"
#include "TileGame.h"
#include "engine/core/scene/KelPixelScene.h"
#include "engine/draw/KelImage.h"
#include "engine/toolkit2d/tiles/EditElement.h"
#include "engine/toolkit2d/tiles/NewResizeLevelPopup.h"
#include "engine/toolkit2d/tiles/RegionBounds.h"
#include "engine/toolkit2d/tiles/TileContext.h"
#include "engine/toolkit2d/tiles/TileLayer.h"
#include "engine/toolkit2d/tiles/TileMiniMap.h"
#include "engine/toolkit2d/tiles/TileSelector.h"
#include "engine/toolkit2d/tiles/TileSet.h"
#include "engine/ui/values/LeftRightValueEditor.h"
#include "engine/ui/widgets/NinePatch.h"

namespace Testing {
namespace {

using namespace Kelvane;

using TileWidgetsTest = TileEditorFixture;

TEST_F(TileWidgetsTest, EditSurfaceTurnsTouchesIntoTiles) {
  Editor().TileContext->TileSize = 16;
  Editor().TileContext->Scale = 2;
  Editor().SetCamera(64, 32);
  const auto surface = Find<EditElement>();
  ASSERT_NE(surface, nullptr);
  // The camera is in scaled pixels: a tile is 16 * 2 = 32 of them, so x is (48 + 64) / 32 = 3.5
  // and y is (40 + 32) / 32 = 2.25. The fraction is kept, so callers can tell where in the tile
  // the touch lies.
  EXPECT_EQ(surface->ToTiles({48, 40}), Vector2(3.5f, 2.25f));

  // A press captures the touch and its release frees it, wherever the finger went.
  EXPECT_TRUE(surface->HandleTouch({{48, 40}, EKelTouchState::Pressed, 4}));
  EXPECT_TRUE(surface->HaveTouchCapture);
  EXPECT_TRUE(surface->HandleTouch({{-10, -10}, EKelTouchState::Released, 4}));
  EXPECT_FALSE(surface->HaveTouchCapture);
}

// Once a stroke has begun on the map, touch capture keeps it going while the finger is over other
// widgets. Without it the buttons on the left would take the touch, and the cell at column 24
// would stay empty.
TEST_F(TileWidgetsTest, StrokesThatLeaveTheSurfaceStillPaint) {
  Editor().SetDrawTile(5);
  const Vector2 start = CellCenter(20, 10);
  TouchDown(start);
  TouchMove(CellCenter(22, 10));
  // Over the buttons on the left, then back onto the map.
  TouchMove({20, start.Y});
  TouchMove(CellCenter(24, 10));
  TouchUp(CellCenter(24, 10));
  Settle();
  EXPECT_EQ(Editor().Layer(0)->GetTile(20, 10), 5);
  EXPECT_EQ(Editor().Layer(0)->GetTile(22, 10), 5);
  EXPECT_EQ(Editor().Layer(0)->GetTile(24, 10), 5);
  // A single undo must reach the part painted after the finger came back, which is why the far end
  // of the stroke is checked.
  ASSERT_TRUE(Editor().GetUndoHistory()->Undo());
  EXPECT_EQ(Editor().Layer(0)->GetTile(24, 10), 0);
}

// The registry of tile sets and the editor instance are both static, so they would outlive the
// game if stopping it didn't clear them. A later run would then find sets from the earlier one.
TEST_F(TileWidgetsTest, TileSetsGoWithTheRun) {
  ASSERT_NE(TileContext::GetTileSet("Terrain"), nullptr);
  StopGame();
  EXPECT_EQ(TileContext::GetTileSet("Terrain"), nullptr);
  EXPECT_EQ(TileLevelEditor::Instance, nullptr);
}

TEST_F(TileWidgetsTest, RegionBoundsPlaceTheOutline) {
  const auto region = std::make_shared<RegionBounds>();
  region->SetLayout({10, 20, 400, 300}, nullptr);
  region->SetRegionRectangle({2, 3, 4, 5}, 8);
  const auto outline = FindAll<NinePatch>(region).back();
  // The region is given in tiles and the outline in pixels: 4 × 5 tiles of 8 make 32 × 40. Its
  // place is the widget's own corner plus 2 * 8 and 3 * 8. The region is set after the layout, so
  // setting it must move the outline by itself.
  EXPECT_EQ(outline->ContentLayout.Width, 32);
  EXPECT_EQ(outline->ContentLayout.Height, 40);
  EXPECT_EQ(outline->ContentLayout.Offset, Vector2(10 + 16, 20 + 24));
}

TEST_F(TileWidgetsTest, MiniMapImageIsAPowerOfTwoTexture) {
  TileMiniMap& map = *Editor().MiniMap;
  map.SetSceneSize(100, 60);
  const auto image = map.MapImage;
  ASSERT_NE(image, nullptr);
  // The texture is rounded up to powers of two, 100 to 128 and 60 to 64, while `Width` and
  // `Height` stay at one pixel per tile. Code that needs the size of the map must use the latter
  // pair.
  EXPECT_EQ(image->GetActualWidth(), 128);
  EXPECT_EQ(image->GetActualHeight(), 64);
  EXPECT_EQ(image->Width, 100);
  EXPECT_EQ(image->Height, 60);
  // Setting the same size again keeps the image, so the call can be repeated without building a
  // new texture. A different size replaces it, and a pointer taken earlier no longer refers to the
  // map's image.
  map.SetSceneSize(100, 60);
  EXPECT_EQ(map.MapImage, image);
  map.SetSceneSize(50, 60);
  EXPECT_NE(map.MapImage, image);
}

TEST_F(TileWidgetsTest, MiniMapMovesTheCameraAlsoForAFingerFarOutsideALargeMap) {
  TileMiniMap& map = *Editor().MiniMap;
  map.TileSize = 4096;
  // One row of 4096 columns makes the map as wide as it can be for its height. `Settle` follows
  // because the width read below comes from the layout.
  map.SetSceneSize(4096, 1);
  Settle();
  const Vector2 origin = map.ContentLayout.Offset;
  const float width = map.ContentLayout.Width;
  ASSERT_GT(width, 0);
  // Half-way across, then two hundred map widths to the right: 819,200 columns of 4096 pixels.
  map.HandleTouch({origin + Vector2(width / 2, 0), EKelTouchState::Pressed, 3});
  EXPECT_EQ(Editor().Scene->CameraX, 2048.0f * 4096);
  map.HandleTouch({origin + Vector2(width * 200, 0), EKelTouchState::Moved, 3});
  // The product is 3,355,443,200, more than a 32-bit signed integer can hold, so the column must
  // not be multiplied by the tile size in `int`. Both expected values are exact in `float`, which
  // allows a plain comparison. The camera isn't held to the level's edge here.
  EXPECT_EQ(Editor().Scene->CameraX, 819200.0f * 4096);
  map.HandleTouch({origin, EKelTouchState::Released, 3});
}

TEST_F(TileWidgetsTest, MiniMapBlendsLayersInListOrder) {
  auto& editor = Editor();
  editor.CreateLevel(4, 4);
  const auto context = editor.TileContext;
  const KelColor opaque(200, 100, 0, 255);
  const KelColor half(0, 0, 250, 128);
  const auto set = [&](KelColor color) {
    auto tileSet = std::make_shared<TileSet>(std::make_shared<KelImage>(8, 8), context);
    // The image keeps no pixels to average, so the colour is put in by hand. One entry is enough,
    // as the cells below hold the value 1, which stands for colour index 0.
    tileSet->TileColors = {color};
    return tileSet;
  };
  const auto decoration = editor.Layer(0);
  const auto collision = editor.Layer(1);
  decoration->TileSet = set(opaque);
  collision->TileSet = set(half);
  decoration->SetTile(1, 1, 1);
  collision->SetTile(1, 1, 1);
  // Alpha is mixed by the same formula as the colours. With a = 0.502 the half-transparent blue
  // over the opaque colour gives (99, 49, 125, 191), each channel truncated.
  const auto blend = [](std::uint8_t top, std::uint8_t below) {
    const float a = 128.0f / 255;
    return static_cast<int>(a * top + (1 - a) * below);
  };
  struct Case {
    bool decorationFirst;
    KelColor pixel;
  };
  const Case cases[] = {
      {true, KelColor(blend(0, 200), blend(0, 100), blend(250, 0), blend(128, 255))},
      {false, opaque},
  };
  for (const Case& c : cases) {
    auto layers = editor.GetEditLayers();
    // The layer that comes later in the list is drawn on top. After the swap the opaque colour is
    // last and hides the blue entirely.
    if (!c.decorationFirst) std::swap(layers[0], layers[1]);
    editor.SetEditLayers(layers);
    editor.MiniMap->UpdateMapImage();
    EXPECT_EQ(editor.MiniMap->MapImage->GetPixel(1, 1), c.pixel) << c.decorationFirst;
  }
  // Cell (0, 0) is 0 in both layers, so the background is left as it was.
  EXPECT_EQ(editor.MiniMap->MapImage->GetPixel(0, 0), editor.MiniMap->BackgroundColor);

  // A set that kept no pixels has no colours, and shows nothing.
  decoration->TileSet->TileColors.clear();
  // The cells still hold the value 1, so the map has to check the colour list before it looks up
  // index 0 in it.
  collision->TileSet->TileColors.clear();
  EXPECT_NO_THROW(editor.MiniMap->UpdateMapImage());
  EXPECT_EQ(editor.MiniMap->MapImage->GetPixel(1, 1), editor.MiniMap->BackgroundColor);
}

TEST_F(TileWidgetsTest, MiniMapTouchMovesTheCamera) {
  // This map isn't the editor's own, yet it moves the camera of the editor's scene.
  const auto mapElement = std::make_shared<TileMiniMap>();
  TileMiniMap& map = *mapElement;
  map.SetSceneSize(100, 50);
  map.TileSize = 32;
  map.SetLayout({300, 100, 200, 100}, nullptr);
  ASSERT_EQ(map.ContentLayout.Width, 200);
  EXPECT_TRUE(map.HandleTouch({{350, 120}, EKelTouchState::Pressed, 1}));
  // The map shows 100 × 50 tiles on 200 × 100 pixels, 2 pixels to a tile. The touch is 50 and 20
  // pixels from its corner, hence column 25 and row 10, times 32 pixels.
  EXPECT_EQ(Editor().Scene->CameraX, 32 * 25);
  EXPECT_EQ(Editor().Scene->CameraY, 32 * 10);
  EXPECT_TRUE(map.HaveTouchCapture);
  EXPECT_TRUE(map.HandleTouch({{350, 120}, EKelTouchState::Released, 1}));
  EXPECT_FALSE(map.HaveTouchCapture);
  // A gesture over the map is reported as handled even when it carries nothing.
  EXPECT_TRUE(map.HandleGesture({}));
}

TEST_F(TileWidgetsTest, MiniMapComesBackAfterTheEditorIsLeft) {
  Editor().Layer(0)->SetTile(2, 2, 3);
  TapButton("Leave");
  // Leaving the editor drops the image, so code that runs while the editor is closed must expect
  // null here.
  EXPECT_EQ(Editor().MiniMap->MapImage, nullptr);
  TapButton("Edit");
  ASSERT_NE(Editor().MiniMap->MapImage, nullptr);
  // The new image is filled from the layers again without a call from the test. The cell's value 3
  // has the colour of index 2.
  EXPECT_EQ(Editor().MiniMap->MapImage->GetPixel(2, 2), TileArt::TileColor(2));
}

TEST_F(TileWidgetsTest, SelectorScalesToTheSet) {
  const auto selectorElement = std::make_shared<TileSelector>();
  TileSelector& selector = *selectorElement;
  struct Case {
    int tileSize;
    int imageWidth;
    float setScale;
    float minimizedScale;
  };
  // 720 pixels high. A set wider than that still shows at scale 1.
  for (const Case c :
       {Case{16, 256, 2, 2}, Case{16, 1024, 1, 2}, Case{8, 64, 11, 4}, Case{48, 96, 7, 1}}) {
    selector.TileSize = c.tileSize;
    auto context = std::make_shared<TileContext>();
    context->TileSize = c.tileSize;
    selector.TileX = 3;
    selector.SetTileSet(
        std::make_shared<TileSet>(std::make_shared<KelImage>(c.imageWidth, c.tileSize), context));
    EXPECT_EQ(selector.GetScale(), c.setScale) << c.tileSize << " " << c.imageWidth;
    // A new set moves the pick back to the first column. The last case has only two columns, so
    // the old column 3 would lie outside it.
    EXPECT_EQ(selector.TileX, 0);
    const auto minimized = FindAll<ImageElement>(selectorElement);
    ASSERT_FALSE(minimized.empty());
    EXPECT_EQ(minimized.back()->Scale, c.minimizedScale);
    EXPECT_EQ(minimized.back()->Width, c.minimizedScale * static_cast<float>(c.tileSize));
  }
  // No set at all is allowed: it has no columns, and the scale falls back to 1 instead of 0.
  selector.SetTileSet(nullptr);
  EXPECT_EQ(selector.GetNumTilesX(), 0);
  EXPECT_EQ(selector.GetScale(), 1);
}

TEST_F(TileWidgetsTest, SelectorPicksAndCloses) {
  auto& selector = *Editor().TileSelector;
  ASSERT_TRUE(selector.IsMinimized());
  // Tapping the picked tile opens the whole set.
  Tap(*FindAll<ImageElement>(Editor().TileSelector).back());
  ASSERT_FALSE(selector.IsMinimized());
  SaveScreenshot("tile-selector");
  const auto area = Find<TileSelectionArea>();
  ASSERT_NE(area, nullptr);
  // The size of one tile on screen, which turns tile coordinates into touch points.
  const float cell = selector.GetScale() * static_cast<float>(selector.TileSize);
  const Vector2 corner = area->ContentLayout.Offset;
  const auto tileCenter = [&](int x, int y) {
    return corner +
           Vector2((static_cast<float>(x) + 0.5f) * cell, (static_cast<float>(y) + 0.5f) * cell);
  };

  // Another tile is only picked.
  Tap(tileCenter(3, 2));
  EXPECT_EQ(selector.TileX, 3);
  EXPECT_EQ(selector.TileY, 2);
  EXPECT_FALSE(selector.IsMinimized());
  // A move past the set's edge stays on its last tile.
  area->HandleTouch({corner + Vector2(cell * 40, cell * 40), EKelTouchState::Moved, 0});
  EXPECT_EQ(selector.TileX, selector.GetNumTilesX() - 1);
  EXPECT_EQ(selector.TileY, selector.GetNumTilesY() - 1);
  // The last tile's number equals the count of tiles, because the draw tile is one more than the
  // index.
  EXPECT_EQ(Editor().GetDrawTile(), selector.GetNumTilesX() * selector.GetNumTilesY());
  area->HandleTouch({corner - Vector2(cell, cell), EKelTouchState::Moved, 0});
  // A point above and to the left is held to the first tile, so the draw tile can't fall to 0, the
  // empty cell.
  EXPECT_EQ(Editor().GetDrawTile(), 1);
  Tap(tileCenter(3, 2));
  // The picked tile again closes it.
  Tap(tileCenter(3, 2));
  Tap(tileCenter(3, 2));
  EXPECT_TRUE(selector.IsMinimized());
  // The set has 16 columns, so column 3 of row 2 is tile 36. Closing the selector keeps the pick.
  EXPECT_EQ(Editor().GetDrawTile(), 3 + 2 * 16 + 1);

  Tap(*FindAll<ImageElement>(Editor().TileSelector).back());
  ASSERT_FALSE(selector.IsMinimized());
  TapButton("Close");
  EXPECT_TRUE(selector.IsMinimized());
}

TEST_F(TileWidgetsTest, HoldingATileMagnifiesIt) {
  auto& selector = *Editor().TileSelector;
  selector.Maximize();
  Settle();
  const auto area = Find<TileSelectionArea>();
  const float cell = selector.GetScale() * static_cast<float>(selector.TileSize);
  // The middle of the tile in column 2, row 1.
  const Vector2 point = area->ContentLayout.Offset + Vector2(cell * 2.5f, cell * 1.5f);
  TouchDown(point);
  Wait(1.5f);
  const auto zoom = FindAll<ImageElement>(Editor().TileSelector);
  const auto magnified = std::find_if(zoom.begin(), zoom.end(), [&](const auto& image) {
    // The magnified image is told from the others by its scale, the only thing that sets it apart
    // here.
    return image->Scale == selector.ZoomScale * selector.GetScale();
  });
  ASSERT_NE(magnified, zoom.end());
  EXPECT_EQ((*magnified)->SourceRectangle, Rectangle(2 * 8, 8, 8, 8));
  TouchUp(point);
  Settle();
  const auto shown = FindAll<ImageElement>(Editor().TileSelector);
  // `zoom` still holds the elements found earlier, so the same image can be looked for after the
  // release. It must be gone from the selector's tree, not just hidden.
  EXPECT_EQ(std::find(shown.begin(), shown.end(), *magnified), shown.end());
}

TEST_F(TileWidgetsTest, LevelSizePopupCallsTheEditor) {
  EXPECT_EQ(TileLevelEditor::MaxLevelWidth(), 1280);
  EXPECT_EQ(TileLevelEditor::MaxLevelHeight(), 720);
  const auto popup = std::make_shared<NewResizeLevelPopup>(false, 4, 5000);
  // The starting values are brought into the editors' ranges: 4 is raised to 8, and 5000 is
  // lowered to the largest height, 720.
  EXPECT_EQ(popup->GetWidthEditor()->GetValue(), 8);
  EXPECT_EQ(popup->GetHeightEditor()->GetValue(), 720);
  EXPECT_EQ(popup->GetWidthEditor()->MaxValue, 1280);

  struct Case {
    bool isResize;
    const char* button;
    int creates;
    int resizes;
    int cancels;
  };
  for (const Case c : {Case{true, "Resize", 0, 1, 0}, Case{false, "Create", 1, 0, 0},
                       Case{true, "Cancel", 0, 0, 1}}) {
    // The counters add up over the editor's life, so they start at 0 for each button. That way a
    // button that calls two actions, or the wrong one, is noticed.
    Editor().CreateCalls = Editor().ResizeCalls = Editor().CancelCalls = 0;
    Editor().ShowPopup(std::make_shared<NewResizeLevelPopup>(c.isResize, 30, 20));
    Settle();
    TapButton(c.button);
    EXPECT_EQ(Editor().GetPopupCount(), 0) << c.button;
    EXPECT_EQ(Editor().CreateCalls, c.creates) << c.button;
    EXPECT_EQ(Editor().ResizeCalls, c.resizes) << c.button;
    EXPECT_EQ(Editor().CancelCalls, c.cancels) << c.button;
  }
  EXPECT_EQ(Editor().TileContext->NumTilesX, 30);

  Editor().CancelCalls = 0;
  Editor().ShowPopup(std::make_shared<NewResizeLevelPopup>(true, 30, 20));
  Settle();
  // The back action has to do the same as the Cancel button: tell the editor once and close the
  // popup.
  PressAction("MenuBack");
  Settle();
  EXPECT_EQ(Editor().CancelCalls, 1);
  EXPECT_EQ(Editor().GetPopupCount(), 0);
}

}  // namespace
}  // namespace Testing
