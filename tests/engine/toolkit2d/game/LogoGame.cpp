/*
 * Makes the content of a small 2D game and runs that game: two logo screens, then a stage.
 * WriteLogoGameContent has to fill the folder before the game starts, since LoadContent asks for
 * the picture and the sounds by name. LoadContent registers the three states and enters the first;
 * each logo is given the name of the state that follows it. Whenever the stage starts, it builds
 * its scene anew, and its updates then add up time, emit sparks on a timer and rewrite the
 * counter.
 */
#include "engine/toolkit2d/game/LogoGame.h"

#include <cmath>
#include <numbers>

#include "engine/core/content/ImageManifest.h"
#include "engine/core/scene/KelPixelScene.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelImageGen.h"
#include "engine/draw/KelMask.h"
#include "engine/input/KelInputManager.h"
#include "engine/storage/Path.h"
#include "engine/toolkit2d/animation/KelAnimation.h"
#include "engine/toolkit2d/credits/FadeCredits.h"
#include "engine/toolkit2d/credits/ScrollingCredits.h"
#include "engine/toolkit2d/effects/ScreenFade.h"
#include "engine/toolkit2d/logos/SimpleLogoGameState.h"
#include "engine/toolkit2d/logos/VelquistLogoState.h"
#include "engine/toolkit2d/particles/ParticleTypes.h"
#include "engine/toolkit2d/particles/PixelParticleSystem.h"
#include "engine/toolkit2d/scene/KelBackdrop.h"
#include "engine/toolkit2d/scene/KelEntity.h"
#include "engine/toolkit2d/scene/KelRectangle.h"
#include "engine/toolkit2d/scene/KelText.h"
#include "host/Texture.h"
#include "platform/system/Desktop.h"
#include "support/TempFolder.h"
#include "support/device/Screenshot.h"
#include "support/device/SoundFiles.h"
#include "support/device/TestDevice.h"

namespace Testing {

using namespace Kelvane;

namespace {

/// A framed plate with a diamond, in the colours of the picture's rows.
std::string MakeLogoPng() {
  constexpr int kWidth = 66;
  constexpr int kHeight = 22;
  std::vector<Host::Color32> pixels;
  for (int row = kHeight - 1; row >= 0; --row) {
    for (int x = 0; x < kWidth; ++x) {
      const bool frame = row == 0 || row == kHeight - 1 || x == 0 || x == kWidth - 1;
      // Each row away from row 11 costs three columns. The diamond is 53 pixels wide at row 11 (x
      // from 7 to 59) and 5 wide at rows 3 and 19, where 24 + 2 is still below 27, so it stays
      // clear of the frame.
      const bool diamond = std::abs(x - 33) + std::abs(row - 11) * 3 < 27;
      if (frame) {
        pixels.push_back({255, 200, 40, 255});
      } else if (diamond) {
        pixels.push_back({40, 160, 255, 255});
      } else {
        pixels.push_back({30, 30, 60, 255});
      }
    }
  }
  return PngFile(kWidth, kHeight, pixels);
}

/// Four 8 × 8 frames of a figure whose legs swing, side by side.
std::shared_ptr<KelImage> MakeWalkerSheet() {
  std::vector<KelColor> pixels;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 32; ++x) {
      const int frame = x / 8;
      const int u = x % 8;
      const bool head = y < 3 && u >= 3 && u <= 4;
      const bool body = y >= 3 && y < 6 && u >= 2 && u <= 5;
      // Even frames put the legs in columns 2 and 5, odd ones in columns 1 and 6. Frames 0 and 2
      // are therefore alike, as are 1 and 3.
      const int stride = frame % 2 == 0 ? 1 : 2;
      const bool legs = y >= 6 && (u == 3 - stride || u == 4 + stride);
      pixels.push_back(head   ? KelColor(255, 220, 180)
                       : body ? KelColor(200, 40, 40)
                       : legs ? KelColor(40, 40, 160)
                              : KelColor::Transparent);
    }
  }
  return KelImage::FromColorData(pixels, 32, 8, true);
}

}  // namespace

void WriteLogoGameContent(const std::filesystem::path& folder) {
  const std::filesystem::path app = Platform::GetContentFolder();
  // Without an overwrite option the copy throws on a file that already exists, so the target
  // folder has to be fresh. It also creates the Textures folder that the logo is written into
  // next.
  std::filesystem::copy(app / "Textures", folder / "Textures",
                        std::filesystem::copy_options::recursive);
  WriteFile(folder / "Textures" / "Logo.png", MakeLogoPng());
  constexpr int kRate = TestDevice::SampleRate;
  // A hiss of pseudo-random samples, and a falling chime.
  unsigned noise = 12345;
  WriteFile(folder / "Audio" / "Static.wav", WavFile(kRate / 2, [&](int) {
              // The generator's state is captured by reference and carried from sample to sample,
              // and its fixed start gives the same hiss on every run. The upper bits are taken
              // because the low bits of such a generator repeat quickly. Samples run from -4000 to
              // 3999.
              noise = noise * 1103515245u + 12345u;
              return static_cast<int>((noise >> 16) % 8000) - 4000;
            }));
  WriteFile(folder / "Audio" / "GlassBreak.wav", WavFile(kRate / 3, [](int i) {
              const double t = double(i) / kRate;
              // The pitch is the slope of the phase, 3000 - 4000 t, so it falls from 3000 Hz to
              // about 1667 Hz over the third of a second. Meanwhile the loudness decays from 9000
              // to about 625.
              return static_cast<int>(9000 * std::exp(-8 * t) *
                                      std::sin(2 * std::numbers::pi * (3000 - 2000 * t) * t));
            }));
}

