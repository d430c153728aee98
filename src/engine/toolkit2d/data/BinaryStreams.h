#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Kelvane {

class Stream;

/// Reading past the end of the data.
class EndOfStreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Writes little-endian numbers and UTF-8 text to a stream it does not own.
class BinaryWriter {
 public:
  explicit BinaryWriter(Stream& stream) : stream(stream) {}

  void WriteInt32(std::int32_t value);
  void WriteUInt16(std::uint16_t value);
  /// The bytes as they are: no length, no terminator.
  void WriteChars(std::string_view text);

 private:
  Stream& stream;
};

/// Reads little-endian numbers and UTF-8 text from a stream it does not own.
class BinaryReader {
 public:
  explicit BinaryReader(Stream& stream) : stream(stream) {}

  /// These throw `EndOfStreamError` when the data ends first.
  std::int32_t ReadInt32();
  std::uint16_t ReadUInt16();
  /// Up to `count` characters: fewer when the data ends first. Throws for a negative count.
  std::string ReadChars(int count);

 private:
  /// Fewer than `size` bytes only at the end.
  std::size_t ReadBytes(std::uint8_t* bytes, std::size_t size);

  Stream& stream;
};

}  // namespace Kelvane
