/*
 * Scrolls and draws rows of text of equal height from a single offset. Gestures, the wheel and the
 * stepping methods change that offset, and drawing clamps it before walking down from the first
 * row in view. FindItemAt reverses the sum in GetItemLayout, turning a height on the screen into a
 * row for taps, holds and the pressed frame.
 */
#include "engine/ui/lists/SwipeList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/KelGame.h"
#include "engine/core/scene/KelScene2D.h"
#include "engine/core/scene/NinePatchDrawable.h"
#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "math/Convert.h"

namespace Kelvane {
namespace {

const KelFont& Require(const std::shared_ptr<KelFont>& font) {
  if (!font) throw std::logic_error("The list has no font");
  return *font;
}

}  // namespace

SwipeList::SwipeList()
    : Font(KelGame::Instance->DefaultFont),
      FontScale(KelUI::DefaultScale),
      ItemXOffset(static_cast<float>(10 * KelGame::PixelScale)),
      unpressedNinePatch(std::make_unique<NinePatchDrawable>(KelUI::DefaultUnpressedNinePatch)),
      pressedNinePatch(std::make_unique<NinePatchDrawable>(KelUI::DefaultPressedNinePatch)) {
  // Needs Font and FontScale to be set already, and throws std::logic_error when there is no
  // default font.
  ScaleItemHeightToFont();
}

// Defined here because the header only declares NinePatchDrawable, and unique_ptr needs the
// complete type to delete it.
SwipeList::~SwipeList() = default;

void SwipeList::SetItems(std::vector<std::string> newItems) {
  items = std::move(newItems);
  offset = 0;
}

UILayout SwipeList::GetItemLayout(int item) const {
  // With rows of 20, an offset of 50 and the list at Y 100, row 3 lies at 100 + 60 - 50 = 110.
  const float y = ContentLayout.Offset.Y + static_cast<float>(item) * ItemHeight - offset;
  return {ContentLayout.Offset.X, y, ContentLayout.Width, ItemHeight};
}

std::shared_ptr<KelImage> SwipeList::GetItemOutlineUnpressed() const {
  return unpressedNinePatch->GetImage();
}

void SwipeList::SetItemOutlineUnpressed(std::shared_ptr<KelImage> image) {
  unpressedNinePatch->SetImage(std::move(image));
}

std::shared_ptr<KelImage> SwipeList::GetItemOutlinePressed() const {
  return pressedNinePatch->GetImage();
}

void SwipeList::SetItemOutlinePressed(std::shared_ptr<KelImage> image) {
  // The touched row always shows a frame; only the other rows can go without.
  if (image) pressedNinePatch->SetImage(std::move(image));
}

void SwipeList::ScaleItemHeightToFont() {
  // A scaled text height of 20 gives rows of 22 with the text 1 below the top. Font and FontScale
  // are plain fields, so changing them calls for running this again.
  const float textHeight = FontScale * static_cast<float>(Require(Font).GetRowHeight());
  ItemHeight = textHeight * 1.1f;
  ItemYOffset = (ItemHeight - textHeight) * 0.5f;
}

void SwipeList::LastItem() {
  // The extra unit per row overshoots on purpose of the truncation, and EnforceEvenItemBounds cuts
  // the result back to the last full page.
  ScrollToWholeRow((ItemHeight + 1) * static_cast<float>(GetItemCount()) - ContentLayout.Height);
}

void SwipeList::ScrollToWholeRow(float position) {
  if (items.empty()) return;
  offset = position;
  EnforceEvenItemBounds();
}

void SwipeList::EnforceEvenItemBounds() {
  // With 12 rows of 20 in a height of 100, five fit and the last top row is 7. An offset of 170
  // points to row 8 and so becomes 140.
  const int lastTopRow = GetItemCount() - TruncateToInt(ContentLayout.Height / ItemHeight);
  const int topRow = std::min(TruncateToInt(offset / ItemHeight), lastTopRow);
  // The lower limit of 0 covers negative offsets and lists shorter than the view.
  offset = ItemHeight * static_cast<float>(std::max(topRow, 0));
}

void SwipeList::DrawContents() {
  const float overflow = ItemHeight * static_cast<float>(GetItemCount()) - ContentLayout.Height;
  // When the rows do not fill the list the overflow is negative, and std::clamp must not get an
  // upper bound below the lower one.
  offset = std::clamp(offset, 0.0f, std::max(overflow, 0.0f));

  for (int item = FloorToInt(offset / ItemHeight); item < GetItemCount(); ++item) {
    const float y = GetItemLayout(item).Offset.Y;
    if (y >= ContentLayout.Bottom()) break;
    DrawItem(item, y);
  }
  // The pressed frame lasts only while new touches keep setting the row between draws.
  touchItem.reset();
}

void SwipeList::DrawItem(int item, float y) {
  // An empty touchItem equals no row. The two frame objects are shared by all the rows, so
  // position and size are set anew for each.
  NinePatchDrawable& frame = item == touchItem ? *pressedNinePatch : *unpressedNinePatch;
  frame.SetPosition({ContentLayout.Offset.X, y});
  frame.Width = ContentLayout.Width;
  frame.Height = ItemHeight;
  frame.Depth = static_cast<float>(ID);
  frame.Update(0);
  frame.SetScene(KelGame::Instance->GetUIScene().get());
  frame.Draw();
  DrawItemContents(item, ContentLayout.Offset.X + ItemXOffset, y + ItemYOffset);
}

void SwipeList::GetItemText(int item, std::string& builder) { builder += items.at(item); }

void SwipeList::DrawItemContents(int item, float x, float y) {
  // GetItemText appends, so the shared buffer has to be emptied for each row.
  textBuffer.clear();
  GetItemText(item, textBuffer);
  KelUI::GetGraphicsContext().DrawText(textBuffer, Require(Font), std::trunc(x), std::trunc(y),
                                       static_cast<float>(ID), TextColor, FontScale);
}

std::optional<int> SwipeList::FindItemAt(float y) const {
  // Rounding down rather than toward zero matters above the list: half a row above the first gives
  // -1, which is rejected, instead of row 0.
  const int item = FloorToInt((y - ContentLayout.Offset.Y + offset) / ItemHeight);
  if (item < 0 || item >= GetItemCount()) return std::nullopt;
  return item;
}

bool SwipeList::HandleTouch(const KelTouch& touch) {
  if (!touch.HasEnded()) touchItem = FindItemAt(touch.Position.Y);
  return UIElement::HandleTouch(touch);
}

bool SwipeList::HandleGesture(const KelGesture& gesture) {
  // The action is taken by value, so a callback may replace SelectAction or HoldAction while it
  // runs.
  const auto runOnItem = [&](std::function<void(int)> action) {
    const auto item = FindItemAt(gesture.Position.Y);
    if (action && item) action(*item);
  };
  switch (gesture.GestureType) {
    case EKelGestureType::Tap: runOnItem(SelectAction); break;
    case EKelGestureType::Hold: runOnItem(HoldAction); break;
    case EKelGestureType::Drag: offset -= gesture.Delta.Y; break;
    default: break;
  }
  // Every gesture counts as handled, even the kinds that do nothing here.
  return true;
}

void SwipeList::HandleInput(KelInputManager& inputManager) {
  // One notch is 120; turning the wheel towards the user moves the rows up.
  const int notches = inputManager.GetMouseWheelDelta() / 120;
  if (notches == 0) return;
  // With WheelRows at 3, a delta of -240 is -2 notches and scrolls 6 rows down. A delta of less
  // than one notch has already been dropped by the integer division.
  const float rows = static_cast<float>(-notches * WheelRows);
  // A tenth of a row more lands the truncation on the intended row, as the single steps do.
  ScrollToWholeRow(offset + ItemHeight * (rows + 0.1f));
}

}  // namespace Kelvane
