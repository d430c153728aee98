/*
 * Ages one particle per update and derives its alpha and animation frame from the share of its
 * lifetime that has passed. The type moves the particle first and may end it; after that its own
 * lifetime decides.
 */
#include "engine/toolkit2d/particles/KelParticle.h"

#include <algorithm>
#include <cmath>

#include "engine/util/Frame.h"
#include "math/Convert.h"

namespace Kelvane {

void KelParticleType::InitParticle(KelParticle& particle) {
  // Centres the spread on Duration: 2 with a spread of 1 gives 1.5 to 2.5 seconds.
  particle.Duration = Duration - DurationRand / 2 + Frame::Random.Next() * DurationRand;
}

bool KelParticleType::UpdateParticle(KelParticle& /*particle*/, float /*secondsElapsed*/) {
  return true;
}

void KelParticle::Initialize() {
  Elapsed = 0;
  currentFrame = 0;
  Alpha = 1;
}

bool KelParticle::Update(float secondsElapsed) {
  if (!Type->UpdateParticle(*this, secondsElapsed)) return false;
  Elapsed += secondsElapsed;
  if (Duration > 0 && Elapsed >= Duration) return false;
  // A particle whose own lifetime has no limit neither fades nor steps its frames.
  if (Duration <= 0) return true;
  // A type without a base lifetime keeps its particles opaque even when a particle has a lifetime
  // of its own.
  if (Type->Duration > 0) Alpha = std::max(1 - Elapsed / Duration, 0.0f);
  // With 3 frames and 1 of 2 seconds gone, 0.5 * 3 = 1.5 selects frame 1.
  if (!Type->Frames.empty()) {
    const auto count = static_cast<int>(Type->Frames.size());
    currentFrame =
        std::clamp(FloorToInt(Elapsed / Duration * static_cast<float>(count)), 0, count - 1);
  }
  return true;
}

}  // namespace Kelvane
