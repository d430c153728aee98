#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ClickSender.h"
#include "engine/input/GamePadManager.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/ITouchSink.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputMapping.h"
#include "engine/input/MouseClickManager.h"

namespace Kelvane {

class KelImage;

/// Answers for input by action name, and delivers touches and gestures to the user interface.
/// A name that was never registered is no error: it reads false or 0. Main thread only.
class KelInputManager {
 public:
  static inline KelInputManager* Instance = nullptr;
  /// Makes the controller the primary input whatever the device.
  static inline bool RequireController = false;

  KelInputManager();
  ~KelInputManager();
  KelInputManager(const KelInputManager&) = delete;
  KelInputManager& operator=(const KelInputManager&) = delete;

  /// Starts a frame; call before any query.
  void Update(float secondsElapsed);

  // Touches and gestures

  /// Delivers this frame's touches, or the mouse as touch 0 when there are none, and their
  /// gestures. Call right after `Update`.
  void UpdateUserInterface(ITouchSink& userInterface);
  /// Delivers one touch, then the gesture that it completes.
  void HandleTouch(ITouchSink& userInterface, KelTouch touch);
  /// Delivers a pinch or a two-finger drag, even after `ClearPressed`.
  void HandleMultiTouch(ITouchSink& userInterface, const KelTouch& touch1, const KelTouch& touch2);
  /// Delivers a gesture unless `ClearPressed` was called in this frame.
  void HandleGesture(ITouchSink& userInterface, const KelGesture& gesture);

  // Registering actions and axes

  void AddMapping(const std::string& name, std::shared_ptr<IInputMapping> mapping);
  void AddAxis(const std::string& name, std::shared_ptr<IInputAxis> axis);
  void ReplaceAxis(const std::string& name, std::shared_ptr<IInputAxis> axis);
  /// Makes both names share one list of mappings. Does nothing if `existingName` has none.
  void AddMappingAlias(const std::string& alias, std::string_view existingName);
  /// Throws `std::out_of_range` unless both names have mappings.
  void SwapMappings(std::string_view name1, std::string_view name2);
  bool MappingExists(std::string_view name) const;
  /// Installs the menu and movement actions and the pad's glyphs.
  void AddDefaultMappings(bool dpadDoublesAsMove = true);

  void SetButtonImage(Buttons button, std::shared_ptr<KelImage> image);
  /// The glyph of the action's first mapping, if that is a pad button that has one.
  std::shared_ptr<KelImage> GetInputImage(std::string_view name) const;

  // Queries. Repeat timers advance per query: a name asked twice a frame repeats twice as fast.

  bool IsDown(std::string_view name) const;
  /// A fresh press, or a repeat that is due.
  bool WasPressed(std::string_view name);
  bool WasReleased(std::string_view name) const;
  /// A release, or a repeat that is due.
  bool WasClicked(std::string_view name);
  /// The same, but only if this sender was already asking when the press began.
  bool WasClicked(std::string_view name, ClickSender sender);
  /// The first of the name's axes that does not read 0.
  float GetAxis(std::string_view name) const;
  /// Whether the user asks to skip ahead. The arguments make no difference with one player.
  bool GetInitialInput(bool needInitialPress = false, bool assignPlayer = false);

  /// Marks the action as down in this frame. On-screen controls call it every frame while held.
  void AddPressed(std::string_view name);
  /// Mutes presses, releases, clicks and one-finger gestures for the rest of the frame, so that
  /// the input which closed one screen does not act on the next.
  void ClearPressed() { pressedCleared = true; }

  // Controller

  /// Decided at the first call.
  bool UseControllerAsPrimaryInput();
  bool HasRightStick() { return UseControllerAsPrimaryInput(); }
  bool HasMultipleShoulderButtons() const { return true; }
  /// The host drives no motors, so vibration requests have no effect.
  void AddVibration(float /*leftMotor*/, float /*rightMotor*/, float /*durationSeconds*/) {}
  void SetVibration(float /*leftMotor*/, float /*rightMotor*/) {}

  // Mouse. All of these read false or 0 without one.

  /// 120 to the notch.
  int GetMouseWheelDelta() const;
  bool IsLeftMouseButtonDown() const;
  bool IsRightMouseButtonDown() const;
  /// In game pixels from the top left, like a touch.
  Vector2 GetMousePosition() const;
  /// The host cannot move the pointer, so this has no effect.
  void SetMousePosition(Vector2 /*position*/) {}

  Kelvane::GamePadManager GamePadManager;
  /// Present only on a device that has a mouse and takes touches.
  std::optional<Kelvane::MouseClickManager> MouseClickManager;
  /// Fingers down in this frame; a held mouse button counts as one.
  int TouchCount = 0;
  float RepeatDelay = 0;
  bool RumbleEnabled = true;

  /// Set by the game: how `AddDefaultMappings` finds a glyph by name (null when there is none).
  std::function<std::shared_ptr<KelImage>(const std::string& name)> FindImage;
  /// Set by the game: on the `N3DS` store type, whether the device has a right stick.
  bool IsNew3DS = false;

 private:
  using MappingList = std::vector<std::shared_ptr<IInputMapping>>;
  using NameSet = std::set<std::string, std::less<>>;
  template <typename T>
  using NameMap = std::map<std::string, T, std::less<>>;

  const MappingList& MappingsOf(std::string_view name) const;
  bool MarkBegan(std::string_view name) const;
  bool MarkEnded(std::string_view name) const;
  void HandleMouseAsTouch(ITouchSink& userInterface);

  NameMap<std::shared_ptr<MappingList>> inputMappings;
  NameMap<std::vector<std::shared_ptr<IInputAxis>>> inputAxes;
  std::map<Buttons, std::shared_ptr<KelImage>> buttonImages;

  NameSet pressed;
  NameSet lastPressed;
  bool pressedCleared = false;
  /// The senders that have seen a press and await its release.
  std::set<ClickSender> clickRequests;
  std::optional<bool> useControllerAsPrimaryInput;

  GestureRecognizer gestures;
  Vector2 lastMousePosition;
};

}  // namespace Kelvane
