/*
 * Checks how named mappings turn keys, pad buttons, axes and marks into states that can be asked
 * for each frame, and how shortcuts, repeats, clicks, aliases and defaults behave. Tests add
 * mappings, report device events and step, then query the manager about the current frame. Helpers
 * that set a key or an axis also run a frame, so events meant to fall together are reported
 * directly before the last helper. The closing tests cover key conversion and descriptions without
 * a fixture.
 */
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputFixture.h"

namespace Testing {
namespace {

using Host::KeyCode;
using Host::KeyOf;
using testing::ElementsAre;

class KelInputManagerTest : public InputFixture {
 protected:
  KeyMapping& MapKey(const std::string& name, KelInputKey key) {
    const auto mapping = std::make_shared<KeyMapping>(std::vector{key});
    input->AddMapping(name, mapping);
    // The manager shares this object, so options set through the reference after adding still take
    // effect.
    return *mapping;
  }

  void SetKey(KeyCode key, bool down) {
    Device().ReportKey(key, down);
    Step();
  }

  void SetAxis(const std::string& name, float value) {
    Device().ReportAxis(name, value);
    Step();
  }

  /// The initials of what is true now: Down, Pressed, Released, Clicked.
  std::string State(std::string_view name) {
    std::string state;
    if (input->IsDown(name)) state += 'D';
    if (input->WasPressed(name)) state += 'P';
    if (input->WasReleased(name)) state += 'R';
    if (input->WasClicked(name)) state += 'C';
    return state;
  }
};

TEST_F(KelInputManagerTest, KeysPadButtonsAndMarksAllGoThroughTheSameStates) {
  MapKey("Key", KelInputKey::Q);
  input->AddMapping("Pad", std::make_shared<ButtonMapping>(std::vector{Buttons::B, Buttons::A}));
  input->AddMapping("Stick", std::make_shared<ButtonMapping>(std::vector{Buttons::DPadLeft}));

  const std::pair<bool, const char*> frames[] = {
      {true, "DP"}, {true, "D"}, {false, "RC"}, {false, ""}};
  for (const auto& [down, expected] : frames) {
    Device().ReportKey(KeyOf('q'), down);
    Device().ReportButton("Button A", down);
    // The key and the button are only reported here; SetAxis reports the axis and then runs the
    // one frame that shows them together.
    SetAxis("Axis DPad Horizontal", down ? -1 : 0);
    // A mark lasts for one frame, so it is renewed while down. It needs no mapping and counts as
    // released in the first frame without it.
    if (down) input->AddPressed("Mark");
    for (const char* name : {"Key", "Pad", "Stick", "Mark"})
      EXPECT_EQ(State(name), expected) << name;
    EXPECT_EQ(State("Unknown"), "");
  }
}

TEST_F(KelInputManagerTest, ClearPressedMutesChangesForOneFrame) {
  MapKey("Interrupt", KelInputKey::Space);
  SetKey(KeyCode::Space, true);
  input->ClearPressed();
  // The key stays down; just the press is muted. Later the release is muted in the same way and
  // leaves no state at all.
  EXPECT_EQ(State("Interrupt"), "D");
  SetKey(KeyCode::Space, false);
  EXPECT_TRUE(input->GetInitialInput());
  input->ClearPressed();
  EXPECT_EQ(State("Interrupt"), "");
  EXPECT_FALSE(input->GetInitialInput());
}

TEST_F(KelInputManagerTest, AHeldKeyRepeatsAndEachHoldStartsOver) {
  MapKey("Go", KelInputKey::Up).DoRepeat = true;
  for (int hold = 0; hold < 2; ++hold) {
    std::string presses;
    Device().ReportKey(KeyCode::Up, true);
    for (int frame = 0; frame < 15; ++frame) {
      Step();
      presses += input->WasPressed("Go") ? '#' : '.';
    }
    // The press is followed by 8 quiet frames, and the first repeat comes on the 9th (0.5625 s).
    // After that the gaps are 1, 2 and 1 frames. The second hold gives the same pattern because
    // the release started the wait again.
    EXPECT_EQ(presses, "#........##.##.");
    SetKey(KeyCode::Up, false);
    EXPECT_FALSE(input->WasPressed("Go"));
  }
}

TEST_F(KelInputManagerTest, AClickCountsOnlyForASenderThatSawThePress) {
  MapKey("Go", KelInputKey::Enter);
  const ClickSender early;
  SetKey(KeyCode::Enter, true);
  EXPECT_FALSE(input->WasClicked("Go", early));
  SetKey(KeyCode::Enter, false);
  // A sender made after the press gets no click, and its asking does not use the click up for the
  // earlier sender, which can take it once.
  EXPECT_FALSE(input->WasClicked("Go", ClickSender()));
  EXPECT_TRUE(input->WasClicked("Go", early));
  EXPECT_FALSE(input->WasClicked("Go", early));
}

TEST_F(KelInputManagerTest, AModifierMustBeHeldButIsNotExclusive) {
  MapKey("SelectAll", KelInputKey::A).Modifier = KelInputKey::LeftControl;
  MapKey("Plain", KelInputKey::A);
  SetKey(KeyCode::LeftControl, true);
  SetKey(KeyOf('a'), true);
  EXPECT_EQ(State("SelectAll"), "DP");
  EXPECT_EQ(State("Plain"), "DP");
  SetKey(KeyCode::LeftControl, false);
  // Without its modifier the shortcut is no longer down, but this is not reported as a release;
  // that waits for the A key.
  EXPECT_EQ(State("SelectAll"), "");
  // The shortcut was made when A went down.
  SetKey(KeyOf('a'), false);
  EXPECT_EQ(State("SelectAll"), "RC");
  SetKey(KeyOf('a'), true);
  // This press is made without Control, so neither it nor its release counts for the shortcut.
  EXPECT_EQ(State("SelectAll"), "");
  SetKey(KeyOf('a'), false);
  EXPECT_EQ(State("SelectAll"), "");
}

// The shortcut clicks if Control is down when Z goes down or still down when Z comes up, and
// losing the focus in between cancels it. The count must not depend on how the events are spread
// over frames.
TEST_F(KelInputManagerTest, AShortcutIsMadeAtItsKeysPressHoweverTheFramesFall) {
  MapKey("Undo", KelInputKey::Z).Modifier = KelInputKey::LeftControl;
  // Events: Control ("C") or Z going down ("+") or up ("-"), or the focus lost.
  const std::pair<std::vector<std::string_view>, int> cases[] = {
      {{"C+", "Z+", "Z-", "C-"}, 1},
      // As a quick hand, or a scripted keyboard, often sends it.
      {{"C+", "Z+", "C-", "Z-"}, 1},
      {{"Z+", "C+", "Z-", "C-"}, 1},
      {{"Z+", "C+", "C-", "Z-"}, 0},
      {{"C+", "C-", "Z+", "Z-"}, 0},
      {{"C+", "Z+", "lost", "Z-", "C-"}, 0},
  };
  for (const auto& [events, clicks] : cases) {
    // A frame ends after each event whose bit is set: from one slow frame that gathers all of them
    // to one frame for each.
    for (unsigned cuts = 0; cuts < 1u << (events.size() - 1); ++cuts) {
      // Bit i ends a frame after event i, so with four events cuts = 2 gives C+ Z+ | Z- C-. The
      // last event has no bit, as the extra frames below follow it anyway. The text built here
      // names the failing split.
      std::string frames;
      int seen = 0;
      const auto step = [&] {
        Step();
        seen += input->WasClicked("Undo");
      };
      for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i] == "lost") {
          Device().ReportFocusLost();
        } else {
          Device().ReportKey(events[i][0] == 'C' ? KeyCode::LeftControl : KeyOf('z'),
                             events[i][1] == '+');
        }
        frames += std::string(events[i]) + (cuts >> i & 1 ? " | " : " ");
        if (cuts >> i & 1) step();
      }
      // The host holds back what one frame cannot show, for as many frames as that takes.
      for (int frame = 0; frame < 4; ++frame) step();
      EXPECT_EQ(seen, clicks) << frames;
    }
  }
}

