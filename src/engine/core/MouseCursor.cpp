/*
 * Puts a sprite at depth 0 into the game's UI scene and moves its midpoint to the position passed
 * to Update. The scene is looked up once, during construction, so the game and its UI scene must
 * come first.
 */
#include "engine/core/MouseCursor.h"

#include <stdexcept>

#include "engine/core/KelGame.h"
#include "engine/core/scene/KelDrawable.h"
#include "engine/core/scene/KelScene2D.h"

namespace Kelvane {

MouseCursor::MouseCursor(std::string_view textureName, KelColor color, float scale)
    : Color(color), Scale(scale) {
  const auto scene = KelGame::Instance ? KelGame::Instance->GetUIScene() : nullptr;
  if (!scene) throw std::logic_error("A mouse cursor needs the game's UI scene");
  crosshairTexture = std::make_shared<KelDrawable>(textureName);
  crosshairTexture->Depth = 0;
  scene->AddObject(crosshairTexture);
}

void MouseCursor::Update(float x, float y) {
  screenPosition = {x, y};
  crosshairTexture->SetMidPoint(screenPosition);
}

void MouseCursor::Draw() { crosshairTexture->Draw(); }

}  // namespace Kelvane
