/*
 * Dresses an image button for a tool panel and explains the tool on a click. The constructor picks
 * the frames by store, and WasClicked does the inherited work before it looks for an info line.
 */
#include "engine/ui/buttons/ToolTouchButton.h"

#include "engine/core/KelGame.h"
#include "engine/util/AppStore.h"

namespace Kelvane {
namespace {

bool UsesSmallFrames() { return AppStore::StoreType == EAppStore::N3DS; }

}  // namespace

ToolTouchButton::ToolTouchButton(std::string name, std::string_view imageName)
    : ImageTouchButton(std::move(name), KelGame::Instance->GetImage(imageName), UsesSmallFrames()) {
  // The suffixes below make this "Button20x20Pressed" and "Button20x20Unpressed" on N3DS,
  // "ButtonPressed" and "ButtonUnpressed" elsewhere.
  const std::string frame = UsesSmallFrames() ? "Button20x20" : "Button";
  SetPressedNinePatch(KelGame::Instance->GetImage(frame + "Pressed"));
  SetUnpressedNinePatch(KelGame::Instance->GetImage(frame + "Unpressed"));
}

void ToolTouchButton::WasClicked() {
  ImageTouchButton::WasClicked();
  KelGame& game = *KelGame::Instance;
  // The release action may have gone on to a screen that has no info line.
  const auto infoLine = std::dynamic_pointer_cast<IInfoLine>(game.GetCurrentGameState());
  if (infoLine && !ToolText.empty()) {
    // On a release, Pressed has already been flipped, so it is the state that the click led to.
    infoLine->SetInfoText(Pressed && !ToolUnToggleText.empty() ? ToolUnToggleText : ToolText);
  }
  if (PlaySound) game.PlaySound("MenuSelect");
}

}  // namespace Kelvane
