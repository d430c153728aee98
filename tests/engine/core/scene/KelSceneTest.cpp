/*
 * Runs scenes with probes that write to a shared log, so a test can compare the exact order of
 * updates, draws and collisions as one string. Additions and removals reach the object list in the
 * next Update, while collision groups, sorted by ascending priority, change at once. Further tests
 * cover bodies moved by velocity, gravity and drag, and a counter that reports frame rates per
 * window.
 */
#include <gmock/gmock.h>

#include "engine/core/scene/FPSCounter.h"
#include "engine/core/scene/ISceneHost.h"
#include "engine/core/scene/KelScene.h"
#include "engine/core/scene/KelScene3D.h"
#include "engine/core/scene/PhysicsEntity.h"

namespace Kelvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes its name to a log when updated, in brackets when drawn, and with its partner's when it
/// collides.
struct Probe : PhysicsEntity {
  Probe(char name, std::string& log) : Name(name), Log(log) {}

  void Update(float) override { Note({Name}); }
  void Draw() override { Note({'[', Name, ']'}); }
  bool CollideXY(PhysicsEntity& other) override {
    Note({Name, static_cast<Probe&>(other).Name, ' '});
    return true;
  }

  // Then runs after the text is logged, which lets a test change the scene in the middle of a
  // pass.
  void Note(const std::string& text) {
    Log += text;
    if (Then) Then();
  }

  char Name;
  std::string& Log;
  std::function<void()> Then;
};

class KelSceneTest : public testing::Test {
 protected:
  std::shared_ptr<Probe> Add(char name, float priority = 0.5f, std::string group = "all") {
    auto probe = std::make_shared<Probe>(name, log);
    // Group and priority have to be set first, because AddObject files the probe in its group at
    // once.
    probe->SetCollisionGroup(group);
    probe->CollisionPriority = priority;
    scene.AddObject(probe);
    return probe;
  }

  std::string TakeLog() { return std::exchange(log, {}); }
  std::string RunFrame() {
    scene.Update(0);
    scene.Draw();
    return TakeLog();
  }

  std::string log;
  KelScene3D scene;
};

TEST_F(KelSceneTest, ListChangesWaitForTheUpdateButGroupsChangeAtOnce) {
  const auto a = Add('a', 0.7f), b = Add('b', 0.2f), c = Add('c', 0.5f);
  EXPECT_THAT(scene.Objects, IsEmpty());
  EXPECT_THAT(scene.GetCollisionGroup("all"), ElementsAre(b, c, a));

  a->Then = [&] { scene.RemoveObject(b); };
  // The removal is asked for during this frame's update, so b is still updated and drawn once
  // more.
  EXPECT_EQ(RunFrame(), "abc[a][b][c]");
  EXPECT_THAT(scene.GetCollisionGroup("all"), ElementsAre(c, a));
  EXPECT_EQ(RunFrame(), "ac[a][c]");

  scene.SortObjects(&KelObject::CompareTo);
  EXPECT_EQ(RunFrame(), "ca[c][a]");
}

TEST_F(KelSceneTest, OppositeRequestsCancel) {
  const auto kept = Add('k');
  RunFrame();
  scene.RemoveObject(kept);
  scene.AddObject(kept);
  scene.RemoveObject(Add('x'));
  EXPECT_EQ(RunFrame(), "k[k]");
  EXPECT_THAT(scene.GetCollisionGroup("all"), ElementsAre(kept));
}

TEST_F(KelSceneTest, RemovingAllSparesPendingAdditions) {
  Add('a');
  const auto b = Add('b');
  RunFrame();
  Add('c');
  scene.RemoveAllObjectsExcept(b.get());
  // c was still pending and therefore not among the objects removed.
  EXPECT_EQ(RunFrame(), "bc[b][c]");
  scene.RemoveAllObjects();
  EXPECT_EQ(RunFrame(), "");
}

TEST_F(KelSceneTest, MisuseThrows) {
  Probe* a = Add('a').get();
  // The second argument asks for removal at once, which is refused while Update walks the list.
  a->Then = [&] { scene.RemoveObject(a->shared_from_this(), true); };
  EXPECT_THROW(scene.Update(0), std::logic_error);

  const auto b = Add('b');
  b->SetCollisionGroup("renamed");
  // The removal looks for the group under its current name, but b was filed under the old one.
  EXPECT_THROW(scene.RemoveObject(b), std::out_of_range);
  EXPECT_THROW(scene.FindClosest(0, 0, "all", 10), std::bad_cast);
}

TEST_F(KelSceneTest, AnObjectThatOutlivesItsSceneLosesTheLink) {
  const auto object = std::make_shared<KelObject>();
  // The temporary scene dies at the end of this statement, with the object still pending.
  KelScene().AddObject(object);
  EXPECT_EQ(object->Scene, nullptr);
}

