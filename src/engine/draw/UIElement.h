#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/draw/UILayout.h"
#include "engine/input/ClickSender.h"
#include "engine/input/KelGesture.h"
#include "engine/input/KelTouch.h"
#include "engine/util/KelColor.h"

namespace Kelvane {

class KelImage;
class KelInputManager;
class UIElement;

/// `Absolute` treats the padding as a position: the content runs from there to the far edge.
enum class EHorizontalAlignment { Left, Right, Center, Stretch, Absolute };
enum class EVerticalAlignment { Top, Bottom, Center, Stretch, Absolute };

using UIElementPtr = std::shared_ptr<UIElement>;
using UIAction = std::function<void(UIElement& element)>;

/// The base of every widget. A parent offers a rectangle with `SetLayout`, and the element places
/// its content inside by its alignments, paddings and fixed size.
///
/// Make elements with `std::make_shared`. A handler may take its own element out of the tree, so
/// whoever passes input to an element holds a `UIElementPtr` to it for the length of the call.
class UIElement : public std::enable_shared_from_this<UIElement> {
 public:
  static constexpr int FirstID = 2;
  /// The draw-order counter, restarted by `KelUI::Draw`.
  static inline int CurrentID = FirstID;

  UIElement() = default;
  virtual ~UIElement() = default;
  UIElement(const UIElement&) = delete;
  UIElement& operator=(const UIElement&) = delete;

  /// The element's own opacity, which multiplies the inherited one.
  virtual float GetAlpha() const { return alpha; }
  virtual void SetAlpha(float value) { alpha = value; }
  /// The inherited opacity times the element's own: what its contents are drawn with.
  float GetContentAlpha() const { return ContentLayout.Alpha * GetAlpha(); }
  bool GetVisible() const { return visible; }
  void SetVisible(bool value);

  /// The elements directly inside this one, visible or not, in drawing order.
  virtual std::vector<UIElementPtr> GetChildElements() const { return {}; }

  // Layout

  void SetAlignment(EHorizontalAlignment horizontal, EVerticalAlignment vertical) {
    HorizontalAlignment = horizontal;
    VerticalAlignment = vertical;
  }
  void AlignCenter() { SetAlignment(EHorizontalAlignment::Center, EVerticalAlignment::Center); }
  void AlignStretch() { SetAlignment(EHorizontalAlignment::Stretch, EVerticalAlignment::Stretch); }
  void SetPadding(float horizontal, float vertical) {
    HorizontalPadding = horizontal;
    VerticalPadding = vertical;
  }

  /// Lays the element out in the offered rectangle. `parent` is null for the root.
  virtual void SetLayout(const UILayout& layout, const UIElement* parent);
  /// Works `ContentLayout` out from `Layout`. Does nothing while invisible.
  void DoLayout();
  /// Containers lay their children out here, inside `ContentLayout`.
  virtual void UpdateContentLayout() {}
  /// The content's natural width (X) and height (Y); 0 asks for all that is offered. Not const, so
  /// that a widget can measure lazily.
  virtual Vector2 GetContentSize() { return {}; }
  /// The outer width (X) and height (Y) that the element asks for, visible or not.
  Vector2 GetSize();
  /// Where containers look for touches on this element. `SetLayout` sets it to `ContentLayout`.
  virtual UILayout GetInputLayout() const { return inputLayout; }
  virtual void SetInputLayout(const UILayout& value) { inputLayout = value; }

  // Updating and drawing

  virtual void Update(float /*secondsElapsed*/) {}
  virtual void VisibilityChanged() {}
  /// Call from `Update` when the look has changed, so that a cached drawing is made afresh.
  virtual void ContentsChanged();
  /// Takes the next `ID` and, when visible, draws the background and the contents.
  void Draw();
  /// Draws at depth `ID` through `KelUI::GetGraphicsContext()`.
  virtual void DrawContents() {}

  // Input. The handlers answer whether they have dealt with the touch or gesture.

  virtual void HandleInput(KelInputManager& /*inputManager*/) {}
  virtual bool HandleGesture(const KelGesture& gesture);
  virtual bool HandleTouch(const KelTouch& touch);
  /// Has the main UI send the rest of this touch here, wherever it goes.
  void CaptureTouch(int touchID);
  void ReleaseTouch(int touchID);
  void ReleaseTouch() { ReleaseTouch(capturedTouchID); }

  // Drag and drop

  /// Starts dragging `obj` with the image (by default `KelUI::DefaultDragImage`) centred on the
  /// finger, or at the given offset from it.
  void BeginDrag(int touchID, std::any obj);
  void BeginDrag(int touchID, std::any obj, std::shared_ptr<KelImage> image);
  void BeginDrag(int touchID, std::any obj, std::shared_ptr<KelImage> image, float imageXOffset,
                 float imageYOffset);
  virtual void DragHover(UIElement& dragElement, const std::any& dropObject, const KelTouch& touch);
  /// The element that would take the drop here: this one, one inside it, or null.
  virtual UIElementPtr AcceptsDrop(UIElement& dragElement, const std::any& dropObject,
                                   const KelTouch& touch);
  virtual bool HandleDrop(UIElement& dragElement, const std::any& dropObject,
                          const KelTouch& touch);
  /// One of these two tells the element that began a drag how it ended.
  virtual void HandleDragCompleted(const std::any& /*dropObject*/) {}
  virtual void HandleDragCancelled(const std::any& /*dropObject*/) {}

  EHorizontalAlignment HorizontalAlignment = EHorizontalAlignment::Left;
  EVerticalAlignment VerticalAlignment = EVerticalAlignment::Top;
  /// Whether `SetLayout` copies the parent's alignment.
  bool MatchParentHorizontalAlignment = false;
  bool MatchParentVerticalAlignment = false;
  /// Whether the element takes a share of the space left over in a stack.
  bool Greedy = false;
  /// Space on each side of the content.
  float HorizontalPadding = 0;
  float VerticalPadding = 0;
  /// The fixed outer size, padding included; 0 leaves it to the content.
  float Width = 0;
  float Height = 0;
  /// Fills the content and the padding.
  KelColor BackgroundColor = KelColor::Transparent;

  /// Runs when a finger lands on the element.
  UIAction PressAction;
  /// Runs on a tap.
  UIAction ClickAction;
  /// Keeps touches and gestures from the elements behind.
  bool AbsorbAllInput = false;
  /// Free for the element's user.
  std::any Tag;

  // Kept up to date by the element, for others to read.

  /// The rectangle that the parent offered.
  UILayout Layout;
  UILayout ContentLayout;
  /// The element's place in the last frame's drawing order, and the depth at which it draws.
  int ID = 0;
  /// Set by `CaptureTouch` and cleared by `ReleaseTouch` alone, not by the end of the touch.
  bool HaveTouchCapture = false;
  /// Stands for this element in `KelInputManager::WasClicked`.
  const ClickSender Sender{};

 protected:
  /// Runs `action`, if set, with this element. The action may replace itself or drop the last
  /// owner of the element, which then lives until the action returns.
  void RunAction(UIAction action);

 private:
  void DrawBackground();

  float alpha = 1;
  bool visible = true;
  int capturedTouchID = 0;
  UILayout inputLayout{0, 0, 0, 0, 0};
};

}  // namespace Kelvane
