#include "engine/ui/widgets/TemplateUIElement.h"

#include <utility>

#include "engine/core/KelGame.h"
#include "engine/util/ScopeExit.h"

namespace Kelvane {

void TemplateUIElement::Update(float secondsElapsed) {
  ICachedSubtree* const outer = std::exchange(KelUI::TemplateUIElement, this);
  const ScopeExit restore([outer] { KelUI::TemplateUIElement = outer; });
  UIElementWrapper::Update(secondsElapsed);
}

void TemplateUIElement::UpdateContentLayout() {
  UIElementWrapper::UpdateContentLayout();
  NeedTemplate = true;
}

void TemplateUIElement::DrawContents() {
  if (NeedTemplate) Bake();
  cache.Draw(static_cast<float>(ID));
}

void TemplateUIElement::Bake() {
  KelGame& game = *KelGame::Instance;
  const ScopeExit restore(
      [&game, context = game.GetUIGraphicsContext()] { game.SetUIGraphicsContext(context); });

  cache.Begin(false, drawLayer, game.GetScreenWidth(), game.GetScreenHeight());
  game.SetUIGraphicsContext(&cache);
  UIElementWrapper::DrawContents();
  cache.End();
  NeedTemplate = false;
}

}  // namespace Kelvane
