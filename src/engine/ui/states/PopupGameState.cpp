/*
 * Layers a state's element and its popups in one dock, which becomes the UI's root, with a second
 * dock for the secondary UI once a secondary element is set. The text, outline and ready-made
 * forms build an element and end in the `ShowPopup` that takes a background color, which wraps it
 * in a backdrop, records it in `popups` and takes input for it if the state is started.
 * `ClosePopup` undoes this for the newest entry. `Start` hands the input out again from the oldest
 * popup to the newest, so the order of `popups` decides who has it.
 */
#include "engine/ui/states/PopupGameState.h"

#include <stdexcept>
#include <utility>

#include "engine/core/KelGame.h"
#include "engine/draw/KelImage.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/menus/GameMenu.h"
#include "engine/ui/states/ContextUIElementWrapper.h"
#include "engine/ui/widgets/TR.h"
#include "engine/ui/widgets/TextBlock.h"

namespace Kelvane {
namespace {

DialogInput MakeInput(std::string_view caption, std::string name, std::function<void()> action) {
  return {.ButtonName = std::move(name), .Text = TR::T(caption), .Action = std::move(action)};
}

// The constructor calls this for the element before there is any popup, so backdrops are added to
// the dock after it, each newer one after the older.
std::shared_ptr<UIElementWrapper> AddStretchedWrapper(Dock& dock) {
  auto wrapper = dock.Add<UIElementWrapper>();
  wrapper->AlignStretch();
  return wrapper;
}

}  // namespace

LazyDefault<KelColor> PopupGameState::DefaultPopupBackgroundColor([] {
  return KelColor(0.0f, 0.0f, 0.0f, 0.75f);
});
LazyDefault<std::shared_ptr<KelImage>> PopupGameState::DefaultPopupNinePatch([] {
  return KelUI::DefaultUnpressedNinePatch;
});

PopupGameState::PopupGameState(std::shared_ptr<KelImage> frame)
    : popupNinePatch(std::move(frame)),
      dock(std::make_shared<Dock>()),
      elementWrapper(AddStretchedWrapper(*dock)) {
  if (!popupNinePatch) throw std::invalid_argument("Popups need an image for their frame");
  // With a default scale of 2 and an image 17 wide, `corner` is 8 and both paddings are 2 * 5 + 8
  // = 18. The null check has to come first, since the width is read through the pointer.
  const int corner = popupNinePatch->Width / 2;
  PopupHorizontalPadding = PopupVerticalPadding = KelUI::DefaultScale * 5 + corner;
  PopupBackgroundColor = DefaultPopupBackgroundColor;
  PressedNinePatch = KelUI::DefaultPressedNinePatch;
  UnpressedNinePatch = KelUI::DefaultUnpressedNinePatch;
}

void PopupGameState::Start() {
  // Read before the base call, which sets the flag. On a second start the secondary root is
  // already this state's dock, and saving that would lose the root that `Stop` has to put back.
  const bool wasStarted = IsStarted();
  UIGameState::Start();
  UserInterface->SetRootUIElement(dock);
  if (KelUI* secondary = FindSecondaryUI()) {
    if (!wasStarted) previousSecondaryRoot = secondary->GetRootUIElement();
    secondary->SetRootUIElement(secondaryDock);
    TakeInput(*secondary, secondaryDock);
  }
  // The base `Start` gave back all the input and took it for the element alone, so each open popup
  // takes it again. With A below B, B is pushed last and ends up on top.
  for (const OpenPopup& open : popups) GiveInputTo(open);
}

void PopupGameState::Stop() {
  UIGameState::Stop();
  KelUI* secondary = FindSecondaryUI();
  if (secondary && secondary->GetRootUIElement() == secondaryDock) {
    secondary->SetRootUIElement(std::exchange(previousSecondaryRoot, nullptr));
  }
}

// Does not call the base version: the element lives in the wrapper, where `GetElement` looks, and
// the backdrops beside it in the dock stay put.
void PopupGameState::SetElement(UIElementPtr value) {
  elementWrapper->SetChild(std::move(value));
  UserInterface->SetNeedLayoutUpdate();
}

UIElementPtr PopupGameState::GetSecondaryElement() const {
  return secondaryElementWrapper ? secondaryElementWrapper->GetChild() : nullptr;
}

void PopupGameState::SetSecondaryElement(UIElementPtr value) {
  if (!secondaryDock) {
    secondaryDock = std::make_shared<Dock>();
    secondaryElementWrapper = AddStretchedWrapper(*secondaryDock);
  }
  secondaryElementWrapper->SetChild(std::move(value));
  UserInterface->SetNeedLayoutUpdate();
}

// The dock exists only after `SetSecondaryElement`, so a state that never calls it leaves the
// secondary UI alone in `Start`, `Stop` and `ShowPopup`.
KelUI* PopupGameState::FindSecondaryUI() const {
  return secondaryDock ? KelGame::Instance->GetSecondaryUI() : nullptr;
}

void PopupGameState::ShowPopup(UIElementPtr popup, KelColor backgroundColor) {
  if (!popup) throw std::invalid_argument("The popup to show is null");
  if (auto* dialog = dynamic_cast<InputDialog*>(popup.get())) ApplyStyle(*dialog);

  const bool secondary = ShowPopupsInSecondaryUI && FindSecondaryUI();
  const auto backdrop = AddStretchedWrapper(secondary ? *secondaryDock : *dock);
  backdrop->BackgroundColor = backgroundColor;
  backdrop->SetChild(popup);
  // Where the popup went is stored, so `ClosePopup` uses the right dock even if
  // `ShowPopupsInSecondaryUI` changes meanwhile.
  popups.push_back({popup, backdrop, secondary});
  if (IsStarted()) GiveInputTo(popups.back());
  UserInterface->SetNeedLayoutUpdate();

  // Comes last, so that a dialog which closes itself or shows another popup from `Opened` finds
  // itself already on the list.
  if (auto* dialog = dynamic_cast<IPopupDialog*>(popup.get())) dialog->Opened();
}

void PopupGameState::GiveInputTo(const OpenPopup& open) {
  if (KelUI* ui = open.secondary ? FindSecondaryUI() : UserInterface) TakeInput(*ui, open.popup);
}

void PopupGameState::ApplyStyle(InputDialog& dialog) {
  if (!dialog.GetCloseAction()) dialog.SetCloseAction(GetCloseAction());
  dialog.SetContentsHorizontalPadding(PopupHorizontalPadding);
  dialog.SetContentsVerticalPadding(PopupVerticalPadding);
  dialog.SetPressedNinePatch(PressedNinePatch);
  dialog.SetUnpressedNinePatch(UnpressedNinePatch);
}

std::shared_ptr<InputDialog> PopupGameState::ShowPopup(UIElementPtr contents,
                                                       std::vector<DialogInput> inputs) {
  auto dialog =
      std::make_shared<InputDialog>(popupNinePatch, std::move(contents), std::move(inputs));
  ShowPopup(dialog);
  return dialog;
}

std::shared_ptr<InputDialog> PopupGameState::ShowPopup(std::string text,
                                                       std::vector<DialogInput> inputs) {
  return ShowPopup(MakeText(std::move(text)), std::move(inputs));
}

// The outline is what goes on the list, so contents that are an `InputDialog` get neither style
// nor close action here.
void PopupGameState::ShowPopupWithOutline(UIElementPtr contents) {
  const auto outline = MakeOutline(std::move(contents));
  outline->AlignCenter();
  outline->GetChild()->AlignCenter();
  ShowPopup(outline);
}

void PopupGameState::ShowContextUI(UIElementPtr contents, Vector2 anchorPoint) {
  BindContextMenu(contents.get());
  const auto anchored = std::make_shared<ContextUIElementWrapper>(anchorPoint, GetCloseAction());
  anchored->SetChild(std::move(contents));
  ShowPopup(anchored, KelColor::Transparent);
}

void PopupGameState::ShowContextUIWithOutline(UIElementPtr contents, Vector2 anchorPoint) {
  // Must happen before the wrapping: `ShowContextUI` then sees only the outline, and its cast
  // would not find the menu.
  BindContextMenu(contents.get());
  ShowContextUI(MakeOutline(std::move(contents)), anchorPoint);
}

void PopupGameState::BindContextMenu(UIElement* contents) {
  if (auto* menu = dynamic_cast<ContextMenu*>(contents)) menu->ExitAction = GetCloseAction();
}

UIElementPtr PopupGameState::MakeText(std::string text) const {
  const auto block = std::make_shared<TextBlock>(std::move(text));
  block->TextColor = PopupTextColor;
  return block;
}

std::shared_ptr<NinePatch> PopupGameState::MakeOutline(UIElementPtr contents) const {
  auto outline = std::make_shared<NinePatch>(popupNinePatch);
  outline->MakeChild<UIElementWrapper>(std::move(contents))
      ->SetPadding(PopupHorizontalPadding, PopupVerticalPadding);
  return outline;
}

std::shared_ptr<InputDialog> PopupGameState::ShowContinuePopup(
    std::string text, std::function<void()> continueAction) {
  return ShowContinuePopup(MakeText(std::move(text)), std::move(continueAction));
}

std::shared_ptr<InputDialog> PopupGameState::ShowContinuePopup(
    UIElementPtr contents, std::function<void()> continueAction) {
  return ShowPopup(std::move(contents),
                   {MakeInput("Continue", "ContinueOrBack", std::move(continueAction))});
}

std::shared_ptr<InputDialog> PopupGameState::ShowConfirmationPopup(
    std::string text, std::function<void()> confirmAction) {
  return ShowConfirmationPopup(MakeText(std::move(text)), std::move(confirmAction));
}

std::shared_ptr<InputDialog> PopupGameState::ShowConfirmationPopup(
    UIElementPtr contents, std::function<void()> confirmAction) {
  return ShowPopup(std::move(contents), {MakeInput("Yes", "Continue", std::move(confirmAction)),
                                         MakeInput("No", "MenuBack", nullptr)});
}

std::shared_ptr<InputDialog> PopupGameState::ShowBackPopup(std::string text) {
  return ShowBackPopup(MakeText(std::move(text)));
}

std::shared_ptr<InputDialog> PopupGameState::ShowBackPopup(UIElementPtr contents) {
  return ShowPopup(std::move(contents), {MakeInput("Back", "MenuBack", nullptr)});
}

std::shared_ptr<InputDialog> PopupGameState::ShowFileErrorPopup(const std::exception& exception) {
  return ShowFileErrorPopup(exception, nullptr);
}

std::shared_ptr<InputDialog> PopupGameState::ShowFileErrorPopup(
    const std::exception& exception, std::function<void()> completionAction) {
  const std::string heading = TR::T("An error occured while trying to access the file system:");
  // The message is copied into the text, so the exception need not outlive the popup.
  return ShowContinuePopup(heading + "\n\n  " + exception.what(), std::move(completionAction));
}

void PopupGameState::ClosePopup() {
  if (popups.empty()) return;
  KelInputManager::Instance->ClearPressed();
  // The local entry keeps the popup and its backdrop alive to the end of the call, though the list
  // and then the dock let go of them. `GiveBackInput` needs the popup by reference, and finds
  // nothing to give back if the state is stopped.
  const OpenPopup closing = std::move(popups.back());
  popups.pop_back();
  GiveBackInput(*closing.popup);
  (closing.secondary ? secondaryDock : dock)->Remove(closing.backdrop);
}

void PopupGameState::CloseAllPopups() {
  while (!popups.empty()) ClosePopup();
}

}  // namespace Kelvane
