#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Kelvane::Host {

class AudioClip;
class Texture;

/// The files below `Device::ContentFolder`. A resource is named by its path with forward slashes
/// and without its extension: "Textures/ImageManifest". Every call reads the file anew. A missing
/// resource, or one of another kind, gives nothing; a damaged one throws `std::runtime_error`.
namespace Resources {

/// Any file; a data file goes before a picture or a sound of the same name.
std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view name);
/// A ".png" or ".jpg" file, point-filtered and clamped.
std::shared_ptr<Texture> LoadTexture(std::string_view name);
/// A ".wav" file of 16-bit PCM.
std::shared_ptr<AudioClip> LoadAudioClip(std::string_view name);

}  // namespace Resources
}  // namespace Kelvane::Host
