#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/layout/Dock.h"

namespace Kelvane {

/// What sliders share: knobs of one image at levels from 0 to 1 along an axis, and the touch that
/// is dragging one of them.
class SliderBase : public Dock {
 public:
  bool HandleTouch(const KelTouch& touch) override;

  /// Levels are given and reported as 1 - level.
  bool InvertLevel = false;

 protected:
  SliderBase(const std::string& imageName, bool isHorizontal);

  /// A finger has landed at `level`, which may lie outside 0..1. Returns the level from which its
  /// drag goes on.
  virtual float Grab(float level) = 0;

  /// Adds a knob as the last child, aligned to the top left.
  UIElementPtr AddKnob();
  /// Adds a black bar beneath the knobs.
  void AddTrack(float thickness);
  /// Centres a knob on its level at the next layout.
  void PlaceKnob(UIElement& knob, float level) const;

  /// Both are 0 when the image is missing.
  Vector2 GetKnobTexels() const;
  Vector2 GetKnobSize() const;
  /// Has touches accepted up to one knob's width to the left of `layout`.
  void ReachLeftOf(const UILayout& layout);

  /// Not limited to 0..1. Nothing on a track of no length.
  std::optional<float> GetLevelAt(Vector2 position) const;
  /// Where the gesture puts the grabbed knob; nothing unless it is a drag of the captured touch.
  std::optional<float> GetDraggedLevel(const KelGesture& gesture) const;
  /// Converts between a knob's own level and the owner's, either way.
  float ApplyInversion(float level) const { return InvertLevel ? 1 - level : level; }

  const bool isHorizontal;
  /// What `Grab` last returned.
  float startLevel = 0;

 private:
  float Along(Vector2 vector) const { return isHorizontal ? vector.X : vector.Y; }
  float GetTrackLength() const { return Along({ContentLayout.Width, ContentLayout.Height}); }

  std::shared_ptr<KelImage> levelImage;
  std::optional<int> captureTouchID;
  /// Where on the axis the captured touch landed.
  float startOffset = 0;
};

}  // namespace Kelvane
