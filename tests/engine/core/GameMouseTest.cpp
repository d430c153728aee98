#include "engine/core/MouseCursor.h"
#include "engine/core/scene/KelDrawable.h"
#include "engine/core/scene/KelScene2D.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"
#include "engine/input/PlatformMouseHandler.h"
#include "host/Input.h"
#include "support/game/GameFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;

class GameMouseTest : public GameFixture {};

TEST_F(GameMouseTest, ACursorStaysCentredOnTheMouseInFrontOfTheUIScene) {
  KelGame& game = StartGame();
  game.AddImage("Cross", std::make_shared<KelImage>(8, 4, false));
  game.MouseCursor = std::make_shared<MouseCursor>("Cross", KelColor::White, 1);
  const float tenFromTheTop = static_cast<float>(game.GetScreenHeight() - 10);
  Host::Input::Get().ReportMouseMove({30, tenFromTheTop});
  Step();

  const auto scene = game.GetUIScene();
  scene->Update(0);
  ASSERT_EQ(scene->Objects.size(), 1u);
  const auto& sprite = dynamic_cast<const KelDrawable&>(*scene->Objects.front());
  EXPECT_EQ(sprite.GetBoundingBox(), Rectangle(26, 8, 8, 4));
  EXPECT_EQ(sprite.Depth, 0);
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
