#pragma once

#include <memory>
#include <string>

#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/states/PopupGameState.h"

namespace Kelvane {

class TextBlock;

/// A dark, translucent backing that keeps touches from what lies behind it.
class EditorPanel : public UIElementWrapper {
 public:
  explicit EditorPanel(UIElementPtr contents = nullptr);
};

/// The frame of an editing screen: panels docked around a free centre, and an info line that
/// fades. "UIToggle" swaps the panels for one button that brings them back.
class EditorGameState : public PopupGameState, public IInfoLine {
 public:
  /// The opacity of the panels made from now on.
  static LazyDefault<float> UIBackgroundAlpha;

  EditorGameState();

  void Start() override;
  /// An override calls this first.
  void Update(float secondsElapsed) override;

  /// On each side, add the upper panel before the lower one.
  void AddUpperLeftPanel(UIElementPtr child);
  void AddCenterLeftPanel(UIElementPtr child);
  void AddLowerLeftPanel(UIElementPtr child);
  void AddUpperRightPanel(UIElementPtr child);
  void AddCenterRightPanel(UIElementPtr child);
  void AddLowerRightPanel(UIElementPtr child);
  void AddUpperCenterPanel(UIElementPtr child);
  void AddLowerCenterPanel(UIElementPtr child);

  /// Shows a line at the top of the screen for about a second.
  void SetInfoText(std::string text) override;

  /// The stored setting that mirrors the side panels.
  bool GetSwapUILeftToRight() const;
  void SetSwapUILeftToRight(bool value);
  /// Puts the panels on the sides that the setting asks for.
  virtual void DoUISwap();

  /// The newest panel added in each place, or null.
  std::shared_ptr<EditorPanel> UpperLeftPanel;
  std::shared_ptr<EditorPanel> CenterLeftPanel;
  std::shared_ptr<EditorPanel> LowerLeftPanel;
  std::shared_ptr<EditorPanel> UpperRightPanel;
  std::shared_ptr<EditorPanel> CenterRightPanel;
  std::shared_ptr<EditorPanel> LowerRightPanel;
  std::shared_ptr<EditorPanel> UpperCenterPanel;
  std::shared_ptr<EditorPanel> LowerCenterPanel;

 protected:
  /// The state's element. A working area goes in first, behind the rest: `Insert(0, area)`.
  std::shared_ptr<Dock> outerDock;
  std::shared_ptr<TextBlock> infoText;
  /// Holds `mainDock` or `minimizedDock`.
  std::shared_ptr<UIElementWrapper> uiWrapper;
  std::shared_ptr<Dock> mainDock;
  std::shared_ptr<Dock> minimizedDock;
  std::shared_ptr<VerticalStack> leftStack;
  std::shared_ptr<VerticalStack> rightStack;

 private:
  void FadeInfoText(float secondsElapsed);
};

}  // namespace Kelvane
