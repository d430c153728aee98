/*
 * Builds a small game with one empty screen, so that widgets can be tried with real images, fonts
 * and input mappings. Restart starts the game, whose LoadContent registers the screen with a Dock
 * as its root element. ClearScreen and ShowElement change the children of that dock and then call
 * Relayout, so a test reads positions that have already settled.
 */
#include "support/ui/WidgetFixture.h"

#include "engine/core/content/ImageManifest.h"
#include "engine/draw/KelFont.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/WidgetDefaults.h"

namespace Testing {

using namespace Kelvane;

namespace {

constexpr const char* kScreenName = "Screen";

class WidgetGame : public KelGame3D {
 public:
  WidgetGame(int width, int height, float uiScale) : KelGame3D(width, height) {
    // The scale is stored outside the instance and so outlasts a game, which is why each new game
    // writes it again.
    KelUI::DefaultScale = uiScale;
  }

  void LoadContent() override {
    KelGame3D::LoadContent();
    BackgroundColor = KelColor(70, 90, 120);
    LoadImageManifest(DeserializeXml<ImageManifest>("Textures/ImageManifest.xml"));
    SetSingleWhitePixelImage(GetImage("SingleWhitePixel"));
    AddScaledFont("MainFont", "04b25", 1);
    DefaultFont = AddFont("UnscaledFont", GetFont("MainFont"));
    DefaultFont->LineSpacing *= 2;
    SetWidgetDefaults(*this);
    InputManager->AddDefaultMappings();
    AddSound("MenuSelect");
    AddSound("MenuBack");

    const auto screen = std::make_shared<PopupGameState>();
    screen->SetElement(std::make_shared<Dock>());
    AddGameState(kScreenName, screen);
    SetGameState(kScreenName);
  }
};

}  // namespace

void WidgetFixture::Restart(float uiScale) {
  StartGame<WidgetGame>(uiScale);
  Settle();
}

PopupGameState& WidgetFixture::GetScreen() const {
  // The lookup is by name, so it finds the screen even while another state is pushed over it. A
  // state of another type would throw std::bad_cast.
  return dynamic_cast<PopupGameState&>(*GetGame().GetGameState(kScreenName));
}

void WidgetFixture::Relayout() {
  GetGame().GetUserInterface().SetNeedLayoutUpdate();
  Settle();
}

void WidgetFixture::ClearScreen() {
  dynamic_cast<Dock&>(*GetScreen().GetElement()).GetChildren().clear();
  Relayout();
}

void WidgetFixture::ShowElement(UIElementPtr element) {
  dynamic_cast<Dock&>(*GetScreen().GetElement()).Add(std::move(element));
  Relayout();
}

}  // namespace Testing
