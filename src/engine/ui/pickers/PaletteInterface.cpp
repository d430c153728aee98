/*
 * Paints a page of colours into one texture and marks the selected box with a white frame laid out
 * over it. The first layout with colours sets `MaxRows`; until then a selection is only stored,
 * because a page has no size yet. From then on each selection goes through `ShowSelection`, which
 * turns to the page of the selected colour and moves the frame. Touches and gestures are mapped
 * back to a colour by `FindColorAt`, and the box recorded at a press is the one that a later drag
 * carries.
 */
#include "engine/ui/pickers/PaletteInterface.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/KelGame.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelMask.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/layout/Border.h"
#include "engine/ui/layout/Dock.h"
#include "engine/ui/widgets/ImageElement.h"
#include "engine/util/KelUtil.h"
#include "math/Convert.h"

namespace Kelvane {
namespace {

/// How far a finger moves, in UI units, before it picks its box up.
constexpr float kDragDistance = 10;

/// A pixel inside a box's frame, counted from the corner of that inside.
KelColor GetInnerPixel(KelColor color, const KelMask* mask, int x, int y) {
  // Within the mask's bounds the colour itself is not used: a mask pixel with alpha 0 gives black,
  // and any other is taken as it is, without blending. Beyond them the plain colour shows.
  if (!mask || !mask->GetImage()->IsInBounds(x, y)) return color;
  const KelColor overlay = mask->GetPixel(x, y);
  return overlay.A == 0 ? KelColor::Black : overlay;
}

}  // namespace

PaletteInterface::PaletteInterface(int columns, int boxSize) : Columns(columns), boxSize(boxSize) {
  if (columns < 1 || boxSize < 1) {
    throw std::invalid_argument("A palette needs at least one column, and boxes of some size");
  }
  const auto dock = Add<Dock>();
  colorImageElement = dock->Add<ImageElement>();
  highlightWrapper = dock->Add<UIElementWrapper>();
  // Absolute alignment lets `ShowSelection` place the frame through the wrapper's padding.
  highlightWrapper->SetAlignment(EHorizontalAlignment::Absolute, EVerticalAlignment::Absolute);
  const auto frame = highlightWrapper->MakeChild<Border>(KelColor::White, KelUI::DefaultScale);
  frame->Width = frame->Height = GetBoxSide();
}

void PaletteInterface::SetColors(Colors newColors, bool preserveIndex) {
  colors = std::move(newColors);
  const int index = preserveIndex ? SelectedColorIndex : 0;
  if (MaxRows > 0) {
    // The old page may lie past the end of the new colours, so the first one is painted.
    // `SelectColorIndex` below repaints if the selection is on another page.
    CurrentChunk = 0;
    UpdateColorImage();
  }
  SelectColorIndex(index, !preserveIndex);
  KelUI::GetMain().SetNeedLayoutUpdate();
}

void PaletteInterface::SelectColorIndex(int index, bool triggerAction) {
  // With 12 colours, 20 becomes 11. An empty array gives -1, which the next line raises to 0. With
  // no array there is no upper limit, so an index chosen early can wait for `SetColors` with
  // `preserveIndex`.
  if (colors) index = std::min(index, GetColorCount() - 1);
  SelectedColorIndex = std::max(index, 0);
  if (MaxRows > 0) ShowSelection();

  // An empty array holds the action back, but a missing one does not. The action is copied before
  // the call, so it may replace `SelectColorAction` while it runs.
  const bool isEmpty = colors && colors->empty();
  if (const auto action = SelectColorAction; action && triggerAction && !isEmpty) {
    action(SelectedColorIndex);
  }
}

void PaletteInterface::ShowSelection() {
  // Needs `MaxRows` above 0, or this divides by zero.
  const int chunk = SelectedColorIndex / GetChunkSize();
  // `CurrentChunk` must hold the new page before the repaint, which reads it.
  if (std::exchange(CurrentChunk, chunk) != chunk) UpdateColorImage();

  const Vector2 corner = GetBoxPlace(SelectedColorIndex) * GetBoxSide();
  highlightWrapper->SetPadding(corner.X, corner.Y);
  highlightWrapper->SetVisible(GetColorCount() > 0);
  KelUI::GetMain().SetNeedLayoutUpdate();
  UpdateContentLayout();
}

void PaletteInterface::SetChunk(int chunk) {
  if (MaxRows == 0) return;
  const int pages = KelUtil::DivideRoundingUp(GetColorCount(), GetChunkSize());
  // With 40 colours at 16 to a page there are three pages: chunk 3 wraps to page 0, and -1 to page
  // 2, which selects colour 32. This runs `SelectColorAction` as well.
  if (pages > 1) SelectColorIndex(KelUtil::Mod(chunk, pages) * GetChunkSize());
}

int PaletteInterface::GetRowsToDraw() const {
  // Counts rows over all colours, not those left on the page, so a short last page is as tall as
  // the others.
  return std::min(KelUtil::DivideRoundingUp(GetColorCount(), Columns), MaxRows);
}

float PaletteInterface::GetBoxSide() const {
  return KelUI::DefaultScale * static_cast<float>(boxSize);
}

Vector2 PaletteInterface::GetBoxPlace(int index) const {
  // With 8 columns and 2 rows, index 21 is box 5 of its page: column 5, row 0.
  const int onPage = MaxRows > 0 ? index % GetChunkSize() : index;
  const int row = onPage / Columns;
  return {static_cast<float>(onPage % Columns), static_cast<float>(row)};
}

UILayout PaletteInterface::GetBoxLayout(int index) const {
  return {ContentLayout.Offset + GetBoxPlace(index) * GetBoxSide(), GetBoxSide(), GetBoxSide()};
}

std::optional<int> PaletteInterface::FindColorAt(Vector2 position) const {
  const Vector2 place = (position - ContentLayout.Offset) / GetBoxSide();
  // Rounds down and not towards zero: a point half a box left of the grid gives -1 and is
  // rejected, where truncation would give column 0.
  const int column = FloorToInt(place.X);
  const int row = FloorToInt(place.Y);
  // Column and row are tested before they are combined, as a column past the right edge would
  // otherwise name a box in the next row. While `MaxRows` is 0, no point is on a colour.
  if (!Rectangle(0, 0, Columns, MaxRows).Contains(column, row)) return std::nullopt;
  const int index = CurrentChunk * GetChunkSize() + row * Columns + column;
  if (index >= GetColorCount()) return std::nullopt;
  return index;
}

void PaletteInterface::UpdateColorImage() {
  // Remembered so that `SetLayout` repaints only when the number of rows changes.
  currentRowsPerChunk = GetRowsToDraw();
  ContentsChanged();
  if (currentRowsPerChunk == 0) {
    colorImageElement->SetImage(nullptr);
    return;
  }

  const auto image = GetTargetImage(Columns * boxSize, currentRowsPerChunk * boxSize);
  // The texture may still hold another page, and a last page with fewer boxes would not cover all
  // of it.
  ClearColorData(*image);
  const int first = CurrentChunk * GetChunkSize();
  const int end = std::min(first + GetChunkSize(), GetColorCount());
  for (int index = first; index < end; ++index) PaintBox(*image, index);
  image->UpdateImageData();
  colorImageElement->SetImage(image);
}

std::shared_ptr<KelImage> PaletteInterface::GetTargetImage(int width, int height) const {
  // With a `BaseImage` of 256 by 256, a grid of 64 by 32 starts at 192, 224. Without one, the
  // current texture is reused if it is large enough and is not itself a view of a base image; a
  // larger one only has its used width and height reduced.
  std::shared_ptr<KelImage> image = colorImageElement->GetImage();
  if (BaseImage) {
    image = std::make_shared<KelImage>(BaseImage);
    image->XOffset = BaseImage->GetActualWidth() - width;
    image->YOffset = BaseImage->GetActualHeight() - height;
  } else if (!image || image->BaseImage || image->GetActualWidth() < width ||
             image->GetActualHeight() < height) {
    image = std::make_shared<KelImage>(width, height, true);
  }
  image->Width = width;
  image->Height = height;
  return image;
}

void PaletteInterface::ClearColorData(KelImage& colorImage) {
  colorImage.CachePlatformColorData();
  colorImage.ClearImageData();
}

void PaletteInterface::PaintBox(KelImage& image, int index) const {
  const KelColor color = colors->at(index);
  const KelMask* mask = GetOverlayMask ? GetOverlayMask(index) : nullptr;
  const Vector2 place = GetBoxPlace(index);
  const int left = TruncateToInt(place.X) * boxSize;
  const int top = TruncateToInt(place.Y) * boxSize;
  // The outer ring of one pixel stays black. In a box of 8 the inside is 6 by 6, and its corner at
  // 1, 1 reads mask pixel 0, 0.
  const Rectangle inside(1, 1, boxSize - 2, boxSize - 2);

  for (int y = 0; y < boxSize; ++y) {
    for (int x = 0; x < boxSize; ++x) {
      image.SetPixel(
          left + x, top + y,
          inside.Contains(x, y) ? GetInnerPixel(color, mask, x - 1, y - 1) : KelColor::Black);
    }
  }
}

void PaletteInterface::SetLayout(const UILayout& layout, const UIElement* parent) {
  UILayout used = layout;
  if (colors) {
    // A height of 100 with boxes of 32 gives 3 rows. At least one row is kept, even when it does
    // not fit, so that a page is never empty in size.
    MaxRows = std::max(TruncateToInt(layout.Height / GetBoxSide()), 1);
    if (GetRowsToDraw() != currentRowsPerChunk) UpdateColorImage();
    used.Height = GetContentSize().Y;
    // A new `MaxRows` can move the selection to another page and place. The user chose nothing, so
    // the action does not run.
    SelectColorIndex(SelectedColorIndex, false);
  }
  VerticalStack::SetLayout(used, parent);
}

bool PaletteInterface::HandleTouch(const KelTouch& touch) {
  const bool pressed = touch.TouchState == EKelTouchState::Pressed;
  // A press beside the colours also clears this, so no earlier box can be dragged by it.
  if (pressed) press.reset();
  const auto index = FindColorAt(touch.Position);
  if (!index) return VerticalStack::HandleTouch(touch);

  if (pressed) {
    press = Press{touch.Position, *index};
    KelGame::Instance->PlaySound("MenuSelect");
    SelectColorIndex(*index);
  }
  return true;
}

bool PaletteInterface::HandleGesture(const KelGesture& gesture) {
  if (!FindColorAt(gesture.Position)) return false;

  // Taking the action by value keeps it alive if it replaces its own member while it runs.
  const auto run = [&](std::function<void(const KelGesture&)> action) {
    if (action) action(gesture);
  };
  const bool inDrag = KelUI::GetMain().InDrag();
  if (gesture.GestureType == EKelGestureType::DoubleTap) run(DoubleTapAction);
  if (gesture.GestureType == EKelGestureType::Hold && !inDrag) run(HoldAction);
  if (gesture.GestureType == EKelGestureType::Drag && !inDrag) TryBeginDrag(gesture);
  return true;
}

void PaletteInterface::TryBeginDrag(const KelGesture& gesture) {
  // A finger that slid in from outside must not pick up the colour of an earlier press.
  if (!DragDropAction || !press || press->position != gesture.StartPosition) return;
  const float distance = Vector2::Distance(gesture.StartPosition, gesture.Position);
  // Carries the colour that was pressed, not the one now under the finger. At a scale of 2 the
  // finger must be more than 20 away from its start.
  if (distance > kDragDistance * KelUI::DefaultScale) BeginDrag(gesture.TouchID, press->colorIndex);
}

UIElementPtr PaletteInterface::AcceptsDrop(UIElement& dragElement, const std::any& /*dropObject*/,
                                           const KelTouch& /*touch*/) {
  // Accepts only its own boxes, which is why `HandleDrop` can count on an `int`; `any_cast` would
  // throw on another type.
  return &dragElement == this ? shared_from_this() : nullptr;
}

bool PaletteInterface::HandleDrop(UIElement& /*dragElement*/, const std::any& dropObject,
                                  const KelTouch& touch) {
  const int from = std::any_cast<int>(dropObject);
  // A drop beside the colours changes nothing but still counts as handled. A box dropped on itself
  // is passed on with equal indices.
  const auto to = FindColorAt(touch.Position);
  // The colours may have been replaced during the drag.
  if (const auto action = DragDropAction; action && to && from < GetColorCount()) action(from, *to);
  return true;
}

}  // namespace Kelvane
