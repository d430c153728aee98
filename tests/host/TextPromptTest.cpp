/*
 * Feeds key sequences to a text prompt and checks where a typed character lands.
 */
#include <gtest/gtest.h>

#include "host/TextPrompt.h"

namespace Kelvane::Host {
namespace {

TEST(TextPrompt, EditsByWholeCharacters) {
  using enum KeyCode;
  const struct {
    std::vector<KeyCode> Keys;
    std::string Result;
  } cases[] = {
      {{}, "+"},
      {{Backspace}, "+"},
      {{Left}, "+aé€"},
      {{Right, Right, Delete}, "aé€+"},
      {{End, Backspace}, "aé+"},
      {{End, Left, Left}, "a+é€"},
      {{Home, Backspace, Right, Delete}, "a+€"},
      {{End, Escape}, "aé€"},
  };
  for (const auto& [keys, result] : cases) {
    TextPrompt prompt;
    prompt.Open("Name", "", "aé€");
    for (const KeyCode key : keys) prompt.PressKey(key);
    prompt.Type("\t+\n");
    EXPECT_EQ(prompt.GetText(), result);
  }
}

}  // namespace
}  // namespace Kelvane::Host
