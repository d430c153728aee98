/*
 * Maps content paths to host resource paths and wraps what the host loads in engine types. Every
 * load goes through `GetResourcePath`, so the prefix applies to all of them. Nothing is cached
 * here: each call asks the host again.
 */
#include "engine/core/content/ContentLoader.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/content/FontBuilding.h"
#include "engine/core/sound/KelSound.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/KelImage.h"
#include "engine/storage/MemoryStream.h"
#include "engine/storage/Path.h"
#include "engine/util/Text.h"
#include "host/Resources.h"

namespace Kelvane {

std::string ContentLoader::GetResourcePath(std::string_view path) const {
  return Text::Replace(Path::Combine(ResourcePathPrefix, path), "\\", "/");
}

std::vector<std::uint8_t> ContentLoader::GetContent(std::string_view path) const {
  // Files that differ only in their extension cannot be told apart here.
  auto bytes = Host::Resources::LoadBytes(Path::ChangeExtension(GetResourcePath(path), ""));
  if (!bytes) throw std::runtime_error(fmt::format("The content \"{}\" is missing", path));
  // Without the move, returning the dereferenced value would copy the whole buffer.
  return std::move(*bytes);
}

std::unique_ptr<Stream> ContentLoader::OpenContentStream(std::string_view path) const {
  return std::make_unique<MemoryStream>(GetContent(path));
}

std::shared_ptr<KelImage> ContentLoader::LoadImage(std::string_view /*imageName*/,
                                                   std::string_view imagePath) const {
  auto texture = Host::Resources::LoadTexture(GetResourcePath(imagePath));
  return texture ? std::make_shared<KelImage>(std::move(texture)) : nullptr;
}

std::shared_ptr<KelFont> ContentLoader::LoadFont(std::string_view name,
                                                 std::string_view fontPath) const {
  // The image is loaded inside the callback, so a failure there arises within `MakeNamedFont`,
  // which has the path at hand. A null image is passed on to the font's constructor.
  return MakeNamedFont(fontPath,
                       [&] { return std::make_shared<KelFont>(LoadImage(name, fontPath)); });
}

std::shared_ptr<KelSound> ContentLoader::LoadSound(std::string name,
                                                   std::string_view soundPath) const {
  return std::make_shared<KelSound>(
      std::move(name), SoundEffect(Host::Resources::LoadAudioClip(GetResourcePath(soundPath))));
}

}  // namespace Kelvane
