/*
 * Plays the logo game frame by frame on a test device and checks what a player would see and hear.
 * The fixture writes the content into a temporary folder and sets the options, and each test then
 * calls Start before it touches the game. States are looked up by name, and time passes only
 * through steps, waits and taps, so the durations given to the states can be checked against the
 * seconds stepped. Between them the tests cover the full show, a second show, phases of no length,
 * skipping, and leaving a logo early.
 */
#include <gmock/gmock.h>

#include "engine/core/sound/KelSound.h"
#include "engine/draw/KelImage.h"
#include "engine/toolkit2d/credits/FadeCredits.h"
#include "engine/toolkit2d/credits/ScrollingCredits.h"
#include "engine/toolkit2d/effects/ScreenFade.h"
#include "engine/toolkit2d/game/LogoGame.h"
#include "engine/toolkit2d/logos/LogoPicture.h"
#include "engine/toolkit2d/logos/SimpleLogoGameState.h"
#include "engine/toolkit2d/logos/VelquistLogoState.h"
#include "engine/toolkit2d/particles/LogoParticleSystem.h"
#include "engine/toolkit2d/particles/PixelParticleSystem.h"
#include "engine/toolkit2d/scene/KelEntity.h"
#include "engine/toolkit2d/scene/KelText.h"
#include "engine/toolkit2d/sequences/ScriptedSequence.h"
#include "engine/ui/widgets/ImageElement.h"
#include "support/ui/UIDriver.h"

namespace Testing {
namespace {

using namespace Kelvane;

// Has to match the frame colour that MakeLogoPng paints, as the captures are searched for it.
constexpr Host::Color32 kLogoFrame{255, 200, 40, 255};

// The particle logo is expected to hold one particle for each of these bits while it is still
// whole.
int CountSetBits() {
  int count = 0;
  for (const auto row : LogoPicture::Rows) count += int(std::ranges::count(row, '#'));
  return count;
}

/// The pixels of the picture that are nearly white.
int CountBright(const Screenshot& shot) {
  int count = 0;
  for (int y = 0; y < shot.GetHeight(); ++y) {
    for (int x = 0; x < shot.GetWidth(); ++x) {
      const Host::Color32 color = shot.At(x, y);
      // The comparison adds 0 or 1. All three channels must pass, so the logo's frame colour is
      // not counted: its green is exactly 200 and its blue 40.
      count += color.R > 200 && color.G > 200 && color.B > 200;
    }
  }
  return count;
}

class LogoGameTest : public UIDriver {
 protected:
  LogoGameTest() {
    Options.Width = 960;
    Options.Height = 600;
    Options.ContentFolder = content.GetPath().string();
    // The content has to be on disk before a test starts the game, which loads it.
    WriteLogoGameContent(content.GetPath());
  }

  LogoGame& Start() {
    LogoGame& game = StartGame<LogoGame>();
    Step();
    return game;
  }
  std::string Current() { return GetGame().GetCurrentGameStateName(); }
  template <typename T>
  T& State(const char* name) {
    // A cast to a reference throws std::bad_cast if the state is of another type, so a wrong name
    // and type pair ends the test there.
    return dynamic_cast<T&>(*GetGame().GetGameState(name));
  }
  /// Steps until the state changes, and returns the seconds that took.
  float WaitForStateAfter(const std::string& name, float limit) {
    float seconds = 0;
    // The limit keeps a state that never ends from hanging the test; the check of the current
    // state that follows then fails. The result is exact only to a whole frame.
    while (Current() == name && seconds < limit) {
      Step();
      seconds += TestDevice::FrameSeconds;
    }
    return seconds;
  }

