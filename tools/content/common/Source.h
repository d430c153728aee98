#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/Color32.h"

namespace Content {

/// One line of a source file, read word by word. Whatever is missing or malformed throws
/// `std::runtime_error` with a message that starts with the file and the line number.
class Line {
 public:
  Line(std::string place, std::string_view text);

  bool AtEnd() const { return next == words.size(); }
  /// Takes the next word if it is `word`.
  bool Accept(std::string_view word);
  std::string TakeWord();
  double TakeNumber() { return ToNumber(TakeWord()); }
  int TakeInteger() { return ToInteger(TakeWord()); }
  /// Takes the rest of the line, with one blank between words.
  std::string TakeRest();
  /// Takes RRGGBB, which is opaque, or RRGGBBAA.
  Kelvane::Host::Color32 TakeColor();
  /// Takes the rest of the line, cut at every word that ends in a comma.
  std::vector<Line> TakeClauses();
  void ExpectEnd() const;

  double ToNumber(std::string_view text) const;
  int ToInteger(std::string_view text) const;
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  std::string place;
  std::vector<std::string> words;
  std::size_t next = 0;
};

/// The lines that are neither blank nor a comment, which starts with "//".
using Source = std::vector<Line>;

Source ParseSource(std::string_view name, const std::string& text);
Source ReadSource(const std::filesystem::path& file);
/// All the sources in and below a folder, end to end.
Source ReadSources(const std::filesystem::path& folder);

}  // namespace Content
