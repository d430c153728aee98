/*
 * Combines three sources into answers by action name: registered mappings, registered axes, and
 * names that on-screen controls mark as pressed. `Update` opens the frame by moving the marks into
 * the previous frame's set, and presses and releases of marks are the differences between the two
 * sets. `UpdateUserInterface` then runs touches, or the mouse in their place, through the gesture
 * recognizer and on to the sink. A flag that `Update` resets mutes the edge queries and one-finger
 * gestures for the rest of a frame, while `IsDown` and `GetAxis` ignore it.
 */
#include "engine/input/KelInputManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/util/AppStore.h"
#include "engine/util/Frame.h"
#include "host/Device.h"
#include "host/Input.h"

namespace Kelvane {
namespace {

constexpr int kMouseButtonCount = 3;
constexpr int kMouseTouchID = 0;

/// Consoles whose touch screen the host reports as a mouse as well.
bool IsTouchScreenConsole() {
  return AppStore::StoreType == EAppStore::WiiU || AppStore::StoreType == EAppStore::N3DS;
}

bool DeviceHasController() {
  using enum EAppStore;
  const EAppStore store = AppStore::StoreType;
  return store == AmazonBox || store == Xbox || store == Ouya || store == WiiU || store == N3DS ||
         Host::Input::Get().GetGamePadCount() > 0;
}

template <typename T>
std::shared_ptr<T> Checked(std::shared_ptr<T> control, const std::string& name) {
  // Null is refused at registration because the queries call through these pointers without a
  // test.
  if (!control) throw std::invalid_argument("Nothing to bind to the input \"" + name + '"');
  return control;
}

}  // namespace

KelInputManager::KelInputManager() {
  if (Frame::SupportsTouch && AppStore::HasMouse()) MouseClickManager.emplace();
  Instance = this;
}

KelInputManager::~KelInputManager() {
  // If a newer manager has taken over `Instance`, destroying this one must not clear it.
  if (Instance == this) Instance = nullptr;
}

void KelInputManager::Update(float secondsElapsed) {
  // A control that marks an action in frames 1 and 2 gives a press in frame 1 and a release in
  // frame 3. Marks must be made before the queries of the same frame, or a held action looks
  // released.
  lastPressed = std::exchange(pressed, {});
  gestures.AddTime(secondsElapsed);
  GamePadManager.Update(secondsElapsed);
  if (MouseClickManager) MouseClickManager->Update();
  pressedCleared = false;
}

void KelInputManager::UpdateUserInterface(ITouchSink& userInterface) {
  gestures.BeginFrame();
  if (!Frame::SupportsTouch) return;

  // A copy, because a handler may have the host drop the rest of the frame's input.
  const std::vector<Host::Touch> touches = Host::Input::Get().GetTouches();
  TouchCount = static_cast<int>(touches.size());
  // When a touch-screen console reports no touches, its mouse is ignored unless the device is a
  // desktop, so the same finger is not delivered through the mouse.
  if (touches.empty() && (Host::Device::Get().IsDesktop || !IsTouchScreenConsole())) {
    HandleMouseAsTouch(userInterface);
  }
  // The pair is followed before its fingers are tracked singly. Only the first two touches can
  // form a pair; a third still gets its own `HandleTouch`.
  if (touches.size() >= 2) {
    HandleMultiTouch(userInterface, KelTouch::FromPlatformTouch(touches[0]),
                     KelTouch::FromPlatformTouch(touches[1]));
  }
  for (const Host::Touch& touch : touches) {
    HandleTouch(userInterface, KelTouch::FromPlatformTouch(touch));
  }
}

void KelInputManager::HandleMouseAsTouch(ITouchSink& userInterface) {
  const Host::Input& host = Host::Input::Get();
  const Vector2 position = ToGamePosition(host.GetMousePosition());
  // Worked out once before the loop, because the exchange overwrites the old position and all
  // buttons must agree on whether the mouse moved.
  const bool moved = position != std::exchange(lastMousePosition, position);
  const auto deliver = [&](EKelTouchState state) {
    HandleTouch(userInterface, {position, state, kMouseTouchID});
  };

  for (int button = 0; button < kMouseButtonCount; ++button) {
    const bool held = host.IsMouseButtonDown(button);
    if (held) TouchCount = 1;
    // The press is tested before the hold, so a button that went down in this frame and is still
    // down starts with `Pressed` instead of `Held`.
    if (host.WasMouseButtonPressed(button)) {
      deliver(EKelTouchState::Pressed);
    } else if (host.WasMouseButtonReleased(button)) {
      deliver(EKelTouchState::Released);
    } else if (held) {
      deliver(moved ? EKelTouchState::Moved : EKelTouchState::Held);
    }
  }
}

void KelInputManager::HandleTouch(ITouchSink& userInterface, KelTouch touch) {
  // Settled first, so that the tracker and the sink see the same state.
  touch = gestures.Settle(touch);
  // Tracked before delivery, so that a handler that throws cannot leave a lifted finger on record.
  const auto gesture = gestures.Track(touch, Frame::SecondsElapsed);
  userInterface.HandleTouch(touch);
  // The muting flag is read only now: a handler that calls `ClearPressed` during the touch also
  // stops the gesture which that touch completed.
  if (gesture) HandleGesture(userInterface, *gesture);
}

void KelInputManager::HandleMultiTouch(ITouchSink& userInterface, const KelTouch& touch1,
                                       const KelTouch& touch2) {
  if (const auto gesture = gestures.TrackPair(touch1, touch2))
    userInterface.HandleGesture(*gesture);
}

void KelInputManager::HandleGesture(ITouchSink& userInterface, const KelGesture& gesture) {
  if (!pressedCleared) userInterface.HandleGesture(gesture);
}

void KelInputManager::AddMapping(const std::string& name, std::shared_ptr<IInputMapping> mapping) {
  // Checked before the map is touched, so a null mapping leaves no entry behind.
  mapping = Checked(std::move(mapping), name);
  auto& list = inputMappings[name];
  if (!list) list = std::make_shared<MappingList>();
  list->push_back(std::move(mapping));
}

void KelInputManager::AddAxis(const std::string& name, std::shared_ptr<IInputAxis> axis) {
  inputAxes[name].push_back(Checked(std::move(axis), name));
}

void KelInputManager::ReplaceAxis(const std::string& name, std::shared_ptr<IInputAxis> axis) {
  inputAxes[name] = {Checked(std::move(axis), name)};
}

void KelInputManager::AddMappingAlias(const std::string& alias, std::string_view existingName) {
  const auto existing = inputMappings.find(existingName);
  // The pointer is shared, not the contents: a mapping added later under either name shows up
  // under both. A list that the alias had before is dropped from that name.
  if (existing != inputMappings.end()) inputMappings[alias] = existing->second;
}

void KelInputManager::SwapMappings(std::string_view name1, std::string_view name2) {
  // Both names are checked before anything changes, so a throw leaves the mappings as they were
  // and the lookups below cannot fail.
  for (const std::string_view name : {name1, name2}) {
    if (!MappingExists(name)) {
      throw std::out_of_range("The input \"" + std::string(name) + "\" has no mappings to swap");
    }
  }
  // Only the two names trade lists. If a third name is an alias of `name1`, it keeps the old list
  // and from then on matches `name2`.
  std::swap(inputMappings.find(name1)->second, inputMappings.find(name2)->second);
}

bool KelInputManager::MappingExists(std::string_view name) const {
  return inputMappings.contains(name);
}

void KelInputManager::SetButtonImage(Buttons button, std::shared_ptr<KelImage> image) {
  buttonImages[button] = std::move(image);
}

std::shared_ptr<KelImage> KelInputManager::GetInputImage(std::string_view name) const {
  const MappingList& mappings = MappingsOf(name);
  if (mappings.empty()) return nullptr;
  // The cast gives null for a key mapping, so an action whose first mapping is a key has no glyph
  // even if a pad button follows.
  const auto* mapping = dynamic_cast<const ButtonMapping*>(mappings.front().get());
  if (!mapping || mapping->GetButtons().empty()) return nullptr;
  const auto found = buttonImages.find(mapping->GetButtons().front());
  return found == buttonImages.end() ? nullptr : found->second;
}

bool KelInputManager::IsDown(std::string_view name) const {
  return pressed.contains(name) ||
         std::ranges::any_of(MappingsOf(name),
                             [this](const auto& mapping) { return mapping->IsDown(*this); });
}

bool KelInputManager::WasPressed(std::string_view name) {
  if (pressedCleared) return false;
  // The search stops at the first mapping that answers, so the repeat timers of those behind it
  // stand still in that frame. A mapping's own fresh press also skips its timer.
  return MarkBegan(name) || std::ranges::any_of(MappingsOf(name), [this](const auto& mapping) {
           return mapping->WasPressed(*this) || mapping->CheckRepeat(*this, Frame::SecondsElapsed);
         });
}

bool KelInputManager::WasReleased(std::string_view name) const {
  if (pressedCleared) return false;
  return MarkEnded(name) || std::ranges::any_of(MappingsOf(name), [this](const auto& mapping) {
           return mapping->WasReleased(*this);
         });
}

bool KelInputManager::WasClicked(std::string_view name) {
  if (pressedCleared) return false;
  return MarkEnded(name) || std::ranges::any_of(MappingsOf(name), [this](const auto& mapping) {
           return mapping->WasReleased(*this) || mapping->CheckRepeat(*this, Frame::SecondsElapsed);
         });
}

bool KelInputManager::WasClicked(std::string_view name, ClickSender sender) {
  // The press is noted before the release is tested, so the two may fall in one frame. Without
  // repeats, a sender that first asks while the action is already held has no request, and the
  // release does nothing for it. The request is used up by the click it allows.
  if (WasPressed(name)) clickRequests.insert(sender);
  if (!clickRequests.contains(sender) || !WasClicked(name)) return false;
  clickRequests.erase(sender);
  return true;
}

float KelInputManager::GetAxis(std::string_view name) const {
  const auto found = inputAxes.find(name);
  if (found == inputAxes.end()) return 0;
  // Order of registration is priority: readings of 0, 0.3 and -1 give 0.3, and values are not
  // added up.
  for (const auto& axis : found->second) {
    if (const float value = axis->GetValue(*this); value != 0) return value;
  }
  return 0;
}

bool KelInputManager::GetInitialInput(bool /*needInitialPress*/, bool /*assignPlayer*/) {
  return WasClicked("Interrupt");
}

void KelInputManager::AddPressed(std::string_view name) { pressed.emplace(name); }

bool KelInputManager::UseControllerAsPrimaryInput() {
  // Tested on each call and not stored, so the flag can still be changed after the first call. The
  // device's answer is stored, so a pad connected later does not alter it.
  if (RequireController) return true;
  if (!useControllerAsPrimaryInput) useControllerAsPrimaryInput = DeviceHasController();
  return *useControllerAsPrimaryInput;
}

int KelInputManager::GetMouseWheelDelta() const {
  return MouseClickManager ? MouseClickManager->GetWheelDelta() : 0;
}

bool KelInputManager::IsLeftMouseButtonDown() const {
  return MouseClickManager && MouseClickManager->LeftButton.IsDown();
}

bool KelInputManager::IsRightMouseButtonDown() const {
  return MouseClickManager && MouseClickManager->RightButton.IsDown();
}

Vector2 KelInputManager::GetMousePosition() const {
  return MouseClickManager ? ToGamePosition(MouseClickManager->GetCurrentPostion()) : Vector2::Zero;
}

const KelInputManager::MappingList& KelInputManager::MappingsOf(std::string_view name) const {
  // Unknown names share this one empty list, which lets the queries loop without a test and come
  // out false.
  static const MappingList none;
  const auto found = inputMappings.find(name);
  return found == inputMappings.end() ? none : *found->second;
}

bool KelInputManager::MarkBegan(std::string_view name) const {
  // True only in the first frame of an unbroken series of marks; a single frame without the mark
  // starts a new press.
  return pressed.contains(name) && !lastPressed.contains(name);
}

bool KelInputManager::MarkEnded(std::string_view name) const {
  return lastPressed.contains(name) && !pressed.contains(name);
}

}  // namespace Kelvane
