#pragma once

#include <string_view>

/// Who publishes this build and where. Each value is a CMake cache variable: see
/// cmake/Publisher.cmake. In a link, {id} stands for an app's id and {maker} for the maker's name.
namespace Kelvane::Publisher {

extern const std::string_view MakerName;
extern const std::string_view AppID;
extern const std::string_view WebsiteURL;
/// The maker's pages on social networks.
extern const std::string_view FacebookURL;
extern const std::string_view TwitterURL;

/// An app's page in each store.
extern const std::string_view GooglePlayAppURL;
extern const std::string_view AmazonAppURL;
extern const std::string_view IOSAppURL;
extern const std::string_view MacAppURL;

/// The maker's page in each store. On `Itch` an app's page is the maker's followed by the id.
extern const std::string_view GooglePlayMakerURL;
extern const std::string_view IOSMakerURL;
extern const std::string_view MacMakerURL;
extern const std::string_view WindowsMakerURL;
extern const std::string_view ItchMakerURL;

}  // namespace Kelvane::Publisher
