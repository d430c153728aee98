/*
 * Builds the widgets in named scenes and checks that each text block with text in it lies inside
 * the user interface area. A test prepares its elements, brings them up through ShowRow, a popup
 * or a game state, and then calls Look, which lays out, waits, checks the texts and hands the
 * scene name to the screenshot helper. Tests with several scenes close all popups or clear the
 * screen in between, so that one scene's texts don't count in the next. The whole set runs once
 * for each Screen given at the bottom.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/KelGame.h"
#include "engine/draw/KelUI.h"
#include "engine/storage/SimpleStorageManager.h"
#include "engine/ui/buttons/DialogButton.h"
#include "engine/ui/buttons/ImageTouchButton.h"
#include "engine/ui/buttons/LogoTouchButton.h"
#include "engine/ui/buttons/SimpleImageTouchButton.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/dialogs/AboutDialog.h"
#include "engine/ui/files/FileSelector.h"
#include "engine/ui/layout/HorizontalWrapPanel.h"
#include "engine/ui/lists/FlipList.h"
#include "engine/ui/lists/MultiRowMenu.h"
#include "engine/ui/lists/SwipeList.h"
#include "engine/ui/menus/GameMenu.h"
#include "engine/ui/options/OptionsMenu.h"
#include "engine/ui/options/OptionsMenuItems.h"
#include "engine/ui/pickers/ColorPicker.h"
#include "engine/ui/pickers/PaletteInterface.h"
#include "engine/ui/states/EditorGameState.h"
#include "engine/ui/values/LeftRightValueEditor.h"
#include "engine/ui/values/MultiSlider.h"
#include "engine/ui/values/Slider.h"
#include "engine/ui/widgets/HelpDisplay.h"
#include "engine/ui/widgets/TextBlock.h"
#include "engine/ui/widgets/TextConsole.h"
#include "math/Convert.h"
#include "support/TempFolder.h"
#include "support/ui/WidgetFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;

// One parameter set for the tests. The scale is cut to a whole number to name both the test and
// its pictures, so two entries need scales that differ before the decimal point.
struct Screen {
  float scale;
  int width;
  int height;
};

/// Shows every widget at a UI scale and checks that no text leaves the screen. With
/// OMBRIN_SCREENSHOTS set, it also keeps a picture of each scene to look at.
class GalleryTest : public WidgetFixture, public testing::WithParamInterface<Screen> {
 protected:
  // The size goes into Options before Restart, so that the game comes up with the size and scale
  // of this parameter.
  void SetUp() override {
    Options.Width = GetParam().width;
    Options.Height = GetParam().height;
    Restart(GetParam().scale);
  }

  // Elements that were just added or resized have no usable position until Relayout has run, and
  // Settle then lets movement end. Only after both are the text positions worth checking.
  void Look(const std::string& scene) {
    Relayout();
    Settle();
    const KelUI& ui = GetGame().GetUserInterface();
    // The bounds come from the UI's own offset and size, not from the pixel size in the parameter,
    // because text layouts are in UI coordinates.
    const UILayout screen(ui.OffsetX, ui.OffsetY, ui.Width, ui.Height);
    for (const auto& text : FindAll<TextBlock>()) {
      // An empty block shows nothing that could leave the screen, so its position doesn't matter.
      if (text->GetText().empty()) continue;
      // EXPECT, not ASSERT, so one run reports each text that sticks out and still goes on to the
      // screenshot.
      EXPECT_TRUE(screen.Contains(text->ContentLayout))
          << scene << ": \"" << text->GetText() << "\" at "
          << text->ContentLayout.Offset.ToString();
    }
    // The suffix keeps the two runs apart, as in "Buttons-x2" and "Buttons-x4". Scene names must
    // therefore differ among all tests here.
    SaveScreenshot(scene + "-x" + std::to_string(static_cast<int>(GetParam().scale)));
  }

  /// A row of the given elements in the middle of the screen.
  std::shared_ptr<HorizontalWrapPanel> ShowRow(std::vector<UIElementPtr> elements) {
    ClearScreen();
    const auto panel = Show<HorizontalWrapPanel>();
    // The 40 matches 20 of padding on the left plus 20 on the right, so this number and the
    // padding below have to change together.
    panel->Width = GetGame().GetUserInterface().Width - 40;
    panel->SetPadding(20, 20);
    panel->ChildSpacing = panel->RowSpacing = 10 * KelUI::DefaultScale;
    // The vector is the function's own copy, so moving from it leaves the callers' pointers valid.
    // The palette scene relies on that when it selects a colour afterwards.
    for (auto& element : elements) panel->Add(std::move(element));
    return panel;
  }
};

TEST_P(GalleryTest, Buttons) {
  auto toggle = std::make_shared<TextToggleButton>("T", "Music on", "Music off");
  auto tool = std::make_shared<ToolTouchButton>("Tool", "ToolModeDraw");
  auto pressedTool = std::make_shared<ToolTouchButton>("Tool2", "ToolModeSelection");
  // A second tool is made a toggle and pressed by code, so the picture shows both states side by
  // side without a simulated touch.
  pressedTool->IsToggleButton = true;
  pressedTool->SetPressed(true);
  auto highlighted = std::make_shared<DialogButton>("Continue", "Highlighted");
  highlighted->SetHighlighted(true);
  ShowRow({std::make_shared<TextTouchButton>("A", "Text button"),
           std::make_shared<ImageTouchButton>("B", "Help"), tool, pressedTool, toggle,
           std::make_shared<DialogButton>("MenuBack", "Dialog"), highlighted,
           std::make_shared<SimpleImageTouchButton>("S", "Undo"),
           std::make_shared<LogoTouchButton>("L", "LogoFacebook", "Logo button")});
  Look("Buttons");
}

TEST_P(GalleryTest, Values) {
  auto editor = std::make_shared<LeftRightValueEditor>("Amount");
  editor->SetValue(0.5f);
  auto whole = std::make_shared<LeftRightValueEditor>("Count");
  whole->IntAlign = true;
  // The limit is raised before the value is set, so that 128 already lies within the range.
  whole->MaxValue = 255;
  whole->SetValue(128);
  whole->SetIsEditable(true);
  // Sizes are multiplied by DefaultScale so that they keep their proportion to the texts at both
  // scales. The vertical widgets use half of this length to keep the row low.
  const float length = 100 * KelUI::DefaultScale;
  auto horizontal = std::make_shared<HorizontalSlider>();
  horizontal->Width = length;
  horizontal->SetLevel(0.3f);
  auto vertical = std::make_shared<VerticalSlider>();
  vertical->Height = length / 2;
  vertical->SetLevel(0.7f);
  auto pointer = std::make_shared<VerticalPointer>();
  pointer->Height = length / 2;
  pointer->SetLevel(0.5f);
  auto multi = std::make_shared<HorizontalMultiSlider>(3);
  multi->Width = length;
  multi->VerticalAlignment = EVerticalAlignment::Top;
  // Gives levels of 0.2, 0.5 and 0.8, far enough apart to tell the three handles from one another.
  for (int i = 0; i < 3; ++i) multi->SetLevel(i, 0.2f + 0.3f * static_cast<float>(i));
  auto verticalMulti = std::make_shared<VerticalMultiSlider>(2);
  verticalMulti->Height = length / 2;
  // Only the second level is set, to 1. The first stays at whatever the slider was built with.
  verticalMulti->SetLevel(1, 1);
  ShowRow({editor, whole, horizontal, vertical, pointer, multi, verticalMulti});
  Look("Values");
}

TEST_P(GalleryTest, Texts) {
  auto wrapped = std::make_shared<TextBlock>();
  // The width comes before the text, so that it is known when the text is broken into lines.
  wrapped->Width = 120 * KelUI::DefaultScale;
  wrapped->SetWrappedText("A long text that wraps at the width of its block, word by word.");
  auto console = std::make_shared<TextConsole>();
  // The lines are numbered from 1 to 7, so the picture tells which of them the console shows and
  // in what order.
  for (int i = 1; i <= 7; ++i) console->AddLine("Console line " + std::to_string(i));
  auto help = std::make_shared<HelpDisplay>();
  help->AddHelpText("Help text");
  help->AddLineBreak();
  help->AddHelpToolText("Undo and redo", {"Undo", "Redo"});
  // The flag changes between the two calls, so the order of these lines decides which tool text is
  // added with frames off.
  help->ShowButtonNinePatch = false;
  help->AddHelpToolText("Without frames", {"DiskLoad"});
  ShowRow({wrapped, console, help});
  Look("Texts");
}

TEST_P(GalleryTest, Dialogs) {
  // The line break in the message makes this a popup with two lines of text.
  GetScreen().ShowConfirmationPopup("Are you sure you want to\ndelete 'Model'?", [] {});
  Look("Confirmation");
  GetScreen().CloseAllPopups();
  // Both texts are static members, so they are set before the dialog is made and keep their values
  // after this test.
  AboutDialog::GameNameAndVersion = std::string("Ombrin 1.0");
  AboutDialog::ExtraText = std::string("Made with care.");
  GetScreen().ShowPopup(std::make_shared<AboutDialog>());
  Look("About");
  GetScreen().CloseAllPopups();
  // The error is passed as an exception object. Nothing is thrown here.
  GetScreen().ShowFileErrorPopup(std::runtime_error("Models/a.omb: permission denied"));
  Look("FileError");
}

TEST_P(GalleryTest, Menus) {
  GameMenuItems items;
  for (const char* name : {"New Model", "Load Model", "Save Model", "Export"}) {
    items.push_back(std::make_shared<GameMenuItem>(name));
  }
  // This entry has no name and gets an image instead, which covers a menu that mixes texts and
  // pictures.
  items.push_back(std::make_shared<GameMenuItem>());
  items.back()->Image = GetGame().GetImage("Help");
  GetScreen().ShowPopupWithOutline(
      std::make_shared<GameMenu>(items, GetScreen().GetCloseAction(), 1));
  Look("GameMenu");
  GetScreen().CloseAllPopups();

  // The anchor is only 10 units from the right edge, less than the menu needs. The text check in
  // Look fails unless the menu is moved back onto the screen.
  GetScreen().ShowContextUIWithOutline(
      std::make_shared<ContextMenu>(GameMenuItems{std::make_shared<ContextMenuItem>("Copy"),
                                                  std::make_shared<ContextMenuItem>("Paste")}),
      {GetGame().GetUserInterface().Width - 10, 30});
  Look("ContextMenu");
  GetScreen().CloseAllPopups();

  // The bindings below keep references to these variables, and the options menu is still on the
  // screen when the test body returns. Static storage keeps the references valid; locals would be
  // gone by then.
  static bool music = true;
  static int ground = 1;
  static int count = 7;
  static float share = 0.625f;
  // Makes a getter and a setter for one variable. The parameter is a reference, so its type has to
  // lose the reference first: bind(share) gives an OptionBinding<float>, not one of float&.
  const auto bind = [](auto& value) {
    using T = std::remove_reference_t<decltype(value)>;
    return OptionBinding<T>{[&value] { return value; }, [&value](T v) { value = v; }};
  };
  // One item of each kind. The bound values are chosen to show something: ground is 1, the index
  // of "Circle" counting from zero, and share is 0.625, which is not a whole percentage.
  auto options = std::make_shared<OptionsMenu>(OptionsMenu::Items{
      std::make_shared<BooleanOptionsMenuItem>("Background Music", bind(music), "Off", "On"),
      std::make_shared<EnumerationOptionsMenuItem>("Ground", bind(ground),
                                                   std::vector<std::string>{"None", "Circle"}),
      std::make_shared<IntegerOptionsMenuItem>("Count", bind(count)),
      std::make_shared<PercentOptionsMenuItem>("Share", bind(share)),
      std::make_shared<ActionOptionsMenuItem>("Reset", [] {})});
  options->Width = 200 * KelUI::DefaultScale;
  GetScreen().ShowPopupWithOutline(options);
  Look("Options");
}

TEST_P(GalleryTest, Pickers) {
  auto picker = std::make_shared<ColorPicker>(TruncateToInt(128 * KelUI::DefaultScale));
  picker->SetColor(KelColor(200, 120, 40));
  GetScreen().ShowPopupWithOutline(picker);
  Look("ColorPicker");
  GetScreen().CloseAllPopups();

  auto colors = std::make_shared<std::vector<KelColor>>();
  // Twenty hues in steps of 18 run from 0 to 342. The next step would be 360, the first hue again,
  // so no colour appears twice.
  for (int i = 0; i < 20; ++i) colors->push_back(KelColor::FromHSV(i * 18, 0.8, 0.9));
  auto palette = std::make_shared<PaletteInterface>(4, 17);
  palette->SetColors(colors);
  // Repeats the two constructor numbers: 4 times 17 is 68 units before scaling. Change them
  // together.
  palette->Height = 4 * 17 * KelUI::DefaultScale;
  ShowRow({palette});
  // Selected once the palette is on the screen. Index 6 is the seventh colour, with hue 108.
  palette->SelectColorIndex(6);
  Look("Palette");
}

// A text that can stand in a flip list as well as in a menu. It has no flag of its own: the text
// colour is the state, so yellow means selected and any other colour means not. Both setters end
// in the same colour change, and choosing the tile does nothing.
class Tile : public TextBlock, public IFlipListItem, public IUISelectable {
 public:
  using TextBlock::TextBlock;
  bool IsSelected() const override { return TextColor == KelColor::Yellow; }
  void SetIsSelected(bool selected) override { SetIsHighLighted(selected); }
  void SetIsHighLighted(bool value) override {
    TextColor = value ? KelColor::Yellow : KelColor::White;
  }
  void Select() override {}
};

TEST_P(GalleryTest, Lists) {
  auto swipe = std::make_shared<SwipeList>();
  std::vector<std::string> rows;
  // Thirty rows in 80 units would leave less than 3 units for each, so the list is sure to be
  // longer than its view.
  for (int i = 0; i < 30; ++i) rows.push_back("Row " + std::to_string(i));
  swipe->SetItems(rows);
  swipe->Width = 120 * KelUI::DefaultScale;
  swipe->Height = 80 * KelUI::DefaultScale;
  auto flip = std::make_shared<FlipList>(40 * KelUI::DefaultScale);
  for (const char* name : {"One", "Two", "Three", "Four"}) flip->Add<Tile>(name);
  // The view is three slots of 40 wide and there are four tiles, so one of them does not fit.
  flip->Width = 3 * 40 * KelUI::DefaultScale;
  flip->Height = 20 * KelUI::DefaultScale;
  flip->BackgroundColor = KelColor(0, 0, 0, 100);
  auto grid = std::make_shared<MultiRowMenu>();
  for (int row = 0; row < 2; ++row) {
    grid->StartRow();
    // The first row gets three items and the second two, labelled by row and index from "Item 00"
    // to "Item 11".
    for (int i = 0; i < 3 - row; ++i) {
      auto tile = std::make_shared<Tile>("Item " + std::to_string(row) + std::to_string(i));
      tile->HorizontalPadding = 4 * KelUI::DefaultScale;
      grid->AddMenuItem(tile);
    }
  }
  ShowRow({swipe, flip, grid});
  // Called by hand, because nothing in this test hides or shows the grid once its items are in it.
  grid->VisibilityChanged();
  Look("Lists");
}

TEST_P(GalleryTest, FileSelector) {
  TempFolder files;
  // The names mix upper and lower case and include a subfolder. The content of the files plays no
  // part, so one letter is enough.
  for (const char* name : {"Models/Castle.omb", "Models/tree.omb", "Models/Samples/Ship.omb"}) {
    WriteFile(files / name, "x");
  }
  const auto selector = std::make_shared<Kelvane::FileSelector>("Load a model", true);
  // The storage comes first, because the root path "Models" is relative to the temporary folder
  // that the storage is opened on.
  selector->StorageManager = std::make_shared<SimpleStorageManager>(files.GetPath().string());
  selector->SetRootPath("Models");
  selector->SetIsSaveMode(true);
  GetGame().AddGameState("Files", selector);
  GetGame().PushGameState("Files", false);
  Look("FileSelector");
  // The state is popped while the temporary folder still exists, since `files` goes away when the
  // test ends.
  GetGame().PopGameState();
}

TEST_P(GalleryTest, EditorShell) {
  const auto shell = std::make_shared<EditorGameState>();
  const auto tools = std::make_shared<VerticalStack>();
  for (const char* image : {"ToolModeDraw", "ToolModeSelection", "ToolModeFill"}) {
    // The same string serves as the button's name and as its image.
    tools->Add<ToolTouchButton>(image, image);
  }
  shell->AddUpperLeftPanel(tools);
  shell->AddLowerLeftPanel(std::make_shared<ToolTouchButton>("UIToggle", "MinimizeUI"));
  shell->AddUpperRightPanel(std::make_shared<ToolTouchButton>("Undo", "Undo"));
  shell->AddLowerCenterPanel(std::make_shared<TextBlock>("Lower centre panel"));
  GetGame().AddGameState("Shell", shell);
  GetGame().PushGameState("Shell", false);
  shell->SetInfoText("Draw mode");
  Look("EditorShell");
}

// Divided by the scale, the first screen measures 640 by 360 and the second 480 by 270, so the
// larger screen leaves its widgets less room.
INSTANTIATE_TEST_SUITE_P(Scales, GalleryTest,
                         testing::Values(Screen{2, 1280, 720}, Screen{4, 1920, 1080}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores. The scale
                           // is cut to an integer because "2.000000" would bring in a dot.
                           return "x" + std::to_string(static_cast<int>(info.param.scale));
                         });

}  // namespace
}  // namespace Testing
