#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/KelGame2D.h"
#include "engine/core/KelGameState.h"

namespace Kelvane {
class FadeCredits;
class KelEntity;
class KelMask;
class KelText;
class PixelParticleSystem;
class ScreenFade;
class ScrollingCredits;
}  // namespace Kelvane

namespace Testing {

/// A folder of content for the logo game: the app's images and fonts, the picture "Logo" and the
/// sounds "Static" and "GlassBreak", all made here.
void WriteLogoGameContent(const std::filesystem::path& folder);

/// A small 2D stage: a scrolling backdrop, walking sprites, sparks, credits, a counter and a fade.
class StageState : public Kelvane::KelGameState {
 public:
  void Start() override;
  void Update(float secondsElapsed) override;

  std::shared_ptr<Kelvane::PixelParticleSystem> Sparks;
  std::shared_ptr<Kelvane::KelEntity> Walker;
  std::shared_ptr<Kelvane::KelText> Counter;
  std::shared_ptr<Kelvane::ScrollingCredits> Rolling;
  std::shared_ptr<Kelvane::FadeCredits> Fading;
  std::shared_ptr<Kelvane::ScreenFade> Fade;
  float Seconds = 0;

 private:
  std::shared_ptr<Kelvane::KelMask> sparkMask;
  float sinceSparks = 0;
};

/// Starts on the simple logo, which hands over to the particle logo, which hands over to the stage.
class LogoGame : public Kelvane::KelGame2D {
 public:
  static constexpr const char* SimpleLogo = "SimpleLogo";
  static constexpr const char* ParticleLogo = "ParticleLogo";
  static constexpr const char* Stage = "Stage";

  /// Its art is drawn a screen pixel a pixel; the logos scale their own.
  LogoGame(int screenWidth, int screenHeight) : KelGame2D(screenWidth, screenHeight) {
    PixelScale = 1;
  }
  void LoadContent() override;
};

}  // namespace Testing
