/*
 * Builds two panels for editing the sky and ground of a scene. The first belongs to the render
 * screen: its colour setters write the screen's document, refresh the swatch and restart the
 * render, so the image follows the change. The second works on the scene in the editor's workspace
 * and starts no render of its own. In both, a click on a swatch opens the colour picker, whose
 * result comes back through the matching setter.
 */
#include "editor/render/BackgroundOptionsDisplay.h"

#include <algorithm>

#include "editor/context/Prompts.h"
#include "editor/render/BlockRendererInterface.h"
#include "editor/screen/Ravadove.h"
#include "engine/core/KelGame.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/buttons/ImageTouchButton.h"
#include "engine/ui/options/OptionsMenuItems.h"

namespace Carvex {
namespace {

const char* const kHelpText =
    "Background Color:\n  The color of the sky.\n\nGround Type:\n  None - no rendered ground.\n  "
    "Circular Base - a circular base under the model.\n  Model Base - the exact base of the "
    "model.\n  Full Plane - the full ground plane.\n\nGround Color:\n  The color of the ground "
    "plane or outline.";

constexpr int kLastGroundType = static_cast<int>(EGroundType::FullPlane);

// Looks the scene up on each call, so the bindings don't hold on to a document that has since been
// replaced. The editor instance must exist.
BlockScene& GetEditorDocument() { return Ravadove::Instance->GetWorkspace().GetBlockScene(); }

OptionBinding<int> BindGroundType() {
  return {
      // A file may hold a kind that has no name.
      [] {
        // Clamping keeps the number within the named choices: a stored value above the full plane
        // is shown as the full plane, and a negative one as none. Reading doesn't change the
        // document.
        return std::clamp(static_cast<int>(GetEditorDocument().GroundType), 0, kLastGroundType);
      },
      [](int value) { GetEditorDocument().GroundType = static_cast<EGroundType>(value); },
  };
}

}  // namespace

BackgroundOptionsDisplay::BackgroundOptionsDisplay(BlockRendererInterface& screen)
    : screen(screen),
      backgroundColorDisplay("Background Color", [this] { BackgroundColorClicked(*this); }),
      groundColorDisplay("Ground Color", [this] { GroundColorClicked(*this); }) {
  StylePanel(*this);
  Add(backgroundColorDisplay.Row);
  // The binding passes the enum as a plain number, so the names must stay in the order of the
  // values of EGroundType.
  groundType = Add<EnumerationOptionsMenuItem>(
      "Ground Type", BindGroundType(),
      std::vector<std::string>{"None", "Circular Base", "Model Base", "Full Plane"});
  // The binding only writes the document, so the render has to be restarted here. The member is
  // reached through this because the constructor's parameter has the same name and isn't captured.
  groundType->ValueChangedAction = [this] { this->screen.RestartRender(); };
  Add(groundColorDisplay.Row);
  Add<ImageTouchButton>("Help", "Help")->MatchParentHorizontalAlignment = true;
}

// Fills the swatches directly instead of calling the setters, which would restart the render each
// time the panel is opened.
void BackgroundOptionsDisplay::UpdateValues() {
  const BlockScene& document = screen.GetDocument();
  backgroundColorDisplay.Show(document.BackgroundColor);
  groundColorDisplay.Show(document.GroundColor);
  groundType->UpdateSourceObject(BindGroundType());
}

void BackgroundOptionsDisplay::HandleInput(KelInputManager& inputManager) {
  VerticalStack::HandleInput(inputManager);
  // The name matches the one given to the help button in the constructor, and the two must change
  // together.
  if (inputManager.WasClicked("Help")) {
    PlaySelectSound();
    screen.ShowContinuePopup(kHelpText);
  }
}

void BackgroundOptionsDisplay::BackgroundColorClicked(UIElement&) {
  PickColor(screen, screen.GetDocument().BackgroundColor,
            [this](KelColor color) { SetBackgroundColor(color); });
}

void BackgroundOptionsDisplay::SetBackgroundColor(KelColor color) {
  // The game has its own copy of the background colour, so it is set along with the document's;
  // otherwise the screen and the document would disagree.
  KelGame::Instance->BackgroundColor = color;
  screen.GetDocument().BackgroundColor = color;
  backgroundColorDisplay.Show(color);
  screen.RestartRender();
}

void BackgroundOptionsDisplay::GroundColorClicked(UIElement&) {
  PickColor(screen, screen.GetDocument().GroundColor,
            [this](KelColor color) { SetGroundColor(color); });
}

void BackgroundOptionsDisplay::SetGroundColor(KelColor color) {
  screen.GetDocument().GroundColor = color;
  groundColorDisplay.Show(color);
  screen.RestartRender();
}

// Reads the document at once through UpdateValues, so the editor and its workspace must be in
// place before this panel is made.
N3DSBackgroundOptionsDisplay::N3DSBackgroundOptionsDisplay()
    : backgroundColorDisplay("Background Color", [this] { BackgroundColorClicked(*this); }),
      groundColorDisplay("Ground Color", [this] { GroundColorClicked(*this); }) {
  HorizontalAlignment = EHorizontalAlignment::Right;
  VerticalPadding = Units(6);
  AbsorbAllInput = true;
  ChildSpacing = Units(5);
  Add(backgroundColorDisplay.Row);
  Add<BooleanOptionsMenuItem>("Draw Ground",
                              OptionBinding<bool>{[this] { return GetDrawGround(); },
                                                  [this](bool value) { SetDrawGround(value); }},
                              "No", "Yes");
  Add(groundColorDisplay.Row);
  UpdateValues();
}

// Only the swatches need refreshing here, as the ground switch reads its value through
// GetDrawGround.
void N3DSBackgroundOptionsDisplay::UpdateValues() {
  const BlockScene& document = GetEditorDocument();
  backgroundColorDisplay.Show(document.BackgroundColor);
  groundColorDisplay.Show(document.GroundColor);
}

bool N3DSBackgroundOptionsDisplay::GetDrawGround() const {
  // The switch knows two states only, so a circular or model base reads as "No".
  return GetEditorDocument().GroundType == EGroundType::FullPlane;
}

void N3DSBackgroundOptionsDisplay::SetDrawGround(bool value) {
  // Switching replaces whatever kind was set: turning the ground on and off again over a circular
  // base leaves no ground, not the circular base.
  GetEditorDocument().GroundType = value ? EGroundType::FullPlane : EGroundType::None;
}

void N3DSBackgroundOptionsDisplay::BackgroundColorClicked(UIElement&) {
  PickColor(*Ravadove::Instance, GetEditorDocument().BackgroundColor,
            [this](KelColor color) { SetBackgroundColor(color); });
}

void N3DSBackgroundOptionsDisplay::SetBackgroundColor(KelColor color) {
  KelGame::Instance->BackgroundColor = color;
  GetEditorDocument().BackgroundColor = color;
  backgroundColorDisplay.Show(color);
}

void N3DSBackgroundOptionsDisplay::GroundColorClicked(UIElement&) {
  // The chosen colour goes through SetGroundColor, which keeps the document and the swatch in
  // step.
  PickColor(*Ravadove::Instance, GetEditorDocument().GroundColor,
            [this](KelColor color) { SetGroundColor(color); });
}

void N3DSBackgroundOptionsDisplay::SetGroundColor(KelColor color) {
  GetEditorDocument().GroundColor = color;
  groundColorDisplay.Show(color);
}

}  // namespace Carvex
