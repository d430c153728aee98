/*
 * Puts together the help the editor shows, as widgets for the pages with pictures or separate
 * lines and as plain strings for the rest. The control lines are picked by store first and by
 * input device after that, while the button overview follows the same conditions as the panels
 * that hold those buttons. The long texts are constants, and the menus decide on which store a
 * page is offered. Several texts describe where a button stands or what a menu entry is called, so
 * they have to change together with the layout.
 */
#include "editor/screen/HelpPages.h"

#include <fmt/format.h>

#include <vector>

#include "editor/context/ToolRows.h"
#include "editor/screen/EditorSettings.h"
#include "engine/core/KelGame.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/widgets/HelpDisplay.h"
#include "engine/ui/widgets/TR.h"
#include "engine/ui/widgets/TextBlock.h"
#include "engine/util/Publisher.h"

namespace Carvex::HelpPages {
namespace {

using EditorSettings::IsStore;
using Lines = std::vector<const char*>;

// Shared by the pages for the different devices, so a change of wording shows on each page that
// uses the line. Inside a line, a break followed by two spaces indents the second row, so that it
// reads as a continuation and not as a new hint.
constexpr const char* kEditLine = "Tap or drag to modify your model.";
constexpr const char* kToolbarLine = "Use the toolbar in the upper right to switch modes.";
constexpr const char* kCursorPadLine =
    "Use the cursor touch pad in the lower left\n  to move the cursor.";

// The vector holds bare pointers, which stay valid after the return because they point to string
// literals. Text built at run time could not be passed this way.
Lines GetWiiULines() {
  return {"We recommend that you use your Wii U GamePad Stylus.", kEditLine, kToolbarLine,
          "Use the Left and Right Sticks to move and rotate the camera.",
          "Use the ZL and ZR Buttons to zoom.",
          // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one line of help in two rows.
          "Use +Control Pad and L and R buttons or the\n"
          "  cursor touch pad in the lower left to move the cursor."};
}

// The models differ in their controls, so the lines ask the input manager and not only the store.
// With a right stick and extra shoulder buttons the page has seven lines, with neither it has six:
// the C Stick line is left out, and the zoom line names only X and Y.
Lines GetN3DSLines() {
  KelInputManager& input = *KelGame::InputManager;
  Lines lines{"We recommend that you use your Nintendo 3DS Stylus.", kEditLine, kToolbarLine,
              "Use the Circle Pad to move the camera."};
  if (input.HasRightStick()) lines.push_back("Use the C Stick to rotate the camera.");
  lines.push_back(input.HasMultipleShoulderButtons()
                      ? "Use the ZL and ZR or X and Y Buttons to zoom."
                      : "Use the X and Y Buttons to zoom.");
  lines.push_back(
      "Use +Control Pad and L and R buttons or the cursor\n"
      "  touch pad in the lower left to move the cursor.");
  return lines;
}

// The two consoles must be tested before `IsTouchOnly`, since they have sticks and buttons that
// the touch page would not mention. What is left at the end is taken to have a mouse.
Lines GetControlLines() {
  if (IsStore(EAppStore::WiiU)) return GetWiiULines();
  if (IsStore(EAppStore::N3DS)) return GetN3DSLines();
  if (KelGame::IsTouchOnly) {
    return {kEditLine, kToolbarLine, "Use two-finger drag gestures to move the camera.",
            "Pinch to zoom.", kCursorPadLine};
  }
  return {kEditLine, kToolbarLine,
          "Drag with the right mouse button to orbit the camera.\n  Hold Shift as well to pan.",
          "Turn the mouse wheel to zoom.", kCursorPadLine};
}

}  // namespace

UIElementPtr MakeControlsOverview() {
  auto help = std::make_shared<HelpDisplay>();
  for (const char* line : GetControlLines()) help->AddHelpText(line);
  return help;
}

UIElementPtr MakeButtonsOverview() {
  auto help = std::make_shared<HelpDisplay>();
  // Captures by reference, which is fine because it is called only before this function returns.
  // The image names are those the buttons themselves use, so that the help shows the same pictures
  // as the panels.
  const auto add = [&](const char* text, std::initializer_list<std::string_view> images) {
    help->AddHelpToolText(TR::T(text), images);
  };
  add("Minimize/Maximize User Interface.", {"MinimizeUI"});
  add("Open Main Menu.", {"MainMenu"});
  add("Undo/Redo draw operations.", {"Undo", "Redo"});
  // The same test decides in `EditorPanels` whether the two buttons exist, so the help does not
  // describe buttons that are not there.
  if (EditorSettings::NeedsCameraModeButtons()) {
    add("Set camera mode (rotate vs move).", {"CameraRotate", "CameraMove"});
  }
  if (IsStore(EAppStore::N3DS))
    add("Enable/freeze/disable upper screen display", {"ToolModeRender"});
  add("Center camera on cursor.", {"CameraCenterCursor"});
  add("Save/Load model.", {"DiskSave", "DiskLoad"});
  add("Open model options menu.", {"OptionsMenu"});
  return help;
}

UIElementPtr MakeWelcome() {
  auto page = std::make_shared<VerticalStack>();
  page->Add<TextBlock>(TR::T("Welcome to Ombrin!"));
  page->Add(MakeGap(5));
  page->Add(MakeControlsOverview());
  return page;
}

UIElementPtr MakeColorHelp() {
  auto help = std::make_shared<HelpDisplay>();
  help->AddHelpText(
      TR::T("The color palette manages the colors accessible\n  for you to draw with.\n\n"
            "Tap on a color to select it as your active color."));
  help->AddHelpToolText(TR::T("Open the color menu."), {"OptionsMenu"});
  help->AddHelpToolText(TR::T("Change color page (if you have enough colors)."),
                        {"ArrowLeft", "ArrowRight"});
  return help;
}

// A const at namespace scope would normally be private to its source file. The `extern`
// declarations in the included header are what make this and the texts below visible to the menus.
// The pieces in quotes join into one string without a separator, so each needs its own line break.
const char* const Materials =
    "Materials allow you to make parts of your model glow or appear\n"
    "  transparent.\n\n\n"
    "You can have up to 16 materials in a model. Materials are used by\n"
    "  assigning them to a color (or colors) in your palette.\n\n"
    "Materials are assigned from the color menu. You can also use the\n"
    "  color menu to edit a material.\n\n"
    "Be aware that editing a material will effect all colors that the\n"
    "  material is assigned to.\n\n"
    "Any color that has a material assigned will have a small indicator\n"
    "  in the upper-left corner in the palette display.\n\n\n"
    "** Important ** \n"
    "  Material properties only show up when you render your model.\n"
    "  You will not see glowing or transparency while editing.";

// In a raw string the line breaks and leading spaces are part of the text. Indenting these lines
// to match the code would shift them on the screen too.
const char* const Performance = R"(Performance will mostly depend on how complex
  your model is, but there are some things
  you can do to improve performance:

