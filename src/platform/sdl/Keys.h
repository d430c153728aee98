#pragma once

#include <SDL_keyboard.h>

#include "host/KeyCode.h"

namespace Kelvane::Platform {

/// `None` for a key that the host has no code for.
Host::KeyCode ToKeyCode(const SDL_Keysym& key);

}  // namespace Kelvane::Platform
