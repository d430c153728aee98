#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/content/ContentLoader.h"
#include "engine/core/scene/ISceneHost.h"
#include "engine/core/screen/ScreenCameras.h"
#include "engine/core/screen/ScreenQuad.h"
#include "engine/core/screen/ScreenWatcher.h"
#include "engine/draw/DrawState.h"
#include "engine/input/KeyboardInputCallback.h"
#include "engine/util/AppStore.h"
#include "engine/util/Frame.h"
#include "host/Component.h"
#include "math/SpriteEffects.h"

namespace Kelvane {

class KelGame;
class PlatformMouseHandler;

enum class EMultiScreenMode {
  PrimaryOnly,
  SecondaryMirrorsPrimary,
  SecondaryIndependent,
  SecondaryOnly,
};

/// The one object that the device drives. It owns the game, runs it frame by frame, and stands
/// between it and the device. An app derives from it and overrides `Initialize`.
///
/// Destroying it ends the run and resets all static state of the engine; that must happen before
/// the device closes. Main thread only, unless noted.
class PlatformHost : public Host::Component, public ISceneHost, public ContentLoader {
 public:
  static inline int TargetScreenIndex = 0;
  static inline int SecondaryScreenIndex = 0;
  /// A level to go on to instead of quitting; empty for none.
  static inline std::string& ExitScene = AppStore::ExitScene;

  /// The density assumed for a device that does not know its own.
  static constexpr int DefaultPPI = Frame::DefaultPPI;

  static EMultiScreenMode GetMultiScreenMode() { return multiScreenMode; }
  static void SetMultiScreenMode(EMultiScreenMode mode) { multiScreenMode = mode; }

  PlatformHost();
  ~PlatformHost() override;

  // Life cycle

  void OnStart() override { Initialize(); }
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focus) override;
  void OnQuit() override;

  /// The override makes its settings, creates the game and passes it to `StartGame`.
  virtual void Initialize();
  /// What the game's `Initialize` and `LoadContent` throw is logged, and start-up goes on.
  virtual void StartGame(std::unique_ptr<KelGame> newGame);
  /// Null before `StartGame`.
  KelGame* GetKelGame() const { return game.get(); }

  /// Tells the game, then quits after five frames in which nothing is updated or drawn.
  void Exit();
  void Suspend() {}
  void Run() {}

  // The device

  /// In device pixels.
  int GetScreenWidth() const;
  int GetScreenHeight() const;
  /// `DefaultPPI` when the device does not know.
  int GetScreenPPI() const { return Frame::GetDevicePPI(); }
  int GetMaxTextureSize() const;
  int GetProcessorCount() const;
  bool IsNew3DS() const { return false; }
  float GetMasterVolume() const;
  void SetMasterVolume(float volume);

  // Drawing

  /// Aims the flat cameras at the game's screen.
  void UpdateSpriteTransform();
  void ResizeScreen(int /*newWidth*/, int /*newHeight*/) { UpdateSpriteTransform(); }

  Kel2DGraphicsContext* GetGraphicsContext2D() const override { return GraphicsContext2D; }
  /// Applied by the sprite batches to what they draw: the 2D scene's camera, or the identity for
  /// the UI. The batches read it from `DrawState`.
  static const Matrix& GetCameraTransform() { return DrawState::CameraTransform; }
  static void SetCameraTransform(const Matrix& transform) {
    DrawState::CameraTransform = transform;
  }
  /// Opens the sprite batch on `DrawLayer`; with `depthEnabled` its images are sorted by depth.
  void BeginDrawImages(bool depthEnabled);
  void BeginDrawImages(bool depthEnabled, int viewWidth, int viewHeight);
  void EndDrawImages();

  /// Confines this frame's scene to a rectangle of game pixels. The last call wins.
  void SetScissorRectangle(const Rectangle& scissor) override;

  KelColor GetSecondaryUIBackgroundColor() const;
  /// `Transparent` clears nothing.
  void SetSecondaryUIBackgroundColor(KelColor color);

  /// Draws `drawRect`, with its position as a fraction of the render size (by default the screen's)
  /// for texture coordinates.
  void DrawQuad(const Rectangle& drawRect, int renderWidth, int renderHeight,
                const Host::Material& material, int layer);
  void DrawQuad(const Rectangle& drawRect, const Host::Material& material, int layer);
  /// Draws the rectangle of the last `DrawQuad`; before the first, the whole screen.
  void DrawFullscreenQuad(const Host::Material& material, int layer);

