// A small game on the real device, from its manifest to its exit.

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/ScriptedState.h"
#include "engine/core/SmallContent.h"
#include "engine/core/content/ImageManifest.h"
#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelUI.h"
#include "engine/draw/QuadBatch.h"
#include "engine/input/KelInputManager.h"
#include "engine/storage/KelSaveState.h"

namespace Testing {
namespace {

using namespace Kelvane;
using testing::ElementsAre;

/// Writes a line of text, and keeps the gestures that reach it.
class Panel : public UIElement {
 public:
  // The 'B' is blank, so what lies behind the text shows between the two white squares.
  void DrawContents() override {
    KelUI::GetGraphicsContext().DrawText("ABA", *KelGame::Instance->DefaultFont, 102, 50, 1,
                                         KelColor::White, 1);
  }
  bool HandleGesture(const KelGesture& gesture) override {
    Gestures.push_back(gesture.GestureType);
    return true;
  }

  std::vector<EKelGestureType> Gestures;
};

/// A title screen that Space leaves for a stage, on which Escape exits. Counts its launches.
class SmallGame : public KelGame3D {
 public:
  using KelGame3D::KelGame3D;

  void LoadContent() override {
    KelGame3D::LoadContent();
    // The saved state is loaded before the count is read. In a first run there is no count yet and
    // EarlierLaunches stays 0.
    KelSaveState::Load();
    KelSaveState::TryGetInt("Launches", EarlierLaunches);
    // The manifest comes before the font, which is made from its "Block", and the font before the
    // first frame, because Panel uses DefaultFont without a check.
    LoadImageManifest(DeserializeXml<ImageManifest>(DefaultImagePath + "/ImageManifest.xml"));
    AddScaledFont("MainFont", "Block", 1);
    DefaultFont = GetFont("MainFont");
    AddSound("Beep");
    BackgroundColor = KelColor::Blue;
    InputManager->AddMapping("Go", std::make_shared<KeyMapping>(std::vector{KelInputKey::Space}));
    InputManager->AddMapping("Leave",
                             std::make_shared<KeyMapping>(std::vector{KelInputKey::Escape}));
    // Root both draws and takes the input, so the gestures end up in its list.
    GetUserInterface().SetRootUIElement(Root);
    GetUserInterface().ActiveInputUIElement = Root;

    // Adding a state only registers it. The title is made current last, when both states exist.
    ScriptedState::Add("Title")->OnUpdate = [this] {
      if (!InputManager->WasPressed("Go")) return;
      PlaySound("Beep");
      SetGameState("Stage");
    };
    AddStage();
    SetGameState("Title");
  }

  // Saves one launch more than it found, so the next run can tell how many came before.
  void Exiting() override {
    ++ExitingCalls;
    KelSaveState::SetInt("Launches", EarlierLaunches + 1);
    KelSaveState::Save();
  }

  std::shared_ptr<Panel> Root = std::make_shared<Panel>();
  int EarlierLaunches = 0;
  int ExitingCalls = 0;

