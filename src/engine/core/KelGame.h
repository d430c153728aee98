#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/FrameDelayedAction.h"
#include "engine/core/GameStateStack.h"
#include "engine/core/LoadingIndicator.h"
#include "engine/core/content/ContentRegistry.h"
#include "engine/core/scene/KelScene.h"
#include "engine/core/screen/ScreenScaleFit.h"
#include "engine/core/sound/MusicPlayer.h"
#include "engine/draw/DrawState.h"
#include "engine/input/KeyboardInputCallback.h"
#include "engine/storage/SaveData.h"
#include "engine/storage/StorageServices.h"
#include "engine/util/Frame.h"
#include "engine/util/KelColor.h"
#include "engine/util/Publisher.h"
#include "math/Rectangle.h"
#include "math/Vector2.h"
#include "math/Vector3.h"

namespace Kelvane {

class Kel2DGraphicsContext;
class KelInputManager;
class KelScene2D;
class KelUI;
class MouseCursor;
class PlatformHost;

/// The game: one for each run, owned by the `PlatformHost`. It holds the content, the states, the
/// scenes, the input and the UI, and updates them in order. `KelGame3D` and `KelGame2D` add the
/// drawing. Main thread only.
class KelGame : public ContentRegistry, public GameStateStack {
 public:
  static inline KelGame* Instance = nullptr;
  /// Made by `Initialize`; owned by the game.
  static inline KelInputManager* InputManager = nullptr;
  static inline KelRandom& Random = Frame::Random;
  /// Game pixels per pixel of 2D art.
  static inline int& PixelScale = Frame::PixelScale;
  /// Device pixels per game pixel.
  static inline float& ScreenScale = Frame::ScreenScale;
  static inline bool& SupportsTouch = Frame::SupportsTouch;
  static inline bool& IsTouchOnly = Frame::IsTouchOnly;
  static inline bool UseDirectionalInputInDialogs = false;
  static inline std::string WebsiteURL{Publisher::WebsiteURL};

  /// Writes a line to the log, which the user never sees.
  static void Debug(std::string_view text);

  /// Filled rectangles are drawn with its top-left pixel. The batches read it from `DrawState`,
  /// which keeps it until the run ends.
  static const std::shared_ptr<KelImage>& GetSingleWhitePixelImage() {
    return DrawState::SingleWhitePixelImage;
  }
  static void SetSingleWhitePixelImage(std::shared_ptr<KelImage> image) {
    DrawState::SingleWhitePixelImage = std::move(image);
  }

  ~KelGame() override;

  // Life cycle, in the order in which the host calls it

  void SetGameHost(PlatformHost& host) { gameHost = &host; }
  /// Throws `std::logic_error` before the host has started the game.
  PlatformHost& GetGameHost() const;

  virtual void Initialize();
  virtual void InitializeStorageManager();
  /// Runs the `ResetHook`s of `ContentLoads`, then makes the UI root and the white pixel.
  virtual void LoadContent();
  /// Until the first update, loading content now and then draws "Loading...".
  void StartLoading();
  void UpdateLoading() override;

  /// Clamps the frame time to `MaxSecondsElapsed` and calls `Update`.
  void UpdateInternal(float secondsElapsed);
  virtual void Update(float secondsElapsed);
  virtual void Draw() {}
  virtual void DrawUserInterface();

  virtual void Run();
  void Suspend();
  /// Calls `Exiting` and quits five frames later.
  virtual void Exit();
  virtual void Exiting() {}
  virtual void LostControl() {}
  virtual void RegainedControl() {}
  virtual void UserSigningIn() {}
  virtual void UserSignedIn() {}
  virtual void UserSigningOut() {}
  virtual void UserSignedOut() {}

  // Time

  float GetSecondsElapsed() const { return Frame::SecondsElapsed; }
  double GetTotalSecondsElapsed() const { return Frame::TotalSecondsElapsed; }
  /// A pause holds the current state, the camera and the scene; input, UI and music go on.
  bool IsPaused() const { return paused; }
  void PauseGame() { paused = true; }
  /// Mutes the frame's presses, so that the button that resumed does nothing else.
  void ResumeGame();
  void AddFrameDelayedAction(FrameDelayedAction action) { delayedActions.Add(std::move(action)); }

