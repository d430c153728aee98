#pragma once

#include <memory>
#include <string>

namespace Kelvane {

class KelImage;

/// The image that the running game has registered under `name`; null when there is none, or no
/// game.
std::shared_ptr<KelImage> FindImage(const std::string& name);

}  // namespace Kelvane