  /// The cameras clear, and every frame starts without a scissor, so these have nothing to do.
  void ClearScreen(KelColor /*color*/) {}
  void ClearDepth() {}
  void ClearScissorRectangle() {}
  void BeginDrawModels() {}
  void EndDrawModels() {}

  // Short cuts to the sprite batch

  void DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                 KelColor color, float scale = 1,
                 SpriteEffects spriteEffects = SpriteEffects::None);
  void DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                 const Rectangle& srcRect, KelColor color, float scale = 1,
                 SpriteEffects spriteEffects = SpriteEffects::None);
  /// As much of the image's top left as fits into `destRect`, not stretched.
  void DrawImage(const std::shared_ptr<KelImage>& image, float depth, const Rectangle& destRect,
                 KelColor color);
  void DrawImage(const std::shared_ptr<KelImage>& image, float depth, const Rectangle& srcRect,
                 const Rectangle& destRect, KelColor color);
  /// A rotated image is never scaled.
  void DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                 KelColor color, float rotation, Vector2 origin, float scale);
  /// Throws: only whole images can be rotated.
  void DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                 const Rectangle& srcRect, KelColor color, float rotation, Vector2 origin,
                 float scale);
  void DrawText(std::string_view text, const KelFont& font, float x, float y, float depth,
                KelColor color, float scale);

  // Services

  /// Asks for a line of text, replacing any open request. Meanwhile the game is drawn but not
  /// updated; then the callback runs once, unless the user cancels.
  void GetKeyboardInput(const std::string& title, const std::string& description,
                        const std::string& defaultText, KeyboardInputCallback callback,
                        std::any userData = {});

  void OpenURL(const std::string& url);
  void RateGame() { ShowGamePage(); }
  /// Does nothing on a store that has no pages.
  void ShowGamePage(const std::string& appID = AppStore::AppID, bool showRateGame = false);
  /// Falls back to the maker's web site.
  void ShowCompanyInStore();

  /// The folder that `ExportData` writes into.
  std::string ExportDataPath() const;
  /// Returns the text of the error, or nothing on success. `filename` may name no folder.
  std::optional<std::string> ExportData(std::span<const std::uint8_t> data,
                                        const std::string& filename);

  /// Runs the action on a thread of its own, for which nothing waits.
  void ExecuteAsync(std::function<void()> action);
  void ExecuteHack(const std::string& hackName);

  // Services that only consoles have

  /// May be called from any thread.
  void SetProcessorAffinity(int /*processor*/) const {}
  std::optional<std::vector<std::uint8_t>> ReadSDMC(std::string_view /*filename*/) const {
    return std::nullopt;
  }
  void SignInUser(bool /*force*/) {}
  bool HaveSignedInUser() const { return false; }
  std::optional<std::string> GetSignedInUserName() const { return std::nullopt; }
  std::shared_ptr<KelImage> GetSignedInUserImage() const { return nullptr; }
  bool GetDoHeadTracking() const { return false; }
  void SetDoHeadTracking(bool /*value*/) {}
  Vector2 GetHeadOffset() const { return {}; }
  float Get3DSliderValue() const { return 0; }

  /// One of `DrawLayers`: where the next `BeginDrawImages` draws.
  int DrawLayer = 0;
  /// The sprite batch, unless somebody sets another. Not owned.
  Kel2DGraphicsContext* GraphicsContext2D = nullptr;
  /// Matters only before `StartGame`.
  bool UseMainCameraForUI = false;
  bool RequireSignedInUser = false;
  std::shared_ptr<PlatformMouseHandler> MouseHandler;
  std::function<void(const std::string& hackName)> HackHandler;

 protected:
  /// While above 0, frames only count it down.
  float hibernateSeconds = 0;

 private:
  static inline EMultiScreenMode multiScreenMode = EMultiScreenMode::PrimaryOnly;

  /// Throws `std::logic_error` before `StartGame`.
  void RequireStarted() const;
  SpriteBatch& GetSpriteBatch() const;
  void FollowScreenChange();
  void CountDownToExit();
  /// True while the keyboard is open. The frame in which it closes updates the game, even when
  /// its callback opens it again.
  bool PollKeyboard();
  void DrawGame();

  std::unique_ptr<KelGame> game;
  std::unique_ptr<SpriteBatch> spriteBatch;
  std::optional<ScreenCameras> cameras;
  ScreenQuad quad;
  ScreenWatcher screenWatcher;
  /// Takes the typed text; set while the keyboard is open.
  std::function<void(const std::string&)> keyboardCallback;
  /// Frames until the program quits; 0 when it has not been asked to.
  int exitFrames = 0;
  bool quit = false;
  bool gameKnowsOfExit = false;
};

}  // namespace Kelvane
