/*
 * Gives out the one shared device record, built on first use.
 */
#include "host/Device.h"

namespace Kelvane::Host {

Device& Device::Get() {
  static Device device;
  return device;
}

}  // namespace Kelvane::Host
