/*
 * Hands each log line to one process-wide sink, under a lock that also guards the sink's
 * replacement, so lines from different threads arrive one at a time.
 */
#include "host/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Kelvane::Host {
namespace {

std::mutex mutex;
LogSink currentSink;

void Write(LogLevel level, std::string_view line) {
  // Held while the sink runs, so a sink must not log or replace itself.
  const std::lock_guard lock(mutex);
  if (currentSink) {
    currentSink(level, line);
  } else if (level == LogLevel::Error) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

}  // namespace

void Log(std::string_view line) { Write(LogLevel::Info, line); }

void LogError(std::string_view line) { Write(LogLevel::Error, line); }

void SetLogSink(LogSink sink) {
  const std::lock_guard lock(mutex);
  currentSink = std::move(sink);
}

}  // namespace Kelvane::Host
