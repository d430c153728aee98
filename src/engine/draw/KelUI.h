#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/UIElement.h"
#include "engine/input/ITouchSink.h"

namespace Kelvane {

class Kel2DGraphicsContext;

/// An element that keeps the drawing of its subtree from frame to frame.
class ICachedSubtree {
 public:
  virtual ~ICachedSubtree() = default;

  /// Asks for the subtree to be drawn afresh.
  virtual void Invalidate() = 0;
};

/// The root of one user interface: lays out and draws a tree of elements, routes touches and
/// gestures into it, and carries the drag and drop in progress. Main thread only.
class KelUI final : public ITouchSink {
 public:
  static constexpr float BackgroundDepth = 0.6f;
  static constexpr float MidgroundDepth = 0.5f;
  static constexpr float ForegroundDepth = 0.4f;
  static constexpr float FrontDepth = 0;

  /// Every size and padding of the UI is a multiple of this.
  static inline float DefaultScale = 1;
  static inline KelColor DefaultTextColor = KelColor::White;
  /// Constructing a root sets these three to plain outlined boxes.
  static inline std::shared_ptr<KelImage> DefaultUnpressedNinePatch;
  static inline std::shared_ptr<KelImage> DefaultPressedNinePatch;
  static inline std::shared_ptr<KelImage> DefaultDragImage;
  /// The caching element whose subtree is being updated, if any. Not owned.
  static inline ICachedSubtree* TemplateUIElement = nullptr;

  /// The game's roots, set by the game; a root that is destroyed takes itself out. Elements
  /// capture touches and begin drags on `Main`.
  static inline KelUI* Main = nullptr;
  static inline KelUI* Secondary = nullptr;
  /// Set by the game: gives the context that the UI draws through at this moment.
  static inline std::function<Kel2DGraphicsContext*()> GraphicsContextSource;

  /// These two throw `std::logic_error` when the game has not provided one.
  static KelUI& GetMain();
  static Kel2DGraphicsContext& GetGraphicsContext();
  /// Puts the defaults and the context source back as they were at launch, releasing the images.
  static void ResetStatics();

  KelUI(float offsetX, float offsetY, float width, float height);
  ~KelUI() override;
  KelUI(const KelUI&) = delete;
  KelUI& operator=(const KelUI&) = delete;

  UIElementPtr GetRootUIElement() const { return rootUIElement; }
  void SetRootUIElement(UIElementPtr element);

  bool GetNeedLayoutUpdate() const { return needLayoutUpdate; }
  /// Asks for one layout pass at the next `Draw`, of this root and of the game's other one.
  void SetNeedLayoutUpdate(bool value = true);
  /// Lays the tree out now.
  void UpdateLayout();

  /// Lets the active input element poll input, then updates the tree.
  void Update(float secondsElapsed);
  void Draw();

  /// Makes `element` the active input element until the matching pop.
  void PushActiveInputElement(UIElementPtr element);
  /// Returns the element that is active again. Throws `std::logic_error` if none was pushed.
  UIElementPtr PopActiveInputElement();
  /// Undoes the latest push of `element`, if any, and leaves the later pushes in force.
  void RemoveActiveInputElement(const UIElement& element);

  /// Goes to the drag that the touch carries, else to its captor, else to the active element.
  bool HandleTouch(const KelTouch& touch) override;
  /// Goes to the captor of its touch; without one, to the other captors and then to the active
  /// element, until one handles it.
  bool HandleGesture(const KelGesture& gesture) override;
  /// Routes the touch to the element, and keeps the element alive, until the touch ends.
  void CaptureTouch(int touchID, UIElementPtr captureElement);
  /// Ends the capture if this element holds it.
  void ReleaseTouch(int touchID, const UIElement& captureElement);

  /// Starts dragging `obj`, replacing any drag in progress. The image (optional) is drawn at the
  /// offset from the finger once that has moved.
  void BeginDrag(UIElementPtr initiator, int touchID, std::any obj, std::shared_ptr<KelImage> image,
                 float offsetX, float offsetY);
  bool InDrag() const { return drag.has_value(); }

  /// Polls input each frame and receives the touches and gestures that no capture claims.
  UIElementPtr ActiveInputUIElement;
  /// The rectangle that the tree is laid out in, in game pixels.
  float OffsetX;
  float OffsetY;
  float Width;
  float Height;

 private:
  struct Capture {
    int touchID;
    UIElementPtr element;
  };

  struct Drag {
    UIElementPtr initiator;
    int touchID;
    std::any object;
    std::shared_ptr<KelImage> image;
    Vector2 imageOffset;
    std::optional<Vector2> fingerPosition;
  };

  UIElementPtr FindCaptor(int touchID) const;
  void EndCapture(int touchID);
  void ContinueDrag(UIElement& active, const KelTouch& touch);
  void EndDrag(UIElement& active, const KelTouch& touch);
  void DrawDragImage() const;

  UIElementPtr rootUIElement;
  std::vector<UIElementPtr> stackedActiveInputElements;
  /// In the order in which they were made.
  std::vector<Capture> touchCapture;
  std::optional<Drag> drag;
  bool needLayoutUpdate = false;
};

/// Sizes and paddings are multiples of the UI's scale: `count` of them.
inline float Units(float count) { return count * KelUI::DefaultScale; }

}  // namespace Kelvane
