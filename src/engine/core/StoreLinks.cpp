/*
 * Builds the addresses of an app's page and of its maker's page from the patterns in Publisher.
 * The store selects the pattern, and Fill puts the percent-encoded app ID and maker name into it.
 * A store without such a page yields nothing, which callers must handle.
 */
#include "engine/core/StoreLinks.h"

#include <fmt/format.h>

#include "engine/util/Publisher.h"
#include "engine/util/Text.h"

namespace Kelvane::StoreLinks {
namespace {

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    // Works byte by byte: "a b&c" becomes "a%20b%26c". The cast keeps bytes above 127 from turning
    // negative where char is signed, so a UTF-8 "é" becomes "%C3%A9".
    encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

std::string Fill(std::string_view pattern, std::string_view appID) {
  // Encoding turns braces into %7B and %7D, so an app ID cannot bring in a placeholder for the
  // second replacement.
  return Text::Replace(Text::Replace(pattern, "{id}", PercentEncode(appID)), "{maker}",
                       PercentEncode(Publisher::MakerName));
}

}  // namespace

std::optional<std::string> GetAppPage(EAppStore store, std::string_view appID) {
  using enum EAppStore;
  switch (store) {
    case GooglePlay: return Fill(Publisher::GooglePlayAppURL, appID);
    case Amazon:
    case AmazonBox: return Fill(Publisher::AmazonAppURL, appID);
    case IOS: return Fill(Publisher::IOSAppURL, appID);
    case Mac: return Fill(Publisher::MacAppURL, appID);
    // The app's page lies below the maker's, so the ID is appended to that address.
    case Itch: return Fill(Publisher::ItchMakerURL, appID) + PercentEncode(appID);
    default: return std::nullopt;
  }
}

std::optional<std::string> GetMakerPage(EAppStore store, std::string_view appID) {
  using enum EAppStore;
  switch (store) {
    case GooglePlay: return Fill(Publisher::GooglePlayMakerURL, appID);
    case Amazon:
    // The suffix begins with "&", so the pattern must already contain a query.
    case AmazonBox: return Fill(Publisher::AmazonAppURL, appID) + "&showAll=1";
    case IOS: return Fill(Publisher::IOSMakerURL, appID);
    // These two stores have a maker's page here but no app page in GetAppPage.
    case Xbox:
    case WindowsStore: return Fill(Publisher::WindowsMakerURL, appID);
    case Mac: return Fill(Publisher::MacMakerURL, appID);
    case Itch: return Fill(Publisher::ItchMakerURL, appID);
    default: return std::nullopt;
  }
}

}  // namespace Kelvane::StoreLinks
