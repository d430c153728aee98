/*
 * Swaps the global reservation hook for one that counts requests and returns handles that count
 * their release.
 */
#include "support/storage/CountedHandle.h"

#include <memory>

namespace Testing {

void CountedHandle::Release() { ++released; }

void GrantCountedSpace(int& reserved, int& released) {
  Kelvane::StorageServices::Reserve = [&reserved, &released](std::size_t) {
    ++reserved;
    return std::make_unique<CountedHandle>(released);
  };
}

}  // namespace Testing