  // The screen, in game pixels

  int GetScreenWidth() const { return Frame::ScreenWidth; }
  int GetScreenHeight() const { return Frame::ScreenHeight; }
  int GetScreenPPI() const { return Frame::GetScreenPPI(); }
  /// The screen less the margins that a television may cut off.
  Rectangle GetTitleSafeArea() const;
  /// A fixed scale. The screen size stays as it is.
  void SetScreenScale(float scale);
  /// Divides the screen size, now and after every resize, as `ScreenScaleFit` describes.
  void SetScreenScale(int minHeight, int maxHeight, int minWidth, int maxWidth, float scaleFactor);
  virtual void ResizeScreen(int newWidth, int newHeight, bool gameSizeOnly);
  void ClearScreen(KelColor color);
  void ClearDepth();

  // The user interface

  /// Throws `std::logic_error` before `LoadContent`.
  KelUI& GetUserInterface() const;
  /// The UI of a second screen, or null. It gets a camera only if it is set before `StartGame`.
  KelUI* GetSecondaryUI() const { return secondaryUI.get(); }
  void SetSecondaryUI(std::shared_ptr<KelUI> ui);
  /// What the UI draws through. Not owned.
  virtual Kel2DGraphicsContext* GetUIGraphicsContext() const { return uiGraphicsContext; }
  virtual void SetUIGraphicsContext(Kel2DGraphicsContext* context) { uiGraphicsContext = context; }
  virtual std::shared_ptr<KelScene2D> GetUIScene() const { return uiScene; }
  virtual void SetUIScene(std::shared_ptr<KelScene2D> value) { uiScene = std::move(value); }
  virtual bool GetRumbleEnabled() const;
  virtual void SetRumbleEnabled(bool enabled);

  // Scenes

  std::shared_ptr<KelScene> GetScene() const { return scene; }
  void PushScene(std::shared_ptr<KelScene> newScene);
  /// Throws `std::logic_error` when no scene was pushed.
  void PopScene();

  /// These act on the current scene, and throw `std::logic_error` when there is none.
  void AddObject(std::shared_ptr<KelObject> object);
  void RemoveObject(std::shared_ptr<KelObject> object);
  void RemoveAllObjects();
  void RemoveAllObjectsExcept(const KelObject* keepObject);
  KelScene::CollisionGroup& GetCollisionGroup(std::string_view name);
  void RegisterForCollisions(const std::shared_ptr<KelObject>& entity);
  void UnregisterForCollisions(const KelObject& entity);
  std::shared_ptr<Kel2DCollidableObject> FindClosest(const Kel2DCollidableObject& entity,
                                                     std::string_view collisionGroup,
                                                     float maxDistance);
  std::shared_ptr<Kel2DCollidableObject> FindClosest(float x, float y,
                                                     std::string_view collisionGroup,
                                                     float maxDistance);

  // Sound and music. Sounds are not positioned: a position is ignored.

  virtual float GetMasterVolume() const;
  virtual void SetMasterVolume(float volume);

  /// Fire and forget. An unknown name or a volume of 0 plays nothing.
  void PlaySound(std::string_view soundName, float volume = 1, float pitch = 1, float pan = 0);
  void PlaySound(std::string_view soundName, Vector3 position, float volume = 1, float pitch = 1);
  /// The caller stops the result. An unknown name throws `std::out_of_range`.
  std::shared_ptr<KelSoundInstance> StartSound(const KelSound& sound, bool loop, float volume,
                                               float pitch, float pan);
  std::shared_ptr<KelSoundInstance> StartSound(std::string_view soundName, bool loop,
                                               float volume = 1, float pitch = 1, float pan = 0);
  std::shared_ptr<KelSoundInstance> StartSound(std::string_view soundName, Vector3 position,
                                               bool loop);

  /// Loops the track, after fading out any other. False only when `MusicEnabled` is off.
  bool PlayBackgroundMusic(const std::string& musicName, float fadeOutSeconds = 0,
                           float fadeInSeconds = 0);
  void StopBackgroundMusic(bool clearMusicToPlay = true) { musicPlayer.Stop(clearMusicToPlay); }
  bool BackgroundMusicIsPlaying() const { return musicPlayer.IsPlaying(); }
  virtual float GetMusicVolume() const { return musicPlayer.GetVolume(); }
  virtual void SetMusicVolume(float volume) { musicPlayer.SetVolume(volume); }

