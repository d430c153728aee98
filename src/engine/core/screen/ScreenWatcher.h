#pragma once

#include "host/Device.h"

namespace Kelvane {

/// Notices from frame to frame that the device's screen has changed.
class ScreenWatcher {
 public:
  /// True when the game should take on the device's screen size. A full screen that is not at the
  /// display's own size is first switched to that, which a later call reports.
  bool Poll(Host::Device& device) {
    const Host::Resolution previous = last;
    last = {device.ScreenWidth, device.ScreenHeight, device.Fullscreen};
    const bool changed = last.Width != previous.Width || last.Height != previous.Height ||
                         last.Fullscreen != previous.Fullscreen;
    if (previous.Width == 0 || !changed) return false;

    const bool isNative = last.Width == device.DisplayWidth && last.Height == device.DisplayHeight;
    if (!last.Fullscreen || isNative) return true;
    device.RequestedResolution = {device.DisplayWidth, device.DisplayHeight, true};
    return false;
  }

 private:
  Host::Resolution last;
};

}  // namespace Kelvane
