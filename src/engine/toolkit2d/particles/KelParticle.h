#pragma once

#include <memory>
#include <vector>

#include "engine/util/KelColor.h"
#include "engine/util/ObjectPool.h"

namespace Kelvane {

class KelParticleSystem;
class KelParticle;

/// What a kind of particle does: how a new one starts and how it moves each frame. Registered
/// with a particle system by name.
class KelParticleType {
 public:
  virtual ~KelParticleType() = default;

  /// Gives the particle a lifetime of `Duration` give or take half of `DurationRand`.
  virtual void InitParticle(KelParticle& particle);
  /// False ends the particle.
  virtual bool UpdateParticle(KelParticle& particle, float secondsElapsed);
  /// Once per system update, for behaviours with a state of their own.
  virtual void Update(float /*secondsElapsed*/) {}

  /// The base lifetime in seconds; 0 or less is no limit.
  float Duration = 0;
  /// The whole spread of the lifetime.
  float DurationRand = 0;
  /// The cells shown over the lifetime; empty shows cell 0.
  std::vector<int> Frames;
  /// Kept for the behaviours; the particle update does not read it.
  bool Fade = true;
  /// The system it was added to. Not owned.
  KelParticleSystem* ParticleSystem = nullptr;
};

/// One pooled particle.
class KelParticle : public IInitializable {
 public:
  /// As good as new: not aged, first frame, opaque.
  void Initialize() override;
  /// Moves, ages and fades the particle; false when it has ended.
  bool Update(float secondsElapsed);

  int GetCurrentFrame() const { return currentFrame; }

  float X = 0;
  float Y = 0;
  /// The velocity in pixels per second, or the point an anchored behaviour keeps to.
  float DX = 0;
  float DY = 0;
  float Depth = 0;
  /// Its alpha is scaled by `Alpha` when drawn.
  KelColor Color{};
  std::shared_ptr<KelParticleType> Type;
  /// This particle's lifetime in seconds; 0 or less is no limit.
  float Duration = 0;
  float Elapsed = 0;
  float Alpha = 1;

 private:
  int currentFrame = 0;
};

}  // namespace Kelvane
