/*
 * Checks the life of a particle in the system: Emit queues it, the next Update makes it live and
 * ages it, Draw shows the live ones, and a particle that ends goes back to a pool for reuse. The
 * fixture's Recorder stands in for the graphics context, so the tests read drawing calls instead
 * of pixels. Random lifetimes, lifetimes of zero or less, and a type that clears the system from
 * within its own update are covered too.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/toolkit2d/Toolkit2DTesting.h"
#include "engine/toolkit2d/particles/KelParticleSystem.h"
#include "engine/util/Frame.h"

namespace Kelvane {
namespace {

using namespace Testing;

/// Lives until it is told to end.
struct Mortal : KelParticleType {
  // Returning false ends the particle. The flag sits in the type, so it governs all the particles
  // of that type together.
  bool UpdateParticle(KelParticle&, float) override { return alive; }
  bool alive = true;
};

class KelParticleSystemTest : public testing::Test {
 protected:
  // The 32 × 16 sheet holds 8 × 8 cells in four columns and two rows, numbered 0 to 7.
  KelParticleSystemTest() : system(SheetOf(32, 16), 8, 8, 2) { system.GraphicsContext = &drawn; }

  std::shared_ptr<KelParticleType> AddType(float duration, float spread = 0,
                                           std::vector<int> frames = {}) {
    auto type = std::make_shared<KelParticleType>();
    type->Duration = duration;
    type->DurationRand = spread;
    type->Frames = std::move(frames);
    system.AddParticleType("Spark", type);
    return type;
  }

  // Declared before the system, which holds a pointer to it, so that it is destroyed after the
  // system.
  Recorder drawn;
  KelParticleSystem system;
};

TEST_F(KelParticleSystemTest, AParticleFadesAndEndsWithItsLifetime) {
  AddType(2);
  const auto particle = system.Emit("Spark", 1, 2, 0.5f);
  system.Draw();
  EXPECT_TRUE(drawn.Items.empty()) << "drawn before its first update";

  system.Update(0.5f);
  // The first update makes the particle live and also ages it: 0.5 s of 2 s leaves an alpha of 1 -
  // 0.25.
  EXPECT_FLOAT_EQ(particle->Alpha, 0.75f);
  system.Update(1.0f);
  ASSERT_EQ(system.GetActiveParticles().size(), 1u);
  // The age now equals the lifetime of 2 s exactly, and that is enough to end it.
  system.Update(0.5f);
  EXPECT_TRUE(system.GetActiveParticles().empty());
  system.Draw();
  EXPECT_TRUE(drawn.Items.empty());

  // The pool hands the particle out again, as good as new.
  const auto recycled = system.Emit("Spark", 0, 0, 0.5f);
  EXPECT_EQ(recycled->Elapsed, 0);
  EXPECT_EQ(recycled->Alpha, 1);
  EXPECT_EQ(recycled->GetCurrentFrame(), 0);
}

TEST_F(KelParticleSystemTest, WithoutALifetimeOnlyTheTypeEndsAParticle) {
  auto mortal = std::make_shared<Mortal>();
  system.AddParticleType("Mortal", mortal);
  const auto particle = system.Emit("Mortal", 0, 0, 0.5f);
  for (int i = 0; i < 100; ++i) system.Update(1);
  EXPECT_EQ(particle->Alpha, 1);
  ASSERT_EQ(system.GetActiveParticles().size(), 1u);
  mortal->alive = false;
  // The type is asked before the age grows, so the update that ends the particle must leave its
  // age at this value.
  const float aged = particle->Elapsed;
  system.Update(1);
  EXPECT_TRUE(system.GetActiveParticles().empty());
  EXPECT_EQ(particle->Elapsed, aged) << "aged after its type ended it";
}

TEST_F(KelParticleSystemTest, LifetimesSpreadAroundTheTypesDuration) {
  AddType(3, 3);
  for (int i = 0; i < 200; ++i) {
    const float lifetime = system.Emit("Spark", 0, 0, 0)->Duration;
    // The spread reaches half its size to either side: 3 - 1.5 to 3 + 1.5, with the upper end left
    // out.
    EXPECT_GE(lifetime, 1.5f);
    EXPECT_LT(lifetime, 4.5f);
  }
}

TEST_F(KelParticleSystemTest, AZeroLifetimeNeitherFadesNorStepsWildly) {
  // A spread of twice the duration can draw a lifetime of 0 or less.
  AddType(1, 2, {0, 1, 2});
  const auto particle = system.Emit("Spark", 0, 0, 0);
  // Set by hand, because a random draw would hardly ever hit exactly 0.
  particle->Duration = 0;
  system.Update(0.5f);
  EXPECT_EQ(particle->Alpha, 1);
  EXPECT_EQ(particle->GetCurrentFrame(), 0);
  // The age reaches 1 s here, so a plain division would give -4, and with it an alpha of 5 and a
  // negative frame.
  particle->Duration = -0.25f;
  system.Update(0.5f);
  EXPECT_EQ(particle->Alpha, 1);
  EXPECT_EQ(particle->GetCurrentFrame(), 0);
  system.Draw();
  EXPECT_EQ(drawn.Items.size(), 1u);
}

TEST_F(KelParticleSystemTest, FramesStepOverTheLifetimeAndPickTheirCell) {
  // Only the third entry names cell 5, so picking a wrong step would show up in the source
  // rectangle.
  AddType(2, 0, {9, 9, 5, 9});
  const auto particle = system.Emit("Spark", 3.5f, 4.25f, 0.25f, KelColor(10, 20, 30, 200));
  // 1.2 s of 2 s is 0.6 of the lifetime, and 0.6 × 4 frames = 2.4 gives step 2.
  system.Update(1.2f);
  EXPECT_EQ(particle->GetCurrentFrame(), 2);
  // Set after the update, which works out the fade itself and would overwrite it. Half of the
  // colour's alpha of 200 is then drawn as 100.
  particle->Alpha = 0.5f;
  system.Draw();
  ASSERT_EQ(drawn.Items.size(), 1u);
  // Cell 5 is column 1 of row 1 in a sheet of four columns.
  EXPECT_EQ(drawn.Items[0].Source, Rectangle(8, 8, 8, 8));
  EXPECT_EQ(drawn.Items[0].Color, KelColor(10, 20, 30, 100));
  EXPECT_EQ(Vector2(drawn.Items[0].X, drawn.Items[0].Y), Vector2(3.5f, 4.25f));
  EXPECT_EQ(drawn.Items[0].Depth, 0.25f);
}

TEST_F(KelParticleSystemTest, ClearLeavesTheNewlyEmittedQueued) {
  AddType(0);
  system.Emit("Spark", 0, 0, 0);
  system.Update(0.1f);
  system.Emit("Spark", 0, 0, 0);
  system.Clear();
  EXPECT_TRUE(system.GetActiveParticles().empty());
  system.Update(0.1f);
  EXPECT_EQ(system.GetActiveParticles().size(), 1u);
}

TEST_F(KelParticleSystemTest, ATypeThatClearsTheSystemReturnsEachParticleOnce) {
  struct Clearing : KelParticleType {
    bool UpdateParticle(KelParticle&, float) override {
      // Clear returns the particle while the update is still running, and the false below asks for
      // it to be ended as well, so two paths could put it into the pool.
      ParticleSystem->Clear();
      return false;
    }
  };
  system.AddParticleType("Clearing", std::make_shared<Clearing>());
  system.Emit("Clearing", 0, 0, 0);
  system.Emit("Clearing", 0, 0, 0);
  system.Update(0.1f);
  EXPECT_TRUE(system.GetActiveParticles().empty());
  AddType(0);
  std::set<KelParticle*> handedOut;
  // A particle pooled twice would come out twice, and its repeated address would leave the set
  // with fewer than four.
  for (int i = 0; i < 4; ++i) handedOut.insert(system.Emit("Spark", 0, 0, 0).get());
  EXPECT_EQ(handedOut.size(), 4u) << "one particle was handed out twice";
}

TEST_F(KelParticleSystemTest, UnknownTypesThrow) {
  EXPECT_THROW(system.Emit("Nothing", 0, 0, 0), std::out_of_range);
  AddType(1);
  system.RemoveParticleType("Spark");
  EXPECT_THROW(system.GetParticleType("Spark"), std::out_of_range);
  EXPECT_THROW(system.RemoveParticleType("Spark"), std::out_of_range);
}

}  // namespace
}  // namespace Kelvane
