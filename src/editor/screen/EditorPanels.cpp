/*
 * Builds the panels round the model once, in the constructor, and from then on only reads or
 * updates the widgets it kept pointers to. Each Add method fills a different corner or edge of the
 * screen, and `Refresh` needs the text blocks and the wrapper they leave in members. The tool mode
 * and the camera mode have no variable of their own: they are the pressed state of toggles, so
 * setting a mode presses a button and asking for it looks at one. Some buttons depend on the store
 * or the input devices, and a null pointer records that a widget was not made.
 */
#include "editor/screen/EditorPanels.h"

#include <fmt/format.h>

#include "editor/context/ToolRows.h"
#include "editor/screen/EditorSettings.h"
#include "editor/tools/ColorChunkArrow.h"
#include "editor/tools/CursorInterface.h"
#include "editor/tools/EditTool.h"
#include "engine/core/KelGame.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/layout/Stacks.h"
#include "engine/ui/pickers/PaletteInterface.h"
#include "engine/ui/states/EditorGameState.h"
#include "engine/ui/widgets/TextBlock.h"

namespace Carvex {
namespace {

using EditorSettings::IsStore;

void PadAsPanel(UIElement& element) { element.SetPadding(Units(5), Units(5)); }

// Both camera toggles pass the same "CameraMode", as the tool toggles share "ToolMode".
// `GetChosenCameraMode` looks at the rotate toggle alone, so pressing the move toggle has to
// release it.
std::shared_ptr<ToolTouchButton> MakeCameraModeToggle(const char* name, const char* toolText) {
  auto button = MakeToolToggle(name, toolText, "CameraMode");
  button->Name = name;
  return button;
}

// Leaves the block untouched if it already says `text`, so that repeated calls of `Refresh` with
// the same cursor and selection do not set it again.
void ShowText(TextBlock& block, const std::string& text) {
  if (block.GetText() != text) block.SetText(text);
}

}  // namespace

// The palette and button callbacks made from here capture `this`, so the object must stay where it
// is for as long as the screen can call them; the deleted copy operations help to keep that true.
EditorPanels::EditorPanels(EditorContext& context)
    : context(context),
      screen(context.GetScreen()),
      glowMask(KelGame::Instance->GetImage("MaterialGlow")),
      transMask(KelGame::Instance->GetImage("MaterialTrans")) {
  AddPalettePanel();
  AddCursorPanel();
  AddToolPanel();
  AddMenuPanel();
  AddActionPanel();
  AddSelectionPanel();
}

void EditorPanels::AddPalettePanel() {
  const auto column = std::make_shared<VerticalStack>();
  column->VerticalAlignment = EVerticalAlignment::Stretch;
  PadAsPanel(*column);

  const auto header = column->Add<HorizontalStack>();
  header->HorizontalAlignment = EHorizontalAlignment::Stretch;
  header->VerticalPadding = Units(2);
  header->Add(MakeToolButton("ShowColorMenu", "OptionsMenu"));

  const auto arrows = header->Add<HorizontalStack>();
  arrows->HorizontalAlignment = EHorizontalAlignment::Right;
  arrows->Greedy = true;
  arrows->Add<ColorChunkArrow>("PrevColorChunk", "ArrowLeft");
  arrows->Add<ColorChunkArrow>("NextColorChunk", "ArrowRight");

  palette = column->Add<PaletteInterface>(/*columns=*/4, /*boxSize=*/17);
  palette->SetAlignment(EHorizontalAlignment::Left, EVerticalAlignment::Stretch);
  // One handler serves both gestures: the assignment runs from right to left, so a hold and a
  // double tap each open the color menu.
  palette->DoubleTapAction =
      palette->HoldAction = [this](const KelGesture&) { context.ShowColorMenu(); };
  // The palette asks for the mark box by box, so a changed material shows without anything here
  // being told of it.
  palette->GetOverlayMask = [this](int index) { return FindMaterialMark(index); };

  screen.AddUpperLeftPanel(column);
  screen.UpperLeftPanel->SizeToContent = true;
  screen.UpperLeftPanel->VerticalAlignment = EVerticalAlignment::Stretch;
}

// Palette boxes count from 0, but the model's color values start one higher, so box 0 looks up
// value 1 and box 16 looks up value 17. A color without a material, or with a material of another
// type, gets null and so no mark. The masks are members, which keeps the returned pointer valid as
// long as the panels exist.
const KelMask* EditorPanels::FindMaterialMark(int colorIndex) const {
  const auto value = static_cast<std::uint8_t>(colorIndex + 1);
  const RenderMaterial* material = context.GetWorkspace().GetModel().FindMaterial(value);
  switch (material ? material->MaterialType : ERenderMaterialType::None) {
    case ERenderMaterialType::Emissive: return &glowMask;
    case ERenderMaterialType::Transparent: return &transMask;
    default: return nullptr;
  }
}

void EditorPanels::AddCursorPanel() {
  const auto column = std::make_shared<VerticalStack>();
  column->AbsorbAllInput = true;
  column->BackgroundColor = KelColor::Black.MultiplyAlpha(EditorGameState::UIBackgroundAlpha);
  column->SetAlignment(EHorizontalAlignment::Left, EVerticalAlignment::Bottom);
  PadAsPanel(*column);

  cursorText = column->Add<TextBlock>();
  cursorText->HorizontalAlignment = EHorizontalAlignment::Center;
  cursorText->VerticalPadding = Units(2);
  // Elsewhere the pointer stays null, and `Refresh` tests it before it sets the do-it images.
  if (KelGame::SupportsTouch) cursorInterface = column->Add<CursorInterface>(4);

  screen.AddLowerLeftPanel(column);
}

// Draw mode is pressed here so that `GetToolMode` has a definite answer from the start. The
// wrapper below the toggles is still empty: `Refresh` puts the current tool's own panel into it.
void EditorPanels::AddToolPanel() {
  toolModeDrawButton = MakeToolToggle("ToolModeDraw", "Draw Mode", "ToolMode");
  toolModeSelectionButton = MakeToolToggle("ToolModeSelection", "Select Mode", "ToolMode");
  SetToolMode(EToolMode::Draw);

  toolUIWrapper = std::make_shared<UIElementWrapper>();
  toolUIWrapper->MatchParentHorizontalAlignment = true;

  const auto column = MakeToolColumn(
      {MakeToolRow({toolModeDrawButton, toolModeSelectionButton}), MakeGap(4), toolUIWrapper});
  PadAsPanel(*column);
  screen.AddUpperRightPanel(column);
}

void EditorPanels::AddMenuPanel() {
  const auto row = std::make_shared<HorizontalStack>();
  row->DrawInReverse = true;
  row->Add(MakeSilentToolButton("MainMenu", "MainMenu"))->SetImageHorizontalPadding(Units(4));
  row->Add(MakeToolButton("UIToggle", "MinimizeUI"));

  const float padding = 5.0f * KelGame::PixelScale;
  // Runs after both buttons are in the row, since it reaches only the children that are there by
  // now; a button added below this loop would keep its own padding.
  for (const UIElementPtr& button : row->GetChildren()) button->SetPadding(padding, padding);
  screen.AddCenterRightPanel(row);
}

// Rows are filled from top to bottom: history, camera, disk, and last info and render. Which
// buttons the camera row gets depends on the device, so it is created empty and filled step by
// step.
void EditorPanels::AddActionPanel() {
  const auto column = MakeToolColumn({});
  column->ChildSpacing = Units(4);
  PadAsPanel(*column);

  const auto historyRow = column->Add(
      MakeToolRow({MakeSilentToolButton("Undo", "Undo"), MakeSilentToolButton("Redo", "Redo")}));

  const auto cameraRow = column->Add(MakeToolRow({}));
  if (EditorSettings::NeedsCameraModeButtons()) {
    // Kept in a member because its pressed state is the chosen mode. It starts pressed, which
    // agrees with the `Rotate` that is reported where these buttons do not exist.
    cameraRotate = cameraRow->Add(MakeCameraModeToggle("CameraRotate", "Camera Rotate Mode"));
    cameraRow->Add(MakeCameraModeToggle("CameraMove", "Camera Move Mode"));
    cameraRotate->SetPressed(true);
  }

  const bool isWiiU = IsStore(EAppStore::WiiU);
  // On the Wii U the pick and center buttons join undo and redo in the row above. The camera row
  // can then end up without children, which is the case that the visibility test below handles; on
  // other stores these two buttons always fill it.
  HorizontalStack& pickRow = isWiiU ? *historyRow : *cameraRow;
  colorPickButton = pickRow.Add(
      MakeToolToggle("ToolModeColorPick", "Pick Color From Model", isWiiU ? "PaintMode" : ""));
  pickRow.Add(MakeToolButton("CenterOnCursor", "CameraCenterCursor"))->ToolText =
      "Camera Centered on Cursor";
  if (IsStore(EAppStore::N3DS)) {
    cameraRow->Add(MakeToolButton("ToggleSecondaryCamera", "ToolModeRender"));
  }
  // A row with no size of its own would take all the room that is offered.
  cameraRow->SetVisible(cameraRow->GetChildCount() > 0);

  column->Add(
      MakeToolRow({MakeToolButton("DiskSave", "DiskSave"), MakeToolButton("DiskLoad", "DiskLoad"),
                   MakeSilentToolButton("ShowDiskMenu", "OptionsMenu")}));

  imageInfoButton = MakeToolButton("ShowImageInfo", "Info");
  const auto lastRow = column->Add(MakeToolRow({imageInfoButton}));
  if (EditorSettings::CanRender()) lastRow->Add(MakeToolButton("DoRender", "ToolModeRender"));

  screen.AddLowerRightPanel(column);
}

void EditorPanels::AddSelectionPanel() {
  selectionSizeText = std::make_shared<TextBlock>();
  selectionSizeText->VerticalPadding = Units(5);
  screen.AddLowerCenterPanel(selectionSizeText);
  screen.LowerCenterPanel->BackgroundColor = KelColor::Transparent;
  // Hidden until `Refresh` finds that something is being selected.
  screen.LowerCenterPanel->SetVisible(false);
}

Vector2 EditorPanels::GetInfoButtonCenter() const {
  return imageInfoButton->ContentLayout.Center();
}

// Looks at the draw toggle only, so anything else counts as select mode. This holds as long as
// pressing one of the two toggles releases the other.
EToolMode EditorPanels::GetToolMode() const {
  return toolModeDrawButton->Pressed ? EToolMode::Draw : EToolMode::Select;
}

void EditorPanels::SetToolMode(EToolMode mode) {
  (mode == EToolMode::Draw ? toolModeDrawButton : toolModeSelectionButton)->SetPressed(true);
}

ECameraMode EditorPanels::GetChosenCameraMode() const {
  // The `||` binds more tightly than the `?:`, so a missing button gives `Rotate` and its
  // `Pressed` is not read.
  return !cameraRotate || cameraRotate->Pressed ? ECameraMode::Rotate : ECameraMode::Move;
}

// Nothing here watches the workspace, so this must be called again after the tool, the cursor or
// the selection has changed. The layout update is requested last, when the new child, the texts
// and the visibility are all in place.
void EditorPanels::Refresh(const EditTool& tool) {
  toolUIWrapper->SetChild(tool.GetToolUI());
  if (cursorInterface) {
    cursorInterface->SetDoitImage(tool.GetDoitImageName());
    cursorInterface->SetDoit2Image(tool.GetDoit2ImageName());
  }

  const Workspace& workspace = context.GetWorkspace();
  const Cell cursor = workspace.GetCursor();
  ShowText(*cursorText, fmt::format("{},{},{}", cursor.X, cursor.Y, cursor.Z));

  const Cell size = workspace.GetSelection().GetSize();
  ShowText(*selectionSizeText, fmt::format("{}x{}x{}", size.X, size.Y, size.Z));
  screen.LowerCenterPanel->SetVisible(context.InSelection());

  KelUI::GetMain().SetNeedLayoutUpdate();
}

}  // namespace Carvex
