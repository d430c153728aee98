#pragma once

#include <charconv>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/storage/Stream.h"
#include "engine/util/NumberText.h"
#include "voxel/common/Quendra.h"

namespace Quendra {

/// Writes text and numbers to a stream through a small buffer, whatever the locale. Floats get
/// seven significant digits. The caller flushes at the end, so that an error reaches it.
class TextWriter {
 public:
  explicit TextWriter(Stream& stream) : stream(stream) {}

  void Write(const auto&... parts) { (Append(parts), ...); }

  void Flush() {
    stream.Write(std::string_view(buffer.data(), used));
    used = 0;
  }

 private:
  static constexpr std::size_t kCapacity = 64 * 1024;
  static constexpr std::size_t kLongestInt = 11;

  void Append(char character) {
    if (used == kCapacity) Flush();
    buffer[used++] = character;
  }

  void Append(std::string_view text) {
    for (const char character : text) Append(character);
  }

  void Append(int number) {
    if (used + kLongestInt > kCapacity) Flush();
    char* const start = buffer.data() + used;
    used += std::to_chars(start, start + kLongestInt, number).ptr - start;
  }

  void Append(float number) { Append(NumberText::WriteSignificant(number)); }

  Stream& stream;
  std::vector<char> buffer = std::vector<char>(kCapacity);
  std::size_t used = 0;
};

}  // namespace Quendra