  // Save data. Every failure throws, and a failed write leaves the old file whole.

  /// A writer must `Close` the stream.
  std::unique_ptr<Stream> OpenSaveFile(std::string_view filename, bool readOnly, bool truncate);
  bool SaveFileExists(std::string_view filename);
  void DeleteSaveFile(std::string_view filename);
  /// Null when the space is refused.
  std::unique_ptr<SaveDataHandle> ReserveSaveData(std::size_t requiredSpace);
  /// Whether another running copy of the game held the storage when this one started. That copy
  /// may be writing its files, and what a copy keeps for itself alone, such as a copy of its work
  /// for after a crash, is that copy's.
  bool SharesStorage() const { return sharesStorage; }

  template <typename T>
  T ReadSaveData(std::string_view filename) {
    return SaveData::Read<T>(StorageServices::RequireManager(), filename);
  }
  template <typename T>
  void WriteSaveData(std::string_view filename, const T& document) {
    SaveData::Write(StorageServices::RequireManager(), filename, document);
  }

  // Services of the device

  /// The callback runs once in a later frame, unless the user cancels.
  void GetKeyboardInput(const std::string& title, const std::string& description,
                        const std::string& defaultText, KeyboardInputCallback callback,
                        std::any userData = {});
  void OpenUrl(const std::string& url);
  void ShowWebsite() { OpenUrl(WebsiteURL); }
  void RateGame();
  void ShowCompanyInStore();
  void ShowGamePage(const std::string& appID);
  /// Offers a stored file, given by its full path, to other programs.
  void ShareFile(const std::string& filePath, const std::string& mimeType,
                 const std::string& message);
  void ShareImage(const std::string& imagePath, const std::string& mimeType,
                  const std::string& message) {
    ShareFile(imagePath, mimeType, message);
  }

  /// Made by `InitializeStorageManager`.
  std::shared_ptr<IStorageManager> StorageManager;
  /// The lock in the storage's root that a running copy holds for its life.
  static constexpr const char* StorageLockName = "storage.lock";
  std::shared_ptr<KelFont> DefaultFont;
  /// `Transparent` leaves the screen uncleared.
  KelColor BackgroundColor = KelColor::Black;
  /// When set, follows the mouse.
  std::shared_ptr<Kelvane::MouseCursor> MouseCursor;
  float MaxSecondsElapsed = 0.1f;
  float MsPerFrame = 16.666666f;
  /// Makes a 2D game draw its scene in list order.
  bool SuppressDepthSort = false;
  bool ShowContentLoadingIndicator = false;
  /// Switching it off does not stop a track that is playing.
  bool MusicEnabled = true;
  bool MusicOverrideEnabled = false;

 protected:
  KelGame(int screenWidth, int screenHeight);

  const ContentLoader& GetContentLoader() const override;
  /// Takes the storage's lock before anything cleans up in it. A storage that cannot lock shows no
  /// other copy, and this one goes on as the only one.
  void ClaimStorage(IStorageManager& storage);

  std::shared_ptr<KelScene> scene;

 private:
  KelScene& RequireScene() const;
  void FitScreenScale();
  void UpdateInputAndUI(float secondsElapsed);
  KelUI& GetTouchedUI() const;

  PlatformHost* gameHost = nullptr;
  std::unique_ptr<KelInputManager> inputManager;
  std::unique_ptr<KelUI> userInterface;
  std::shared_ptr<KelUI> secondaryUI;
  Kel2DGraphicsContext* uiGraphicsContext = nullptr;
  std::shared_ptr<KelScene2D> uiScene;
  std::vector<std::shared_ptr<KelScene>> sceneStack;
  MusicPlayer musicPlayer;
  FrameDelayedActions delayedActions;
  LoadingIndicator loadingIndicator;
  /// A step of 0 means that the scale is fixed.
  ScreenScaleFit scaleFit;
  bool paused = false;
  std::unique_ptr<StorageLock> storageLock;
  bool sharesStorage = false;
};

}  // namespace Kelvane
