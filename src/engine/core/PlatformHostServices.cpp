// The operations that PlatformHost passes on to the device and to its sprite batch.

#include <stdexcept>
#include <thread>

#include "engine/core/KelGame.h"
#include "engine/core/PlatformHost.h"
#include "engine/core/StoreLinks.h"
#include "engine/draw/SpriteBatch.h"
#include "engine/storage/Path.h"
#include "engine/storage/StorageManager.h"
#include "host/Audio.h"
#include "host/Log.h"
#include "host/Sharing.h"
#include "math/Convert.h"

namespace Kelvane {

// Read from the device at every call, not cached, so that FollowScreenChange passes on the current
// size.
int PlatformHost::GetScreenWidth() const { return Host::Device::Get().ScreenWidth; }
int PlatformHost::GetScreenHeight() const { return Host::Device::Get().ScreenHeight; }

int PlatformHost::GetMaxTextureSize() const { return Host::Device::Get().MaxTextureSize; }
int PlatformHost::GetProcessorCount() const { return Host::Device::Get().ProcessorCount; }
float PlatformHost::GetMasterVolume() const { return Host::Audio::Get().MasterVolume; }
// The value is handed on as it comes, without being limited to a range.
void PlatformHost::SetMasterVolume(float volume) { Host::Audio::Get().MasterVolume = volume; }

void PlatformHost::DrawQuad(const Rectangle& drawRect, int renderWidth, int renderHeight,
                            const Host::Material& material, int layer) {
  quad.SetRectangle(drawRect, renderWidth, renderHeight);
  quad.Draw(material, layer);
}

void PlatformHost::DrawQuad(const Rectangle& drawRect, const Host::Material& material, int layer) {
  // Positions become fractions of the device's screen: on one 1920 pixels wide, a rectangle at X
  // 960 starts at 0.5.
  DrawQuad(drawRect, GetScreenWidth(), GetScreenHeight(), material, layer);
}

void PlatformHost::DrawFullscreenQuad(const Host::Material& material, int layer) {
  quad.Draw(material, layer);
}

void PlatformHost::DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                             KelColor color, float scale, SpriteEffects spriteEffects) {
  GetSpriteBatch().DrawImage(image, x, y, depth, color, scale, spriteEffects);
}

void PlatformHost::DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                             const Rectangle& srcRect, KelColor color, float scale,
                             SpriteEffects spriteEffects) {
  GetSpriteBatch().DrawImage(image, x, y, depth, srcRect, color, scale, spriteEffects);
}

void PlatformHost::DrawImage(const std::shared_ptr<KelImage>& image, float depth,
                             const Rectangle& destRect, KelColor color) {
  // The source rectangle takes its size from the destination and starts at 0, 0, and the scale
  // stays at its default of 1. A destination of 100 by 50 at 20, 30 therefore shows the image's
  // first 100 by 50 pixels at that point.
  DrawImage(image, destRect.X, destRect.Y, depth, {0, 0, destRect.Width, destRect.Height}, color);
}

void PlatformHost::DrawImage(const std::shared_ptr<KelImage>& image, float depth,
                             const Rectangle& srcRect, const Rectangle& destRect, KelColor color) {
  GetSpriteBatch().DrawImage(image, depth, srcRect, destRect, color);
}

void PlatformHost::DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                             KelColor color, float rotation, Vector2 origin, float /*scale*/) {
  // A rotated image cannot be flipped through this call either, as the effect is fixed to None.
  GetSpriteBatch().DrawImage(image, x, y, depth, color, rotation, origin, SpriteEffects::None);
}

void PlatformHost::DrawImage(const std::shared_ptr<KelImage>&, float, float, float,
                             const Rectangle&, KelColor, float, Vector2, float) {
  throw std::logic_error("Not supported!");
}

void PlatformHost::DrawText(std::string_view text, const KelFont& font, float x, float y,
                            float depth, KelColor color, float scale) {
  // Text is placed at whole coordinates, unlike images, whose x and y are passed on as floats.
  GetSpriteBatch().DrawText(text, font, TruncateToInt(x), TruncateToInt(y), depth, color, scale);
}

void PlatformHost::OpenURL(const std::string& url) {
  KelGame::Debug("Open url: " + url);
  Host::OpenUrl(url);
}

void PlatformHost::ShowGamePage(const std::string& appID, bool /*showRateGame*/) {
  // The flag for rating is ignored, so RateGame leads to the same page as a plain visit.
  if (const auto page = StoreLinks::GetAppPage(AppStore::StoreType, appID)) OpenURL(*page);
}

void PlatformHost::ShowCompanyInStore() {
  // The app ID is needed even for the maker's page, because on Amazon that page is derived from
  // the app's own.
  const auto page = StoreLinks::GetMakerPage(AppStore::StoreType, AppStore::AppID);
  OpenURL(page.value_or(KelGame::WebsiteURL));
}

std::string PlatformHost::ExportDataPath() const {
  return Path::Combine(StorageManager::GetStoragePath(), "Exports");
}

std::optional<std::string> PlatformHost::ExportData(std::span<const std::uint8_t> data,
                                                    const std::string& filename) {
  // A name that changes when reduced to its last part contains a folder: "saves/a.txt" becomes
  // "a.txt" and is refused. The refusal is returned as text, like the errors caught below, so
  // callers have one way to learn of a failure.
  if (filename.empty() || Path::GetFileName(filename) != filename) {
    return '"' + filename + "\" is not a file name";
  }
  try {
    SimpleStorageManager exports(ExportDataPath());
    // The folder may be missing before the first export, so it is made before the file is opened.
    exports.CreateDirectory(ExportDataPath());
    const auto file = exports.OpenSaveFile(filename, false, true);
    file->Write(data);
    // Closed explicitly inside the try, so that an exception from closing is also reported as a
    // failed export.
    file->Close();
    return std::nullopt;
  } catch (const std::exception& error) {
    // The message is copied into the returned string, so it outlives the exception.
    return error.what();
  }
}

void PlatformHost::ExecuteAsync(std::function<void()> action) {
  std::thread([action = std::move(action)] {
    // An exception that left the thread's function would end the whole program, so it is logged
    // here instead. An empty action also ends up in the log, since calling it throws
    // std::bad_function_call.
    try {
      action();
    } catch (const std::exception& error) {
      Host::LogError(std::string("** ExecuteAsync Exception: ") + error.what());
    }
  }).detach();
}

void PlatformHost::ExecuteHack(const std::string& hackName) {
  // Calls a copy, so that the handler may replace or clear HackHandler while it is running.
  // Without a handler the request is dropped.
  if (const auto handler = HackHandler) handler(hackName);
}

}  // namespace Kelvane
