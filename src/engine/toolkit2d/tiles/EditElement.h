#pragma once

#include <memory>

#include "engine/draw/UIElement.h"
#include "math/Vector2.h"

namespace Kelvane {

class TileLayer;

/// The tile editor's touch surface. It hands every touch and gesture to `TileLevelEditor::Instance`
/// twice: with its positions in tiles of the edit layer, and as received.
class EditElement : public UIElement {
 public:
  /// Ignores what reaches it without an edit layer, an editor or a 2D game.
  bool HandleGesture(const KelGesture& gesture) override;
  /// Captures a touch from its press to its release.
  bool HandleTouch(const KelTouch& touch) override;

  /// In tiles of `EditLayer`: (point + camera) ÷ (tile size × scale).
  Vector2 ToTiles(Vector2 screenPoint) const;
  bool CanConvert() const;

  std::shared_ptr<TileLayer> EditLayer;

 private:
  int capturedTouchID = 0;
};

}  // namespace Kelvane
