/*
 * Drives a running editor with seeded random taps, drags, keys, text and window changes, and stops
 * at the first action that throws or leaves the model, palette, clipboard or cursor in a state the
 * checks reject. The test body loops over steps: Act performs one action, Broken inspects the
 * result and Tally records what was reachable. Actions go into a short history through Note before
 * they run, so Replay can tell what led to a failure. The draws come from one generator, so adding
 * or reordering a draw changes what a given seed does from there on.
 */
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "editor/edit/Workspace.h"
#include "editor/screen/Ravadove.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/states/UIGameState.h"
#include "engine/util/Frame.h"
#include "engine/util/Utf8.h"
#include "host/KeyCode.h"
#include "support/editor/EditorFixture.h"
#include "voxel/BlockScene.h"

// Throws seeded random input at the whole editor and checks, after every action, what must always
// hold. CI runs a few seeds of a few hundred actions. A longer run is chosen through the
// environment:
//   OMBRIN_MONKEY_SEEDS=<count>       how many seeds (default 3)
//   OMBRIN_MONKEY_FIRST_SEED=<seed>   the first of them (default 1)
//   OMBRIN_MONKEY_STEPS=<count>       actions per seed (default 300)
//   OMBRIN_MONKEY_TRACE=1             prints every action as it is taken
//   OMBRIN_MONKEY_COVERAGE=<file>     appends the screens, popups and buttons each seed reached
// A failure names its seed and step and lists the last actions; run that one seed again with
// OMBRIN_MONKEY_FIRST_SEED=<seed> OMBRIN_MONKEY_SEEDS=1 to replay it.

namespace Testing {
namespace {

using Kelvane::Host::KeyCode;
using Kelvane::Host::KeyOf;
using Quendra::Cell;

// Note drops the oldest entry once the history is longer than this. A route notes each of its
// taps, so one step can fill several entries.
constexpr std::size_t kRememberedActions = 20;

// An unset or empty variable gives the fallback. Text that does not start with a number goes
// through atoi and gives 0 instead.
int EnvironmentNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

std::vector<int> Seeds() {
  const int first = EnvironmentNumber("OMBRIN_MONKEY_FIRST_SEED", 1);
  // Raised to at least 1, so a count of 0 still runs one seed.
  const int count = std::max(1, EnvironmentNumber("OMBRIN_MONKEY_SEEDS", 3));
  std::vector<int> seeds;
  // The seeds are consecutive: a first seed of 7 and a count of 2 give 7 and 8.
  for (int seed = first; seed < first + count; ++seed) seeds.push_back(seed);
  return seeds;
}

/// Shows a typed text in the list of actions: short, and with control characters escaped.
std::string Quote(const std::string& text) {
  std::string shown;
  for (const char c : text.substr(0, 40)) {
    // The cast matters where char is signed: the bytes of a non-ASCII UTF-8 character would be
    // negative there and count as controls. As unsigned values they are 0x80 or more and stay as
    // they are.
    if (static_cast<unsigned char>(c) < 0x20) {
      shown += "\\x" + std::to_string(static_cast<unsigned char>(c));
    } else {
      shown += c;
    }
  }
  // Lengths count bytes, not characters: 5000 letters show as the first 40 and then "...(5000
  // bytes)".
  if (text.size() > 40) shown += "...(" + std::to_string(text.size()) + " bytes)";
  return "\"" + shown + "\"";
}

/// The highest value of the cells, 0 for none. A plain loop that the compiler can vectorise: a
/// model may have 256³ cells, and they are checked after every action.
std::uint8_t Highest(std::span<const std::uint8_t> cells) {
  std::uint8_t highest = 0;
  for (const std::uint8_t value : cells) highest = std::max(highest, value);
  return highest;
}

// GoogleTest builds a new object for each seed, so the history, the tallies and the step counter
// start empty every time.
class MonkeyTest : public EditorFixture, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // Has to come before the draws below, or the device would not follow from the seed.
    random.seed(static_cast<std::uint32_t>(GetParam()));
    // Each seed also picks a device, so that both the touch and the desktop layouts get visits.
    Options.Touch = Chance(0.5);
    Options.Dpi = Chance(0.5) ? 0.0f : Uniform(90.0f, 400.0f);
    // Width and height are drawn apart from each other, so upright, wide and nearly square screens
    // all occur.
    Options.Width = Pick<int>({1280, 800, 1920, 640});
    Options.Height = Pick<int>({720, 1280, 1080, 480});
    // The sample models give the file selectors something to open and insert.
    WithSamples = Chance(0.3);
    // One seed in eight runs as each of the stores that have screens and dialogs of their own.
    const char* const stores[] = {"GooglePlay", "GooglePlay", "GooglePlay", "GooglePlay",
                                  "GooglePlay", "IOS",        "N3DS",       "WiiU"};
    // Taken from the seed itself, not from a draw: seed 5 runs as IOS, 6 as N3DS, 7 as WiiU, and 8
    // wraps round to GooglePlay. The default seeds 1 to 3 all run as GooglePlay.
    Options.StoreName = stores[GetParam() % 8];
    Options.UpperScreen = Options.StoreName == "N3DS";
  }

