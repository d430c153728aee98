/*
 * Checks the motion of each particle type by itself, without a particle system. Start does what an
 * emission would do, and the tests then set a particle's age by hand and call UpdateParticle
 * directly. Y grows downwards, so a floor is the largest Y a particle may keep. Settings live in
 * the type and are read at each update, so a test can change them after a particle has started.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/toolkit2d/particles/ParticleTypes.h"

namespace Kelvane {
namespace {

/// A particle placed at (x, y) and started by the type, as an emission does.
KelParticle Start(KelParticleType& type, float x, float y, float dx = 0, float dy = 0) {
  KelParticle particle;
  // Comes first so that it cannot undo the values set below it.
  particle.Initialize();
  particle.X = x;
  particle.Y = y;
  particle.DX = dx;
  particle.DY = dy;
  // Comes last because types build on the given place: one takes it as the centre to tremble
  // around, others as the point to arrive at.
  type.InitParticle(particle);
  return particle;
}

TEST(ParticleTypes, PhysicsBouncesOnlyBelowTheFloor) {
  SimplePhysicsParticle physics;
  physics.Gravity = 40;
  physics.BaseY = 100;
  physics.XRestitution = 0.5f;
  KelParticle particle = Start(physics, 0, 99, 2, 10);
  // Gravity raises DY to 14, and the move to 100.4 passes the floor. Y is put back to 100, DY
  // turns into -7 and DX halves to 1. X has already moved at the old speed of 2, hence 0.2.
  physics.UpdateParticle(particle, 0.1f);
  EXPECT_FLOAT_EQ(particle.Y, 100);
  EXPECT_FLOAT_EQ(particle.DY, -7);
  EXPECT_FLOAT_EQ(particle.DX, 1);
  EXPECT_FLOAT_EQ(particle.X, 0.2f);

  KelParticle resting = Start(physics, 0, 100, 0, 0);
  physics.Gravity = 0;
  physics.UpdateParticle(resting, 0.1f);
  EXPECT_EQ(resting.DY, 0) << "a particle on the floor bounced";

  physics.VelocityRand = 4;
  physics.DY = -30;
  for (int i = 0; i < 50; ++i) {
    const KelParticle thrown = Start(physics, 0, 0, 1, 0);
    // A spread of 4 adds between -2 and 2 to each axis: DX starts from the particle's 1, DY from
    // the type's -30.
    EXPECT_GE(thrown.DX, -1);
    EXPECT_LT(thrown.DX, 3);
    EXPECT_GE(thrown.DY, -32);
    EXPECT_LT(thrown.DY, -28);
  }
}

TEST(ParticleTypes, StaticTremblesWithinItsSquare) {
  StaticParticle trembling;
  KelParticle still = Start(trembling, 10, 20);
  EXPECT_EQ(still.X, 10);
  EXPECT_EQ(still.Y, 20);
  EXPECT_EQ(still.Duration, 10000);
  trembling.Displacement = 4;
  std::set<float> offsets;
  for (int i = 0; i < 400; ++i) {
    trembling.UpdateParticle(still, 0.1f);
    offsets.insert(still.X - 10);
    offsets.insert(still.Y - 20);
  }
  // Offsets are whole numbers from half the displacement below the anchor up to, but not
  // including, half above. They are measured from the anchor, so 400 updates do not make the
  // particle wander off.
  EXPECT_EQ(offsets, (std::set<float>{-2, -1, 0, 1}));
}

TEST(ParticleTypes, CoalescingSettlesOnTheAnchor) {
  CoalesceParticle coalescing;
  coalescing.StartDisplacement = 10;
  coalescing.CoalesceTime = 2;
  KelParticle particle = Start(coalescing, 50, 60);
  particle.Elapsed = 1;
  coalescing.UpdateParticle(particle, 0.1f);
  // With half of the time left, at most half of the starting displacement of 10 remains; the small
  // excess allows for rounding.
  EXPECT_LE(std::hypot(particle.X - 50, particle.Y - 60), 5.0001f);
  particle.Elapsed = 2;
  EXPECT_TRUE(coalescing.UpdateParticle(particle, 0.1f));
  EXPECT_EQ(Vector2(particle.X, particle.Y), Vector2(50, 60));

  coalescing.EndAfterCoalesce = true;
  // At exactly the coalescing time the particle lives on; it ends only once its age is past it.
  EXPECT_TRUE(coalescing.UpdateParticle(particle, 0.1f));
  particle.Elapsed = 2.01f;
  EXPECT_FALSE(coalescing.UpdateParticle(particle, 0.1f));

  // A coalescing time of 0 has coalesced at once rather than giving no position.
  coalescing.CoalesceTime = 0;
  coalescing.EndAfterCoalesce = false;
  KelParticle at = Start(coalescing, 5, 6);
  // No update has run, so the type already sets the displaced position when the particle starts.
  EXPECT_EQ(Vector2(at.X, at.Y), Vector2(5, 6));
}

TEST(ParticleTypes, DriftComesToRestOnTheFloor) {
  DriftParticle drift;
  drift.BaseY = 10;
  drift.DriftDY = 5;
  drift.DriftDelta = 2;
  KelParticle particle = Start(drift, 0, 0, 0, 30);
  drift.UpdateParticle(particle, 0.1f);
  // The move uses the old speed of 30. Only then is a new one drawn, within 1 of the drift speed
  // of 5.
  EXPECT_FLOAT_EQ(particle.Y, 3);
  EXPECT_GE(particle.DY, 4);
  EXPECT_LT(particle.DY, 6);
  // This speed would carry the particle from 3 to 13, past the floor at 10.
  particle.DY = 100;
  drift.UpdateParticle(particle, 0.1f);
  drift.UpdateParticle(particle, 0.1f);
  EXPECT_EQ(particle.Y, 10);
  EXPECT_EQ(Vector2(particle.DX, particle.DY), Vector2(0, 0));
}

TEST(ParticleTypes, ImplodingFliesInOnAStraightLine) {
  ImplodeParticle implode;
  implode.StartScale = 2;
  implode.CenterX = 50;
  implode.CenterY = 50;
  implode.ImplodeSeconds = 4;
  KelParticle particle = Start(implode, 60, 50);
  // The start is the distance from the centre times the scale: (60 - 50) × 2 = 20 and (50 - 50) ×
  // 2 = 0.
  EXPECT_EQ(Vector2(particle.X, particle.Y), Vector2(20, 0));
  particle.Elapsed = 2;
  implode.UpdateParticle(particle, 0);
  // Halfway in time is halfway between (20, 0) and (60, 50). The step given is 0, so the position
  // depends on the age alone.
  EXPECT_EQ(Vector2(particle.X, particle.Y), Vector2(40, 25));
  particle.Elapsed = 9;
  implode.UpdateParticle(particle, 0);
  EXPECT_EQ(Vector2(particle.X, particle.Y), Vector2(60, 50));

  implode.ImplodeSeconds = 0;
  particle.Elapsed = 0;
  implode.UpdateParticle(particle, 0);
  EXPECT_EQ(Vector2(particle.X, particle.Y), Vector2(60, 50));
}

}  // namespace
}  // namespace Kelvane
