/*
 * Checks a grid of colour boxes that spreads over pages, covering selection, paging, drags,
 * gestures and the pixels drawn. The fixture places the palette in a wrapper of a chosen height,
 * since the number of rows on a page comes from the room it is given, and records callbacks in its
 * own lists and counters. Box positions are asked from the palette after layout and then touched.
 * With four columns and the usual four rows a page holds 16 colours, so index 16 begins the second
 * page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/draw/KelImage.h"
#include "engine/draw/KelMask.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/layout/UIElementWrapper.h"
#include "engine/ui/pickers/PaletteInterface.h"
#include "engine/util/Frame.h"
#include "support/ui/WidgetFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;

constexpr int kColumns = 4;
constexpr int kBoxSize = 17;

// Each index gets a colour of its own, so a pixel tells which box it came from: index 1 is (10,
// 245, 128) and index 2 is (20, 235, 128).
PaletteInterface::Colors MakeColors(int count) {
  auto colors = std::make_shared<std::vector<KelColor>>();
  for (int i = 0; i < count; ++i) colors->emplace_back(i * 10, 255 - i * 10, 128);
  return colors;
}

class PaletteInterfaceTest : public WidgetFixture {
 protected:
  /// Shows a grid with room for `rows` rows.
  PaletteInterface& ShowPalette(int colorCount, int rows = 4) {
    ClearScreen();
    palette = std::make_shared<PaletteInterface>(kColumns, kBoxSize);
    palette->SelectColorAction = [this](int index) { selected.push_back(index); };
    palette->DragDropAction = [this](int from, int to) { moves.emplace_back(from, to); };
    palette->DoubleTapAction = [this](const KelGesture&) { ++doubleTaps; };
    palette->HoldAction = [this](const KelGesture&) { ++holds; };
    palette->SetColors(MakeColors(colorCount));
    const auto room = std::make_shared<UIElementWrapper>(palette);
    // The box size is in image pixels, so it is scaled to interface units first. The height then
    // fits exactly the wanted number of rows.
    room->Height = KelUI::DefaultScale * kBoxSize * static_cast<float>(rows);
    room->Width = 400;
    room->AlignCenter();
    Show(room);
    // Filling and showing the palette may already report a selection; dropping it leaves the tests
    // with only what they cause themselves.
    selected.clear();
    return *palette;
  }

  // The index may lie past the last colour; tests use that to touch places in the grid that hold
  // no colour.
  Vector2 CenterOfBox(int index) const { return palette->GetBoxLayout(index).Center(); }

  std::shared_ptr<PaletteInterface> palette;
  std::vector<int> selected;
  std::vector<std::pair<int, int>> moves;
  int doubleTaps = 0;
  int holds = 0;
};

TEST_F(PaletteInterfaceTest, PagesHoldAsManyRowsAsFit) {
  ShowPalette(20);
  EXPECT_EQ(palette->MaxRows, 4);
  EXPECT_EQ(palette->CurrentChunk, 0);

  // 17 / 16 gives page 1, and the remainder 1 makes it the second box there, one box width from
  // the left edge in the top row.
  palette->SelectColorIndex(17);
  Settle();
  EXPECT_EQ(palette->CurrentChunk, 1);
  EXPECT_EQ(selected, std::vector<int>{17});
  const UILayout secondBox = palette->GetBoxLayout(17);
  EXPECT_EQ(secondBox.Offset - palette->ContentLayout.Offset,
            Vector2(KelUI::DefaultScale * kBoxSize, 0));

  // The third box of the visible page must count as 18, not as 2.
  Tap(CenterOfBox(18));
  EXPECT_EQ(palette->SelectedColorIndex, 18);
}

TEST_F(PaletteInterfaceTest, SetChunkWrapsAndNeedsTwoPages) {
  ShowPalette(20);
  // Changing the page selects its first colour, 1 * 16 = 16. With two pages, 2 wraps to page 0 and
  // -1 wraps to page 1.
  palette->SetChunk(1);
  EXPECT_EQ(palette->SelectedColorIndex, 16);
  palette->SetChunk(2);
  EXPECT_EQ(palette->CurrentChunk, 0);
  EXPECT_EQ(palette->SelectedColorIndex, 0);
  palette->SetChunk(-1);
  EXPECT_EQ(palette->CurrentChunk, 1);

  // Sixteen colours fill exactly one page, so there is nowhere to turn to and the selection must
  // survive.
  ShowPalette(16);
  palette->SelectColorIndex(5, false);
  palette->SetChunk(1);
  EXPECT_EQ(palette->SelectedColorIndex, 5);
}

TEST_F(PaletteInterfaceTest, BeforeItsFirstLayoutItOnlyStoresTheSelection) {
  PaletteInterface unshown(kColumns, kBoxSize);
  std::vector<int> actions;
  unshown.SelectColorAction = [&](int index) { actions.push_back(index); };
  unshown.SetColors(MakeColors(40));
  unshown.SetChunk(1);
  unshown.SelectColorIndex(33);
  EXPECT_EQ(unshown.SelectedColorIndex, 33);
  // With four rows index 33 would be on page 2, but without a layout the rows per page are unknown
  // and the page stays 0.
  EXPECT_EQ(unshown.CurrentChunk, 0);
  // Filling and paging together report just the 0; the 33 comes from the explicit selection.
  EXPECT_EQ(actions, (std::vector<int>{0, 33}));
}

TEST_F(PaletteInterfaceTest, EmptyAndShortenedPalettesStayInRange) {
  ShowPalette(20);
  palette->SelectColorIndex(19);
  // Index 19 no longer exists among five colours, so the selection falls back to the last one, 4.
  palette->SetColors(MakeColors(5), true);
  Settle();
  EXPECT_EQ(palette->SelectedColorIndex, 4);
  Tap(CenterOfBox(4) + Vector2(KelUI::DefaultScale * kBoxSize, 0));  // Past the last colour.
  EXPECT_EQ(palette->SelectedColorIndex, 4);

  selected.clear();
  palette->SetColors(MakeColors(0));
  Relayout();
  Tap(palette->ContentLayout.Offset + Vector2(5, 5));
  palette->SetChunk(3);
  EXPECT_TRUE(selected.empty());
  // An empty palette keeps index 0 although no colour stands there, so code reading the selection
  // must check the size first.
  EXPECT_EQ(palette->SelectedColorIndex, 0);
}

TEST_F(PaletteInterfaceTest, DragsMoveTheBoxThatWasPressed) {
  ShowPalette(6);
  // Box 1 is in the first row and box 4 begins the second, so the drag crosses both directions.
  Drag(CenterOfBox(1), CenterOfBox(4));
  EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{1, 4}}));

  // Too short to pick the box up.
  moves.clear();
  // Five of a box's 17 pixels keep the finger inside the box it started on.
  Drag(CenterOfBox(2), CenterOfBox(2) + Vector2(KelUI::DefaultScale * 5, 0));
  EXPECT_TRUE(moves.empty());

  // Dropped past the last colour.
  Drag(CenterOfBox(0), CenterOfBox(5) + Vector2(KelUI::DefaultScale * kBoxSize, 0));
  EXPECT_TRUE(moves.empty());
}

TEST_F(PaletteInterfaceTest, ADragFromOutsideTheColorsMovesNothing) {
  ShowPalette(6);
  // Selects box 3 first. A drag that fell back on the selected box would then show up as a move
  // from 3 to 0.
  Tap(CenterOfBox(3));
  const Vector2 emptyBox = CenterOfBox(6);
  const Vector2 above = CenterOfBox(1) - Vector2(0, KelUI::DefaultScale * kBoxSize);
  for (const Vector2 start : {emptyBox, above}) {
    Drag(start, CenterOfBox(0));
    EXPECT_TRUE(moves.empty()) << start.ToString();
  }
}

TEST_F(PaletteInterfaceTest, GesturesOnEmptyBoxesCallNothing) {
  ShowPalette(6);
  const Vector2 emptyBox = CenterOfBox(7);
  Tap(emptyBox);
  Tap(emptyBox);
  Hold(emptyBox, 1.5f);
  EXPECT_EQ(doubleTaps, 0);
  EXPECT_EQ(holds, 0);

  // The same gestures on a filled box are each reported once, which shows that the silence above
  // was due to the empty box and not to the gestures.
  Tap(CenterOfBox(2));
  Tap(CenterOfBox(2));
  Hold(CenterOfBox(2), 1.5f);
  EXPECT_EQ(doubleTaps, 1);
  EXPECT_EQ(holds, 1);
}

TEST_F(PaletteInterfaceTest, BoxesHaveAFrameAndMayShowAPicture) {
  // A 5 x 5 picture: opaque red at its corner, transparent elsewhere.
  std::vector<KelColor> picture(25, KelColor::Transparent);
  picture[0] = KelColor::Red;
  const auto image = KelImage::FromColorData(picture, 5, 5, true);
  KelMask mask(image);
  mask.MaskRectangle.Width = mask.MaskRectangle.Height = 5;

  // The grid must look the same whether or not it is given a base image to draw into.
  for (const bool intoBaseImage : {false, true}) {
    ShowPalette(6);
    palette->GetOverlayMask = [&mask](int index) { return index == 1 ? &mask : nullptr; };
    if (intoBaseImage) palette->BaseImage = std::make_shared<KelImage>(256, 256, true);
    palette->UpdateColorImage();
    Relayout();
    const Screenshot shot = Capture();
    // Reads one image pixel of a box. The half added to x and y aims at the pixel's middle, away
    // from its edges; the first scale leads to interface units and the second to screen pixels.
    const auto texel = [&](int index, int x, int y) {
      const Vector2 at =
          palette->GetBoxLayout(index).Offset +
          Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) * KelUI::DefaultScale;
      return KelColor::FromNativeColor(shot.At(static_cast<int>(at.X * Frame::ScreenScale),
                                               static_cast<int>(at.Y * Frame::ScreenScale)));
    };
    const KelColor color = MakeColors(6)->at(1);
    EXPECT_EQ(texel(1, 0, 0), KelColor::Black) << intoBaseImage;
    EXPECT_EQ(texel(1, kBoxSize - 1, 8), KelColor::Black);
    // The picture starts inside the one-pixel frame, so box pixel (1, 1) is picture pixel (0, 0).
    // Likewise (3, 2) is (2, 1), which is transparent and shows black instead of the box's colour,
    // and (6, 6) is (5, 5), just outside a 5 x 5 picture.
    EXPECT_EQ(texel(1, 1, 1), KelColor::Red);
    EXPECT_EQ(texel(1, 3, 2), KelColor::Black);  // Transparent in the picture.
    EXPECT_EQ(texel(1, 6, 6), color);            // Past the picture.
    EXPECT_EQ(texel(2, 1, 1), MakeColors(6)->at(2));
  }
}

}  // namespace
}  // namespace Testing
