/*
 * Numbers objects from 1 with an atomic counter, whichever thread creates them.
 */
#include "host/Identity.h"

#include <atomic>

namespace Kelvane::Host {

Identity::Identity() {
  static std::atomic<int> lastId = 0;
  id = ++lastId;
}

}  // namespace Kelvane::Host
