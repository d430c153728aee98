#include "engine/storage/NumericFileMap.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/storage/Path.h"
#include "engine/storage/Stream.h"
#include "engine/util/NumberText.h"
#include "engine/util/Text.h"

namespace Kelvane {
namespace {

int NumberAfter(int number) {
  if (number == std::numeric_limits<int>::max()) {
    throw std::out_of_range("The file-name table has run out of numbers");
  }
  return number + 1;
}

}  // namespace

NumericFileMap NumericFileMap::FromStream(Stream& inputStream) {
  NumericFileMap map;
  for (const std::string& line : Text::SplitLines(inputStream.ReadAllText())) {
    const std::vector<std::string> parts = Text::Split(line, '\t');
    if (parts.size() < 2) continue;
    const int number = NumberText::ParseInt(parts[0]);
    map.intToString.Set(number, parts[1]);
    map.stringToInt.Set(parts[1], number);
    map.nextFileNumber = std::max(map.nextFileNumber, NumberAfter(number));
  }
  return map;
}

void NumericFileMap::Save(Stream& outputStream) const {
  for (const auto& [number, name] : intToString) {
    outputStream.Write(fmt::format("{}\t{}\n", number, name));
  }
  outputStream.Close();
}

void NumericFileMap::AddFile(std::string_view filename) {
  if (filename.find_first_of("\t\r\n") != std::string_view::npos) {
    throw std::invalid_argument("A file name cannot hold a tab or a line break");
  }
  const int number = std::exchange(nextFileNumber, NumberAfter(nextFileNumber));
  intToString.Set(number, std::string(filename));
  stringToInt.Set(filename, number);
}

void NumericFileMap::DeleteFile(std::string_view filename) {
  const int number = GetFileNumber(filename);
  stringToInt.Remove(filename);
  intToString.Remove(number);
}

bool NumericFileMap::ContainsNumberString(std::string_view numberString) const {
  const std::optional<int> number = NumberText::TryParseInt(numberString);
  return number && ContainsNumber(*number);
}

std::optional<std::string> NumericFileMap::GetFilename(std::string_view numberString) const {
  const std::optional<int> number = NumberText::TryParseInt(numberString);
  if (!number) return std::nullopt;
  return GetFilename(*number);
}

std::string NumericFileMap::ToNumberString(std::string_view filename) const {
  std::vector<std::string> components = Text::Split(filename, Path::Separator);
  for (std::string& component : components) {
    if (const int* number = stringToInt.Find(component)) component = NumberText::Write(*number);
  }
  return Text::Join(components, "/");
}

std::string NumericFileMap::ToFilenameString(std::string_view numberString) const {
  std::vector<std::string> components = Text::Split(numberString, Path::Separator);
  for (std::string& component : components) {
    if (ContainsNumberString(component)) component = *GetFilename(component);
  }
  return Text::Join(components, "/");
}

std::string NumericFileMap::PathToNumberString(std::string_view path, bool addNewFile) {
  std::vector<std::string> components = Text::Split(path, Path::Separator);
  for (std::string& component : components) {
    // A folder made under a numeric name would collide once the table reaches that number.
    const bool isLast = &component == &components.back();
    const bool isNumeric = NumberText::TryParseInt(component).has_value();
    component = ToStoredComponent(component, addNewFile && (isLast || isNumeric));
  }
  return Text::Join(components, "/");
}

std::string NumericFileMap::ToStoredComponent(std::string_view component, bool add) {
  const std::string name = Path::GetFileNameWithoutExtension(component);
  if (name.empty() || component == "..") return std::string(component);
  if (!ContainsFilename(name) && (add || ContainsNumberString(name))) AddFile(name);
  return ToNumberString(name) + Path::GetExtension(component);
}

}  // namespace Kelvane
