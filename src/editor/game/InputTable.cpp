/*
 * Ties named actions and axes to keys, pad buttons and sticks through constant tables, and
 * registers them with the input manager. The mappings for an action go in before the axes that
 * name it, since an axis such as "ZoomInOut" is built from the names of two actions. An action
 * like "CursorLeft" has a row in both the key and the button table, so the rest of the editor asks
 * for the name and need not know the device. Aliases go in last, because they point at names that
 * already exist.
 */
#include "editor/game/InputTable.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/input/KelInputManager.h"
#include "engine/util/AppStore.h"
#include "host/Device.h"

namespace Carvex {
namespace {

// Named so that the last column of a row explains itself where a bare `true` would not.
constexpr bool kRepeats = true;

// The tables fill these fields by position; a row that stops early gets no modifier and no repeat.
struct KeyBinding {
  const char* Action;
  std::vector<KelInputKey> Keys;
  KelInputKey Modifier = KelInputKey::None;
  bool Repeats = false;
};

struct ButtonBinding {
  const char* Action;
  std::vector<Buttons> AnyOf;
  bool Repeats = false;
};

struct StickBinding {
  const char* Axis;
  EGamePad Stick;
  EGamePadAxis Direction;
};

/// A binding without a modifier fires whatever else is held, so some keys do two things at once.
std::vector<KeyBinding> GetKeyBindings() {
  using enum KelInputKey;
  // A repeating key has to spell out `None` to reach the fourth field. Ctrl+C gives
  // "SelectionCopy" and "CenterOnCursor" together, and Ctrl+R is listed for both
  // "SelectionFillCylinder" and "RenderModel", so the code that reads the actions decides which
  // one counts.
  return {
      {"CursorLeft", {Left}, None, kRepeats},
      {"CursorRight", {Right}, None, kRepeats},
      {"CursorIn", {PageUp}, None, kRepeats},
      {"CursorOut", {PageDown}, None, kRepeats},
      {"CursorUp", {Up}, None, kRepeats},
      {"CursorDown", {Down}, None, kRepeats},
      {"CameraModifier", {LeftShift, RightShift}},
      {"In", {PageUp}},
      {"Out", {PageDown}},
      {"ZoomModifier", {LeftShift}},
      {"DrawModifier", {LeftControl, RightControl}},
      {"ToggleAmbientOcclusion", {O}},
      {"CenterOnCursor", {C}},
      {"ToolMainAction", {Space}},
      {"SelectionFillEdges", {F}},
      {"SelectionFillOutline", {O}},
      {"SelectionEdge", {E}},
      {"SelectAll", {A}, LeftControl},
      {"SelectionCut", {X}, LeftControl},
      {"SelectionCopy", {C}, LeftControl},
      {"SelectionAnchor", {H}, LeftControl},
      {"SelectionRotateRight", {Right}, LeftControl},
      {"SelectionRotateLeft", {Left}, LeftControl},
      {"SelectionFillCylinder", {R}, LeftControl},
      {"SelectionFillCylinderEdge", {R}, LeftAlt},
      {"SelectionFillSphere", {S}, LeftControl},
      {"SelectionFillSphereEdge", {S}, LeftAlt},
      {"SelectionFillCone", {D}, LeftControl},
      {"SelectionFillConeEdge", {D}, LeftAlt},
      {"Undo", {Z}, LeftControl},
      {"Paste", {V}, LeftControl},
      {"RenderModel", {R}, LeftControl},
  };
}

// Built at run time rather than as a constant, because two of its choices depend on what the
// connected hardware offers.
std::vector<ButtonBinding> GetButtonBindings(KelInputManager& input) {
  using enum Buttons;
  // With triggers, zooming in answers to the right trigger or X; without them X is left alone, and
  // likewise Y for zooming out.
  const bool hasTriggers = input.HasMultipleShoulderButtons();
  std::vector<ButtonBinding> bindings{
      {"MainMenu", {Start}},
      {"CursorLeft", {DPadLeft}, kRepeats},
      {"CursorRight", {DPadRight}, kRepeats},
      {"CursorUp", {DPadUp}, kRepeats},
      {"CursorDown", {DPadDown}, kRepeats},
      {"CursorIn", {RightShoulder}, kRepeats},
      {"CursorOut", {LeftShoulder}, kRepeats},
      {"ZoomIn", hasTriggers ? std::vector{RightTrigger, X} : std::vector{X}},
      {"ZoomOut", hasTriggers ? std::vector{LeftTrigger, Y} : std::vector{Y}},
      {"ToolMainAction", {A}},
      {"Undo", {B}},
  };
  // With neither a right stick nor a mouse, B doubles as the camera modifier, on top of its "Undo"
  // row above.
  if (!input.HasRightStick() && !AppStore::HasMouse()) bindings.push_back({"CameraModifier", {B}});
  return bindings;
}

// The right stick feeds both the model's rotation and the sun, so a reader should take one pair of
// axes at a time.
constexpr StickBinding kStickBindings[] = {
    {"ModelRotateLeftRight", EGamePad::Right, EGamePadAxis::LeftRight},
    {"ModelRotateUpDown", EGamePad::Right, EGamePadAxis::UpDown},
    {"SunRotation", EGamePad::Right, EGamePadAxis::LeftRight},
    {"SunInclination", EGamePad::Right, EGamePadAxis::UpDown},
    {"ModelMoveLeftRight", EGamePad::Left, EGamePadAxis::LeftRight},
    {"ModelMoveUpDown", EGamePad::Left, EGamePadAxis::UpDown},
};

/// Lets the buttons of dialogs answer to the pad.
constexpr std::pair<const char*, const char*> kAliases[] = {
    {"NewFolder", "MainButtonTop"},
    {"SaveAs", "Continue"},
    {"DontShowPopupAgain", "MainButtonTop"},
    {"ShowPresets", "MainButtonTop"},
    {"Help", "MainButtonLeft"},
    {"UseDefaultPalette", "MainButtonLeft"},
    {"LoadNewPalette", "MainButtonTop"},
};

void AddKeys(KelInputManager& input) {
  for (const KeyBinding& binding : GetKeyBindings()) {
    const auto mapping = std::make_shared<KeyMapping>(binding.Keys);
    mapping->Modifier = binding.Modifier;
    mapping->DoRepeat = binding.Repeats;
    input.AddMapping(binding.Action, mapping);
  }

  // With Shift held, the keys that move the cursor move the camera.
  const auto addAxis = [&](const char* axis, const char* negative, const char* positive) {
    input.AddAxis(axis, std::make_shared<InputAxis>(negative, positive, "CameraModifier"));
  };
  // "Left", "Right", "Up" and "Down" are not bound in these tables and have to come from the
  // engine's defaults, while "In" and "Out" are the non-repeating Page Up and Page Down rows.
  addAxis("ModelRotateLeftRight", "Left", "Right");
  addAxis("ModelRotateUpDown", "Down", "Up");
  addAxis("ZoomInOut", "Out", "In");
}

void AddPad(KelInputManager& input) {
  for (const ButtonBinding& binding : GetButtonBindings(input)) {
    const auto mapping = std::make_shared<ButtonMapping>(binding.AnyOf);
    mapping->DoRepeat = binding.Repeats;
    input.AddMapping(binding.Action, mapping);
  }
  for (const auto& [axis, stick, direction] : kStickBindings) {
    input.AddAxis(axis, std::make_shared<GamePadAxis>(stick, direction, false));
  }
  // Needs no modifier, unlike the axis for the keys: the zoom buttons have no other row in the
  // table.
  input.AddAxis("ZoomInOut", std::make_shared<InputAxis>("ZoomOut", "ZoomIn"));
}

}  // namespace

void AddEditorMappings(KelInputManager& input) {
  // Keys are left out on just one combination, the N3DS store on a device that is not a desktop.
  // The store type must therefore be set before this runs.
  if (Host::Device::Get().IsDesktop || AppStore::StoreType != EAppStore::N3DS) AddKeys(input);
  AddPad(input);
  for (const auto& [alias, existing] : kAliases) input.AddMappingAlias(alias, existing);
}

}  // namespace Carvex
