#pragma once

#include <functional>
#include <string>

namespace Kelvane {

/// One button of a dialog: `{.ButtonName = "Continue", .Text = "Save", .Action = save}`.
struct DialogInput {
  /// The input name that fires it, from the button itself, a key or the pad.
  std::string ButtonName;
  /// Not heeded: every input fires on release.
  bool WaitForRelease = true;
  std::string Text;
  std::function<void()> Action;
  /// The dialog closes before the action runs.
  bool CloseOnInput = true;
};

/// Plays the sound, calls `close` if the input closes its dialog, and runs the action. Returns
/// whether there was anything to do. Takes a copy, because closing may destroy the original.
bool FireDialogInput(DialogInput input, const std::function<void()>& close);

}  // namespace Kelvane
