/*
 * Builds the element tree of an editing screen and keeps it up to date. The outer dock holds the
 * info line and a wrapper, whose child is either the dock with the panels or the one with the
 * restore button. Upper and lower side panels go into a column for their side, while centre panels
 * hang directly in the main dock. `Start` applies the stored side setting, and `Update` fades the
 * info line and swaps the wrapper's child.
 */
#include "engine/ui/states/EditorGameState.h"

#include "engine/input/KelInputManager.h"
#include "engine/storage/KelSaveState.h"
#include "engine/ui/widgets/TextBlock.h"
#include "math/Convert.h"

namespace Kelvane {
namespace {

using Horizontal = EHorizontalAlignment;
using Vertical = EVerticalAlignment;

constexpr std::string_view kSwapSetting = "SwapUILeftToRight";
constexpr const char* kToggleAction = "UIToggle";
/// Out of 255.
constexpr float kInfoFadePerSecond = 200;

std::shared_ptr<EditorPanel> AddPanel(ListUIElement& parent, UIElementPtr child,
                                      Horizontal horizontal, Vertical vertical) {
  auto panel = parent.Add<EditorPanel>(std::move(child));
  panel->SetAlignment(horizontal, vertical);
  return panel;
}

// The centre panel is not a child of the column, so it is moved separately; it is null if none was
// added.
void MoveToSide(VerticalStack& column, EditorPanel* centerPanel, Horizontal side) {
  column.HorizontalAlignment = side;
  for (const UIElementPtr& panel : column.GetChildren()) panel->HorizontalAlignment = side;
  if (centerPanel) centerPanel->HorizontalAlignment = side;
}

}  // namespace

LazyDefault<float> EditorGameState::UIBackgroundAlpha([] { return 0.6f; });

EditorPanel::EditorPanel(UIElementPtr contents) : UIElementWrapper(std::move(contents)) {
  AbsorbAllInput = true;
  BackgroundColor = KelColor(0.0f, 0.0f, 0.0f, EditorGameState::UIBackgroundAlpha.Get());
}

// Members are initialised in the order of their declarations in the header, not of this list. Each
// one here builds on earlier ones, so a declaration moved up would read a pointer that is not yet
// set.
EditorGameState::EditorGameState()
    : outerDock(std::make_shared<Dock>()),
      infoText(outerDock->Add<TextBlock>()),
      uiWrapper(outerDock->Add<UIElementWrapper>()),
      mainDock(uiWrapper->MakeChild<Dock>()),
      minimizedDock(std::make_shared<Dock>()),
      leftStack(mainDock->Add<VerticalStack>()),
      rightStack(mainDock->Add<VerticalStack>()) {
  const float scale = KelUI::DefaultScale;
  PopupGameState::SetElement(outerDock);
  infoText->SetAlignment(Horizontal::Center, Vertical::Top);
  infoText->VerticalPadding = scale * 4;
  infoText->SetVisible(false);
  uiWrapper->AlignStretch();
  leftStack->SetAlignment(Horizontal::Left, Vertical::Stretch);
  rightStack->SetAlignment(Horizontal::Right, Vertical::Stretch);

  const auto restore = minimizedDock->Add<UIElementWrapper>();
  restore->SetAlignment(Horizontal::Right, Vertical::Center);
  // Uses the action that `Update` polls, so the same branch hides the panels and brings them back.
  restore->MakeChild<ToolTouchButton>(kToggleAction, "MinimizeUI")
      ->SetPadding(scale * 3, scale * 5);
}

void EditorGameState::Start() {
  PopupGameState::Start();
  // Left to `Start` because a virtual call in the constructor would not reach an override. It also
  // catches side panels added before; one added later keeps its unswapped side until `DoUISwap`
  // runs again.
  DoUISwap();
}

void EditorGameState::Update(float secondsElapsed) {
  PopupGameState::Update(secondsElapsed);
  FadeInfoText(secondsElapsed);
  if (GetPopupCount() == 0 && KelInputManager::Instance->WasClicked(kToggleAction)) {
    // `mainDock` keeps the panels alive while they are out of the tree. An open popup blocks the
    // toggle.
    uiWrapper->SetChild(uiWrapper->GetChild() == mainDock ? minimizedDock : mainDock);
    UserInterface->SetNeedLayoutUpdate();
  }
}

void EditorGameState::AddUpperLeftPanel(UIElementPtr child) {
  UpperLeftPanel = AddPanel(*leftStack, std::move(child), Horizontal::Left, Vertical::Top);
}

void EditorGameState::AddCenterLeftPanel(UIElementPtr child) {
  // Goes into the main dock and not the column, so `DoUISwap` reaches it through
  // `CenterLeftPanel`.
  CenterLeftPanel = AddPanel(*mainDock, std::move(child), Horizontal::Left, Vertical::Center);
}

void EditorGameState::AddLowerLeftPanel(UIElementPtr child) {
  LowerLeftPanel = AddPanel(*leftStack, std::move(child), Horizontal::Left, Vertical::Bottom);
  LowerLeftPanel->Greedy = true;
}

void EditorGameState::AddUpperRightPanel(UIElementPtr child) {
  UpperRightPanel = AddPanel(*rightStack, std::move(child), Horizontal::Right, Vertical::Top);
}

void EditorGameState::AddCenterRightPanel(UIElementPtr child) {
  CenterRightPanel = AddPanel(*mainDock, std::move(child), Horizontal::Right, Vertical::Center);
}

void EditorGameState::AddLowerRightPanel(UIElementPtr child) {
  LowerRightPanel = AddPanel(*rightStack, std::move(child), Horizontal::Right, Vertical::Bottom);
  LowerRightPanel->Greedy = true;
}

void EditorGameState::AddUpperCenterPanel(UIElementPtr child) {
  UpperCenterPanel = AddPanel(*mainDock, std::move(child), Horizontal::Center, Vertical::Top);
}

void EditorGameState::AddLowerCenterPanel(UIElementPtr child) {
  LowerCenterPanel = AddPanel(*mainDock, std::move(child), Horizontal::Center, Vertical::Bottom);
}

void EditorGameState::SetInfoText(std::string text) {
  infoText->SetText(std::move(text));
  // Restores full alpha, so a new text restarts a fade that is under way.
  infoText->TextColor = KelColor::White;
  infoText->SetVisible(true);
  UserInterface->SetNeedLayoutUpdate();
}

void EditorGameState::FadeInfoText(float secondsElapsed) {
  if (!infoText->GetVisible()) return;
  // Rounding up takes off at least 1 in however short a frame. At 60 frames a second, 3.3 becomes
  // 4 and the line is hidden on the 64th frame. The sum is done in `int`, so it can fall below 0
  // instead of wrapping.
  const int alpha = infoText->TextColor.A - CeilToInt(secondsElapsed * kInfoFadePerSecond);
  if (alpha < 0) {
    infoText->SetVisible(false);
  } else {
    infoText->TextColor.A = static_cast<std::uint8_t>(alpha);
  }
}

bool EditorGameState::GetSwapUILeftToRight() const { return KelSaveState::GetBool(kSwapSetting); }

void EditorGameState::SetSwapUILeftToRight(bool value) {
  // Stored first, because `DoUISwap` reads the setting back.
  KelSaveState::SetBool(kSwapSetting, value);
  DoUISwap();
}

void EditorGameState::DoUISwap() {
  const bool swapped = GetSwapUILeftToRight();
  MoveToSide(*leftStack, CenterLeftPanel.get(), swapped ? Horizontal::Right : Horizontal::Left);
  MoveToSide(*rightStack, CenterRightPanel.get(), swapped ? Horizontal::Left : Horizontal::Right);
  // The restore button's dock follows the right column to whichever side that is on.
  minimizedDock->HorizontalAlignment = rightStack->HorizontalAlignment;
  UserInterface->SetNeedLayoutUpdate();
}

}  // namespace Kelvane
