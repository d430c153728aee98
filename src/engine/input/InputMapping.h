#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/input/Buttons.h"
#include "engine/input/KelInputKey.h"

namespace Kelvane {

class KelInputManager;

/// One way to trigger a named action.
class IInputMapping {
 public:
  virtual ~IInputMapping() = default;

  /// Adds `secondsElapsed` to the time held and reports whether a repeated press is due.
  virtual bool CheckRepeat(const KelInputManager& inputManager, float secondsElapsed) = 0;
  virtual bool IsDown(const KelInputManager& inputManager) const = 0;
  virtual bool WasPressed(const KelInputManager& inputManager) const = 0;
  virtual bool WasReleased(const KelInputManager& inputManager) const = 0;

  /// Whether holding the mapping produces repeated presses.
  bool DoRepeat = false;
  /// Seconds between repeats after the first.
  float RepeatDelay = 0.1f;
};

/// The hold-to-repeat timer that mappings share. By itself it is never down.
class InputMappingBase : public IInputMapping {
 public:
  bool CheckRepeat(const KelInputManager& inputManager, float secondsElapsed) override;
  bool IsDown(const KelInputManager&) const override { return false; }
  bool WasPressed(const KelInputManager&) const override { return false; }
  bool WasReleased(const KelInputManager&) const override { return false; }

  /// Seconds held before the first repeat.
  float InitialDelay = 0.5f;

 private:
  bool inInitialRepeat = true;
  float secondsSinceRepeat = 0;
};

/// Triggered by any of its keys.
class KeyMapping : public InputMappingBase {
 public:
  explicit KeyMapping(std::vector<KelInputKey> keys) : keys(std::move(keys)) {}

  bool IsDown(const KelInputManager& inputManager) const override;
  bool WasPressed(const KelInputManager& inputManager) const override;
  bool WasReleased(const KelInputManager& inputManager) const override;
  std::string ToString() const;

  /// A key that must be held too. A release counts when it was held as the key went down, even if
  /// it was let go first. With `None`, modifiers are ignored.
  KelInputKey Modifier = KelInputKey::None;

 private:
  std::vector<KelInputKey> keys;
};

/// Triggered by any of its pad buttons.
class ButtonMapping : public InputMappingBase {
 public:
  explicit ButtonMapping(std::vector<Buttons> buttons) : buttons(std::move(buttons)) {}

  bool IsDown(const KelInputManager& inputManager) const override;
  bool WasPressed(const KelInputManager& inputManager) const override;
  bool WasReleased(const KelInputManager& inputManager) const override;
  std::string ToString() const;

  const std::vector<Buttons>& GetButtons() const { return buttons; }

 private:
  std::vector<Buttons> buttons;
};

}  // namespace Kelvane
