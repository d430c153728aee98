#include "engine/storage/MemoryStream.h"

#include <algorithm>

namespace Kelvane {

std::size_t MemoryStream::Read(std::span<std::uint8_t> buffer) {
  if (position >= bytes.size()) return 0;
  const std::size_t count = std::min(buffer.size(), bytes.size() - position);
  std::copy_n(bytes.data() + position, count, buffer.data());
  position += count;
  return count;
}

void MemoryStream::WriteBytes(std::span<const std::uint8_t> source) {
  bytes.resize(std::max(bytes.size(), position + source.size()));
  std::ranges::copy(source, bytes.data() + position);
  position += source.size();
}

}  // namespace Kelvane
