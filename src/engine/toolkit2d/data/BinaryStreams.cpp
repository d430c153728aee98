/*
 * Converts numbers and text to and from the bytes of a stream, putting numbers together byte by
 * byte so that the machine's own byte order plays no part. Reads go through `ReadBytes`, which
 * reports a short result; the number readers turn that into an exception, while `ReadChars`
 * returns what it has.
 */
#include "engine/toolkit2d/data/BinaryStreams.h"

#include <array>
#include <span>

#include "engine/storage/Stream.h"

namespace Kelvane {
namespace {

/// The bytes in a UTF-8 sequence that starts with `lead`; a byte that starts none counts as one.
int SequenceLength(std::uint8_t lead) {
  // The lead byte alone decides: 0xE2 announces 3 bytes. A stray continuation byte such as 0x80
  // counts as one, so reading still moves forward.
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xC0 && lead < 0xE0) return 2;
  return 1;
}

}  // namespace

void BinaryWriter::WriteInt32(std::int32_t value) {
  // Shifts the unsigned bits, so negative values work too: -2 is written as FE FF FF FF.
  const auto bits = static_cast<std::uint32_t>(value);
  const std::array<std::uint8_t, 4> bytes{
      static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
      static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
  stream.Write(bytes);
}

void BinaryWriter::WriteUInt16(std::uint16_t value) {
  const std::array<std::uint8_t, 2> bytes{static_cast<std::uint8_t>(value),
                                          static_cast<std::uint8_t>(value >> 8)};
  stream.Write(bytes);
}

void BinaryWriter::WriteChars(std::string_view text) { stream.Write(text); }

std::size_t BinaryReader::ReadBytes(std::uint8_t* bytes, std::size_t size) {
  std::size_t done = 0;
  // One read may deliver less than was asked for; only a read of 0 bytes counts as the end.
  while (done < size) {
    const std::size_t read = stream.Read(std::span(bytes + done, size - done));
    if (read == 0) break;
    done += read;
  }
  return done;
}

std::int32_t BinaryReader::ReadInt32() {
  std::array<std::uint8_t, 4> bytes{};
  if (ReadBytes(bytes.data(), bytes.size()) < bytes.size()) {
    throw EndOfStreamError("The data ends inside a 32-bit number");
  }
  // The top byte is shifted as unsigned, because in an `int` it could run into the sign bit.
  return static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                   static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::uint16_t BinaryReader::ReadUInt16() {
  std::array<std::uint8_t, 2> bytes{};
  if (ReadBytes(bytes.data(), bytes.size()) < bytes.size()) {
    throw EndOfStreamError("The data ends inside a 16-bit number");
  }
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::string BinaryReader::ReadChars(int count) {
  if (count < 0) throw std::invalid_argument("Cannot read a negative number of characters");
  // Grows with what is read, never by the count alone.
  std::string text;
  for (int i = 0; i < count; ++i) {
    std::array<std::uint8_t, 4> bytes{};
    if (ReadBytes(bytes.data(), 1) == 0) break;
    const auto length = static_cast<std::size_t>(SequenceLength(bytes[0]));
    const std::size_t read = 1 + ReadBytes(bytes.data() + 1, length - 1);
    text.append(reinterpret_cast<const char*>(bytes.data()), read);
    // A character cut off by the end of the data keeps the bytes that were there.
    if (read < length) break;
  }
  return text;
}

}  // namespace Kelvane
