/*
 * Builds the widgets of render mode: the picture, the drag area, a panel in each corner, a tap
 * overlay and the export menu. BuildScreen runs the other builders. Elements that later frames
 * must reach are kept as members, while plain buttons such as the restart one are left to the
 * widget tree and told apart by their ids. The builders do not read the document themselves, since
 * the screen can exist before the editor has handed one over.
 */
#include <memory>

#include "editor/context/MenuEntries.h"
#include "editor/render/BackgroundOptionsDisplay.h"
#include "editor/render/BlockRendererInterface.h"
#include "editor/render/LightingDisplay.h"
#include "editor/render/PanelParts.h"
#include "editor/render/RenderDragArea.h"
#include "editor/render/RenderOptionsDisplay.h"
#include "editor/screen/EditorSettings.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/layout/Stacks.h"
#include "engine/ui/menus/GameMenu.h"
#include "engine/ui/widgets/ImageElement.h"
#include "engine/ui/widgets/TextBlock.h"
#include "engine/util/Frame.h"

// The screen of render mode, as its constructor builds it.

namespace Carvex {

using EditorSettings::IsStore;

namespace {

// One name shared by the three panel buttons, which makes them a single toggle group.
constexpr const char* kPanelGroup = "RenderMode";

}  // namespace

void BlockRendererInterface::BuildScreen() {
  renderDisplay = std::make_shared<ImageElement>();
  renderDisplay->Width = static_cast<float>(Frame::ScreenWidth);
  renderDisplay->Height = static_cast<float>(Frame::ScreenHeight);
  // Hidden until Draw3D has a picture to show in place of the live model.
  renderDisplay->SetVisible(false);
  // The picture goes in at index 0 and the drag area at 1, so both come ahead of whatever
  // outerDock already holds.
  outerDock->Insert(0, renderDisplay);
  renderDragArea = std::make_shared<RenderDragArea>(*this);
  renderDragArea->AlignStretch();
  outerDock->Insert(1, renderDragArea);

  BuildUpperRightPanel();
  BuildLowerRightPanel();

  progressText = std::make_shared<TextBlock>();
  progressText->SetAlignment(EHorizontalAlignment::Left, EVerticalAlignment::Top);
  progressText->SetPadding(Units(4), Units(4));
  AddUpperLeftPanel(progressText);
  // The progress text lies over the picture, so its panel has no background and does not swallow
  // input meant for what is beneath it.
  UpperLeftPanel->BackgroundColor = KelColor::Transparent;
  UpperLeftPanel->AbsorbAllInput = false;

  const auto restart = std::make_shared<TextTouchButton>("RestartRender", "Restart Render");
  restart->SetPadding(Units(5), Units(5));
  AddLowerLeftPanel(restart);

  // Stretched over the whole of mainDock, so it has to start hidden or it would cover the screen
  // from the first frame.
  tapOverlay = std::make_shared<TouchButton>("ContinueOrBack");
  tapOverlay->AlignStretch();
  tapOverlay->SetVisible(false);
  mainDock->Add(tapOverlay);

  BuildExportMenu();
}

void BlockRendererInterface::BuildUpperRightPanel() {
  const auto makeToggle = [](const char* image, const char* text) {
    auto button = std::make_shared<ToolTouchButton>(image);
    button->IsToggleButton = true;
    // Lets the pressed button be released again, so that the group can also stand with no panel
    // chosen.
    button->CanUnToggleInGroup = true;
    button->SetToggleGroup(kPanelGroup);
    button->ToolText = text;
    return button;
  };
  renderOptionsButton = makeToggle("ToolModeRender", "Render Options");
  lightingButton = makeToggle("ToolModeLighting", "Lighting");
  backgroundOptionsButton = makeToggle("ToolModeBackground", "Background");

  const auto column = std::make_shared<VerticalStack>();
  column->MatchParentHorizontalAlignment = true;
  column->SetPadding(Units(5), Units(5));
  const auto toggles = column->Add<HorizontalStack>();
  toggles->MatchParentHorizontalAlignment = true;
  toggles->SetChildren({renderOptionsButton, lightingButton, backgroundOptionsButton});
  // Starts empty below the row of buttons, as the place for the panel that is chosen.
  toolDisplayWrapper = column->Add<UIElementWrapper>();
  toolDisplayWrapper->MatchParentHorizontalAlignment = true;
  AddUpperRightPanel(column);

  // The panels bind their actions to this screen.
  renderOptionsDisplay = std::make_shared<RenderOptionsDisplay>(*this);
  // The panel keeps a reference to this screen but reads no sun yet: its editors hold no document
  // values until its UpdateValues is called.
  lightingDisplay = std::make_shared<LightingDisplay>(*this);
  backgroundOptionsDisplay = std::make_shared<BackgroundOptionsDisplay>(*this);
}

void BlockRendererInterface::BuildLowerRightPanel() {
  const auto column = std::make_shared<VerticalStack>();
  column->SetPadding(Units(5), Units(5));
  const auto row = column->Add<HorizontalStack>();
  row->MatchParentHorizontalAlignment = true;
  row->Add<ToolTouchButton>("MenuBack", "ToolModeDraw");
  row->Add<TextTouchButton>("ShareRender", "Share")->VerticalAlignment =
      EVerticalAlignment::Stretch;
  AddLowerRightPanel(column);
}

void BlockRendererInterface::BuildExportMenu() {
  // Where there is no choice to offer, DoExport skips this menu and shares directly.
  const bool offersChoice = IsStore(EAppStore::IOS);
  exportMenu = MakeMenu(*this, {
                                   OnlyIf(offersChoice, Closing("Share Screenshot",
                                                                [this] {
                                                                  // The flag has to be set before the call, because
                                                                  // ExportRender reads it once the file is written.
                                                                  doShare = true;
                                                                  ExportRender();
                                                                })),
                                   OnlyIf(offersChoice, Closing("Export Screenshot",
                                                                [this] {
                                                                  doShare = false;
                                                                  ExportRender();
                                                                })),
                                   Closing("Cancel"),
                               });
}

}  // namespace Carvex
