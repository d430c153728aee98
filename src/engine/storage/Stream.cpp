/*
 * Builds reading to the end, writing text and copying on the virtual calls that a subclass
 * supplies.
 */
#include "engine/storage/Stream.h"

#include <algorithm>
#include <array>

namespace Kelvane {
namespace {

template <typename Container>
Container ReadRest(Stream& stream) {
  const std::size_t length = stream.GetLength();
  // A position past the end gives an empty rest instead of wrapping around: length 10 at position
  // 12 gives 10 - min(10, 12) = 0.
  Container rest(length - std::min(length, stream.GetPosition()), 0);
  rest.resize(stream.Read({reinterpret_cast<std::uint8_t*>(rest.data()), rest.size()}));
  return rest;
}

}  // namespace

void Stream::Write(std::string_view text) {
  WriteBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::vector<std::uint8_t> Stream::ReadAllBytes() {
  return ReadRest<std::vector<std::uint8_t>>(*this);
}

std::string Stream::ReadAllText() { return ReadRest<std::string>(*this); }

void StreamHelper::CopyTo(Stream& input, Stream& output) {
  // The buffer is reused; a read of 0 bytes ends the loop.
  std::array<std::uint8_t, 16384> buffer;
  while (const std::size_t count = input.Read(buffer)) output.Write(std::span(buffer).first(count));
}

}  // namespace Kelvane
