#pragma once

#include <memory>
#include <string>

#include "engine/toolkit2d/particles/PixelParticleSystem.h"
#include "engine/ui/states/UIGameState.h"
#include "math/Point.h"

namespace Kelvane {

class Dock;
class KelSoundInstance;
class LogoParticleSystem;
class ScriptedSequence;
class StaticParticle;
class UIElement;

/// The maker's logo as 66 × 22 square particles: it fades in from black, trembles with the sound
/// "Static", breaks with the sound "GlassBreak" into falling, bouncing pieces, fades to black and
/// switches to the follow-up state. "Interrupt" skips to it at any time.
class VelquistLogoState : public UIGameState {
 public:
  /// `scale` is the side of one logo pixel in screen pixels.
  VelquistLogoState(std::string followState, int scale);
  ~VelquistLogoState() override;

  /// Plays from the beginning.
  void Start() override;
  void Update(float secondsElapsed) override;
  /// Also silences the static sound.
  void Stop() override;
  /// The particles, beneath the UI.
  void DrawImmediate() override;

  /// Sets the overlay's alpha now and where it moves to.
  void Fade(float fromAlpha, float toAlpha, float speed);
  void Fade(float toAlpha, float speed);

  Point GetLogoCorner() const { return logoCorner; }
  float GetFloorY() const;
  const LogoParticleSystem& GetParticleSystem() const { return *particleSystem; }
  const ScriptedSequence& GetSequence() const { return *sequence; }
  bool HoldsStaticSound() const { return staticSound != nullptr; }
  const std::shared_ptr<UIElement>& GetFadeOverlay() const { return fadeOverlay; }

  float CurrentOverlayAlpha = 0;

 private:
  void BuildParticles();
  void BuildSequence();
  void StopStaticSound();
  void SwitchToFollowUp();

  std::shared_ptr<Dock> dock;
  std::shared_ptr<UIElement> fadeOverlay;
  float fadeSpeed = 0.6f;
  float desiredOverlayAlpha = 0;
  std::string followState;
  int scale;
  Point logoCorner;
  BitArray logoBits;
  std::shared_ptr<ScriptedSequence> sequence;
  std::shared_ptr<LogoParticleSystem> particleSystem;
  std::shared_ptr<StaticParticle> staticParticle;
  std::shared_ptr<KelSoundInstance> staticSound;
  /// Set once the state has handed over, so that the rest of that frame does nothing more.
  bool switched = false;
};

}  // namespace Kelvane
