#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/dialogs/InputDialog.h"
#include "engine/ui/dialogs/PopupStyle.h"
#include "engine/ui/layout/Dock.h"
#include "engine/ui/states/UIGameState.h"

namespace Kelvane {

/// A state that stacks modal popups over its element. The newest has all the input; what lies
/// below is still updated and drawn. Popups stay open while the state is stopped, but have input
/// only while it is started.
class PopupGameState : public UIGameState, public PopupStyle {
 public:
  static LazyDefault<KelColor> DefaultPopupBackgroundColor;
  static LazyDefault<std::shared_ptr<KelImage>> DefaultPopupNinePatch;

  PopupGameState() : PopupGameState(DefaultPopupNinePatch.Get()) {}
  /// Throws `std::invalid_argument` without an image.
  explicit PopupGameState(std::shared_ptr<KelImage> frame);

  void Start() override;
  void Stop() override;

  UIElementPtr GetElement() const override { return elementWrapper->GetChild(); }
  void SetElement(UIElementPtr value) override;
  /// What the state shows on the game's secondary UI.
  UIElementPtr GetSecondaryElement() const;
  void SetSecondaryElement(UIElementPtr value);

  /// A dialog gets this state's style and, unless it has one, `ClosePopup` as its close action.
  void ShowPopup(UIElementPtr popup) { ShowPopup(std::move(popup), PopupBackgroundColor); }
  void ShowPopup(UIElementPtr popup, KelColor backgroundColor);
  std::shared_ptr<InputDialog> ShowPopup(UIElementPtr contents, std::vector<DialogInput> inputs);
  std::shared_ptr<InputDialog> ShowPopup(std::string text, std::vector<DialogInput> inputs);
  void ShowPopupWithOutline(UIElementPtr contents);

  /// Shows the element at a point, with no tint, until a touch ends outside it. A `ContextMenu`
  /// gets `ClosePopup` as its exit action.
  void ShowContextUI(UIElementPtr contents, Vector2 anchorPoint);
  void ShowContextUIWithOutline(UIElementPtr contents, Vector2 anchorPoint);

  // Ready-made dialogs. Their actions run after they have closed.

  std::shared_ptr<InputDialog> ShowContinuePopup(std::string text,
                                                 std::function<void()> continueAction = {});
  std::shared_ptr<InputDialog> ShowContinuePopup(UIElementPtr contents,
                                                 std::function<void()> continueAction = {});
  std::shared_ptr<InputDialog> ShowConfirmationPopup(std::string text,
                                                     std::function<void()> confirmAction);
  std::shared_ptr<InputDialog> ShowConfirmationPopup(UIElementPtr contents,
                                                     std::function<void()> confirmAction);
  std::shared_ptr<InputDialog> ShowBackPopup(std::string text);
  std::shared_ptr<InputDialog> ShowBackPopup(UIElementPtr contents);
  /// A screen that can recover overrides this, and passes its recovery to the other form.
  virtual std::shared_ptr<InputDialog> ShowFileErrorPopup(const std::exception& exception);
  std::shared_ptr<InputDialog> ShowFileErrorPopup(const std::exception& exception,
                                                  std::function<void()> completionAction);

  /// Closes the newest popup, if any, and mutes the frame's presses.
  void ClosePopup();
  void CloseAllPopups();
  /// `ClosePopup` as an action, such as a menu's `ExitAction`.
  std::function<void()> GetCloseAction() {
    return [this] { ClosePopup(); };
  }
  int GetPopupCount() const { return static_cast<int>(popups.size()); }

  /// Heeded once there is a secondary element.
  bool ShowPopupsInSecondaryUI = false;

 protected:
  std::shared_ptr<KelImage> popupNinePatch;

 private:
  struct OpenPopup {
    UIElementPtr popup;
    /// Tints the screen, and holds the popup.
    UIElementPtr backdrop;
    bool secondary;
  };

  /// Null unless the game has a secondary UI and this state an element for it.
  KelUI* FindSecondaryUI() const;
  void GiveInputTo(const OpenPopup& open);
  void ApplyStyle(InputDialog& dialog);
  void BindContextMenu(UIElement* contents);
  UIElementPtr MakeText(std::string text) const;
  std::shared_ptr<NinePatch> MakeOutline(UIElementPtr contents) const;

  std::vector<OpenPopup> popups;
  std::shared_ptr<Dock> dock;
  std::shared_ptr<UIElementWrapper> elementWrapper;
  std::shared_ptr<Dock> secondaryDock;
  std::shared_ptr<UIElementWrapper> secondaryElementWrapper;
  UIElementPtr previousSecondaryRoot;
};

}  // namespace Kelvane
