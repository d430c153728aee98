#pragma once

#include <any>
#include <functional>
#include <string>

namespace Kelvane {

/// Receives the text entered on the on-screen keyboard and the data given when it was opened.
using KeyboardInputCallback =
    std::function<void(const std::string& input, const std::any& userData)>;

}  // namespace Kelvane
