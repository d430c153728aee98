// The actions, axes and pad glyphs that every game starts with.

#include <array>

#include "engine/input/KelInputManager.h"
#include "engine/util/AppStore.h"

namespace Kelvane {
namespace {

template <typename Control>
using Bindings = std::vector<std::pair<std::string, std::vector<Control>>>;

Bindings<Buttons> DefaultButtons() {
  using enum Buttons;
  return {
      {"Interrupt", {A, Back, Start}},
      {"Escape", {Start}},
      {"Continue", {A}},
      {"ContinueOrBack", {A, B}},
      {"MenuSelect", {A}},
      {"MenuBack", {B}},
      {"MenuNext", {LeftThumbstickDown, DPadDown}},
      {"MenuPrevious", {LeftThumbstickUp, DPadUp}},
      {"MenuRight", {LeftThumbstickRight, DPadRight}},
      {"MenuLeft", {LeftThumbstickLeft, DPadLeft}},
      {"MenuUp", {LeftThumbstickUp, DPadUp}},
      {"MenuDown", {LeftThumbstickDown, DPadDown}},
      {"MainButtonTop", {Y}},
      {"MainButtonLeft", {X}},
      {"MainButtonRight", {B}},
      {"MainButtonBottom", {A}},
  };
}

Bindings<KelInputKey> DefaultKeys() {
  using enum KelInputKey;
  return {
      {"Left", {Left}},
      {"Right", {Right}},
      {"Up", {Up}},
      {"Down", {Down}},
      {"MenuSelect", {Enter, Space, X}},
      {"MenuNext", {Down}},
      {"MenuPrevious", {Up}},
      {"MenuRight", {Right}},
      {"MenuLeft", {Left}},
      {"MenuUp", {Up}},
      {"MenuDown", {Down}},
      {"MenuBack", {Back, Escape}},
      {"Interrupt", {Enter, Space, X, Escape}},
      {"Escape", {Escape}},
      {"Continue", {Enter, X}},
      {"ContinueOrBack", {Enter, X, Back, Escape}},
  };
}

template <typename Mapping, typename Control>
void AddMappings(KelInputManager& input, const Bindings<Control>& bindings) {
  for (const auto& [name, controls] : bindings) {
    input.AddMapping(name, std::make_shared<Mapping>(controls));
  }
}

void AddPadAxes(KelInputManager& input, bool dpadDoublesAsMove) {
  const auto add = [&](const char* name, EGamePad side, EGamePadAxis axis, bool includeDPad) {
    input.AddAxis(name, std::make_shared<GamePadAxis>(side, axis, includeDPad));
  };
  add("MoveLeftRight", EGamePad::Left, EGamePadAxis::LeftRight, dpadDoublesAsMove);
  add("MoveUpDown", EGamePad::Left, EGamePadAxis::UpDown, dpadDoublesAsMove);
  if (AppStore::StoreType != EAppStore::N3DS || input.IsNew3DS) {
    add("LookLeftRight", EGamePad::Right, EGamePadAxis::LeftRight, false);
    add("LookUpDown", EGamePad::Right, EGamePadAxis::UpDown, false);
  }
  add("LeftTrigger", EGamePad::Left, EGamePadAxis::Trigger, false);
  add("RightTrigger", EGamePad::Right, EGamePadAxis::Trigger, false);
}

constexpr std::array kGlyphButtons{Buttons::A, Buttons::X, Buttons::B, Buttons::Y};
using GlyphNames = std::array<const char*, kGlyphButtons.size()>;

std::optional<GlyphNames> ChooseGlyphs(KelInputManager& input) {
  switch (AppStore::StoreType) {
    case EAppStore::AmazonBox:
      return GlyphNames{"ButtonAmazonA", "ButtonAmazonX", "ButtonAmazonB", "ButtonAmazonY"};
    case EAppStore::Vita:
      return GlyphNames{"ButtonCross", "ButtonSquare", "ButtonCircle", "ButtonTriangle"};
    case EAppStore::Ouya:
      return GlyphNames{"ButtonOuyaO", "ButtonOuyaU", "ButtonOuyaA", "ButtonOuyaY"};
    case EAppStore::WiiU:
      return GlyphNames{"ButtonWiiUA", "ButtonWiiUX", "ButtonWiiUB", "ButtonWiiUY"};
    case EAppStore::N3DS: return GlyphNames{"Button3DSA", "Button3DSX", "Button3DSB", "Button3DSY"};
    default:
      if (!input.UseControllerAsPrimaryInput()) return std::nullopt;
      return GlyphNames{"ButtonA", "ButtonX", "ButtonB", "ButtonY"};
  }
}

void AddGlyphs(KelInputManager& input) {
  const auto names = ChooseGlyphs(input);
  if (!names || !input.FindImage) return;
  for (std::size_t i = 0; i < kGlyphButtons.size(); ++i) {
    input.SetButtonImage(kGlyphButtons[i], input.FindImage((*names)[i]));
  }
}

}  // namespace

void KelInputManager::AddDefaultMappings(bool dpadDoublesAsMove) {
  // The pad goes first: an action's glyph is that of its first mapping.
  AddPadAxes(*this, dpadDoublesAsMove);
  AddMappings<ButtonMapping>(*this, DefaultButtons());
  if (AppStore::HasMouse()) AddMappings<KeyMapping>(*this, DefaultKeys());
  AddAxis("MoveLeftRight", std::make_shared<InputAxis>("Left", "Right"));
  AddAxis("MoveUpDown", std::make_shared<InputAxis>("Down", "Up"));
  AddGlyphs(*this);
}

}  // namespace Kelvane