  // Drawing

  bool Chance(double probability) { return std::bernoulli_distribution(probability)(random); }
  // Both ends are included, so Between(0, 9) has ten outcomes. The low end must not exceed the
  // high one.
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  float Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  }
  // The list must not be empty. Its entries are all evaluated before one is picked, so a list
  // written with Between uses up those draws whichever entry wins. The result is a copy, because
  // the list's storage ends with the calling expression.
  template <typename T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[Between(0, static_cast<int>(choices.size()) - 1)];
  }
  // Returns a reference into the vector, which must not be empty and must outlive the use of the
  // result.
  template <typename T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[Between(0, static_cast<int>(choices.size()) - 1)];
  }

  // Braces evaluate from left to right, so X is drawn before Y with every compiler. Arguments of
  // an ordinary call would have no fixed order, and a seed could then play out differently.
  Vector2 AnyPoint() {
    // Now and then a little off the screen, where a finger may also land.
    return {Uniform(-5, GetGame().GetScreenWidth() + 5.0f),
            Uniform(-5, GetGame().GetScreenHeight() + 5.0f)};
  }
  /// A point on the model, or next to it.
  Vector2 ModelPoint() {
    // Without the editor screen there is no model to aim at.
    if (!Carvex::Ravadove::Instance) return AnyPoint();
    const Cell size = GetModel().GetSize();
    // Reaches one cell past each side: for a size of 8 the range is -1 to 8.
    const Cell cell{Between(-1, size.X), Between(-1, size.Y), Between(-1, size.Z)};
    const Vector2 point = ScreenPointOf(cell);
    const bool onScreen = point.X >= 0 && point.Y >= 0 && point.X < GetGame().GetScreenWidth() &&
                          point.Y < GetGame().GetScreenHeight();
    // The view may have moved the cell off the screen; a point elsewhere keeps the action from
    // being wasted.
    return onScreen ? point : AnyPoint();
  }

  // Cases 0 to 5 come up one time in ten each, and the short printable text of the default case
  // four times in ten. The fixed lists aim at names that look like paths, numbers at or past
  // common limits, and names with spaces or non-ASCII characters.
  std::string RandomText() {
    switch (Between(0, 9)) {
      case 0: return "";
      case 1:
        return Pick<std::string>({"/", "..", "../..", "../../etc/passwd", "a/b", "./", "\\", "."});
      case 2:
        return Pick<std::string>({"0", "-1", "1", "2", "8", "64", "128", "129", "255", "256",
                                  "999999999", "1e9", "nan", "-0", " 12 ", "3.5", "0x10",
                                  "9999999999999999999999"});
      case 3: {
        std::string text;
        const int length = Between(300, 5000);
        for (int i = 0; i < length; ++i) text += static_cast<char>(Between('a', 'z'));
        return text;
      }
      case 4: {
        std::string text;
        const int length = Between(1, 30);
        // The five ranges are equally likely for each character, so about one in five is plain
        // ASCII and one in five needs four UTF-8 bytes.
        for (int i = 0; i < length; ++i) {
          // All of the planes, surrogates (which are not characters) and controls left out.
          char32_t point = static_cast<char32_t>(
              Pick<int>({Between(0x20, 0x7e), Between(0xa0, 0x7ff), Between(0x800, 0xd7ff),
                         Between(0xe000, 0xfffd), Between(0x10000, 0x10ffff)}));
          Kelvane::Utf8::Append(text, point);
        }
        return text;
      }
      case 5:
        return Pick<std::string>({"model", "Model 2", "copy", "a", "A.b.c", "name.omb", "x.vox",
                                  "     ", "\t", "con", "émoji 😀", "日本語"});
      default: {
        std::string text;
        const int length = Between(1, 12);
        for (int i = 0; i < length; ++i) text += static_cast<char>(Between(0x20, 0x7e));
        return text;
      }
    }
  }

  // Four in ten keys are a letter or a digit, half of them each, so a given digit has a chance of
  // 0.4 / 2 / 10 = 2%. The function key is computed by adding 0 to 11 to F1, which relies on F1 to
  // F12 having consecutive values.
  KeyCode RandomKey() {
    if (Chance(0.4)) {
      return KeyOf(static_cast<char>(Pick<int>({Between('a', 'z'), Between('0', '9')})));
    }
    return Pick<KeyCode>({KeyCode::Escape,
                          KeyCode::Enter,
                          KeyCode::Space,
                          KeyCode::Tab,
                          KeyCode::Backspace,
                          KeyCode::Delete,
                          KeyCode::Up,
                          KeyCode::Down,
                          KeyCode::Left,
                          KeyCode::Right,
                          KeyCode::PageUp,
                          KeyCode::PageDown,
                          KeyCode::Home,
                          KeyCode::End,
                          KeyCode::Insert,
                          KeyCode::KeypadPlus,
                          KeyCode::KeypadMinus,
                          KeyOf('+'),
                          KeyOf('-'),
                          KeyOf(','),
                          KeyOf('.'),
                          KeyOf('['),
                          KeyOf(']'),
                          KeyOf('/'),
                          static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + Between(0, 11))});
  }

  static std::string Describe(Cell cell) {
    return "(" + std::to_string(cell.X) + ", " + std::to_string(cell.Y) + ", " +
           std::to_string(cell.Z) + ")";
  }
  static std::string Describe(Vector2 point) {
    std::ostringstream text;
    text << "(" << point.X << ", " << point.Y << ")";
    return text.str();
  }

  // Acting

  /// The buttons a finger can reach, those of the newest popup first when `active`.
  std::vector<std::shared_ptr<Kelvane::TouchButton>> ReachableButtons(bool active) {
    const Kelvane::KelUI& ui = GetGame().GetUserInterface();
    // In the same units as the button layouts, so the centres below can be compared with it
    // directly.
    const Kelvane::UILayout screen(ui.OffsetX, ui.OffsetY, ui.Width, ui.Height);
    std::vector<std::shared_ptr<Kelvane::TouchButton>> reachable;
    for (auto& button : FindAll<Kelvane::TouchButton>(active ? ui.ActiveInputUIElement : nullptr)) {
      // The centre is what gets tapped, so a button that is partly visible but has its centre
      // outside is left out, as is one without any width.
      if (button->ContentLayout.Width > 0 && screen.ContainsPoint(CenterOf(*button))) {
        reachable.push_back(std::move(button));
      }
    }
    return reachable;
  }

  /// What names a button in the coverage account: its input name, else its tool text or caption.
  std::string Label(const std::shared_ptr<Kelvane::TouchButton>& button) const {
    // The label holds no position or step, so the same button gets the same label in each seed and
    // its entries can be merged.
    if (!button->Name.empty()) return button->Name;
    const auto* tool = dynamic_cast<const Kelvane::ToolTouchButton*>(button.get());
    if (tool && !tool->ToolText.empty()) return Quote(tool->ToolText);
    const std::vector<std::string> captions = GetTexts(button);
    return captions.empty() ? "(unnamed)" : Quote(captions.front());
  }

  // Call this before the action, not after: if the action throws, the history must already name
  // it.
  void Note(std::string action) {
    actions.push_back(std::to_string(step) + ": " + std::move(action));
    if (actions.size() > kRememberedActions) actions.pop_front();
    // The number in brackets is the count of popups before the action. std::endl flushes, so the
    // line is out even if the action ends the process.
    if (trace) std::cout << actions.back() << " [" << GetPopupCount() << "]" << std::endl;
  }

  void AnswerOpenPrompt() {
    // Half of the draws, 3 to 5, fall to the default and answer in one go. The others cancel, type
    // through the device and press Enter, or press Backspace, each one time in six.
    switch (Between(0, 5)) {
      case 0:
        Note("cancel the prompt");
        CancelPrompt();
        return;
      case 1: {
        const std::string text = RandomText();
        Note("type " + Quote(text) + " and press Enter");
        GetDevice().TypeText(text);
        PressKey(KeyCode::Enter);
        return;
      }
      case 2:
        Note("press Backspace in the prompt");
        PressKey(KeyCode::Backspace);
        return;
      default: {
        const std::string text = RandomText();
        Note("answer the prompt " + Quote(text));
        AnswerPrompt(text);
      }
    }
  }

  void TapAButton() {
    // Mostly stays within the element that has the input, as a person would. The rest of the time
    // a button behind a popup may be tapped too.
    const bool active = Chance(0.85);
    auto buttons = ReachableButtons(active);
    // The active element may offer no button at all. Then any button on the screen will do, and
    // failing that any point.
    if (buttons.empty()) buttons = ReachableButtons(false);
    if (buttons.empty()) return TapAnywhere();
    const auto& button = Pick(buttons);
    const Vector2 point = CenterOf(*button);
    const std::vector<std::string> captions = GetTexts(button);
    Note("tap button " + button->Name + (captions.empty() ? "" : " " + Quote(captions.front())) +
         " at " + Describe(point));
    // Recorded before the tap, since the tap may change the button's name or caption.
    tapped.push_back(Label(button));
    if (Chance(0.1)) {
      Hold(point, Uniform(0.3f, 1.5f));
    } else {
      Tap(point);
    }
  }

  /// Taps the buttons or menu entries of a route into a dialog that lies a few menus deep, for
  /// as long as the next one is on the screen. Random taps seldom find their way so far. A step
  /// that starts with '=' answers the open text prompt with the rest.
  void FollowARoute() {
    // Built once and shared by all seeds. A step is looked up as the name or caption of a button,
    // so renaming a menu entry in the editor cuts its route short without failing the test.
    static const std::vector<std::vector<std::string>> routes = {
        {"ShowDiskMenu", "Export/Import", "Import Png"},
        {"ShowDiskMenu", "Export/Import", "Import Model (.omb or .vox)"},
        {"ShowDiskMenu", "Export/Import", "Export .vox (MagicaVoxel)"},
        {"ShowDiskMenu", "Export/Import", "Export .ply (Polygon File Format)"},
        {"ShowDiskMenu", "Export Model to SD Card", "Export .omb (Ombrin)", "=model", "Continue",
         "Continue"},
        {"ShowDiskMenu", "Background Colors"},
        {"ShowDiskMenu", "New Model", "Large (64x64x64)", "Continue", "ShowDiskMenu", "2x Model"},
        {"ShowDiskMenu", "Save Model As", "SaveAs", "=model", "ShowDiskMenu", "Save Model As",
         "SaveAs", "=model"},
        {"ShowDiskMenu", "Save Model As", "NewFolder", "=folder", "NewFolder", "=folder"},
        {"ShowDiskMenu", "Insert Model"},
        {"ShowDiskMenu", "Save Clipboard"},
        {"ShowDiskMenu", "Resize Model"},
        {"ShowDiskMenu", "New Model", "Custom Size"},
        {"ShowColorMenu", "Palette Options", "Load Palette"},
        {"ShowColorMenu", "Palette Options", "Export Palette"},
        {"ShowColorMenu", "Palette Options", "Delete Unused Colors"},
        {"ShowColorMenu", "Set/Edit Material"},
        {"ShowColorMenu", "Materials Help"},
        {"ShowColorMenu", "New Color"},
        {"ShowColorMenu", "Edit Color"},
        {"MainMenu", "Help", "Control Overview"},
        {"MainMenu", "Help", "About Rendering"},
        {"MainMenu", "Help", "How to Resize a Model"},
        {"MainMenu", "Help", "Performance Tips"},
        {"MainMenu", "Help", "Sharing on Miiverse"},
        {"MainMenu", "Options"},
        {"DoRender", "ShareRender"},
        {"DoRender", "ChangeResolution"},
        {"DoRender", "ShowPresets"},
        {"DoRender", "Help"},
    };
    // A route starts on a screen with no popup over it.
    if (GetPopupCount() > 0) return TapAButton();
    const std::vector<std::string>& route = Pick(routes);
    const Kelvane::KelUI& ui = GetGame().GetUserInterface();
    const Kelvane::UILayout screen(ui.OffsetX, ui.OffsetY, ui.Width, ui.Height);
    // The whole route is one step of the test: Broken looks at the state after the last tap, not
    // between taps.
    for (const std::string& label : route) {
      if (label.starts_with('=')) {
        // The step before may not have opened a prompt, and then there is nothing to answer.
        if (!IsPromptOpen()) return;
        Note("on a route, answer the prompt " + Quote(label.substr(1)));
        AnswerPrompt(label.substr(1));
        continue;
      }
      const auto button = FindButton(label);
      // Looked up anew for each step, because the tap before has usually changed the screen. A
      // button that is missing or out of reach ends the route quietly.
      if (!button || button->ContentLayout.Width <= 0 || !screen.ContainsPoint(CenterOf(*button))) {
        return;
      }
      Note("on a route, tap " + Quote(label));
      tapped.push_back(Label(button));
      Tap(CenterOf(*button));
      // Nothing more can be tapped once the editor has quit; the next step of the test starts it
      // again.
      if (GetDevice().HasQuit()) return;
    }
  }

  /// Two fingers at once, each on a button, or a quick double tap on one.
  void TapTwice() {
    auto buttons = ReachableButtons(false);
    if (buttons.empty()) return TapAnywhere();
    const Vector2 first = CenterOf(*Pick(buttons));
    if (Chance(0.5)) {
      Note("double tap " + Describe(first));
      // Nothing settles between the two taps, so the second arrives while the effects of the first
      // are still under way.
      for (int tap = 0; tap < 2; ++tap) {
        TouchDown(first);
        TouchUp(first);
      }
      return Settle();
    }
    // May be the same button again, which puts both fingers on one.
    const Vector2 second = CenterOf(*Pick(buttons));
    Note("tap " + Describe(first) + " and " + Describe(second) + " together");
    // The device is addressed directly here to give each finger its own number, and it takes
    // unscaled screen positions, so the points are multiplied by the scale first.
    const float scale = Kelvane::Frame::ScreenScale;
    GetDevice().TouchDown(first * scale, 0);
    GetDevice().TouchDown(second * scale, 1);
    // Runs a frame with both fingers down before either is lifted.
    Step();
    GetDevice().TouchUp(first * scale, 0);
    GetDevice().TouchUp(second * scale, 1);
    Settle();
  }

  void TapAnywhere() {
    const Vector2 point = Chance(0.5) ? ModelPoint() : AnyPoint();
    Note("tap " + Describe(point));
    Tap(point);
  }

  // An open prompt is answered four times in five; otherwise input goes on as if it were not
  // there.
  void Act() {
    if (IsPromptOpen() && Chance(0.8)) return AnswerOpenPrompt();
    // The limits below are cumulative percentages: a draw of 36 fails "< 33" and passes "< 38", so
    // it follows a route. A new action needs the later limits moved, and what is left at the end
    // goes to waiting.
    const int choice = Between(0, 99);
    if (choice < 33) return TapAButton();
    if (choice < 38) return FollowARoute();
    if (choice < 40) return TapTwice();
    if (choice < 48) return TapAnywhere();
    if (choice < 58) {
      const Vector2 from = ModelPoint();
      const Vector2 to = Chance(0.7) ? ModelPoint() : AnyPoint();
      const int frames = Between(1, 20);
      Note("drag " + Describe(from) + " to " + Describe(to) + " in " + std::to_string(frames));
      return Drag(from, to, frames);
    }
    if (choice < 62) {
      const Vector2 from = AnyPoint();
      const Vector2 to = AnyPoint();
      Note("flick " + Describe(from) + " to " + Describe(to));
      return Flick(from, to, Between(1, 6));
    }
    if (choice < 66) {
      const Vector2 center = Chance(0.5) ? ModelPoint() : AnyPoint();
      const float from = Uniform(10, 600);
      const float to = Uniform(10, 600);
      Note("pinch at " + Describe(center) + " from " + std::to_string(from) + " to " +
           std::to_string(to));
      return Pinch(center, from, to, Between(2, 15));
    }
    if (choice < 70) {
      const Vector2 from = AnyPoint();
      const Vector2 to = AnyPoint();
      Note("drag two fingers " + Describe(from) + " to " + Describe(to));
      return DragTwoFingers(from, to, Between(2, 15));
    }
    if (choice < 73) {
      const Vector2 point = Chance(0.5) ? ModelPoint() : AnyPoint();
      const float seconds = Uniform(0.2f, 2.5f);
      Note("hold " + Describe(point) + " for " + std::to_string(seconds));
      return Hold(point, seconds);
    }
    if (choice < 75) {
      const Vector2 from = AnyPoint();
      const Vector2 to = AnyPoint();
      Note("touch down at " + Describe(from) + ", move, and have it cancelled");
      // The finger never lifts normally: the cancel ends the touch, so whatever the press and the
      // move began has to be given up.
      TouchDown(from);
      TouchMove(to);
      TouchCancel(to);
      return Settle();
    }
    if (choice < 87) {
      const KeyCode key = RandomKey();
      // Half of the presses are plain, a quarter go with Ctrl and a quarter with Shift.
      const int modifier = Between(0, 3);
      if (modifier < 2) {
        Note("press key " + std::to_string(static_cast<int>(key)));
        return PressKey(key);
      }
      const KeyCode held = modifier == 2 ? KeyCode::LeftControl : KeyCode::LeftShift;
      Note("press key " + std::to_string(static_cast<int>(key)) + " with " +
           (modifier == 2 ? "Ctrl" : "Shift"));
      return PressKey(held, key);
    }
    if (choice < 89) {
      const std::string text = RandomText();
      Note("type " + Quote(text));
      // No Enter follows, and a prompt need not be open, so text also arrives where nothing may be
      // waiting for it.
      GetDevice().TypeText(text);
      return Settle();
    }
    if (choice < 91) {
      const float notches = Uniform(-5, 5);
      const Vector2 point = AnyPoint();
      Note("scroll " + std::to_string(notches) + " at " + Describe(point));
      // The mouse goes to the point first, so that the scroll happens there.
      GetDevice().MouseMove(point * Kelvane::Frame::ScreenScale);
      GetDevice().Scroll(notches);
      return Settle();
    }
    if (choice < 93) {
      // Each kind of width comes up one time in four, and the height is drawn separately, so
      // windows as small as 40x40 and odd shapes occur.
      const int width = Pick<int>({Between(320, 2560), 1280, 640, Between(40, 320)});
      const int height = Pick<int>({Between(240, 1600), 720, 1280, Between(40, 240)});
      Note("resize to " + std::to_string(width) + "x" + std::to_string(height));
      GetDevice().Resize(width, height);
      return Settle();
    }
    if (choice < 95) {
      const bool pause = Chance(0.5);
      const int frames = Between(1, 30);
      Note(std::string(pause ? "pause" : "lose focus") + " for " + std::to_string(frames) +
           " frames");
      // Frames keep running in the changed state, and it is undone before the step ends, so the
      // next action meets an editor that is active again.
      if (pause) {
        GetDevice().SetPaused(true);
        Step(frames);
        GetDevice().SetPaused(false);
      } else {
        GetDevice().SetFocus(false);
        Step(frames);
        GetDevice().SetFocus(true);
      }
      return Settle();
    }
    // With no prompt open this share falls through to waiting, which then gets 5 draws in 100
    // instead of 3.
    if (choice < 97 && IsPromptOpen()) return AnswerOpenPrompt();
    const float seconds = Uniform(0, 3);
    Note("wait " + std::to_string(seconds));
    Wait(seconds);
  }

  /// Notes the screen, and the popup that has the input, for the coverage account.
  void Tally() {
    // Collecting labels after each step costs time, so it is skipped when nobody asked for the
    // account.
    if (coverage.empty() || GetDevice().HasQuit()) return;
    reached.insert("screen\t" + GetGame().GetCurrentGameStateName());
    for (const auto& button : ReachableButtons(false)) reached.insert("offered\t" + Label(button));
    const Kelvane::UIElementPtr active = GetGame().GetUserInterface().ActiveInputUIElement;
    const auto state =
        std::dynamic_pointer_cast<Kelvane::UIGameState>(GetGame().GetCurrentGameState());
    // The input may belong to the screen's own element, which is not a popup.
    if (!active || (state && active == state->GetElement())) return;
    const Kelvane::UIElement& shown = *active;
    // The result is allocated with malloc and must go back through free. It is null when the name
    // cannot be read; the raw name is used then, and free accepts null.
    char* name = abi::__cxa_demangle(typeid(shown).name(), nullptr, nullptr, nullptr);
    std::string popup = name ? name : typeid(shown).name();
    std::free(name);
    const std::vector<std::string> texts = GetTexts(active);
    // Keeps the first line of the first text. Without a line break find gives npos, and substr
    // then takes it all.
    if (!texts.empty()) popup += " " + Quote(texts.front().substr(0, texts.front().find('\n')));
    reached.insert("popup\t" + popup);
  }

  // Checking

  /// Empty when all holds; else what does not.
  std::string Broken() {
    // Collects all broken rules instead of returning at the first, so that one failure shows the
    // whole state.
    std::string broken;
    for (const std::string& error : GetDevice().TakeErrors()) broken += "logged: " + error + "\n";
    // Before the editor screen exists there is no model to check, so logged errors are all that
    // counts.
    if (!Carvex::Ravadove::Instance) return broken;
    const Quendra::BlockModel& model = GetModel();
    const Cell size = model.GetSize();
    const int maxSide = Carvex::Workspace::GetMaxModelSize();
    if (std::min({size.X, size.Y, size.Z}) < 1 || std::max({size.X, size.Y, size.Z}) > maxSide) {
      broken += "the model's size is " + Describe(size) + "\n";
    }
    const std::size_t colors = model.Palette.size();
    // Cells are single bytes, so 255 is the highest colour number that one can hold.
    if (colors < 1 || colors > 255) {
      broken += "the palette has " + std::to_string(colors) + " colours\n";
    }
    const std::uint8_t highest = Highest(model.Blocks.Cells());
    // Colours count from 1 in the cells: with 4 colours the values 0 to 4 pass and 5 is reported.
    if (highest > colors) {
      broken += "a cell has the value " + std::to_string(highest) + " with " +
                std::to_string(colors) + " colours\n";
    }
    // The clipboard carries a palette of its own, so its cells are held against that one and not
    // the model's.
    if (const Quendra::BlockModel* clipboard = GetWorkspace().GetCopyModel()) {
      const std::uint8_t top = Highest(clipboard->Blocks.Cells());
      if (top > clipboard->Palette.size()) {
        broken += "a cell of the clipboard has the value " + std::to_string(top) + " with " +
                  std::to_string(clipboard->Palette.size()) + " colours\n";
      }
    }
    const Quendra::BlockScene& document = GetWorkspace().GetBlockScene();
    const Cell cursor{document.CursorX, document.CursorY, document.CursorZ};
    if (!model.IsInBounds(cursor)) {
      broken += "the cursor is at " + Describe(cursor) + " in " + Describe(size) + "\n";
    }
    return broken;
  }

  /// With OMBRIN_SCREENSHOTS set, also leaves a picture of the screen as monkey-<seed>-<step>.png.
  std::string Replay() {
    // Steps count from 0, so reaching step 41 again takes 42 actions. The number of steps does not
    // feed into the draws, so the shorter run takes the same path.
    std::string text = "seed " + std::to_string(GetParam()) + ", step " + std::to_string(step) +
                       "; replay with OMBRIN_MONKEY_FIRST_SEED=" + std::to_string(GetParam()) +
                       " OMBRIN_MONKEY_SEEDS=1 OMBRIN_MONKEY_STEPS=" + std::to_string(step + 1) +
                       "\nThe last actions:\n";
    for (const std::string& action : actions) text += "  " + action + "\n";
    // What broke may also stop the screen from being read; the account above stands anyway.
    try {
      // After a quit there is no screen to picture.
      if (GetDevice().HasQuit()) return text;
      SaveScreenshot("monkey-" + std::to_string(GetParam()) + "-" + std::to_string(step));
      text += "The screen shows:";
      for (const std::string& shown : GetActiveTexts()) text += " " + Quote(shown);
      text += "\n";
    } catch (const std::exception& error) {
      text += std::string("The screen could not be read: ") + error.what() + "\n";
    }
    return text;
  }

  // Source of the test's own draws; the app has a separate generator, which the test body seeds.
  std::mt19937 random;
  std::deque<std::string> actions;
  // Holds a label for each tap, repeats included, until the test body sorts and thins it at the
  // end.
  std::vector<std::string> tapped;
  std::set<std::string> reached;
  /// Where the coverage account goes; empty for none.
  const std::string coverage =
      std::getenv("OMBRIN_MONKEY_COVERAGE") ? std::getenv("OMBRIN_MONKEY_COVERAGE") : "";
  // A member and not a local of the loop, because Note and Replay read it.
  int step = 0;
  const bool trace = EnvironmentNumber("OMBRIN_MONKEY_TRACE", 0) != 0;
};

