#pragma once

#include <cstddef>
#include <string>

#include "host/KeyCode.h"

namespace Kelvane::Host {

/// Whether a byte of UTF-8 text belongs to a character that began before it.
constexpr bool IsContinuationByte(char byte) { return (byte & 0xC0) == 0x80; }

enum class PromptStatus { Closed, Open, Accepted, Canceled };

/// The one line of text that the user is being asked for. While it is open the host draws it over
/// everything and gives it the input; the key or click that ends it does not reach the program.
class TextPrompt {
 public:
  static TextPrompt& Get();

  /// Replaces any prompt that is open. The text starts out selected, so typing replaces it.
  void Open(std::string title, std::string description, std::string text);
  /// `Accepted` and `Canceled` last, with the text, until the next `Open`.
  PromptStatus GetStatus() const { return status; }
  bool IsOpen() const { return status == PromptStatus::Open; }

  const std::string& GetTitle() const { return title; }
  const std::string& GetDescription() const { return description; }
  const std::string& GetText() const { return text; }
  /// A byte offset into the text, never inside a character.
  std::size_t GetCaret() const { return caret; }
  bool IsAllSelected() const { return allSelected; }

  /// Inserts at the caret, leaving out control characters.
  void Type(const std::string& typed);
  /// Edits, moves the caret, accepts (Enter) or cancels (Escape).
  void PressKey(KeyCode key);
  void MoveCaret(std::size_t offset);
  void SelectAll();
  void Accept();
  void Cancel();

 private:
  std::size_t PreviousCharacter() const;
  std::size_t NextCharacter() const;
  /// Erases the selection if there is one, else the range.
  void Erase(std::size_t from, std::size_t to);

  PromptStatus status = PromptStatus::Closed;
  std::string title;
  std::string description;
  std::string text;
  std::size_t caret = 0;
  bool allSelected = false;
};

}  // namespace Kelvane::Host