TEST_F(KelInputManagerTest, AliasesShareMappingsAndSwapsExchangeThem) {
  MapKey("First", KelInputKey::A);
  MapKey("Second", KelInputKey::B);
  // The alias is tied to the mappings that First has now, not to the name. It therefore gains the
  // C key added to First later and keeps it when the swap moves those mappings to Second.
  input->AddMappingAlias("Alias", "First");
  // An alias for an unknown name creates nothing, whereas swapping with one throws.
  input->AddMappingAlias("Orphan", "Missing");
  MapKey("First", KelInputKey::C);
  EXPECT_FALSE(input->MappingExists("Orphan"));
  EXPECT_THROW(input->SwapMappings("First", "Missing"), std::out_of_range);

  input->SwapMappings("First", "Second");
  SetKey(KeyOf('c'), true);
  EXPECT_FALSE(input->IsDown("First"));
  EXPECT_TRUE(input->IsDown("Second"));
  EXPECT_TRUE(input->IsDown("Alias"));
}

TEST_F(KelInputManagerTest, ReversingADirectionIsNeitherPressNorRelease) {
  input->AddDefaultMappings();
  SetAxis("Axis DPad Vertical", -1);
  SetAxis("Axis DPad Vertical", 1);
  // The axis goes from one end to the other without a frame at rest, so MenuUp is down without
  // having been pressed and MenuDown ends without a release.
  EXPECT_EQ(State("MenuUp"), "D");
  EXPECT_EQ(State("MenuDown"), "");
}

