/*
 * Plays a scripted logo made of particles. The constructor builds the particle types and a list of
 * timed steps once; Start rewinds the script, and Update drives the script, the particles and the
 * black overlay in that order. The steps only set things going: they emit particles, start or stop
 * sounds and give the overlay a target alpha that Update then approaches. The script's last step
 * and an interrupt both end in SwitchToFollowUp.
 */
#include "engine/toolkit2d/logos/VelquistLogoState.h"

#include <cmath>
#include <utility>

#include "engine/core/KelGame.h"
#include "engine/core/sound/KelSound.h"
#include "engine/input/KelInputManager.h"
#include "engine/toolkit2d/logos/LogoPicture.h"
#include "engine/toolkit2d/particles/LogoParticleSystem.h"
#include "engine/toolkit2d/particles/ParticleTypes.h"
#include "engine/toolkit2d/sequences/ScriptedSequence.h"
#include "engine/ui/buttons/TouchButton.h"
#include "engine/ui/layout/Dock.h"
#include "engine/util/Frame.h"
#include "math/Convert.h"

namespace Kelvane {
namespace {

/// The share of the logo's pixels that fly apart when it breaks.
constexpr float kBreakShare = 0.6f;
// Alpha per second: a full fade takes 1 / 1.2, about 0.83 s, which fits into the 2 s steps that
// start one.
constexpr float kFadeSpeed = 1.2f;

}  // namespace

// The logo is centred: on a screen 800 wide with scale 4, its left edge is at (800 - 4 * 66) / 2 =
// 268. The corner is computed once, so a later change of screen size does not move it.
VelquistLogoState::VelquistLogoState(std::string followState, int scale)
    : dock(std::make_shared<Dock>()),
      fadeOverlay(std::make_shared<UIElement>()),
      followState(std::move(followState)),
      scale(scale),
      logoCorner((Frame::ScreenWidth - scale * LogoPicture::Width) / 2,
                 (Frame::ScreenHeight - scale * LogoPicture::Height) / 2),
      logoBits(MakeBitArray(LogoPicture::Words)),
      sequence(std::make_shared<ScriptedSequence>()) {
  DrawScene = true;
  dock->AlignStretch();
  SetElement(dock);
  BuildParticles();
  BuildSequence();
  fadeOverlay->Width = static_cast<float>(Frame::ScreenWidth);
  fadeOverlay->Height = static_cast<float>(Frame::ScreenHeight);
  fadeOverlay->AlignCenter();
  dock->Add(fadeOverlay);
  dock->Add(std::make_shared<TouchButton>("Interrupt"))->AlignStretch();
}

VelquistLogoState::~VelquistLogoState() = default;

// The lower edge of the logo, on which the broken pieces land.
float VelquistLogoState::GetFloorY() const {
  return static_cast<float>(logoCorner.Y + LogoPicture::Height * scale);
}

void VelquistLogoState::BuildParticles() {
  particleSystem = std::make_shared<LogoParticleSystem>(scale);
  particleSystem->MakeSingleDepth(true);

  // Kept in a member as well as registered, because the script changes its displacement later and
  // Start sets it back.
  staticParticle = std::make_shared<StaticParticle>();
  staticParticle->Displacement = 0;
  particleSystem->AddParticleType("Static", staticParticle);

  const auto falling = std::make_shared<SimplePhysicsParticle>();
  const auto s = static_cast<float>(scale);
  falling->Duration = 3;
  falling->DurationRand = 3;
  falling->DX = 0;
  // Y grows downwards, so the pieces start upwards. Speeds and gravity are multiplied by the
  // scale, which keeps the motion the same in logo pixels: at scale 4 this is -120 screen pixels
  // per second.
  falling->DY = -30 * s;
  falling->VelocityRand = 30 * s;
  falling->Gravity = 40 * s;
  falling->BaseY = GetFloorY();
  falling->Fade = true;
  particleSystem->AddParticleType("LogoFade", falling);
}

void VelquistLogoState::BuildSequence() {
  // The steps capture this helper by value, since they run long after this method has returned.
  // They also hold a bare pointer to the state, so the sequence must not run once the state is
  // destroyed.
  const auto emit = [this](const char* type, float probability) {
    particleSystem->EmitParticles(type, KelColor::White, logoBits, logoCorner.X, logoCorner.Y,
                                  LogoPicture::Width, LogoPicture::Height, true, probability);
  };
  const auto step = [](float seconds, std::function<void()> start) {
    SequenceStep made;
    made.StepLengthSeconds = seconds;
    made.StartAction = std::move(start);
    return made;
  };
  // The step lengths add up to 11 seconds.
  sequence->Steps = {
      // The whole logo shows, still, as the black lifts.
      step(2,
           [this, emit] {
             Fade(1, 0, kFadeSpeed);
             emit("Static", 1);
           }),
      // It trembles like a bad picture.
      step(2,
           [this] {
             staticParticle->Displacement = 2 * scale;
             staticSound = KelGame::Instance->StartSound("Static", true);
           }),
      // It breaks.
      step(5,
           [this, emit] {
             StopStaticSound();
             KelGame::Instance->PlaySound("GlassBreak");
             emit("LogoFade", kBreakShare);
           }),
      step(2, [this] { Fade(0, 1, kFadeSpeed); }),
      step(0, [this] { SwitchToFollowUp(); }),
  };
}

void VelquistLogoState::Fade(float fromAlpha, float toAlpha, float speed) {
  CurrentOverlayAlpha = fromAlpha;
  Fade(toAlpha, speed);
}

void VelquistLogoState::Fade(float toAlpha, float speed) {
  desiredOverlayAlpha = toAlpha;
  fadeSpeed = speed;
}

// Reached from the break, an interrupt and Stop, in whatever order they come. Dropping the handle
// makes a repeated call do nothing.
void VelquistLogoState::StopStaticSound() {
  if (!staticSound) return;
  staticSound->Stop();
  staticSound.reset();
}

// The script calls this from inside its own update. The flag lets Update see that on return and
// leave before it reads the input, which could request the switch a second time.
void VelquistLogoState::SwitchToFollowUp() {
  switched = true;
  KelGame::Instance->SetGameState(followState);
}

void VelquistLogoState::Start() {
  UIGameState::Start();
  KelGame& game = *KelGame::Instance;
  game.BackgroundColor = KelColor(0, 0, 0, 255);
  // This setting belongs to the whole game, so Stop has to turn it off again for the states that
  // follow.
  game.SuppressDepthSort = true;
  switched = false;
  staticParticle->Displacement = 0;
  sequence->Start();
}

void VelquistLogoState::Update(float secondsElapsed) {
  UIGameState::Update(secondsElapsed);
  sequence->Update(secondsElapsed);
  if (switched) return;
  particleSystem->Update(secondsElapsed);

  const float step = fadeSpeed * secondsElapsed;
  // Close values snap to the target. Otherwise the alpha moves by one step, and min and max stop
  // it there: from 0.05 down to 0 with a step of 0.12 it ends at 0, not -0.07.
  if (std::abs(CurrentOverlayAlpha - desiredOverlayAlpha) <= 0.01f) {
    CurrentOverlayAlpha = desiredOverlayAlpha;
  } else if (CurrentOverlayAlpha < desiredOverlayAlpha) {
    CurrentOverlayAlpha = std::min(CurrentOverlayAlpha + step, desiredOverlayAlpha);
  } else {
    CurrentOverlayAlpha = std::max(CurrentOverlayAlpha - step, desiredOverlayAlpha);
  }
  fadeOverlay->BackgroundColor = KelColor(0, 0, 0, ClampToByte(CurrentOverlayAlpha * 255));

  KelInputManager* input = KelGame::InputManager;
  if (input && (input->WasReleased("Interrupt") || input->GetInitialInput(true, false))) {
    StopStaticSound();
    // Cleared before the switch, so that the press that skipped the logo is not left over for the
    // follow-up state.
    input->ClearPressed();
    SwitchToFollowUp();
  }
}

void VelquistLogoState::Stop() {
  UIGameState::Stop();
  StopStaticSound();
  KelGame::Instance->SuppressDepthSort = false;
}

void VelquistLogoState::DrawImmediate() {
  UIGameState::DrawImmediate();
  particleSystem->Draw();
}

}  // namespace Kelvane
