#pragma once

#include <optional>
#include <string>

namespace Kelvane {

class KelInputManager;

/// One source of a named axis.
class IInputAxis {
 public:
  virtual ~IInputAxis() = default;

  /// Normally -1 to 1; right and up are positive.
  virtual float GetValue(const KelInputManager& inputManager) const = 0;
};

/// An axis made of two actions: -1 while `downName` is down, 1 while `upName` is, 0 for both.
class InputAxis : public IInputAxis {
 public:
  /// With an `inputModifier`, the axis reads 0 unless that action is down too.
  InputAxis(std::string downName, std::string upName,
            std::optional<std::string> inputModifier = std::nullopt);

  float GetValue(const KelInputManager& inputManager) const override;

 private:
  std::string downName;
  std::string upName;
  std::optional<std::string> inputModifier;
};

enum class EGamePad { Left, Right };
enum class EGamePadAxis { LeftRight, UpDown, Trigger };

/// A stick direction or the trigger on one side of the pad.
class GamePadAxis : public IInputAxis {
 public:
  /// With `includeDPad`, the D-pad stands in while the axis is at rest.
  GamePadAxis(EGamePad gamePad, EGamePadAxis gamePadAxis, bool includeDPad)
      : gamePad(gamePad), gamePadAxis(gamePadAxis), includeDPad(includeDPad) {}

  float GetValue(const KelInputManager& inputManager) const override;

 private:
  EGamePad gamePad;
  EGamePadAxis gamePadAxis;
  bool includeDPad;
};

}  // namespace Kelvane
