#pragma once

#include <utility>

#include "engine/storage/Stream.h"

namespace Kelvane {

/// A stream over bytes of its own, which grow as it is written and outlast `Close`.
class MemoryStream final : public Stream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::vector<std::uint8_t> bytes) : bytes(std::move(bytes)) {}
  explicit MemoryStream(std::string_view text) : bytes(text.begin(), text.end()) {}

  std::size_t Read(std::span<std::uint8_t> buffer) override;
  std::size_t GetLength() override { return bytes.size(); }
  std::size_t GetPosition() override { return position; }
  void SetPosition(std::size_t newPosition) override { position = newPosition; }

  const std::vector<std::uint8_t>& GetBytes() const { return bytes; }
  std::string GetText() const { return {bytes.begin(), bytes.end()}; }

 private:
  void WriteBytes(std::span<const std::uint8_t> source) override;

  std::vector<std::uint8_t> bytes;
  std::size_t position = 0;
};

}  // namespace Kelvane
