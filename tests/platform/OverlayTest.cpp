/*
 * Works the text prompt, the overlay's lettering and the sharing functions through a test device,
 * and judges them by their state and by the pixels drawn. The pointer test knows no layout: it
 * searches a capture for a known overlay colour and presses there. The prompt, the input and the
 * device are reached through static Get functions, so each test creates its TestDevice before it
 * uses them.
 */
#include <gmock/gmock.h>

#include "host/Device.h"
#include "host/OverlayColors.h"
#include "host/OverlayFont.h"
#include "host/Resources.h"
#include "host/Sharing.h"
#include "host/TextPrompt.h"
#include "support/device/TestDevice.h"

namespace Kelvane::Host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::TestDevice;

/// The first pixel of that colour, in reading order.
Vector2 Find(const Testing::Screenshot& picture, Color32 color) {
  for (int y = 0; y < picture.GetHeight(); ++y) {
    for (int x = 0; x < picture.GetWidth(); ++x) {
      if (picture.At(x, y) == color) return Vector2(x, y);
    }
  }
  // Throwing fails the test here, where returning some default position would lead to a press in
  // the wrong place.
  throw std::runtime_error("The colour is not on the screen");
}

TEST(Prompt, TakesTypingAndHidesTheKeyThatClosesIt) {
  TestDevice device;
  const Input& input = Input::Get();
  TextPrompt& prompt = TextPrompt::Get();
  // The second round reopens the same prompt, so Open also has to clear the text and status that
  // the first one left.
  for (const KeyCode key : {KeyCode::Enter, KeyCode::Escape}) {
    prompt.Open("Name", "", "old");
    // The typing replaces "old", which shows that the prompt opens with its text selected. "new!"
    // less one Backspace gives "new".
    device.TypeText("new!");
    device.PressKey(KeyCode::Backspace);
    device.KeyDown(key);
    device.Step();
    EXPECT_EQ(prompt.GetStatus(),
              key == KeyCode::Enter ? PromptStatus::Accepted : PromptStatus::Canceled);
    EXPECT_EQ(prompt.GetText(), "new");
    EXPECT_FALSE(input.WasKeyPressed(key) || input.IsKeyDown(key));
    device.KeyUp(key);
    device.Step();
    // The release comes after the prompt has closed, yet it belongs to a press that the program
    // was never shown, so it must stay hidden too.
    EXPECT_FALSE(input.WasKeyReleased(key));
  }
}

TEST(Prompt, IsWorkedByPointerAtEverySize) {
  for (const Vector2 size : {Vector2(320, 240), Vector2(481, 801), Vector2(1280, 720)}) {
    TestDevice device({.Width = static_cast<int>(size.X), .Height = static_cast<int>(size.Y)});
    TextPrompt& prompt = TextPrompt::Get();
    prompt.Open("Name", "Please enter a name that is as long as you like it to be", "house");
    device.Step();
    // The first pixel in reading order is at the field's top left, ahead of the text, so the caret
    // should land at 0.
    device.Tap(Find(device.Capture(), OverlayColors::Field));
    EXPECT_EQ(prompt.GetCaret(), 0u);

    device.TypeText(std::string(200, 'W'));
    device.Step();
    // Kept for the rest of the round. The prompt is reopened below with the same title and
    // description, so the second button is sought in this older picture.
    const auto picture = device.Capture();
    EXPECT_GT(picture.Count(OverlayColors::Hint), 200) << "The description is lettered";
    device.Click(Find(picture, OverlayColors::Accent));
    EXPECT_EQ(prompt.GetStatus(), PromptStatus::Accepted);
    // The click that closes the prompt must not reach the program behind it.
    EXPECT_FALSE(Input::Get().WasMouseButtonReleased(0));
    EXPECT_EQ(device.Capture().Count(OverlayColors::Panel), 0);

    prompt.Open(prompt.GetTitle(), prompt.GetDescription(), "");
    device.Tap(Find(picture, OverlayColors::Button));
    EXPECT_EQ(prompt.GetStatus(), PromptStatus::Canceled);
    EXPECT_TRUE(Input::Get().GetTouches().empty());
  }
}

TEST(OverlayFont, WrapsAtGapsAndElseAnywhere) {
  const TestDevice device;
  const OverlayFont font(Resources::LoadTexture("HostFont"));
  // The limit is six letters wide. The newline ends the first line and the slash gives a break
  // after "/ooo/". The nine letters left have no gap, so they are cut into six and three.
  EXPECT_THAT(font.Wrap("oo oo\n/ooo/ooooooooo", font.Measure("oooooo")),
              ElementsAre("oo oo", "/ooo/", "oooooo", "ooo"));
}

TEST(Sharing, OpensTheFolderAndShowsThePathForAWhile) {
  TestDevice device({.Width = 320, .Height = 240});
  ShareFile("/some/folder; rm -r/Export.vox", "application/octet-stream", "A model");
  device.Step();
  // The space and semicolon in the folder's name must arrive unchanged, as part of one target.
  EXPECT_THAT(device.GetOpened(), ElementsAre("/some/folder; rm -r"));
  EXPECT_THAT(Device::Get().Notice, HasSubstr("/some/folder; rm -r/Export.vox"));
  EXPECT_GT(device.Capture().Count(OverlayColors::Text), 100);
  // Eleven frames of one second each take the clock past the notice's time without running
  // hundreds of frames.
  device.Step(11, 1);
  EXPECT_EQ(device.Capture().Count(OverlayColors::Text), 0);
}

TEST(Sharing, OpensOnlyWebAddresses) {
  const TestDevice device;
  for (const char* url : {"file:///etc", "--help", "market://x", "", "https://example.org/a"}) {
    OpenUrl(url);
  }
  // The whole record is compared, so a single refused address that got through would show up here.
  EXPECT_THAT(device.GetOpened(), ElementsAre("https://example.org/a"));
}

}  // namespace
}  // namespace Kelvane::Host
