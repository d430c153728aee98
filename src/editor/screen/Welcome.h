#pragma once

#include <functional>

#include "editor/edit/Carvex.h"

namespace Kelvane {
class PopupGameState;
}

namespace Carvex {

/// Greets the user with two pages of help and then runs `finish`. Once the user has asked not to
/// see them again, runs it at once.
void ShowWelcome(PopupGameState& screen, const std::function<void()>& finish);

}  // namespace Carvex
