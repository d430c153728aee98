/*
 * Hands web addresses and saved files to the desktop through callbacks held by the device, and
 * falls back on a timed on-screen notice.
 */
#include "host/Sharing.h"

#include <filesystem>
#include <utility>

#include "host/Device.h"
#include "host/Log.h"

namespace Kelvane::Host {
namespace {

constexpr double kNoticeSeconds = 10;

void ShowNotice(std::string text) {
  // There is one notice at a time: a new one replaces the last and restarts the ten seconds,
  // counted on the device's clock.
  Device& device = Device::Get();
  device.Notice = std::move(text);
  device.NoticeUntil = device.Seconds + kNoticeSeconds;
}

}  // namespace

void OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    Log("** Not a web address: " + url);
    return;
  }
  const auto& open = Device::Get().OpenInBrowser;
  if (!open || !open(url)) ShowNotice("Open this address in a browser:\n" + url);
}

void ShareFile(const std::string& path, const std::string& mimeType, const std::string& message) {
  // Made absolute first, since a bare file name has no parent folder to open.
  const auto file = std::filesystem::absolute(path).lexically_normal();
  Log("Sharing " + file.string() + " (" + mimeType + "): " + message);
  if (const auto& open = Device::Get().OpenInFileManager) open(file.parent_path().string());
  // A launcher that starts may still find no file manager, so the path is always shown.
  ShowNotice("The file has been saved as\n" + file.string());
}

}  // namespace Kelvane::Host