TEST_F(KelSceneTest, DrawingClipsOnlyWhenAsked) {
  struct : ISceneHost {
    void SetScissorRectangle(const Rectangle& rectangle) override { Clips.push_back(rectangle); }
    Kel2DGraphicsContext* GetGraphicsContext2D() const override { return nullptr; }
    std::vector<Rectangle> Clips;
  } host;
  scene.ScissorRectangle = {1, 2, 3, 4};
  scene.Draw();
  scene.ScissorEnabled = true;
  scene.Draw();
  EXPECT_THAT(host.Clips, ElementsAre(Rectangle(1, 2, 3, 4)));
}

TEST_F(KelSceneTest, CollisionPassesVisitEnabledPairsInOrder) {
  const auto a = Add('a', 1);
  Add('b', 2);
  Add('x', 3)->CollisionEnabled = false;
  Add('c', 4);
  Add('w', 1, "walls");

  scene.InterCollide("all");
  // A pair is visited once, lower priority first, and the true returned by CollideXY does not end
  // the pass.
  EXPECT_EQ(TakeLog(), "ab ac bc ");
  scene.Collide("all", "nothing");
  scene.Collide("all", "walls");
  EXPECT_EQ(TakeLog(), "aw bw cw ");

  // Leaving the group in the middle of a pass does not upset it.
  a->Then = [&] { scene.RemoveObject(a); };
  scene.Collide(*a, "all");
  // This form also pairs the probe with itself, and b and c still follow although a leaves the
  // group during the first call.
  EXPECT_EQ(TakeLog(), "aa ab ac ");
}

TEST_F(KelSceneTest, TheClosestBodyIsStrictlyWithinReachAndTheFirstOfEquals) {
  Add('b', 2)->Position = {-3, 4, 0};
  const auto a = Add('a', 1);
  a->Position = {3, 4, 0};
  const PhysicsEntity origin;
  // Both bodies lie at distance 5. A reach of 5 finds neither; with 6 the lower priority wins,
  // although b was added first.
  EXPECT_EQ(scene.FindClosest(origin, "all", 5), nullptr);
  EXPECT_EQ(scene.FindClosest(origin, "all", 6), a);
  EXPECT_THROW(origin.GetDistance(KelObject()), std::invalid_argument);
}

TEST(PhysicsEntityTest, AStepMovesByTheOldVelocityAndLeavesGravityForTheNext) {
  PhysicsEntity body;
  body.Gravity = {0, -10, 0};
  body.ApplyImpulse({10, 0, 0});
  // One component that is not a number discards the whole impulse.
  body.ApplyImpulse({1, NAN, 1});
  body.Update(0.1f);
  EXPECT_EQ(body.Position, Vector3(1, 0, 0));
  // The default drag halves the velocity in this step; gravity shows up only in the next one, as
  // -10 * 0.1 = -1.
  EXPECT_EQ(body.Velocity, Vector3(5, 0, 0));
  body.Update(0.1f);
  EXPECT_EQ(body.Position, Vector3(1.5f, 0, 0));
  EXPECT_EQ(body.Velocity, Vector3(2.5f, -1, 0));
}

TEST(PhysicsEntityTest, TemporaryDragIsCappedAndLastsOneStep) {
  PhysicsEntity body;
  body.Drag = 0;
  body.Velocity = {10, 0, 0};
  for (int i = 0; i < 3; ++i) body.AddTemporaryDrag(2, 5);
  // The drag has grown 2, 4, 5, cut at the cap. The lower cap of 3 does not reduce it, so one step
  // gives 10 * (1 - 5 * 0.1) = 5.
  body.AddTemporaryDrag(1, 3);
  body.Update(0.1f);
  body.Update(0.1f);
  EXPECT_EQ(body.Velocity, Vector3(5, 0, 0));
}

TEST(FPSCounterTest, RatesChangeWhenAWindowCloses) {
  FPSCounter counter;
  counter.RegisterFrame(0.2f);
  counter.RegisterFrame(0.025f);
  EXPECT_EQ(counter.GetAverageFPS(), 0);
  // The window is still open at 0.225 s and has closed at 0.3 s: 3 frames in 0.3 s make 10, and
  // the longest, 0.2 s, makes 5.
  counter.RegisterFrame(0.075f);
  EXPECT_FLOAT_EQ(counter.GetAverageFPS(), 10);
  EXPECT_FLOAT_EQ(counter.GetLongestFPS(), 5);
  for (int i = 0; i < 3; ++i) counter.RegisterFrame(0.1f);
  EXPECT_FLOAT_EQ(counter.GetLongestFPS(), 10);
}

}  // namespace
}  // namespace Kelvane
