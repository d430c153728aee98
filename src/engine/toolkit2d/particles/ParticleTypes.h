#pragma once

#include <limits>

#include "engine/toolkit2d/particles/KelParticle.h"

namespace Kelvane {

/// Thrown particles that fall and bounce on a floor line.
class SimplePhysicsParticle : public KelParticleType {
 public:
  /// The base lifetime, then a random spread of the emission velocity.
  void InitParticle(KelParticle& particle) override;
  bool UpdateParticle(KelParticle& particle, float secondsElapsed) override;

  /// Added to the emission velocity.
  float DX = 0;
  float DY = 0;
  /// The whole spread of each velocity component.
  float VelocityRand = 0;
  /// Pixels per second squared.
  float Gravity = 0;
  /// The floor; below it (a greater y) a particle bounces.
  float BaseY = std::numeric_limits<float>::max();
  /// The share of vertical speed kept, reversed, at a bounce.
  float YRestitution = 0.5f;
  /// The share of horizontal speed kept at a bounce.
  float XRestitution = 1;
};

/// The anchored behaviours keep the emission point in the particle's `DX`, `DY`, take the type's
/// lifetime exactly, and place the particle once as they start it.
class AnchoredParticle : public KelParticleType {
 public:
  AnchoredParticle();
  void InitParticle(KelParticle& particle) override;
};

/// Trembles within a square around its anchor.
class StaticParticle : public AnchoredParticle {
 public:
  bool UpdateParticle(KelParticle& particle, float secondsElapsed) override;

  /// The side of the square; 0 keeps the particle on its anchor.
  int Displacement = 0;
};

/// Trembles less and less, and settles on its anchor after `CoalesceTime`.
class CoalesceParticle : public AnchoredParticle {
 public:
  bool UpdateParticle(KelParticle& particle, float secondsElapsed) override;

  float CoalesceTime = 4;
  /// The largest distance from the anchor at the start.
  int StartDisplacement = 0;
  /// The share of the tremble taken away by the end.
  float MinDisplacementLerp = 1;
  bool EndAfterCoalesce = false;
};

/// Wanders at random and comes to rest on a floor line.
class DriftParticle : public KelParticleType {
 public:
  bool UpdateParticle(KelParticle& particle, float secondsElapsed) override;

  /// The mean drift velocity.
  float DriftDX = 0;
  float DriftDY = 0;
  /// The whole spread of each component.
  float DriftDelta = 0;
  float BaseY = std::numeric_limits<float>::max();
};

/// Flies in a straight line from its anchor's offset from the centre, times `StartScale`, onto
/// its anchor, which it reaches after `ImplodeSeconds`.
class ImplodeParticle : public AnchoredParticle {
 public:
  bool UpdateParticle(KelParticle& particle, float secondsElapsed) override;

  float ImplodeSeconds = 4;
  float StartScale = 0;
  float MinDisplacementLerp = 1;
  float CenterX = 0;
  float CenterY = 0;
};

}  // namespace Kelvane
