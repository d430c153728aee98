#pragma once

#include <optional>
#include <string>

#include "editor/edit/Carvex.h"
#include "engine/core/PlatformHost.h"
#include "host/Device.h"

namespace Carvex {

/// Starts the editor on whatever device there is.
class OmbrinPlatformHost : public PlatformHost {
 public:
  /// What a phone says about itself; nothing on any other device.
  struct BuildAndroid {
    static std::optional<std::string>& Manufacturer() { return Host::Device::Get().Manufacturer; }
    static std::optional<std::string>& Model() { return Host::Device::Get().Model; }
  };

  void Initialize() override;
};

}  // namespace Carvex
