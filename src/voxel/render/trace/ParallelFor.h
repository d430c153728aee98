#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

namespace Quendra {

/// Calls `work(i)` for each i below `count` on up to `numThreads` threads, the caller's among them.
/// A thread takes the next i when it is free. Returns, or rethrows, only after all calls have
/// ended.
template <typename Work>
void ParallelFor(int count, int numThreads, Work work) {
  std::atomic<int> next = 0;
  const auto takeWork = [&] {
    for (int i = next++; i < count; i = next++) work(i);
  };
  std::vector<std::future<void>> helpers;
  for (int i = 1; i < std::min(numThreads, count); ++i) {
    helpers.push_back(std::async(std::launch::async, takeWork));
  }
  takeWork();
  for (std::future<void>& helper : helpers) helper.get();
}

}  // namespace Quendra
