#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/util/OrderedMap.h"

namespace Kelvane {

class Stream;

/// Gives names of files and folders numbers to be stored under. No number is given twice.
/// Asking for an entry that is not there throws std::out_of_range.
class NumericFileMap {
 public:
  /// Reads lines of number, tab, name. Throws std::invalid_argument for a bad number.
  static NumericFileMap FromStream(Stream& inputStream);

  /// Writes the table and closes the stream.
  void Save(Stream& outputStream) const;

  /// A name that has a number gets a new one; the old one still leads to it. Throws
  /// std::invalid_argument for a name with a tab or a line break, which the file cannot hold.
  void AddFile(std::string_view filename);
  void DeleteFile(std::string_view filename);

  bool ContainsNumber(int number) const { return intToString.Contains(number); }
  bool ContainsNumberString(std::string_view numberString) const;
  bool ContainsFilename(std::string_view filename) const { return stringToInt.Contains(filename); }

  const std::string& GetFilename(int number) const { return intToString.At(number); }

  /// Nothing when the text is not a number.
  std::optional<std::string> GetFilename(std::string_view numberString) const;
  int GetFileNumber(std::string_view filename) const { return stringToInt.At(filename); }

  /// Replace the components of a path that are in the table, and leave the others.
  std::string ToNumberString(std::string_view filename) const;
  std::string ToFilenameString(std::string_view numberString) const;

  /// The path as it is stored; extensions stay. `addNewFile` adds the last name if it is new.
  /// A new name that could be taken for the number of another is always added.
  std::string PathToNumberString(std::string_view path, bool addNewFile);

 private:
  std::string ToStoredComponent(std::string_view component, bool add);

  OrderedMap<int, std::string> intToString;
  OrderedMap<std::string, int> stringToInt;
  int nextFileNumber = 0;
};

}  // namespace Kelvane
