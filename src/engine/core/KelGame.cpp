/*
 * Ties the game's services together and runs its frame. The constructor publishes the game through
 * static hooks, Initialize makes the input manager and the storage, and LoadContent makes the user
 * interface; accessors throw std::logic_error when used before their step. UpdateInternal then
 * drives each frame through Update, which goes from storage and delayed actions over input and
 * interface to the current state and the music. The host must be set before Initialize, which asks
 * it about the device.
 */
#include "engine/core/KelGame.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/MouseCursor.h"
#include "engine/core/PlatformHost.h"
#include "engine/core/ResetHook.h"
#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelImageGen.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/input/KelTouch.h"
#include "engine/input/PlatformMouseHandler.h"
#include "engine/storage/StorageManager.h"
#include "engine/util/AppStore.h"
#include "engine/util/KelLeaderboardInterface.h"
#include "host/Input.h"
#include "host/Log.h"
#include "math/Convert.h"

namespace Kelvane {
namespace {

constexpr float kInitialMasterVolume = 0.7f;
constexpr float kTitleSafeMargin = 0.05f;

// Static settings outlive a game object, so a hook puts them back to their defaults.
const ResetHook resetSettings([] {
  KelGame::UseDirectionalInputInDialogs = false;
  KelGame::WebsiteURL = Publisher::WebsiteURL;
});

KelInputManager& RequireInputManager() {
  if (!KelGame::InputManager) throw std::logic_error("The game has not been initialised");
  return *KelGame::InputManager;
}

}  // namespace

void KelGame::Debug(std::string_view text) { Host::Log(text); }

KelGame::KelGame(int screenWidth, int screenHeight)
    : musicPlayer([this](const std::string& name) { return GetMusic(name); }) {
  Instance = this;
  Frame::ScreenWidth = screenWidth;
  Frame::ScreenHeight = screenHeight;
  // These static hooks capture `this`, so the destructor has to remove them before the object is
  // gone.
  KelUI::GraphicsContextSource = [this] { return GetUIGraphicsContext(); };
  StorageServices::GetManager = [this] { return StorageManager.get(); };
  StorageServices::OpenContent = [this](std::string_view path) { return OpenContentStream(path); };
}

KelGame::~KelGame() {
  // States, elements and scene objects may still use the game while they are destroyed.
  delayedActions.Clear();
  ReleaseGameStates();
  secondaryUI.reset();
  userInterface.reset();
  MouseCursor.reset();
  sceneStack.clear();
  scene.reset();
  uiScene.reset();
  musicPlayer.Stop(true);

  // A game constructed later has taken over Instance and the hooks, and clearing them here would
  // cut it off.
  if (Instance != this) return;
  KelUI::GraphicsContextSource = nullptr;
  StorageServices::Reset();
  InputManager = nullptr;
  Instance = nullptr;
}

PlatformHost& KelGame::GetGameHost() const {
  if (!gameHost) throw std::logic_error("The game has not been started by a host");
  return *gameHost;
}

const ContentLoader& KelGame::GetContentLoader() const { return GetGameHost(); }

void KelGame::Initialize() {
  inputManager = std::make_unique<KelInputManager>();
  inputManager->FindImage = [this](const std::string& name) { return GetImage(name); };
  inputManager->IsNew3DS = GetGameHost().IsNew3DS();
  InputManager = inputManager.get();
  SetMasterVolume(kInitialMasterVolume);
  InitializeStorageManager();
}

void KelGame::InitializeStorageManager() {
  const auto storage = std::make_shared<Kelvane::StorageManager>();
  ClaimStorage(*storage);
  // Before the manager is handed out, so that no save of this run has begun; and only by the one
  // copy that holds the storage, since another copy may be writing what a killed save would leave.
  if (!sharesStorage) storage->RemoveUnfinishedSaves();
  StorageManager = storage;
}

// No lock means that another copy holds the storage. An exception is merely logged and leaves
// sharesStorage as it was, so the game starts in both cases.
void KelGame::ClaimStorage(IStorageManager& storage) {
  try {
    storageLock = storage.TryLock(StorageLockName);
    sharesStorage = !storageLock;
  } catch (const std::exception& error) {
    Debug(std::string("The storage is not locked: ") + error.what());
  }
  if (sharesStorage) Debug("Another copy of the game uses the storage");
}

void KelGame::LoadContent() {
  if (ShowContentLoadingIndicator) StartLoading();
  // Among others, the buttons' toggle groups: a game begins with none.
  ResetHook::RunAll(ResetHook::Moment::ContentLoads);
  userInterface = std::make_unique<KelUI>(0, 0, GetScreenWidth(), GetScreenHeight());
  // A plain pointer: userInterface stays the owner.
  KelUI::Main = userInterface.get();
  auto white = KelImageGen::CreateSinglePixelImage(KelColor::White);
  white->CanTile = true;
  SetSingleWhitePixelImage(std::move(white));
}

void KelGame::StartLoading() { loadingIndicator.Start(LoadingIndicator::Clock::now()); }

// Draws nothing until a font and a graphics context exist, or while the indicator has no new text
// to show.
void KelGame::UpdateLoading() {
  if (!ShowContentLoadingIndicator || !DefaultFont || !GetUIGraphicsContext()) return;
  const auto text = loadingIndicator.Advance(LoadingIndicator::Clock::now());
  if (!text) return;

  Vector2 size;
  // Measures the longest text instead of the current one, so the line keeps its left edge as the
  // text changes.
  DefaultFont->MeasureString(LoadingIndicator::LongestText, 1, size.X, size.Y);
  ClearScreen(KelColor::Black);
  GetGameHost().BeginDrawImages(false);
  GetUIGraphicsContext()->DrawText(*text, *DefaultFont, GetScreenWidth() - size.X,
                                   GetScreenHeight() - size.Y, 0, KelColor::White, 1);
  GetGameHost().EndDrawImages();
}

void KelGame::UpdateInternal(float secondsElapsed) {
  loadingIndicator.Stop();
  // After a long stall the game advances by MaxSecondsElapsed at most, and the total time counts
  // the capped value too.
  Frame::SecondsElapsed = std::min(secondsElapsed, MaxSecondsElapsed);
  Update(Frame::SecondsElapsed);
}

void KelGame::Update(float secondsElapsed) {
  Frame::TotalSecondsElapsed += secondsElapsed;
  if (StorageManager) StorageManager->Update(secondsElapsed);
  delayedActions.Update();
  // Input comes before the state's update, so the state sees the presses of this same frame.
  UpdateInputAndUI(secondsElapsed);
  if (const auto leaderboard = AppStore::LeaderboardInterface) leaderboard->Update(secondsElapsed);
  if (MouseCursor) {
    // From the host, since the input manager keeps a mouse only when the game also reads touches.
    const Vector2 mouse = ToGamePosition(Host::Input::Get().GetMousePosition());
    MouseCursor->Update(mouse.X, mouse.Y);
  }
  UpdateTransition(secondsElapsed);
  // Fetched after the steps above, so a state that they set is updated in this frame already. The
  // local pointer keeps it alive if it replaces itself. A pause holds back the state alone;
  // interface and music go on.
  if (const auto state = GetCurrentGameState(); state && (!paused || state->UpdateWhenPaused)) {
    state->Update(secondsElapsed);
  }
  musicPlayer.Update(secondsElapsed);
}

void KelGame::UpdateInputAndUI(float secondsElapsed) {
  KelInputManager& input = RequireInputManager();
  input.Update(secondsElapsed);
  // Holds the secondary interface while handlers run, since one of them may replace it.
  const auto secondary = secondaryUI;
  input.UpdateUserInterface(GetTouchedUI());
  if (const auto mouse = GetGameHost().MouseHandler) mouse->UpdateInput(input, GetUserInterface());
  if (secondary) secondary->Update(secondsElapsed);
  GetUserInterface().Update(secondsElapsed);
}

// The secondary interface gets the touches if it has an active input element and its screen is not
// a mere mirror of the primary one.
KelUI& KelGame::GetTouchedUI() const {
  const bool secondaryTakesTouches =
      secondaryUI && secondaryUI->ActiveInputUIElement &&
      PlatformHost::GetMultiScreenMode() != EMultiScreenMode::SecondaryMirrorsPrimary;
  return secondaryTakesTouches ? *secondaryUI : GetUserInterface();
}

void KelGame::DrawUserInterface() {
  PlatformHost& host = GetGameHost();
  host.BeginDrawImages(false);
  GetUserInterface().Draw();
  host.EndDrawImages();

  if (const auto secondary = secondaryUI) {
    host.DrawLayer = DrawLayers::SecondaryUI;
    // Drawn at the secondary interface's own size, which may differ from the game's.
    host.BeginDrawImages(false, TruncateToInt(secondary->Width), TruncateToInt(secondary->Height));
    secondary->Draw();
    host.EndDrawImages();
  }
}

void KelGame::Run() { GetGameHost().Run(); }
void KelGame::Suspend() { GetGameHost().Suspend(); }
void KelGame::Exit() { GetGameHost().Exit(); }

void KelGame::ResumeGame() {
  paused = false;
  // Presses from the pause must not act in the resumed game.
  RequireInputManager().ClearPressed();
}

// With a margin, 800 by 480 gives x = 40 and y = 24, and an area of 720 by 432. Without one it is
// the whole screen.
Rectangle KelGame::GetTitleSafeArea() const {
  const float margin = AppStore::NeedsTitleSafeArea() ? kTitleSafeMargin : 0;
  const int x = TruncateToInt(GetScreenWidth() * margin);
  const int y = TruncateToInt(GetScreenHeight() * margin);
  return {x, y, GetScreenWidth() - 2 * x, GetScreenHeight() - 2 * y};
}

void KelGame::SetScreenScale(float scale) {
  ScreenScale = scale;
  // A step of 0 turns fitting off, so ResizeScreen keeps this fixed scale.
  scaleFit.Step = 0;
}

void KelGame::SetScreenScale(int minHeight, int maxHeight, int minWidth, int maxWidth,
                             float scaleFactor) {
  // The limits are kept, so that ResizeScreen can fit a new size to them.
  scaleFit = {minHeight, maxHeight, minWidth, maxWidth, scaleFactor};
  FitScreenScale();
}

// Reads the screen size and overwrites it with the scaled one, so ResizeScreen stores the unscaled
// size first.
void KelGame::FitScreenScale() {
  const ScaledScreen fit = scaleFit.Apply(GetScreenWidth(), GetScreenHeight());
  Frame::ScreenWidth = fit.Width;
  Frame::ScreenHeight = fit.Height;
  ScreenScale = fit.Scale;
}

void KelGame::ResizeScreen(int newWidth, int newHeight, bool gameSizeOnly) {
  Frame::ScreenWidth = newWidth;
  Frame::ScreenHeight = newHeight;
  if (scaleFit.Step != 0) FitScreenScale();

  // A resize may come before LoadContent. The interface takes the fitted size, whereas the host
  // below gets the unscaled one.
  if (userInterface) {
    userInterface->Width = GetScreenWidth();
    userInterface->Height = GetScreenHeight();
    userInterface->SetNeedLayoutUpdate();
  }
  if (gameSizeOnly) {
    GetGameHost().UpdateSpriteTransform();
  } else {
    GetGameHost().ResizeScreen(newWidth, newHeight);
  }
}

void KelGame::ClearScreen(KelColor color) { GetGameHost().ClearScreen(color); }
void KelGame::ClearDepth() { GetGameHost().ClearDepth(); }

KelUI& KelGame::GetUserInterface() const {
  if (!userInterface) throw std::logic_error("The game has not loaded its content");
  return *userInterface;
}

// KelUI::Secondary follows the owner, and null clears both.
void KelGame::SetSecondaryUI(std::shared_ptr<KelUI> ui) {
  secondaryUI = std::move(ui);
  KelUI::Secondary = secondaryUI.get();
}

bool KelGame::GetRumbleEnabled() const { return RequireInputManager().RumbleEnabled; }
void KelGame::SetRumbleEnabled(bool enabled) { RequireInputManager().RumbleEnabled = enabled; }

// With no current scene a null goes on the stack, and PopScene later brings that back.
void KelGame::PushScene(std::shared_ptr<KelScene> newScene) {
  sceneStack.push_back(std::exchange(scene, std::move(newScene)));
}

// An empty stack throws here, unlike PopGameState, which ignores it.
void KelGame::PopScene() {
  if (sceneStack.empty()) throw std::logic_error("There is no scene to go back to");
  scene = std::move(sceneStack.back());
  sceneStack.pop_back();
}

}  // namespace Kelvane
