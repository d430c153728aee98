/*
 * Turns text into lines of words that a caller takes from left to right. ParseSource numbers the
 * rows, makes a Line of each and drops blank and comment rows; ReadSource and ReadSources feed it
 * from files. A missing or malformed word ends in Fail, which throws with the place that the line
 * was given.
 */
#include "content/common/Source.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "content/common/Files.h"
#include "engine/util/Text.h"

namespace Content {
namespace {

/// Whether the whole text is one number.
template <typename Number, typename... Base>
bool Parse(std::string_view text, Number& number, Base... base) {
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number, base...);
  // from_chars reports success as soon as a leading part fits, so "12x" is refused only because
  // the end was not reached.
  return error == std::errc() && end == last;
}

}  // namespace

Line::Line(std::string place, std::string_view text) : place(std::move(place)) {
  std::istringstream stream{std::string(text)};
  for (std::string word; stream >> word;) words.push_back(word);
}

bool Line::Accept(std::string_view word) {
  if (AtEnd() || words[next] != word) return false;
  ++next;
  return true;
}

std::string Line::TakeWord() {
  if (AtEnd()) Fail("the line ends too soon");
  return words[next++];
}

std::string Line::TakeRest() {
  std::string text = TakeWord();
  while (!AtEnd()) text += " " + TakeWord();
  return text;
}

Kelvane::Host::Color32 Line::TakeColor() {
  const std::string word = TakeWord();
  // Six digits get full opacity: "102030" is read as "102030ff" and gives 16, 32, 48 and 255.
  const std::string digits = word.size() == 6 ? word + "ff" : word;
  std::uint32_t rgba = 0;
  if (digits.size() != 8 || !Parse(digits, rgba, 16)) {
    Fail(fmt::format("'{}' is not a colour", word));
  }
  const auto byte = [&](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
  return {byte(24), byte(16), byte(8), byte(0)};
}

std::vector<Line> Line::TakeClauses() {
  // Starting with one empty clause means that the result is never empty. "a b, c" gives "a b" and
  // "c", and a comma at the very end leaves an empty last clause.
  std::vector<Line> clauses{Line(place, "")};
  while (!AtEnd()) {
    std::string word = TakeWord();
    const bool endsClause = word.ends_with(',');
    if (endsClause) word.pop_back();
    clauses.back().words.push_back(word);
    if (endsClause) clauses.emplace_back(place, "");
  }
  return clauses;
}

void Line::ExpectEnd() const {
  if (!AtEnd()) Fail(fmt::format("unexpected '{}'", words[next]));
}

double Line::ToNumber(std::string_view text) const {
  double number = 0;
  // from_chars also accepts "inf" and "nan", hence the second check.
  if (!Parse(text, number) || !std::isfinite(number)) {
    Fail(fmt::format("'{}' is not a number", text));
  }
  return number;
}

int Line::ToInteger(std::string_view text) const {
  int number = 0;
  // A fraction such as "2.5" fails here, and so does a value beyond the range of int.
  if (!Parse(text, number)) Fail(fmt::format("'{}' is not a whole number", text));
  return number;
}

void Line::Fail(std::string_view message) const {
  throw std::runtime_error(fmt::format("{}: {}", place, message));
}

Source ParseSource(std::string_view name, const std::string& text) {
  Source source;
  int number = 0;
  for (const std::string& row : Kelvane::Text::SplitLines(text)) {
    // Dropped rows are counted too, so the number matches the file.
    Line line(fmt::format("{}:{}", name, ++number), row);
    if (!line.AtEnd() && !line.Accept("//")) source.push_back(std::move(line));
  }
  return source;
}

Source ReadSource(const std::filesystem::path& file) {
  return ParseSource(file.string(), ReadFile(file));
}

Source ReadSources(const std::filesystem::path& folder) {
  Source all;
  for (const auto& file : ListSources(folder)) {
    const Source source = ReadSource(file);
    all.insert(all.end(), source.begin(), source.end());
  }
  return all;
}

}  // namespace Content
