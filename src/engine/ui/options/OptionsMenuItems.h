#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/options/OptionsMenuItem.h"

namespace Kelvane {

/// How a row reaches its setting. Whatever the two refer to must outlive the row's use.
template <typename T>
struct OptionBinding {
  std::function<T()> Get;
  std::function<void(T)> Set;
};

/// A row that keeps no value of its own, but reads and writes its owner's.
template <typename T>
class ObjectPropertyOptionsMenuItem : public OptionsMenuItem {
 public:
  /// Binds the row to another setting, and shows that.
  void UpdateSourceObject(OptionBinding<T> newBinding) {
    binding = std::move(newBinding);
    UpdateBinding();
  }

 protected:
  ObjectPropertyOptionsMenuItem(const std::string& name, OptionBinding<T> binding, bool isTouchable)
      : OptionsMenuItem(name, isTouchable), binding(std::move(binding)) {}

  T GetValue() const { return binding.Get(); }
  void SetValue(T value) {
    // A copy, because the setter may bind the row anew.
    const auto set = binding.Set;
    set(value);
    ValueChanged();
    UpdateBinding();
  }

 private:
  OptionBinding<T> binding;
};

/// Runs an action when it is chosen.
class ActionOptionsMenuItem : public OptionsMenuItem {
 public:
  ActionOptionsMenuItem(const std::string& text, std::function<void()> action);

  void HandleInput(KelInputManager& inputManager) override;

 private:
  const std::function<void()> action;
};

/// Shows `text1` for false and `text2` for true, or with `invert` the other way round.
class BooleanOptionsMenuItem : public ObjectPropertyOptionsMenuItem<bool> {
 public:
  BooleanOptionsMenuItem(const std::string& name, OptionBinding<bool> binding, std::string text1,
                         std::string text2, bool invert = false);

  void HandleInput(KelInputManager& inputManager) override;
  void UpdateBinding() override;

 private:
  std::string text1;
  std::string text2;
  bool invert;
};

/// Cycles through named values. Showing a value that has no name throws `std::out_of_range`.
class EnumerationOptionsMenuItem : public ObjectPropertyOptionsMenuItem<int> {
 public:
  EnumerationOptionsMenuItem(const std::string& name, OptionBinding<int> binding,
                             std::vector<std::string> values);

  void HandleInput(KelInputManager& inputManager) override;
  void UpdateBinding() override;

 private:
  std::vector<std::string> values;
};

/// Steps a whole number between two arrows.
class IntegerOptionsMenuItem : public ObjectPropertyOptionsMenuItem<int> {
 public:
  IntegerOptionsMenuItem(const std::string& name, OptionBinding<int> binding);

  int GetMaxValue() const { return maxValue; }
  /// Also makes the value's column wide enough for it.
  void SetMaxValue(int value);

  void HandleInput(KelInputManager& inputManager) override;
  void UpdateBinding() override;

  int MinValue = 0;

 private:
  int maxValue = 0;
};

/// Shows a fraction as a percentage, and steps it by a tenth.
class PercentOptionsMenuItem : public ObjectPropertyOptionsMenuItem<float> {
 public:
  PercentOptionsMenuItem(const std::string& name, OptionBinding<float> binding);

  void HandleInput(KelInputManager& inputManager) override;
  void UpdateBinding() override;

  float MinValue = 0;
  float MaxValue = 1;
  /// Follows the sticks instead of stepping.
  bool IsContinuous = false;
};

}  // namespace Kelvane
