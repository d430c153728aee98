#include <stdexcept>

#include "engine/core/MouseCursor.h"
#include "engine/core/scene/KelDrawable.h"
#include "engine/core/scene/KelScene2D.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/input/PlatformMouseHandler.h"
#include "host/Input.h"
#include "support/game/GameFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;

class GameMouseTest : public GameFixture {
 protected:
  /// Puts a cursor 8 by 4 pixels large on the game, and the mouse 30 pixels from the left and 10
  /// from the top; returns the cursor's sprite.
  const KelDrawable& PointWithCursor(KelGame& game) {
    game.AddImage("Cross", std::make_shared<KelImage>(8, 4, false));
    game.MouseCursor = std::make_shared<MouseCursor>("Cross", KelColor::White, 1);
    const float tenFromTheTop = static_cast<float>(game.GetScreenHeight() - 10);
    Host::Input::Get().ReportMouseMove({30, tenFromTheTop});
    Step();

    const auto scene = game.GetUIScene();
    scene->Update(0);
    if (scene->Objects.size() != 1) throw std::logic_error("The cursor is not in the UI scene");
    return dynamic_cast<const KelDrawable&>(*scene->Objects.front());
  }
};

/// A desktop game that reads no touches, so that its input manager keeps no mouse of its own.
struct UntouchedHost : PlatformHost {
  void Initialize() override {
    KelGame::SupportsTouch = false;
    StartGame(std::make_unique<KelGame3D>(GetScreenWidth(), GetScreenHeight()));
  }
};

TEST_F(GameMouseTest, ACursorStaysCentredOnTheMouseInFrontOfTheUIScene) {
  const KelDrawable& sprite = PointWithCursor(StartGame());
  EXPECT_EQ(sprite.GetBoundingBox(), Rectangle(26, 8, 8, 4));
  EXPECT_EQ(sprite.Depth, 0);

  StartHost<UntouchedHost>();
  ASSERT_FALSE(KelGame::InputManager->MouseClickManager);
  EXPECT_EQ(PointWithCursor(GetGame()).GetBoundingBox(), Rectangle(26, 8, 8, 4));
}

TEST_F(GameMouseTest, AMouseHandlerGetsTheHostsPointerEvents) {
  KelGame& game = StartGame();
  KelGame::SupportsTouch = false;  // Otherwise the mouse is polled as touch 0.
  GetHost().MouseHandler = std::make_shared<PlatformMouseHandler>();
  int clicks = 0;
  const auto button = std::make_shared<UIElement>();
  button->ClickAction = [&](UIElement&) { ++clicks; };
  game.GetUserInterface().ActiveInputUIElement = button;

  Host::Input::Get().ReportMouseButton(0, true);
  Host::Input::Get().ReportMouseButton(0, false);
  Step(3);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Testing
