/*
 * Breaks writes to the game's storage at a chosen point. OpenSaveFile decides per call whether to
 * throw, to hand out the inner stream as it is, or to wrap it in a FailingStream that breaks
 * later. The three failures end in the same std::system_error, so a caller cannot tell them apart
 * by type or code.
 */
#include "editor/files/FailingStorage.h"

#include <system_error>

namespace Testing {
namespace {

using Kelvane::Stream;

[[noreturn]] void Fail() { throw std::system_error(ENOSPC, std::generic_category(), "Disk full"); }

/// Passes everything on until the failure is due.
class FailingStream : public Stream {
 public:
  FailingStream(std::unique_ptr<Stream> inner, EWriteFailure failure)
      : inner(std::move(inner)), failure(failure) {}

  std::size_t Read(std::span<std::uint8_t> buffer) override { return inner->Read(buffer); }
  std::size_t GetLength() override { return inner->GetLength(); }
  std::size_t GetPosition() override { return inner->GetPosition(); }
  void SetPosition(std::size_t position) override { inner->SetPosition(position); }
  void Close() override {
    // Throws before the inner stream hears of the close, so what was written is not completed by
    // an inner Close.
    if (failure == EWriteFailure::AtClose) Fail();
    inner->Close();
  }

 private:
  void WriteBytes(std::span<const std::uint8_t> bytes) override {
    // The half rounds down: 5 bytes leave 2 behind, a single byte leaves none.
    if (failure != EWriteFailure::MidWrite) return inner->Write(bytes);
    // Half of it reaches the file first.
    inner->Write(bytes.first(bytes.size() / 2));
    Fail();
  }

  std::unique_ptr<Stream> inner;
  EWriteFailure failure;
};

}  // namespace

std::unique_ptr<Stream> FailingStorage::OpenSaveFile(std::string_view name, bool readOnly,
                                                     bool truncate) {
  if (readOnly || !Failure) return inner->OpenSaveFile(name, readOnly, truncate);
  if (*Failure == EWriteFailure::AtOpen) Fail();
  // The inner file is already open, and truncated if asked, when the wrapper is made. The failure
  // point is copied, so a later change of Failure does not reach this stream.
  return std::make_unique<FailingStream>(inner->OpenSaveFile(name, readOnly, truncate), *Failure);
}

}  // namespace Testing
