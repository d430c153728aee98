/*
 * Finds content files by name and kind, reads them whole and, for pictures and sounds, decodes
 * them. The extension alone decides the kind, and anything not recognised counts as data. The
 * loaders share one search, which yields nothing for a missing file, while failures in reading or
 * decoding are thrown.
 */
#include "host/Resources.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "host/Audio.h"
#include "host/Device.h"
#include "host/ImageCodec.h"

namespace Kelvane::Host::Resources {
namespace {

namespace fs = std::filesystem;

enum class Kind { Data, Picture, Sound };

// The comparison is case-sensitive, so ".PNG" counts as data.
Kind GetKind(const fs::path& file) {
  const fs::path extension = file.extension();
  if (extension == ".png" || extension == ".jpg") return Kind::Picture;
  return extension == ".wav" ? Kind::Sound : Kind::Data;
}

/// The file of that name and kind; of several, the first in the alphabet.
std::optional<fs::path> Find(std::string_view name, Kind kind) {
  const std::string& root = Device::Get().ContentFolder;
  if (root.empty()) return std::nullopt;

  // Appending a path with a root would replace the content folder, so a leading slash is dropped
  // first.
  const fs::path stem = fs::path(root) / fs::path(name).relative_path();
  std::optional<fs::path> found;
  std::error_code noFolder;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(stem.parent_path(), noFolder)) {
    const fs::path& file = entry.path();
    const bool matches = file.stem() == stem.filename() && GetKind(file) == kind;
    // Directory order is unspecified; keeping the smallest path makes the choice repeatable.
    if (matches && entry.is_regular_file() && (!found || file < *found)) found = file;
  }
  return found;
}

std::vector<std::uint8_t> Read(const fs::path& file) {
  std::vector<std::uint8_t> bytes(fs::file_size(file));
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
    throw std::runtime_error("Cannot read " + file.string());
  }
  return bytes;
}

template <typename T>
std::shared_ptr<T> Load(std::string_view name, Kind kind,
                        std::shared_ptr<T> (*decode)(std::span<const std::uint8_t>)) {
  const auto file = Find(name, kind);
  if (!file) return nullptr;
  const auto bytes = Read(*file);
  // Decoders see only bytes, so the path is added to their message here. `Read` stays outside
  // because its errors name the file already.
  try {
    return decode(bytes);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(file->string() + ": " + error.what());
  }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view name) {
  for (const Kind kind : {Kind::Data, Kind::Picture, Kind::Sound}) {
    if (const auto file = Find(name, kind)) return Read(*file);
  }
  return std::nullopt;
}

std::shared_ptr<Texture> LoadTexture(std::string_view name) {
  return Load(name, Kind::Picture, DecodeImage);
}

std::shared_ptr<AudioClip> LoadAudioClip(std::string_view name) {
  return Load(name, Kind::Sound, AudioClip::DecodeWav);
}

}  // namespace Kelvane::Host::Resources
