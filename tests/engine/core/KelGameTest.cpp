/*
 * Drives a game frame by frame on the test device and checks its clock, delayed actions, pauses,
 * scene stack, screen scale, storage and cameras. The fixture-based tests set Options or fill the
 * data folder before StartGame where that matters, advance with Step, and then compare game state,
 * pixels or logged errors. ScriptedState lets a test run its own code inside a chosen part of a
 * frame. The loading indicator at the end needs no game, because the test hands it the time.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "engine/core/KelGame2D.h"
#include "engine/core/ScriptedState.h"
#include "engine/core/SmallContent.h"
#include "engine/core/camera/IKelCamera.h"
#include "engine/core/scene/KelPixelScene.h"
#include "engine/core/scene/KelScene3D.h"
#include "engine/draw/KelUI.h"
#include "engine/storage/FileStream.h"
#include "engine/storage/SimpleStorageManager.h"
#include "support/Processes.h"

namespace Testing {
namespace {

using namespace Kelvane;
using testing::ElementsAre;
using testing::HasSubstr;

using KelGameTest = SmallContentFixture;

// Counts its updates, so a test can tell in how many frames the scene reached its objects.
struct CountingObject : KelObject {
  void Update(float) override { ++Updates; }
  int Updates = 0;
};

/// Stands ten units before the origin and looks at it.
struct FixedCamera : IKelCamera {
  Vector3 GetPosition() const override { return {0, 0, -10}; }
  Vector3 GetUp() const override { return {0, 1, 0}; }
  Vector3 GetForward() const override { return {0, 0, 1}; }
};

TEST_F(KelGameTest, ALongFrameIsClamped) {
  KelGame& game = StartGame();
  // Two frames of half a second each count as 0.1 s, so the total is 0.2 s and not 1 s.
  Step(2, 0.5f);
  EXPECT_FLOAT_EQ(game.GetSecondsElapsed(), 0.1f);
  EXPECT_NEAR(game.GetTotalSecondsElapsed(), 0.2, 1e-6);
}

TEST_F(KelGameTest, DelayedActionsRunOnceInTheirFrameEvenWhenOneThrows) {
  KelGame& game = StartGame();
  std::string ran;
  // The delay counts frames from zero: 0 runs in the next frame, 2 in the third and 3 in the
  // fourth.
  game.AddFrameDelayedAction({2, [&] { ran += "late "; }});
  game.AddFrameDelayedAction({0, [&] {
                                ran += "first ";
                                // An action added while the actions run waits for the following
                                // frame, even with a delay of 0. That is why "added" comes after
                                // the first bar.
                                game.AddFrameDelayedAction({0, [&] { ran += "added "; }});
                              }});
  game.AddFrameDelayedAction({3, [] { throw std::runtime_error("boom"); }});
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    ran += "| ";
  }
  // The fourth frame throws and the fifth is empty, so both leave a bare bar. The single error
  // shows that the throwing action is not tried again.
  EXPECT_EQ(ran, "first | added | late | | | ");
  EXPECT_THAT(GetDevice().TakeErrors(), ElementsAre("** UpdateInternal Exception: boom"));
}

TEST_F(KelGameTest, APauseHoldsTheStateAndThe3DSceneFromTheNextFrame) {
  KelGame& game = StartGame();
  const auto object = std::make_shared<CountingObject>();
  game.AddObject(object);
  const auto state = ScriptedState::AddCurrent();
  int updates = 0;
  // The pause is asked for in the middle of the first frame. The 3D scene still updates its
  // objects in that frame, and the two frames after it update neither the state nor the object.
  state->OnUpdate = [&] {
    ++updates;
    game.PauseGame();
  };
  Step(3);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(object->Updates, 1);

  // The game stays paused here; the flag lets only the state run again, so the object's count
  // stays at 1.
  state->UpdateWhenPaused = true;
  Step();
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(object->Updates, 1);
}

TEST_F(KelGameTest, APauseHoldsThe2DSceneAtOnce) {
  KelGame& game = StartGame<KelGame2D>();
  const auto object = std::make_shared<CountingObject>();
  game.AddObject(object);
  // This unpaused frame gives the object its one update. In the next frame the state pauses first,
  // and the 2D scene already skips its objects.
  Step();
  ScriptedState::AddCurrent()->OnUpdate = [&] { game.PauseGame(); };
  Step();
  EXPECT_EQ(object->Updates, 1);
}

TEST_F(KelGameTest, ScenesStack) {
  KelGame3D& game = StartGame();
  const auto world = game.GetScene();
  ASSERT_TRUE(world);
  game.PushScene(std::make_shared<KelPixelScene>());
  EXPECT_FALSE(game.GetScene()) << "the current scene is no longer a 3D one";
  // A null scene is allowed on the stack. Calls that need a scene, such as RemoveAllObjects, then
  // throw, but a frame must still get through.
  game.PushScene(nullptr);
  EXPECT_THROW(game.RemoveAllObjects(), std::logic_error);
  Step();

  // Two pops undo the two pushes and bring back the very same 3D scene. The third would take away
  // the last one, so it throws.
  game.PopScene();
  game.PopScene();
  EXPECT_EQ(game.GetScene(), world);
  EXPECT_THROW(game.PopScene(), std::logic_error);
}

TEST_F(KelGameTest, AFittedScaleIsKeptUpThroughResizesAndEnlargesThePicture) {
  Options.Dpi = 401.7f;
  KelGame& game = StartGame();
  game.SetScreenScale(0, 100, 0, 0, 1);
  ScriptedState::AddCurrent()->OnDrawImmediate = [&] {
    GetHost().DrawImage(game.GetSingleWhitePixelImage(), 10, 10, 0, KelColor::Red);
  };
  Step();
  // The scale is not set again after the resize; the game has to work it out anew from the new
  // screen size.
  GetDevice().Resize(400, 200);
  Step();

  // The screen is now 400 × 200 and the scale 2, so the game still sees 200 × 100. The density of
  // 401.7 is cut to 401 for the host and, halved, to 200 for the game. The one pixel drawn at (10,
  // 10) becomes the four from (20, 20) to (21, 21).
  EXPECT_EQ(KelGame::ScreenScale, 2);
  EXPECT_EQ(game.GetScreenWidth(), 200);
  EXPECT_EQ(game.GetUserInterface().Height, 100);
  EXPECT_EQ(GetHost().GetScreenPPI(), 401);
  EXPECT_EQ(game.GetScreenPPI(), 200);
  EXPECT_EQ(GetDevice().Capture().Count({255, 0, 0, 255}), 4);
  EXPECT_EQ(PixelAt(21, 21), KelColor::Red);
}

TEST_F(KelGameTest, TheTitleSafeAreaLeavesAMarginOnEverySide) {
  KelGame& game = StartGame();
  EXPECT_EQ(game.GetTitleSafeArea(), Rectangle(0, 0, 200, 100));
  AppStore::StoreType = EAppStore::Xbox;
  // The margin is a twentieth of each dimension: 10 of 200 and 5 of 100, which leaves 180 × 90.
  EXPECT_EQ(game.GetTitleSafeArea(), Rectangle(10, 5, 180, 90));
}

TEST_F(KelGameTest, SaveDataLandsInTheDataFolder) {
  using Palette = std::vector<KelColor>;
  KelGame& game = StartGame();
  // Reading a save that does not exist throws, and must not leave a file behind.
  EXPECT_ANY_THROW(game.ReadSaveData<Palette>("Colors"));
  EXPECT_FALSE(game.SaveFileExists("Colors"));

  const Palette palette{KelColor::Red, KelColor::Orange};
  game.WriteSaveData("Colors", palette);
  // The file bears the save's name with nothing added, and its text names the stored type.
  EXPECT_THAT(ReadFile(DataFolder / "Colors"), HasSubstr("ArrayOfKelColor"));
  EXPECT_EQ(game.ReadSaveData<Palette>("Colors"), palette);
  game.DeleteSaveFile("Colors");
  EXPECT_FALSE(game.SaveFileExists("Colors"));
}

TEST_F(KelGameTest, StartingRemovesWhatKilledSavesLeftButNotWhatIsBeingWritten) {
  const RunningProcess other;
  // Linux gives out process ids below 2^22 only.
  const auto dead = DataFolder / "Models/Scenes/.unfinished-save-4194304-0";
  // A container gives the program the same id every run; no save of this one has begun.
  const auto earlierRun =
      DataFolder / ("Models/.unfinished-save-" + std::to_string(getpid()) + "-4000000000");
  const auto live =
      DataFolder / ("Models/.unfinished-save-" + std::to_string(other.GetId()) + "-0");
  // 4194304 is 2^22, so no running process can have the first file's id. The files lie at two
  // depths, because the cleaning has to reach subfolders too.
  for (const auto& file : {dead, earlierRun, live}) WriteFile(file, "half a model");
  // This save is still open while the game starts. The check after Close shows that the cleaning
  // did not take its data away.
  FileStream writing((DataFolder / "Models/a.omb").string(), FileMode::Replace);
  writing.Write("a model");

  StartGame();
  EXPECT_FALSE(std::filesystem::exists(dead));
  EXPECT_FALSE(std::filesystem::exists(earlierRun));
  EXPECT_TRUE(std::filesystem::exists(live));
  writing.Close();
  EXPECT_EQ(ReadFile(DataFolder / "Models/a.omb"), "a model");
}

TEST_F(KelGameTest, AGameStartedWhileAnotherHoldsTheStorageCleansNothingUp) {
  const auto dead = DataFolder / "Models/.unfinished-save-4194304-0";
  WriteFile(dead, "half a model");
  // Another copy of the game, which has been running since before this one starts.
  SimpleStorageManager otherCopy(DataFolder.GetPath());
  // TryLock gives null while somebody else holds the lock; the returned object keeps it until it
  // is destroyed.
  auto otherLock = otherCopy.TryLock(KelGame::StorageLockName);
  ASSERT_NE(otherLock, nullptr);

  EXPECT_TRUE(StartGame().SharesStorage());
  EXPECT_TRUE(std::filesystem::exists(dead));

  // The game decides at its start whether it shares the storage, so the lock is released between
  // two runs and the next game can take it and clean up.
  StopGame();
  otherLock.reset();
  EXPECT_FALSE(StartGame().SharesStorage());
  EXPECT_FALSE(std::filesystem::exists(dead));
  // Until this one ends.
  EXPECT_EQ(otherCopy.TryLock(KelGame::StorageLockName), nullptr);
  StopGame();
  EXPECT_NE(otherCopy.TryLock(KelGame::StorageLockName), nullptr);
}

TEST_F(KelGameTest, RaysFollowTheCameraAndHitNothingBeforeItsFirstUpdate) {
  KelGame3D& game = StartGame();
  game.Camera = std::make_shared<FixedCamera>();
  const Ray early = game.GetRay({100, 50});
  EXPECT_NEAR(early.Direction.Length(), 1, 1e-5);
  // Before the first update the ray has a direction of length 1, so it can be used without a
  // check, yet it must miss planes facing along all three axes.
  for (const Vector3 normal : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)}) {
    EXPECT_FALSE(early.Intersects(Plane(normal, -256)));
  }

  Step();
  const Ray center = game.GetRay({100, 50});
  // The middle of the screen looks straight ahead, and the ray begins one unit in front of the
  // camera, at z = -9.
  EXPECT_LT(Vector3::Distance(center.Position, {0, 0, -9}), 1e-3f);
  EXPECT_LT(Vector3::Distance(center.Direction, {0, 0, 1}), 1e-3f);
  // The view is 45 degrees high and twice as wide.
  const float halfHeight = 12 * std::tan(std::numbers::pi_v<float> / 8);
  EXPECT_LT(Vector2::Distance(game.GetWorldPosition2D({0, 0}, 2), {-2 * halfHeight, halfHeight}),
            0.02f);
  // The plane at z = -20 lies behind the camera, where the ray never arrives.
  EXPECT_THROW(game.GetWorldPosition({100, 50}, -20), std::runtime_error);
}

TEST_F(KelGameTest, A2DStateCanHideTheScene) {
  StartGame<KelGame2D>();
  ScriptedState::Calls calls;
  const auto state = ScriptedState::AddCurrent(&calls);
  state->OnDrawImages = [] {
    KelGame2D::Instance->GetScene()->DrawRectangle({30, 20, 5, 5}, 0, KelColor::Red);
  };
  Step();
  EXPECT_EQ(PixelAt(30, 20), KelColor::Red);

  calls.clear();
  state->DrawScene = false;
  Step();
  // With the scene hidden, DrawImages is not called at all, while the immediate drawing and
  // PostDraw still are.
  EXPECT_THAT(calls, ElementsAre("State.Update", "State.DrawImmediate", "State.PostDraw"));
}

TEST_F(KelGameTest, AShakeMovesOnlyThePictureByWholePixelsAndDiesDown) {
  KelGame2D& game = StartGame<KelGame2D>();
  // The fraction makes rounding visible: a shaken position is a whole number, the true one is not.
  game.SetCameraX(100.25f);
  std::set<float> seen;
  // The shaken position can be seen only while drawing; after the frame GetCameraX gives the true
  // one again.
  ScriptedState::AddCurrent()->OnDrawImages = [&] { seen.insert(game.GetCameraX()); };
  game.ShakeCamera(10, 0, 1);
  Step(50);
  EXPECT_GT(seen.size(), 1u);
  // A shake of 10 spreads over both sides, 5 each way from 100.
  for (const float x : seen) EXPECT_TRUE(x == std::floor(x) && x >= 95 && x <= 105) << x;
  EXPECT_EQ(game.GetCameraX(), 100.25f);

  Step(15);
  // Cleared only after 65 frames, so that the set holds nothing but a position from after the
  // shake.
  seen.clear();
  Step();
  EXPECT_THAT(seen, ElementsAre(100.25f));
}

TEST(LoadingIndicatorTest, CyclesItsDotsAtMostTwiceASecondWhileRunning) {
  using namespace std::chrono_literals;
  LoadingIndicator indicator;
  // The test makes up its own time, so nothing here waits.
  LoadingIndicator::Clock::time_point now;
  indicator.Start(now);
  std::vector<std::string> shown;
  // Ten steps of 300 ms are compared with a pause of half a second between changes, so every
  // second step gives a text: five in all, going round from three dots to none.
  for (int i = 0; i < 10; ++i) {
    if (const auto text = indicator.Advance(now += 300ms)) shown.push_back(*text);
  }
  EXPECT_THAT(shown, ElementsAre("Loading...", "Loading", "Loading.", "Loading..", "Loading..."));
  indicator.Stop();
  EXPECT_FALSE(indicator.Advance(now + 1s));
}

}  // namespace
}  // namespace Testing
