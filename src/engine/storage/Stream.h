#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvane {

/// A sequence of bytes with a position. Every failure is an exception.
class Stream {
 public:
  Stream() = default;
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  virtual ~Stream() = default;

  /// Returns the number of bytes read, which is less than asked for only at the end.
  virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;

  void Write(std::span<const std::uint8_t> bytes) { WriteBytes(bytes); }
  void Write(std::string_view text);

  virtual std::size_t GetLength() = 0;
  virtual std::size_t GetPosition() = 0;
  virtual void SetPosition(std::size_t position) = 0;

  /// Makes what was written final. A writer must call it: a stream that replaces a file and is
  /// destroyed unclosed leaves the old file as it was. Closing again does nothing.
  virtual void Close() {}

  /// Everything from the position on.
  std::vector<std::uint8_t> ReadAllBytes();
  std::string ReadAllText();

 private:
  virtual void WriteBytes(std::span<const std::uint8_t> bytes) = 0;
};

namespace StreamHelper {

/// Copies the rest of `input`. Closes neither stream.
void CopyTo(Stream& input, Stream& output);

}  // namespace StreamHelper
}  // namespace Kelvane
