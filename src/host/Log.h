#pragma once

#include <functional>
#include <string_view>

namespace Kelvane::Host {

enum class LogLevel { Info, Error };

using LogSink = std::function<void(LogLevel level, std::string_view line)>;

/// Writes a trace line or a warning. May be called from any thread.
void Log(std::string_view line);
/// Writes a line about a fault, such as a caught exception. Tests on a device fail on these.
void LogError(std::string_view line);

/// Sends the log to `sink`; an empty one restores the default, errors to stderr and nothing else.
void SetLogSink(LogSink sink);

}  // namespace Kelvane::Host