 - Minimize the user interface.

 - Turn the 3D Depth Slider fully off.

 - Disable the model display in the upper screen.)";

// Names the camera button in the bottom-right part of the screen, which `EditorPanels` adds only
// where `CanRender` holds; the help menu offers this page under the same condition.
const char* const Rendering = R"(In order to get the best view of your model, you need to use
  the renderer. The renderer simulates light and shadows to
  create more realism.

To enter the renderer, tap the camera button in the bottom-right
  part of the screen.

Once a render has started, it takes some time before it is finished -
  how long depends on the render quality settings. You can see the
  render progress in the upper-left part of the screen.

There are tools in the upper-right part of the screen to let you
  change render quality settings and alter the lighting and background
  of your scene. Note that using these tools will interrupt the render,
  and you will need to close the tool menu or tap Restart Render to
  see your changes.

The focal point of a render using depth of field can be changed by
  tapping a point the screen.)";

// The place given for the button matches the disk row in `EditorPanels`, where the options button
// follows save and load. Reordering that row would make this sentence wrong.
const char* const Resizing = R"(Open the file menu: it is the button to the right of the
  save and load buttons.

"Resize Model" changes the width, depth and height.

"2x Model" doubles the size, and turns every block into
  a block of 2 x 2 x 2.

"New Model" starts a new, empty model of any size.)";

const char* const Sharing = R"(Once you have created something you are happy with, why not share it
with others on Miiverse?

After rendering your model, tap the 'Share' button at the
bottom-right corner of the render interface screen. This will hide
the interface and allow you to share your scene.)";

// Quotes a folder and a menu entry by name, so renaming either means changing this text as well.
const char* const SampleModels = R"(The sample models were made for Ombrin. Load them from the
  SampleModels folder, and take them apart as you like.

To keep a sample that you have changed, choose
  "Save Model As" and put it in another folder.)";

// Gives each role a block with the maker's name indented below it, such as "Programming:", a new
// line and the name. An empty line goes before each block except the first, which is recognized by
// `credits` still being empty; so there is none at the end.
std::string GetCredits() {
  Lines roles{"Programming", "Testing and model creation", "Font"};
  if (!IsStore(EAppStore::N3DS)) roles.push_back("Contributed sample models");

  std::string credits;
  for (const char* role : roles) {
    if (!credits.empty()) credits += "\n\n";
    credits += fmt::format("{}:\n  {}", role, Publisher::MakerName);
  }
  return credits;
}

}  // namespace Carvex::HelpPages
