#pragma once

#include "host/Component.h"
#include "platform/Machine.h"

namespace Kelvane::Platform {

/// Starts the component and runs it at its frame rate until it, or the user, ends the run.
void RunMainLoop(Machine& machine, Host::Component& component);

}  // namespace Kelvane::Platform