  TempFolder content;
};

TEST_F(LogoGameTest, TheLogosHandOverAndTheStagePlays) {
  Start();
  auto& simple = State<SimpleLogoGameState>(LogoGame::SimpleLogo);
  ASSERT_EQ(Current(), LogoGame::SimpleLogo);
  EXPECT_GT(simple.GetFadeOverlay()->GetAlpha(), 0.9f);
  // One second falls in the middle of the full display, which lasts from 0.5 s to 1.5 s.
  Wait(1);
  EXPECT_EQ(simple.GetAlpha(), 1);
  EXPECT_EQ(simple.GetFadeOverlay()->GetAlpha(), 0);
  // The frame has 2 × 66 + 2 × 20 = 172 pixels, and each covers 16 on screen, which makes 2752.
  EXPECT_GT(Capture().Count(kLogoFrame), 1000) << "the logo, four screen pixels a pixel";
  SaveScreenshot("simple-logo");

  // Phases of 0.5, 1, 0.5 and 0.25 s.
  const float handOver = 1 + WaitForStateAfter(LogoGame::SimpleLogo, 5);
  // The second waited above counts towards the total of the four phases, and the tolerance allows
  // for whole frames.
  EXPECT_NEAR(handOver, 2.25f, 0.1f);
  ASSERT_EQ(Current(), LogoGame::ParticleLogo);

  auto& particles = State<VelquistLogoState>(LogoGame::ParticleLogo);
  // The 264 × 88 logo is centred on the 960 × 600 screen, which puts its corner at (348, 256). The
  // floor is its lower edge, at 344.
  EXPECT_EQ(particles.GetLogoCorner(), Point((960 - 4 * 66) / 2, (600 - 4 * 22) / 2));
  EXPECT_EQ(particles.GetFloorY(), 256 + 88);
  const int bits = CountSetBits();
  Wait(1.5f);
  EXPECT_EQ(int(particles.GetParticleSystem().GetActiveParticles().size()), bits);
  // Each particle covers 4 × 4 = 16 screen pixels, so 12 per bit leaves some room.
  EXPECT_GT(CountBright(Capture()), bits * 12) << "the still logo shows";
  SaveScreenshot("particle-logo-still");

  Wait(1.5f);
  EXPECT_TRUE(particles.HoldsStaticSound());
  SaveScreenshot("particle-logo-trembling");

  Wait(1.5f);
  EXPECT_FALSE(particles.HoldsStaticSound());
  const auto falling = int(particles.GetParticleSystem().GetActiveParticles().size());
  // Only a part of the particles is left after the break, so the count is held to a band: of 200
  // bits, 91 to 149 would pass.
  EXPECT_GT(falling, bits * 45 / 100);
  EXPECT_LT(falling, bits * 75 / 100);
  for (const auto& particle : particles.GetParticleSystem().GetActiveParticles()) {
    EXPECT_LE(particle->Y, particles.GetFloorY());
  }
  SaveScreenshot("particle-logo-broken");

  // The three waits of 1.5 s are added back, so the whole particle logo is measured at about 11 s.
  const float rest = 4.5f + WaitForStateAfter(LogoGame::ParticleLogo, 10);
  EXPECT_NEAR(rest, 11, 0.2f);
  ASSERT_EQ(Current(), LogoGame::Stage);
  EXPECT_FALSE(GetGame().SuppressDepthSort);

  auto& stage = State<StageState>(LogoGame::Stage);
  Wait(0.5f);
  SaveScreenshot("stage-fading-in");
  Wait(1.5f);
  EXPECT_FALSE(stage.Fade->Visible);
  // Two seconds at a speed of 30 take the walker from 40 to about 100.
  EXPECT_GT(stage.Walker->X, 90);
  EXPECT_FALSE(stage.Sparks->GetActiveParticles().empty());
  EXPECT_EQ(stage.Counter->GetText(), "Time 2.0");
  SaveScreenshot("stage");
  Wait(3);
  SaveScreenshot("stage-credits");
  Wait(8);
  EXPECT_TRUE(stage.Fading->Finished);
  EXPECT_TRUE(stage.Rolling->Finished);
}

TEST_F(LogoGameTest, ASecondShowLoadsTheLogoAgain) {
  Start();
  auto& simple = State<SimpleLogoGameState>(LogoGame::SimpleLogo);
  // Keeping a pointer to the image lets the test still ask it for its texture after the state has
  // been left.
  const std::shared_ptr<KelImage> first = simple.GetLogoImage()->GetImage();
  ASSERT_NE(first, nullptr);
  GetGame().SetGameState(LogoGame::Stage);
  EXPECT_EQ(first->GetTexture(), nullptr) << "the logo it loaded was not let go";

  GetGame().SetGameState(LogoGame::SimpleLogo);
  Wait(1);
  ASSERT_NE(simple.GetLogoImage()->GetImage()->GetTexture(), nullptr);
  EXPECT_GT(Capture().Count(kLogoFrame), 1000);
}

TEST_F(LogoGameTest, PhasesOfNoLengthHandOverAtOnce) {
  Start();
  const auto instant = std::make_shared<SimpleLogoGameState>(
      LogoGame::Stage, "Logo", 4, KelColor::Black, KelColor::Black, 0, 0, 0, 0);
  GetGame().AddGameState("Instant", instant);
  GetGame().SetGameState("Instant");
  // A fade-in of no length is over at once, even in a frame of no time.
  instant->Update(0);
  EXPECT_EQ(instant->GetAlpha(), 1);
  EXPECT_EQ(instant->GetFadeOverlay()->GetAlpha(), 0);
  Step(3);
  EXPECT_EQ(Current(), LogoGame::Stage);
}

TEST_F(LogoGameTest, ATapSkipsEachLogo) {
  Start();
  // Still within the half second of fading in, so a logo can be skipped before it is fully shown.
  Wait(0.2f);
  Tap({480, 300});
  EXPECT_EQ(Current(), LogoGame::ParticleLogo);

  // During the trembling, the static sound is stopped by the skip.
  auto& particles = State<VelquistLogoState>(LogoGame::ParticleLogo);
  Wait(2.5f);
  // Asserted first, since the check after the skip would prove nothing if the sound had not been
  // held.
  ASSERT_TRUE(particles.HoldsStaticSound());
  Tap({480, 300});
  EXPECT_EQ(Current(), LogoGame::Stage);
  EXPECT_FALSE(particles.HoldsStaticSound());
}

TEST_F(LogoGameTest, LeavingTheParticleLogoSilencesIt) {
  Start();
  GetGame().SetGameState(LogoGame::ParticleLogo);
  auto& particles = State<VelquistLogoState>(LogoGame::ParticleLogo);
  Wait(2.5f);
  ASSERT_TRUE(particles.HoldsStaticSound());
  GetGame().SetGameState(LogoGame::Stage);
  EXPECT_FALSE(particles.HoldsStaticSound());

  // Starting again plays from the beginning, with a still logo.
  GetGame().SetGameState(LogoGame::ParticleLogo);
  Wait(0.5f);
  EXPECT_EQ(particles.GetSequence().GetCurrentStep(), 0);
  // One particle per bit also shows that none were left over from the interrupted show.
  EXPECT_EQ(int(particles.GetParticleSystem().GetActiveParticles().size()), CountSetBits());
}

}  // namespace
}  // namespace Testing
