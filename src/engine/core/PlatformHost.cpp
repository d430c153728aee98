/*
 * Drives one game from start to exit. StartGame takes ownership of it, makes the sprite batch and
 * the cameras, and then lets the game initialize and load. After that OnFrame follows screen
 * changes, polls the keyboard, updates and draws, in that order. Exit tells the game and then
 * either starts a countdown that later frames run down, or asks the device for another level.
 * Methods that use the batch or the cameras check first that a game has been started.
 */
#include "engine/core/PlatformHost.h"

#include <stdexcept>
#include <utility>

#include "engine/core/KelGame2D.h"
#include "engine/core/ResetHook.h"
#include "engine/core/sound/SoundEffect.h"
#include "engine/draw/KelUI.h"
#include "engine/draw/SpriteBatch.h"
#include "engine/input/KelInputManager.h"
#include "engine/input/PlatformMouseHandler.h"
#include "engine/storage/KelSaveState.h"
#include "host/Input.h"
#include "host/Log.h"
#include "host/TextPrompt.h"

namespace Kelvane {
namespace {

constexpr int kFrameRate = 60;
constexpr int kExitFrames = 5;

/// Runs the step. What it throws is logged after `prefix`, and the run goes on.
void Guard(std::string_view prefix, const auto& step) {
  // Stops what derives from std::exception; a value of another type passes through to the caller.
  try {
    step();
  } catch (const std::exception& error) {
    Host::LogError(std::string(prefix) + error.what());
  }
}

void ResetEngineStatics() {
  // Without an argument this runs the hooks registered for Moment::RunEnds; those for ContentLoads
  // are left alone.
  ResetHook::RunAll();
  SoundEffect::ReleaseAllInstances();
  KelUI::ResetStatics();
  DrawState::Release();
  KelInputManager::RequireController = false;
  KelSaveState::Reset();
  AppStore::Reset();
  Frame::Reset();
}

}  // namespace

PlatformHost::PlatformHost() = default;

PlatformHost::~PlatformHost() {
  // What the callbacks hold may belong to the game.
  keyboardCallback = nullptr;
  HackHandler = nullptr;
  // The game goes before the static state is reset, because its destructor may still use that
  // state. The sprite batch and the cameras are members, so they are still there while this body
  // runs.
  game.reset();
  ResetEngineStatics();
  TargetScreenIndex = SecondaryScreenIndex = 0;
  multiScreenMode = EMultiScreenMode::PrimaryOnly;
}

void PlatformHost::Initialize() { throw std::logic_error("Initialize must be overridden"); }

void PlatformHost::StartGame(std::unique_ptr<KelGame> newGame) {
  if (!newGame) throw std::invalid_argument("The game to start is null");
  game = std::move(newGame);

  auto& device = Host::Device::Get();
  // On the N3DS the device keeps whatever frame rate it already has.
  if (AppStore::StoreType != EAppStore::N3DS) device.TargetFrameRate = kFrameRate;
  device.VSyncCount = 1;

  spriteBatch = std::make_unique<SpriteBatch>();
  // Both are plain pointers to the batch this host owns, so they are valid only as long as the
  // host keeps that batch.
  GraphicsContext2D = DrawState::Batch = spriteBatch.get();
  // Must come before UpdateSpriteTransform, which uses the cameras without testing the optional.
  cameras.emplace(UseMainCameraForUI, game->GetSecondaryUI() != nullptr);
  UpdateSpriteTransform();
  quad.SetRectangle({0, 0, GetScreenWidth(), GetScreenHeight()}, GetScreenWidth(),
                    GetScreenHeight());
  RequireSignedInUser = false;

  // The game gets its host before Initialize and LoadContent, so both can already call back into
  // it. By now the batch, the cameras and the quad are ready.
  game->SetGameHost(*this);
  Guard("** KelGame Initialize failed with: ", [this] { game->Initialize(); });
  Guard("** KelGame LoadContent failed with: ", [this] { game->LoadContent(); });
}

void PlatformHost::OnFrame() {
  if (quit || !game) return;
  if (MouseHandler) {
    for (const auto& event : Host::Input::Get().GetPointerEvents())
      MouseHandler->OnPointerEvent(event);
  }
  FollowScreenChange();
  const float seconds = Host::Device::Get().FrameSeconds;
  // Pointer events and screen changes were handled above, so they get through during hibernation,
  // while an exit countdown waits. The frame that uses up the rest is skipped too: with 0.03
  // seconds left and frames of 0.02, the value goes to 0.01 and then to -0.01, and the third frame
  // runs the game.
  if (hibernateSeconds > 0) {
    hibernateSeconds -= seconds;
    return;
  }

  SpriteBatch::Reset();
  if (exitFrames > 0) return CountDownToExit();
  if (!PollKeyboard()) {
    // A logged exception ends the update but not the frame, which is still drawn.
    Guard("** UpdateInternal Exception: ", [&] { game->UpdateInternal(seconds); });
  }
  // Tested again because the update or the keyboard callback may just have called Exit, which
  // disables the cameras.
  if (exitFrames == 0) DrawGame();
}

void PlatformHost::OnPause(bool paused) {
  if (!game) return;
  if (paused) {
    game->LostControl();
  } else {
    game->RegainedControl();
  }
}

void PlatformHost::OnFocus(bool focus) {
  // Losing the focus is ignored here; LostControl is called from OnPause.
  if (game && focus) game->RegainedControl();
}

void PlatformHost::OnQuit() {
  // The exchange sets the flag and returns its old value, so the game hears of the exit once,
  // whether Exit or OnQuit comes first.
  if (game && !std::exchange(gameKnowsOfExit, true)) game->Exiting();
}

void PlatformHost::Exit() {
  RequireStarted();
  // The flag is set before Exiting is called, so a game that calls Exit again from there returns
  // here at once.
  if (std::exchange(gameKnowsOfExit, true)) return;
  game->Exiting();
  if (ExitScene.empty()) {
    exitFrames = kExitFrames;
    cameras->Disable();
    return;
  }
  // On this path exitFrames stays 0, so frames are still updated and drawn for as long as the
  // device keeps calling OnFrame.
  if (AppStore::StoreType == EAppStore::N3DS) game->FreeAllSounds();
  Host::Device::Get().RequestedLevel = ExitScene;
}

void PlatformHost::FollowScreenChange() {
  const bool screenIsFixed =
      AppStore::StoreType == EAppStore::WiiU || AppStore::StoreType == EAppStore::N3DS;
  // The store is tested first, so the watcher is not even polled where the screen is fixed.
  if (!screenIsFixed && screenWatcher.Poll(Host::Device::Get())) {
    game->ResizeScreen(GetScreenWidth(), GetScreenHeight(), false);
  }
}

void PlatformHost::CountDownToExit() {
  // If Exit is called during an update, exitFrames is 5 and that frame is not drawn. The next five
  // frames count 4, 3, 2, 1, 0, and the last of them sets quit, after which OnFrame returns at
  // once.
  if (--exitFrames > 0) return;
  quit = true;
  Host::Device::Get().QuitRequested = true;
}

void PlatformHost::GetKeyboardInput(const std::string& title, const std::string& description,
                                    const std::string& defaultText, KeyboardInputCallback callback,
                                    std::any userData) {
  // Binds the user data now, so that PollKeyboard needs to pass nothing but the text. An empty
  // callback is allowed; the text is then dropped.
  keyboardCallback = [callback = std::move(callback),
                      userData = std::move(userData)](const std::string& text) {
    if (callback) callback(text, userData);
  };
  Host::TextPrompt::Get().Open(title, description, defaultText);
}

bool PlatformHost::PollKeyboard() {
  if (!keyboardCallback) return false;
  const auto& prompt = Host::TextPrompt::Get();
  if (prompt.IsOpen()) return true;

  // The request is over before its callback runs, which may throw or open the keyboard again.
  const auto callback = std::exchange(keyboardCallback, nullptr);
  if (prompt.GetStatus() == Host::PromptStatus::Accepted) {
    // Copied, so that the callback keeps its text even if it opens the prompt again.
    const std::string text = prompt.GetText();
    Guard("** Keyboard callback failed with: ", [&] { callback(text); });
  }
  return false;
}

void PlatformHost::DrawGame() {
  cameras->SetBackgroundColor(game->BackgroundColor);
  // Set anew for each drawn frame, since the layer is public and may have been changed during the
  // last one.
  DrawLayer = DrawLayers::Scene;
  game->Draw();
  SpriteBatch::DrawAll();
  // Comes after the game has drawn, because the game may call SetScissorRectangle while drawing
  // and the last call counts.
  cameras->ApplyScissor();
}

void PlatformHost::RequireStarted() const {
  // Also vouches for the batch and the cameras, since StartGame makes them before it hands the
  // host to the game.
  if (!game) throw std::logic_error("The host has not started a game");
}

void PlatformHost::UpdateSpriteTransform() {
  RequireStarted();
  // Halved as integers, so that the cameras stand on whole pixels.
  const int halfWidth = game->GetScreenWidth() / 2;
  const int halfHeight = game->GetScreenHeight() / 2;
  // A game screen of 1281 by 721 gives the centre 640, 360.
  const Vector2 center(static_cast<float>(halfWidth), static_cast<float>(halfHeight));
  // Uses the height of the device, whereas the centre comes from the game's own size. With 1080
  // device pixels and a ScreenScale of 2 the view is 540 high.
  const float viewHeight = GetScreenHeight() / KelGame::ScreenScale;
  // Only a KelGame2D has its scene camera placed here; the UI camera is placed for every game.
  if (dynamic_cast<KelGame2D*>(game.get())) cameras->PlaceSceneCamera(center, viewHeight);
  cameras->PlaceUICamera(center, viewHeight);

  if (const KelUI* secondary = game->GetSecondaryUI()) {
    cameras->PlaceSecondaryUICamera({secondary->Width / 2, secondary->Height / 2},
                                    secondary->Height / KelGame::ScreenScale);
  }
}

SpriteBatch& PlatformHost::GetSpriteBatch() const {
  RequireStarted();
  return *spriteBatch;
}

void PlatformHost::BeginDrawImages(bool depthEnabled) {
  BeginDrawImages(depthEnabled, Frame::ScreenWidth, Frame::ScreenHeight);
}

void PlatformHost::BeginDrawImages(bool depthEnabled, int viewWidth, int viewHeight) {
  GetSpriteBatch().Begin(depthEnabled, DrawLayer, viewWidth, viewHeight);
}

void PlatformHost::EndDrawImages() { GetSpriteBatch().End(); }

void PlatformHost::SetScissorRectangle(const Rectangle& scissor) {
  RequireStarted();
  // The game's size goes along because the rectangle is in game pixels, which need not match those
  // of the device.
  cameras->SetScissor(scissor, game->GetScreenWidth(), game->GetScreenHeight());
}

KelColor PlatformHost::GetSecondaryUIBackgroundColor() const {
  RequireStarted();
  return cameras->GetSecondaryUIBackgroundColor();
}

void PlatformHost::SetSecondaryUIBackgroundColor(KelColor color) {
  RequireStarted();
  cameras->SetSecondaryUIBackgroundColor(color);
}

}  // namespace Kelvane
