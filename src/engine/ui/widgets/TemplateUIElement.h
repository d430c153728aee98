#pragma once

#include "engine/draw/KelUI.h"
#include "engine/draw/SpriteBatchTemplate.h"
#include "engine/ui/layout/UIElementWrapper.h"

namespace Kelvane {

/// Draws its subtree once and shows that drawing until the next layout, or until an element in it
/// reports a change during its update. The whole subtree must draw from one texture.
class TemplateUIElement : public UIElementWrapper, public ICachedSubtree {
 public:
  explicit TemplateUIElement(int drawLayer) : drawLayer(drawLayer) {}

  void Invalidate() override { NeedTemplate = true; }
  void Update(float secondsElapsed) override;
  void UpdateContentLayout() override;
  void DrawContents() override;

  bool NeedTemplate = true;

 private:
  void Bake();

  SpriteBatchTemplate cache{"TextureMaterial"};
  int drawLayer;
};

}  // namespace Kelvane