void LogoGame::LoadContent() {
  KelGame2D::LoadContent();
  // The manifest comes first, since the white pixel is looked up by name just after it. In the
  // same way the font is added before it is fetched as the default.
  LoadImageManifest(
      DeserializeXml<ImageManifest>(Path::Combine(DefaultImagePath, "ImageManifest.xml")));
  SetSingleWhitePixelImage(GetImage("SingleWhitePixel"));
  AddScaledFont("MainFont", "04b25", 1);
  DefaultFont = GetFont("MainFont");
  InputManager->AddDefaultMappings();
  AddSound("Static");
  AddSound("GlassBreak");
  PushScene(std::make_shared<KelPixelScene>());

  AddGameState(SimpleLogo,
               std::make_shared<SimpleLogoGameState>(ParticleLogo, "Logo", 4, KelColor(30, 30, 60),
                                                     KelColor::Black, 0.5f, 1, 0.5f, 0.25f));
  AddGameState(ParticleLogo, std::make_shared<VelquistLogoState>(Stage, 4));
  AddGameState(Stage, std::make_shared<StageState>());
  // Entered last, when the scene is pushed and the states that the logos name are registered.
  SetGameState(SimpleLogo);
}

void StageState::Start() {
  KelGame2D& game = *KelGame2D::Instance;
  const std::shared_ptr<KelScene2D> scene = game.GetScene();
  game.BackgroundColor = KelColor(20, 24, 40);
  // The scene belongs to the game and outlives a state, so objects and camera movement left by an
  // earlier state or an earlier show are cleared here.
  scene->RemoveAllObjects();
  scene->SetCameraPosition({0, 0});
  scene->CameraDX = 0;
  const int width = game.GetScreenWidth();
  const int height = game.GetScreenHeight();

  auto backdrop = std::make_shared<KelBackdrop>(
      KelImageGen::CreateRectangleImage(16, 16, KelColor(50, 60, 100), KelColor(30, 36, 70)));
  backdrop->Parallax = 0.5f;
  scene->AddObject(backdrop);

  auto ground =
      std::make_shared<KelRectangle>(Rectangle(0, height - 20, width, 20), KelColor(60, 110, 60));
  ground->DrawAbsolute = true;
  ground->Depth = 0.9f;
  scene->AddObject(ground);

  auto animation = std::make_shared<KelAnimation>(MakeWalkerSheet(), 8, 8);
  animation->AddSequence("Walk", {0, 1, 2, 3}, 6, true);
  Walker = std::make_shared<KelEntity>();
  Walker->SetScale(4);
  Walker->SetAnimation(animation);
  animation->PlaySequence("Walk");
  Walker->X = 40;
  // The ground is 20 high and the 8-pixel figure is 32 high at scale 4, so its feet stand on the
  // ground: at a height of 600, Y is 548.
  Walker->Y = static_cast<float>(height - 20 - 32);
  Walker->DX = 30;
  Walker->GenerateCollisionMaskFromAnimation();
  scene->AddObject(Walker);

  sparkMask = std::make_shared<KelMask>(
      KelImageGen::CreateRectangleImage(6, 6, KelColor(255, 200, 60), KelColor(255, 120, 40)));
  Sparks = std::make_shared<PixelParticleSystem>(4, 64);
  auto spark = std::make_shared<SimplePhysicsParticle>();
  spark->Duration = 1.5f;
  spark->DurationRand = 0.5f;
  // The spread reaches half its size to either side, so with DY at -80 the sparks start with a
  // vertical speed between -140 and -20, which is upwards.
  spark->VelocityRand = 120;
  spark->DY = -80;
  spark->Gravity = 150;
  // The floor for the sparks is the top edge of the ground rectangle.
  spark->BaseY = static_cast<float>(height - 20);
  Sparks->AddParticleType("Spark", spark);
  scene->AddObject(Sparks);

  Counter = std::make_shared<KelText>("Time 0");
  Counter->DrawAbsolute = true;
  Counter->X = 8;
  Counter->Y = 8;
  Counter->Depth = 0.05f;
  scene->AddObject(Counter);

  Rolling = std::make_shared<ScrollingCredits>();
  Rolling->SetCredits({"A small stage", "made of sprites,", "sparks and credits"});
  Rolling->ScrollSpeed = 60;
  scene->AddObject(Rolling);

  Fading = std::make_shared<FadeCredits>();
  Fading->Credits = {"Thanks for watching", "The end"};
  Fading->Centered = true;
  Fading->FadeInSeconds = Fading->ShowSeconds = Fading->FadeOutSeconds = 1;
  Fading->BetweenSeconds = 0.5f;
  Fading->SetTextColor(KelColor(255, 255, 120));
  scene->AddObject(Fading);

  Fade = std::make_shared<ScreenFade>();
  scene->AddObject(Fade);
  Fade->FadeIn(1);
  Seconds = 0;
  // Already past the half second that Update waits for, so the first update emits sparks at once.
  sinceSparks = 1;
}

void StageState::Update(float secondsElapsed) {
  Seconds += secondsElapsed;
  sinceSparks += secondsElapsed;
  // At most one burst is emitted per update, and the time beyond the half second is dropped: a
  // burst at 0.52 s makes the next one due at 1.02 s.
  if (sinceSparks >= 0.5f) {
    sinceSparks = 0;
    Sparks->EmitFromMask("Spark", Walker->X + 10, Walker->Y - 8, 0.4f, *sparkMask, 2, 6, 6);
  }
  // Append adds to the text, so without clearing it the counter would grow with each frame.
  Counter->Clear();
  Counter->Append("Time ");
  Counter->Append(Seconds, 1);
}

}  // namespace Testing