 private:
  /// Each thing covers the right part of the one before.
  void AddStage() {
    const auto stage = ScriptedState::Add("Stage");
    stage->OnUpdate = [this] {
      if (InputManager->WasPressed("Leave")) Exit();
    };
    stage->OnDraw3D = [this] {
      const KelColor c = KelColor::Yellow;
      QuadBatch::GetQuadBatch(GetSingleWhitePixelImage())
          .DrawQuad(GetSingleWhitePixelImage(), {-3, -3, 10}, c, {-3, 3, 10}, c, {3, 3, 10}, c,
                    {3, -3, 10}, c);
    };
    stage->OnDrawImages = [this] {
      // Green is drawn first and red second, but the smaller depth lies on top: green covers red
      // from x = 94, although red comes later in the code.
      GetUIGraphicsContext()->DrawImage(GetImage("Green"), 94, 50, 0.2f);
      GetUIGraphicsContext()->DrawImage(GetImage("Red"), 90, 50, 0.8f);
    };
    stage->OnDrawImmediate = [this] {
      // Immediate drawing comes after the sorted images, so orange covers green from x = 98 in
      // spite of its depth of 1.
      GetUIGraphicsContext()->DrawRectangle({98, 50, 8, 8}, 1, KelColor::Orange);
    };
  }
};

class WholeGameTest : public SmallContentFixture {
 protected:
  // Moves both fingers before the one Step, so that the game sees them move in the same frame.
  void Move(Vector2 first, Vector2 second) {
    GetDevice().TouchMove(first, 0);
    GetDevice().TouchMove(second, 1);
    Step();
  }
};

TEST_F(WholeGameTest, DrawsTheWorldThenSortedImagesThenImmediateImagesThenTheUI) {
  StartGame<SmallGame>();
  Step();
  EXPECT_EQ(PixelAt(85, 54), KelColor::Blue) << "the title screen has no stage";

  // PressKey runs the frames it needs, so the stage is already current and on the screen without a
  // Step.
  GetDevice().PressKey(Host::KeyCode::Space);
  EXPECT_EQ(GetGame().GetCurrentGameStateName(), "Stage");
  const Screenshot picture = GetDevice().Capture();
  const KelColor quad = PixelAt(85, 54);
  // The light changes the yellow, so only its hue is checked; the measured colour then serves as
  // the reference below.
  EXPECT_TRUE(quad.R > 128 && quad.G == quad.R && quad.B == 0) << "yellow, in the scene's light";
  // Each new thing starts 4 pixels further right, at 90, 94, 98 and 102, and the pairs check the
  // first and last pixel before the next one covers it.
  const std::pair<int, KelColor> row[] = {
      {10, KelColor::Blue},
      {89, quad},
      {90, KelColor::Red},
      {93, KelColor::Red},
      {94, KelColor::Green},
      {97, KelColor::Green},
      {98, KelColor::Orange},
      {101, KelColor::Orange},
      {102, KelColor::White},
      {109, KelColor::White},
      {112, quad},
      {116, KelColor::White},
  };
  for (const auto& [x, color] : row) EXPECT_EQ(picture.At(x, 54), color.ToNativeColor()) << x;
  // Red is 8 pixels high from y = 50, so 49 and 58 lie just outside it.
  for (const int y : {49, 58}) EXPECT_EQ(picture.At(90, y), quad.ToNativeColor()) << y;
}

TEST_F(WholeGameTest, TurnsTouchesIntoEachGesture) {
  using enum EKelGestureType;
  Options.Touch = true;
  auto& gestures = StartGame<SmallGame>().Root->Gestures;
  TestDevice& device = GetDevice();
  Step(30);

  device.Tap({20, 20});
  // Close enough in time and place to the first tap to make a double tap, which takes the place of
  // a second Tap.
  device.Tap({22, 20});
  EXPECT_THAT(std::exchange(gestures, {}), ElementsAre(Tap, DoubleTap));

  device.TouchDown({20, 20});
  // Resting for 70 frames gives the Hold; the jump of 100 pixels after it is the Drag, and letting
  // go straight afterwards the Flick.
  Step(70);
  device.TouchMove({120, 20});
  Step();
  device.TouchUp({120, 20});
  Step(2);
  EXPECT_THAT(std::exchange(gestures, {}), ElementsAre(Hold, Drag, Flick));

  device.TouchDown({80, 50}, 0);
  device.TouchDown({120, 50}, 1);
  Step();
  // The fingers go from 40 to 60 pixels apart, a pinch. Then both move down by 10 and stay 60
  // apart, a drag.
  Move({70, 50}, {130, 50});
  Move({70, 60}, {130, 60});
  EXPECT_THAT(gestures, ElementsAre(Pinch, TwoFingerDrag));
}

TEST_F(WholeGameTest, PlaysASoundThatIsHeard) {
  Options.RecordSound = true;
  StartGame<SmallGame>();
  Step(3);
  // Silence comes first, so that the sound heard later can only be the one Space plays.
  EXPECT_LT(std::ranges::max(GetDevice().TakeSound()), 0.001f);

  GetDevice().PressKey(Host::KeyCode::Space);
  Step(3);
  // The tone has half of full scale, so 0.1 is well below it and well above silence.
  EXPECT_GT(std::ranges::max(GetDevice().TakeSound()), 0.1f);
}

TEST_F(WholeGameTest, ExitsInFiveFramesAndKeepsASettingAcrossRestarts) {
  SmallGame& game = StartGame<SmallGame>();
  EXPECT_EQ(game.EarlierLaunches, 0);
  game.SetGameState("Stage");
  GetDevice().KeyDown(Host::KeyCode::Escape);
  // This frame sees Escape and asks for the exit; the device quits five frames later, and the
  // game's clock stands still in between.
  Step();
  const double secondsAtExit = game.GetTotalSecondsElapsed();

  Step(4);
  EXPECT_FALSE(GetDevice().HasQuit());
  Step();
  EXPECT_TRUE(GetDevice().HasQuit());
  EXPECT_EQ(game.GetTotalSecondsElapsed(), secondsAtExit);
  // Closing the device after it has quit must not save the count a second time.
  GetDevice().Quit();
  EXPECT_EQ(game.ExitingCalls, 1);

  // This run ends by the closing of the window.
  EXPECT_EQ(StartGame<SmallGame>().EarlierLaunches, 1);
  // Starting a game ends the one before it, which saves its count plus one on the way out: 0, then
  // 1, then 2.
  EXPECT_EQ(StartGame<SmallGame>().EarlierLaunches, 2);
}

}  // namespace
}  // namespace Testing
