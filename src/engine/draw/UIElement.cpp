#include "engine/draw/UIElement.h"

#include <stdexcept>
#include <utility>

#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"
#include "math/Convert.h"

namespace Kelvane {
namespace {

/// Either kind of alignment, whose enumerators correspond one to one.
enum class Placement { Near, Far, Center, Stretch, Absolute };

/// A stretch of one axis.
struct Span {
  float start;
  float length;
};

/// Places content of its natural length in what the parent offers along one axis.
Span Place(Placement placement, Span offered, float padding, float fixedLength, float length) {
  const float start = offered.start + padding;
  const float available = offered.length - 2 * padding;
  if (fixedLength != 0) length = fixedLength - 2 * padding;
  if (length == 0) length = available;

  switch (placement) {
    case Placement::Far: return {offered.start + offered.length - padding - length, length};
    case Placement::Center:
      return {start + offered.length * 0.5f - length * 0.5f - padding, length};
    case Placement::Stretch: return {start, available};
    case Placement::Absolute: return {start, offered.length - padding};
    default: return {start, length};
  }
}

float OuterLength(Placement placement, float padding, float fixedLength, float contentLength) {
  if (placement == Placement::Absolute) return contentLength;
  return fixedLength != 0 ? fixedLength : contentLength + 2 * padding;
}

}  // namespace

void UIElement::SetVisible(bool value) {
  if (std::exchange(visible, value) != value) VisibilityChanged();
}

void UIElement::SetLayout(const UILayout& layout, const UIElement* parent) {
  Layout = layout;
  if (parent && MatchParentHorizontalAlignment) HorizontalAlignment = parent->HorizontalAlignment;
  if (parent && MatchParentVerticalAlignment) VerticalAlignment = parent->VerticalAlignment;
  DoLayout();
  SetInputLayout(ContentLayout);
}

void UIElement::DoLayout() {
  if (!visible) return;
  const Vector2 content = GetContentSize();
  const Span x = Place(static_cast<Placement>(HorizontalAlignment), {Layout.Offset.X, Layout.Width},
                       HorizontalPadding, Width, content.X);
  const Span y = Place(static_cast<Placement>(VerticalAlignment), {Layout.Offset.Y, Layout.Height},
                       VerticalPadding, Height, content.Y);
  ContentLayout = {x.start, y.start, x.length, y.length, Layout.Alpha};
  UpdateContentLayout();
}

Vector2 UIElement::GetSize() {
  const Vector2 content = GetContentSize();
  return {
      OuterLength(static_cast<Placement>(HorizontalAlignment), HorizontalPadding, Width, content.X),
      OuterLength(static_cast<Placement>(VerticalAlignment), VerticalPadding, Height, content.Y)};
}

void UIElement::ContentsChanged() {
  if (KelUI::TemplateUIElement) KelUI::TemplateUIElement->Invalidate();
}

void UIElement::Draw() {
  ID = CurrentID++;
  if (!visible) return;
  if (BackgroundColor.A != 0) DrawBackground();
  DrawContents();
}

void UIElement::DrawBackground() {
  const Rectangle area(TruncateToInt(ContentLayout.Offset.X - HorizontalPadding),
                       TruncateToInt(ContentLayout.Offset.Y - VerticalPadding),
                       TruncateToInt(ContentLayout.Width + 2 * HorizontalPadding),
                       TruncateToInt(ContentLayout.Height + 2 * VerticalPadding));
  KelColor color = BackgroundColor;
  color.A = WrapToByte(ContentLayout.Alpha * color.A * GetAlpha());
  KelUI::GetGraphicsContext().DrawRectangle(area, static_cast<float>(ID), color);
}

bool UIElement::HandleGesture(const KelGesture& gesture) {
  if (!gesture.IsTap() || !ClickAction) return AbsorbAllInput;
  RunAction(ClickAction);
  return true;
}

bool UIElement::HandleTouch(const KelTouch& touch) {
  const UIElementPtr keepAlive = weak_from_this().lock();
  if (touch.TouchState == EKelTouchState::Pressed) RunAction(PressAction);
  return ClickAction || AbsorbAllInput;
}

void UIElement::RunAction(UIAction action) {
  const UIElementPtr keepAlive = weak_from_this().lock();
  if (action) action(*this);
}

void UIElement::CaptureTouch(int touchID) {
  KelUI::GetMain().CaptureTouch(touchID, shared_from_this());
  capturedTouchID = touchID;
  HaveTouchCapture = true;
}

void UIElement::ReleaseTouch(int touchID) {
  HaveTouchCapture = false;
  KelUI::GetMain().ReleaseTouch(touchID, *this);
}

void UIElement::BeginDrag(int touchID, std::any obj) {
  BeginDrag(touchID, std::move(obj), KelUI::DefaultDragImage);
}

void UIElement::BeginDrag(int touchID, std::any obj, std::shared_ptr<KelImage> image) {
  if (!image) throw std::invalid_argument("There is no drag image to centre on the finger");
  const Vector2 size(static_cast<float>(image->Width), static_cast<float>(image->Height));
  const Vector2 offset = -0.5f * KelUI::DefaultScale * size;
  BeginDrag(touchID, std::move(obj), std::move(image), offset.X, offset.Y);
}

void UIElement::BeginDrag(int touchID, std::any obj, std::shared_ptr<KelImage> image,
                          float imageXOffset, float imageYOffset) {
  KelUI::GetMain().BeginDrag(shared_from_this(), touchID, std::move(obj), std::move(image),
                             imageXOffset, imageYOffset);
}

void UIElement::DragHover(UIElement&, const std::any&, const KelTouch&) {}

UIElementPtr UIElement::AcceptsDrop(UIElement&, const std::any&, const KelTouch&) {
  return nullptr;
}

bool UIElement::HandleDrop(UIElement&, const std::any&, const KelTouch&) { return false; }

}  // namespace Kelvane