TEST_F(KelInputManagerTest, AnAxisReadsItsFirstSourceThatIsNotAtRest) {
  input->AddDefaultMappings();
  SetKey(KeyCode::Left, true);
  EXPECT_EQ(input->GetAxis("MoveLeftRight"), -1);
  SetAxis("Axis DPad Horizontal", 1);
  EXPECT_EQ(input->GetAxis("MoveLeftRight"), 1);
  SetAxis("Axis Stick Horizontal", 0.3f);
  // The stick comes before the directional pad and the pad before the keys. The first that is not
  // at rest gives the value; they are not added up.
  EXPECT_EQ(input->GetAxis("MoveLeftRight"), 0.3f);
  EXPECT_EQ(input->GetAxis("LookLeftRight"), 0);
  EXPECT_EQ(input->GetAxis("Unknown"), 0);

  input->ReplaceAxis("MoveLeftRight", std::make_shared<InputAxis>("Left", "Right", "Shift"));
  // The Left key is still down, but the new axis reads 0 until its third name, Shift, is down as
  // well. Left and Right together then cancel out, -1 + 1 = 0.
  EXPECT_EQ(input->GetAxis("MoveLeftRight"), 0);
  input->AddPressed("Shift");
  EXPECT_EQ(input->GetAxis("MoveLeftRight"), -1);
  input->AddPressed("Right");
  EXPECT_EQ(input->GetAxis("MoveLeftRight"), 0);
}

TEST_F(KelInputManagerTest, TheDefaultsSuitTheDevice) {
  std::vector<std::string> glyphs;
  const auto installDefaults = [&] {
    glyphs.clear();
    // The lookup belongs to one manager and must be set before the defaults are added, so it is
    // installed again for each new manager.
    input->FindImage = [&](const std::string& name) {
      glyphs.push_back(name);
      return nullptr;
    };
    input->AddDefaultMappings();
  };

  Restart(EAppStore::GooglePlay, /*touchOnly=*/true);
  installDefaults();
  EXPECT_FALSE(input->MappingExists("Left"));
  EXPECT_THAT(glyphs, testing::IsEmpty());
  Device().ReportGamePadCount(1);
  EXPECT_FALSE(input->HasRightStick()) << "the decision is made once";

  // The new manager starts with the pad already reported, so this time the defaults include the
  // pad buttons and ask for their images.
  input.emplace();
  installDefaults();
  EXPECT_THAT(glyphs, ElementsAre("ButtonA", "ButtonX", "ButtonB", "ButtonY"));

  Restart(EAppStore::N3DS, /*touchOnly=*/true);
  installDefaults();
  SetAxis("Axis Right Stick Vertical", 1);
  EXPECT_TRUE(input->UseControllerAsPrimaryInput());
  // On this store the controller is the primary input, yet a moved right stick is not read.
  EXPECT_EQ(input->GetAxis("LookUpDown"), 0);
}

TEST(KelInputKeyTest, ConvertsToHostCodes) {
  using enum KelInputKey;
  // Letters give their lower-case character code, A being 97. Keys without a counterpart give 0,
  // and so does a value outside the enum.
  const std::pair<KelInputKey, int> cases[] = {
      {Back, 8},   {A, 97},      {Z, 122},        {NumPad9, 265},     {F12, 293},
      {Left, 276}, {Add, 270},   {Home, 319},     {Decimal, 46},      {LeftControl, 306},
      {D5, 0},     {OemPipe, 0}, {OemQuotes, 34}, {OemBackslash, 92}, {KelInputKey{255}, 0}};
  for (const auto& [key, code] : cases) {
    EXPECT_EQ(KelInputKeyConverter::ToNativeKey(key), code) << ToString(key);
  }
}

TEST(InputMappingTest, DescribesItself) {
  using enum KelInputKey;
  // Each name is followed by a semicolon, the last one included.
  EXPECT_EQ(KeyMapping({Q, D5, NumPad0, F10, OemPlus}).ToString(),
            "Key Mapping: Q;D5;NumPad0;F10;OemPlus;");
  EXPECT_EQ(ButtonMapping({Buttons::A, Buttons::DPadUp}).ToString(), "Button Mapping: A;DPadUp;");
}

}  // namespace
}  // namespace Testing
