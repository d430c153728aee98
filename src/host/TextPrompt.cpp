/*
 * Holds the state of a one-line text editor: UTF-8 text, a caret in bytes and an all-or-nothing
 * selection. Typing and keys take effect only while the prompt is open, and edits go through one
 * erase step that lets the selection override the given range.
 */
#include "host/TextPrompt.h"

#include <algorithm>
#include <utility>

namespace Kelvane::Host {
namespace {

// Without the cast, bytes of multi-byte characters would be negative where `char` is signed, and
// would pass for control characters.
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f'; }

}  // namespace

TextPrompt& TextPrompt::Get() {
  static TextPrompt prompt;
  return prompt;
}

void TextPrompt::Open(std::string newTitle, std::string newDescription, std::string newText) {
  title = std::move(newTitle);
  description = std::move(newDescription);
  text = std::move(newText);
  status = PromptStatus::Open;
  SelectAll();
}

void TextPrompt::Type(const std::string& typed) {
  std::string printable = typed;
  std::erase_if(printable, IsControl);
  // Input that is empty after filtering must return before `Erase`, or it would delete the
  // selection.
  if (!IsOpen() || printable.empty()) return;
  Erase(caret, caret);
  text.insert(caret, printable);
  caret += printable.size();
}

void TextPrompt::PressKey(KeyCode key) {
  if (!IsOpen()) return;
  switch (key) {
    case KeyCode::Enter:
    case KeyCode::KeypadEnter: return Accept();
    case KeyCode::Escape: return Cancel();
    case KeyCode::Backspace: return Erase(PreviousCharacter(), caret);
    case KeyCode::Delete: return Erase(caret, NextCharacter());
    // With everything selected the caret is at the end, so Left has to jump to the start, while
    // Right merely stays there.
    case KeyCode::Left: return MoveCaret(allSelected ? 0 : PreviousCharacter());
    case KeyCode::Right: return MoveCaret(NextCharacter());
    case KeyCode::Home: return MoveCaret(0);
    case KeyCode::End: return MoveCaret(text.size());
    default: return;
  }
}

void TextPrompt::MoveCaret(std::size_t offset) {
  // Reading `text[caret]` at the very end is allowed and gives a null character, which stops the
  // loop below.
  caret = std::min(offset, text.size());
  while (caret > 0 && IsContinuationByte(text[caret])) --caret;
  allSelected = false;
}

void TextPrompt::SelectAll() {
  caret = text.size();
  allSelected = !text.empty();
}

void TextPrompt::Accept() {
  // Only an open prompt can change, so a later cancel cannot undo an accepted one.
  if (IsOpen()) status = PromptStatus::Accepted;
}

void TextPrompt::Cancel() {
  if (IsOpen()) status = PromptStatus::Canceled;
}

std::size_t TextPrompt::PreviousCharacter() const {
  std::size_t offset = caret;
  // Steps back at least one byte, then on to the lead byte: in "aé", offset 3 passes 2 and stops
  // at 1. At 0 it stays, which makes Backspace there erase nothing.
  while (offset > 0 && IsContinuationByte(text[--offset])) {
  }
  return offset;
}

std::size_t TextPrompt::NextCharacter() const {
  std::size_t offset = caret;
  while (offset < text.size() && IsContinuationByte(text[++offset])) {
  }
  return offset;
}

void TextPrompt::Erase(std::size_t from, std::size_t to) {
  if (allSelected) {
    from = 0;
    to = text.size();
  }
  text.erase(from, to - from);
  caret = from;
  allSelected = false;
}

}  // namespace Kelvane::Host
