/*
 * Lays out the cursor pad in three rows and lets the images of its do-it buttons be swapped. Each
 * arrow has a command named after its direction, for others to poll like the rest of the input.
 * The do-it buttons are kept as members because their image and visibility change after
 * construction, while the arrows are left to the rows.
 */
#include "editor/tools/CursorInterface.h"

#include "editor/context/ToolRows.h"
#include "engine/core/KelGame.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/layout/Stacks.h"

namespace Carvex {
namespace {

UIElementPtr AddArrow(HorizontalStack& row, const std::string& direction) {
  // "Up" gives the command CursorUp and the image ArrowUp, so a new direction needs both names.
  const auto arrow = row.Add(MakeToolButton("Cursor" + direction, "Arrow" + direction));
  arrow->DoRepeat = true;
  return arrow;
}

// The image is looked up only for a real name; an empty one hides the button and leaves its image
// alone until a later name shows it again.
void ShowImage(ImageTouchButton& button, std::string_view imageName) {
  if (!imageName.empty()) button.SetImage(KelGame::Instance->GetImage(imageName));
  button.SetVisible(!imageName.empty());
}

}  // namespace

CursorInterface::CursorInterface(float /*scale*/)
    : doIt(MakeSilentToolButton("ToolMainAction", "DoIt")),
      doIt2(MakeSilentToolButton("ToolMainAction2", "DoIt2")) {
  const auto rows = MakeChild<VerticalStack>();

  const auto top = rows->Add<HorizontalStack>();
  top->HorizontalAlignment = EHorizontalAlignment::Stretch;
  for (const char* direction : {"Out", "Up", "In"}) AddArrow(*top, direction);

  const auto middle = rows->Add<HorizontalStack>();
  middle->HorizontalAlignment = EHorizontalAlignment::Stretch;
  for (const char* direction : {"Left", "Down"}) AddArrow(*middle, direction);
  const auto right = AddArrow(*middle, "Right");
  right->HorizontalAlignment = EHorizontalAlignment::Right;
  right->Greedy = true;

  const auto bottom = rows->Add<HorizontalStack>();
  bottom->HorizontalAlignment = EHorizontalAlignment::Center;
  bottom->VerticalPadding = KelUI::DefaultScale * 2;
  for (const auto& button : {doIt, doIt2}) {
    bottom->Add(button)->HorizontalAlignment = EHorizontalAlignment::Center;
  }
}

void CursorInterface::SetDoitImage(std::string_view imageName) { ShowImage(*doIt, imageName); }

void CursorInterface::SetDoit2Image(std::string_view imageName) { ShowImage(*doIt2, imageName); }

}  // namespace Carvex
