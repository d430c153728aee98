#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "editor/edit/Carvex.h"

namespace Kelvane {
class PopupGameState;
}

namespace Carvex {

/// A button of a question. It closes the popup and then runs its action, if it has one.
struct Answer {
  std::string Caption;
  std::string InputName;
  std::function<void()> Action = {};
};

/// Text and captions are shown as they are written.
void Ask(PopupGameState& screen, const std::string& text, std::initializer_list<Answer> answers);
void AskYesNo(PopupGameState& screen, const std::string& text, std::function<void()> yes,
              std::function<void()> no = {});

/// Runs `write` at once when the game's storage has no file at `path`, else after a "Yes".
void WriteWithOverwriteCheck(PopupGameState& screen, const std::string& path,
                             std::function<void()> write);

/// Runs `operation`. If it throws, shows the file-error popup, with no recovery, and gives false.
bool TryFileOperation(PopupGameState& screen, const std::function<void()>& operation);

/// Shows why an edit is not made when its result would have more visible faces than the editor
/// shows, and gives true then.
bool RefuseTooManyFaces(PopupGameState& screen, std::int64_t faces);
/// The same for an edit that the workspace has refused, if it has.
bool ShowRefusal(PopupGameState& screen, const std::optional<std::string>& refusal);

/// The sound of a command that was carried out.
void PlaySelectSound();

}  // namespace Carvex
