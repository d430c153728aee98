#pragma once

#include <string>

namespace Kelvane::Platform {

/// The folder "content" beside the executable or, once installed, in share/ombrin beside its
/// folder; the first of them when neither exists.
std::string GetContentFolder();

/// `$XDG_DATA_HOME/ombrin`, or `~/.local/share/ombrin` when that variable is not an absolute path.
std::string GetDataFolder();

/// Hands a web address or an absolute path to the desktop's launcher, with no shell in between, and
/// does not wait for it. False when there is no launcher.
bool OpenOnDesktop(const std::string& target);

}  // namespace Kelvane::Platform
