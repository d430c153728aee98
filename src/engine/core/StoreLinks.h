#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/util/AppStore.h"

/// Addresses of store pages; nothing where the store has no such page.
namespace Kelvane::StoreLinks {

std::optional<std::string> GetAppPage(EAppStore store, std::string_view appID);
std::optional<std::string> GetMakerPage(EAppStore store, std::string_view appID);

}  // namespace Kelvane::StoreLinks