TEST_P(MonkeyTest, RandomInputBreaksNothing) {
  const int steps = EnvironmentNumber("OMBRIN_MONKEY_STEPS", 300);
  // Half of the runs meet the welcome, as on a first start.
  if (Chance(0.5)) {
    Launch();
  } else {
    StartEditor();
  }
  int restarts = 0;
  // The app seeds its own generator from the clock, and the generated models draw from it.
  const auto seedTheApp = [&] {
    // Seed 2 gives 2 * 101 + 0 + 1 = 203 at first and 204 after one restart, so a restarted editor
    // does not repeat the same numbers.
    Kelvane::Frame::Random.SetSeed(static_cast<std::uint32_t>(GetParam()) * 101u + restarts + 1);
  };
  // Has to follow the start of the editor, here and after each restart, or the clock's seed would
  // replace this one.
  seedTheApp();
  for (step = 0; step < steps; ++step) {
    try {
      // A restart uses up a step and is followed by the same checks as any action.
      if (GetDevice().HasQuit()) {
        Note("start again after the editor quit");
        ++restarts;
        StartEditor();
        seedTheApp();
      } else {
        Act();
      }
    } catch (const std::exception& error) {
      // FAIL leaves the test, so Replay describes the state right at the throw.
      FAIL() << "An action threw: " << error.what() << "\n" << Replay();
    }
    const std::string broken = Broken();
    // Ends the seed at the first broken rule; later steps would mostly report the same damage
    // again.
    ASSERT_TRUE(broken.empty()) << broken << Replay();
    Tally();
  }
  // unique drops equal neighbours only, so the labels are sorted first. The size printed below is
  // then the number of different ones.
  std::sort(tapped.begin(), tapped.end());
  tapped.erase(std::unique(tapped.begin(), tapped.end()), tapped.end());
  std::cout << "Seed " << GetParam() << " (" << Options.StoreName << "): " << steps << " actions, "
            << restarts << " restarts, " << tapped.size() << " different buttons tapped\n";
  if (!coverage.empty()) {
    // Appends, so the seeds of a run gather in one file. A seed that failed has already left the
    // test and adds nothing.
    std::ofstream account(coverage, std::ios::app);
    for (const std::string& name : tapped) account << "button\t" << name << "\n";
    for (const std::string& entry : reached) account << entry << "\n";
  }
}

// GoogleTest numbers the cases by position, not by seed: with the defaults, the case ending in /0
// is seed 1.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::ValuesIn(Seeds()));

}  // namespace
}  // namespace Testing
