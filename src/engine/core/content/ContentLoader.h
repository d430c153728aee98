#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Stream.h"

namespace Kelvane {

class KelFont;
class KelImage;
class KelSound;

/// Turns content paths into bytes, images, fonts and sounds. A damaged file throws an exception
/// that names it.
class ContentLoader {
 public:
  static std::vector<std::uint8_t> StringToUTF8ByteArray(std::string_view text) {
    return {text.begin(), text.end()};
  }

  /// The path below `ResourcePathPrefix`, with forward slashes.
  std::string GetResourcePath(std::string_view path) const;

  /// The path's extension is ignored. Both throw `std::runtime_error` when there is no such file.
  std::vector<std::uint8_t> GetContent(std::string_view path) const;
  std::unique_ptr<Stream> OpenContentStream(std::string_view path) const;

  /// These paths have no extension. A missing texture gives null for an image and throws for a
  /// font; a missing clip gives a sound that plays silence.
  std::shared_ptr<KelImage> LoadImage(std::string_view imageName, std::string_view imagePath) const;
  std::shared_ptr<KelFont> LoadFont(std::string_view name, std::string_view fontPath) const;
  std::shared_ptr<KelSound> LoadSound(std::string name, std::string_view soundPath) const;

  /// A folder put in front of every content path.
  std::string ResourcePathPrefix;
};

}  // namespace Kelvane
