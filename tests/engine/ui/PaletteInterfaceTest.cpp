#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/draw/KelUI.h"
#include "engine/ui/layout/UIElementWrapper.h"
#include "engine/ui/pickers/PaletteInterface.h"
#include "support/ui/WidgetFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;

constexpr int kColumns = 4;
constexpr int kBoxSize = 17;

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
    room->Height = KelUI::DefaultScale * kBoxSize * static_cast<float>(rows);
    room->Width = 400;
    room->AlignCenter();
    Show(room);
    selected.clear();
    return *palette;
  }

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

  palette->SelectColorIndex(17);
  Settle();
  EXPECT_EQ(palette->CurrentChunk, 1);
  EXPECT_EQ(selected, std::vector<int>{17});
  const UILayout secondBox = palette->GetBoxLayout(17);
  EXPECT_EQ(secondBox.Offset - palette->ContentLayout.Offset,
            Vector2(KelUI::DefaultScale * kBoxSize, 0));

  Tap(CenterOfBox(18));
  EXPECT_EQ(palette->SelectedColorIndex, 18);
}

TEST_F(PaletteInterfaceTest, SetChunkWrapsAndNeedsTwoPages) {
  ShowPalette(20);
  palette->SetChunk(1);
  EXPECT_EQ(palette->SelectedColorIndex, 16);
  palette->SetChunk(2);
  EXPECT_EQ(palette->CurrentChunk, 0);
  EXPECT_EQ(palette->SelectedColorIndex, 0);
  palette->SetChunk(-1);
  EXPECT_EQ(palette->CurrentChunk, 1);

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
  EXPECT_EQ(unshown.CurrentChunk, 0);
  EXPECT_EQ(actions, (std::vector<int>{0, 33}));
}

TEST_F(PaletteInterfaceTest, EmptyAndShortenedPalettesStayInRange) {
  ShowPalette(20);
  palette->SelectColorIndex(19);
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
  EXPECT_EQ(palette->SelectedColorIndex, 0);
}

TEST_F(PaletteInterfaceTest, DragsMoveTheBoxThatWasPressed) {
  ShowPalette(6);
  Drag(CenterOfBox(1), CenterOfBox(4));
  EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{1, 4}}));

  // Too short to pick the box up.
  moves.clear();
  Drag(CenterOfBox(2), CenterOfBox(2) + Vector2(KelUI::DefaultScale * 5, 0));
  EXPECT_TRUE(moves.empty());

  // Dropped past the last colour.
  Drag(CenterOfBox(0), CenterOfBox(5) + Vector2(KelUI::DefaultScale * kBoxSize, 0));
  EXPECT_TRUE(moves.empty());
}

TEST_F(PaletteInterfaceTest, ADragFromOutsideTheColorsMovesNothing) {
  ShowPalette(6);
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

  Tap(CenterOfBox(2));
  Tap(CenterOfBox(2));
  Hold(CenterOfBox(2), 1.5f);
  EXPECT_EQ(doubleTaps, 1);
  EXPECT_EQ(holds, 1);
}

}  // namespace
}  // namespace Testing
