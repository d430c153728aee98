#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Quendra {

// Ints, floats and colours (R first) lie in memory exactly as files hold them.
static_assert(std::endian::native == std::endian::little);

/// Takes values off the front of bytes that it does not own. Throws `std::out_of_range` for more
/// than is left.
class LittleEndianReader {
 public:
  explicit LittleEndianReader(std::span<const std::uint8_t> bytes) : rest(bytes) {}

  bool AtEnd() const { return rest.empty(); }

  /// Safe with a `count` straight from a file.
  std::span<const std::uint8_t> Take(std::int64_t count, std::size_t itemSize = 1) {
    if (count < 0) throw std::out_of_range("The file holds a negative size");
    if (static_cast<std::size_t>(count) > rest.size() / itemSize) {
      throw std::out_of_range("The file is cut short");
    }
    const auto taken = rest.first(count * itemSize);
    rest = rest.subspan(taken.size());
    return taken;
  }

  std::string_view ReadText(int length) {
    const auto bytes = Take(length);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  }

  template <typename T>
  T Read() {
    std::array<std::uint8_t, sizeof(T)> bytes;
    std::ranges::copy(Take(sizeof(T)), bytes.begin());
    return std::bit_cast<T>(bytes);
  }

 private:
  std::span<const std::uint8_t> rest;
};

/// The bytes of 32-bit values, one after the other.
template <typename... Values>
requires((sizeof(Values) == 4) && ...) std::vector<std::uint8_t> ToLittleEndian(Values... values) {
  const auto bytes = std::bit_cast<std::array<std::uint8_t, 4 * sizeof...(values)>>(
      std::array{std::bit_cast<std::uint32_t>(values)...});
  return {bytes.begin(), bytes.end()};
}

}  // namespace Quendra
