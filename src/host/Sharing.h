#pragma once

#include <string>

namespace Kelvane::Host {

/// Opens an http or https address in the browser; anything else is refused and logged.
void OpenUrl(const std::string& url);

/// Shows the file (an absolute path) in the file manager, and tells the user on screen where it is.
/// The type and the message are for a share sheet, which no desktop has; they are only logged.
void ShareFile(const std::string& path, const std::string& mimeType, const std::string& message);

}  // namespace Kelvane::Host
