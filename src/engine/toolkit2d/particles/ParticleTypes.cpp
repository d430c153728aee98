/*
 * Holds the motion rules that particle types apply to one particle at a time. A particle's `DX`
 * and `DY` are a velocity for the physics and drift types, but the fixed anchor point for the
 * static, coalescing and imploding ones, which recompute the position from it on each update.
 */
#include "engine/toolkit2d/particles/ParticleTypes.h"

#include <algorithm>

#include "engine/util/Frame.h"
#include "engine/util/KelUtil.h"

namespace Kelvane {
namespace {

/// How far along a movement of `seconds` the particle is, at most `limit`. A movement of no
/// length is over at once.
float Progress(float elapsed, float seconds, float limit) {
  // After 1 of 4 seconds this gives 0.25; with a limit of 0.8 it stops growing at 3.2 seconds.
  return seconds > 0 ? std::min(elapsed / seconds, limit) : limit;
}

}  // namespace

void SimplePhysicsParticle::InitParticle(KelParticle& particle) {
  KelParticleType::InitParticle(particle);
  const float r1 = Frame::Random.Next();
  // Centred on `DX`: with a `VelocityRand` of 10, a draw of 0 adds -5 and a draw of 0.5 adds
  // nothing.
  particle.DX += DX - VelocityRand / 2 + r1 * VelocityRand;
  const float r2 = Frame::Random.Next();
  particle.DY += DY - VelocityRand / 2 + r2 * VelocityRand;
}

bool SimplePhysicsParticle::UpdateParticle(KelParticle& particle, float secondsElapsed) {
  particle.X += particle.DX * secondsElapsed;
  // Gravity changes the speed before the speed moves the particle, so from rest, a gravity of 100
  // and a step of 0.1 give a speed of 10 and a fall of 1.
  particle.DY += Gravity * secondsElapsed;
  particle.Y += particle.DY * secondsElapsed;
  if (particle.Y > BaseY) {
    // Put back on the line, so that the same crossing is not taken for a second bounce. A fall at
    // 40 with a `YRestitution` of 0.5 leaves at -20.
    particle.Y = BaseY;
    particle.DY = -(particle.DY * YRestitution);
    particle.DX *= XRestitution;
  }
  return true;
}

AnchoredParticle::AnchoredParticle() {
  Duration = 10000;
  Fade = false;
}

void AnchoredParticle::InitParticle(KelParticle& particle) {
  // The anchor must be stored before the update below, which reads it. Any velocity passed to
  // `Emit` is overwritten here.
  particle.DX = particle.X;
  particle.DY = particle.Y;
  particle.Duration = Duration;
  UpdateParticle(particle, 0);
}

bool StaticParticle::UpdateParticle(KelParticle& particle, float /*secondsElapsed*/) {
  const int half = Displacement / 2;
  // Measured from the anchor, not the last position, so the trembling never adds up to a drift.
  // For a `Displacement` of 5, `half` is 2: a draw of 0 lands 2 to the left, a draw of 4 lands 2
  // to the right.
  particle.X = particle.DX - static_cast<float>(half - Frame::Random.Next(Displacement));
  particle.Y = particle.DY - static_cast<float>(half - Frame::Random.Next(Displacement));
  return true;
}

bool CoalesceParticle::UpdateParticle(KelParticle& particle, float /*secondsElapsed*/) {
  if (EndAfterCoalesce && particle.Elapsed > CoalesceTime) return false;
  const float lerp = Progress(particle.Elapsed, CoalesceTime, MinDisplacementLerp);
  const Vector2 offset = Frame::Random.RandomVector(0, static_cast<float>(StartDisplacement));
  // A fresh offset is shrunk by the progress: at 0.25, an offset of 8 leaves 6. At 1 nothing is
  // left and the particle sits on its anchor.
  particle.X = KelUtil::Lerp(particle.DX + offset.X, particle.DX, lerp);
  particle.Y = KelUtil::Lerp(particle.DY + offset.Y, particle.DY, lerp);
  return true;
}

bool DriftParticle::UpdateParticle(KelParticle& particle, float secondsElapsed) {
  particle.X += particle.DX * secondsElapsed;
  particle.Y += particle.DY * secondsElapsed;
  // Equality counts as landed. A resting particle stays exactly on `BaseY` with no speed, so it
  // comes back here on later updates instead of being given a new drift.
  if (particle.Y >= BaseY) {
    particle.Y = BaseY;
    particle.DX = 0;
    particle.DY = 0;
    return true;
  }
  const float r1 = Frame::Random.Next();
  particle.DX = DriftDX - DriftDelta / 2 + r1 * DriftDelta;
  const float r2 = Frame::Random.Next();
  particle.DY = DriftDY - DriftDelta / 2 + r2 * DriftDelta;
  return true;
}

bool ImplodeParticle::UpdateParticle(KelParticle& particle, float /*secondsElapsed*/) {
  const float lerp = Progress(particle.Elapsed, ImplodeSeconds, MinDisplacementLerp);
  // With an anchor of 120, a centre of 100 and a `StartScale` of 3, the path starts at x 60 and is
  // at 90 halfway.
  particle.X = KelUtil::Lerp((particle.DX - CenterX) * StartScale, particle.DX, lerp);
  particle.Y = KelUtil::Lerp((particle.DY - CenterY) * StartScale, particle.DY, lerp);
  return true;
}

}  // namespace Kelvane
