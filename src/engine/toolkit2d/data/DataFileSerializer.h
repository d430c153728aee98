#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/FileStream.h"
#include "engine/toolkit2d/data/BinaryStreams.h"
#include "engine/util/Utf8.h"

namespace Kelvane {

/// A member's place in a data file, and for text its fixed length in characters.
struct DataFileElementAttribute {
  int FieldLength = 0;
  int Order = 0;
};

/// One member of a record type: its attribute and how to reach it.
template <typename Record>
struct DataFileElementStructure {
  /// A 32-bit integer, a 16-bit unsigned integer, text, or any other kind, which a file does not
  /// hold.
  using Member = std::variant<std::int32_t Record::*, std::uint16_t Record::*,
                              std::string Record::*, std::monostate>;

  /// This member's `Order` minus the other's.
  int CompareTo(const DataFileElementStructure& other) const { return OrderOf() - other.OrderOf(); }
  int OrderOf() const { return Attribute ? Attribute->Order : 0; }

  std::optional<DataFileElementAttribute> Attribute;
  /// The member's name, its value type and its access.
  struct {
    std::string Name;
    Member Access;
  } PropertyInfo;
};

/// The public members of a record type, as the type itself lists them in its
/// `static void DescribeDataFile(DataFileMembers<Record>&)`. A member listed without an attribute
/// has no place in the file.
template <typename Record>
class DataFileMembers {
 public:
  using Structure = DataFileElementStructure<Record>;

  /// A member that a file holds: an `std::int32_t`, an `std::uint16_t` or an `std::string`.
  template <typename T>
  requires std::same_as<T, std::int32_t> || std::same_as<T, std::uint16_t> ||
      std::same_as<T, std::string>
          DataFileMembers& Add(std::string name, T Record::*member,
                               std::optional<DataFileElementAttribute> attribute) {
    Entries.push_back({attribute, {std::move(name), member}});
    return *this;
  }
  /// A member of any other kind, which the file leaves out.
  template <typename T>
  DataFileMembers& Add(std::string name, T Record::* /*member*/,
                       std::optional<DataFileElementAttribute> attribute) {
    Entries.push_back({attribute, {std::move(name), std::monostate{}}});
    return *this;
  }

  std::vector<Structure> Entries;
};

/// Writes a record into a binary file of fixed layout, and reads it back: the record's members in
/// ascending `Order`, each as a fixed-width field, with nothing before, between or after them.
/// 32-bit integers take 4 bytes and 16-bit unsigned integers 2, both little-endian; text takes
/// its first `FieldLength` characters in UTF-8. Members without an attribute, and members of other
/// kinds, are neither written nor read; members of equal `Order` keep the order of their listing.
///
/// The layout of each record type is worked out once. Main thread only.
class DataFileSerializer {
 public:
  /// Replaces the file only once the whole record is written; a failure leaves any old file as it
  /// was.
  template <typename Record>
  void Serialize(const Record& obj, const std::string& filename) const {
    FileStream file(filename, FileMode::Replace);
    BinaryWriter writer(file);
    Serialize(obj, writer);
    file.Close();
  }

  /// Throws `std::invalid_argument` for a text shorter than its field; what was written before it
  /// stays written.
  template <typename Record>
  void Serialize(const Record& obj, BinaryWriter& bw) const {
    for (const auto& member : GetElementStructure<Record>()) {
      const int length = member.Attribute->FieldLength;
      std::visit(
          [&]<typename Access>(const Access& access) {
            if constexpr (std::is_same_v<Access, std::int32_t Record::*>) {
              bw.WriteInt32(obj.*access);
            } else if constexpr (std::is_same_v<Access, std::uint16_t Record::*>) {
              bw.WriteUInt16(obj.*access);
            } else if constexpr (std::is_same_v<Access, std::string Record::*>) {
              const std::string& text = obj.*access;
              if (Utf8::Length(text) < length) {
                throw std::invalid_argument("The text of \"" + member.PropertyInfo.Name +
                                            "\" is shorter than its field of " +
                                            std::to_string(length) + " characters");
              }
              bw.WriteChars(Utf8::Truncate(text, length));
            }
          },
          member.PropertyInfo.Access);
    }
  }

  /// A new record; the file is only read.
  template <typename Record>
  Record Deserialize(const std::string& filename) const {
    FileStream file(filename, FileMode::Read);
    BinaryReader reader(file);
    return Deserialize<Record>(reader);
  }

  /// Throws `EndOfStreamError` for data that ends inside a number; a text field at the end takes
  /// the characters that remain.
  template <typename Record>
  Record Deserialize(BinaryReader& br) const {
    static_assert(std::default_initializable<Record>, "A record needs a default constructor");
    Record record{};
    for (const auto& member : GetElementStructure<Record>()) {
      const int length = member.Attribute->FieldLength;
      std::visit(
          [&]<typename Access>(const Access& access) {
            if constexpr (std::is_same_v<Access, std::int32_t Record::*>) {
              record.*access = br.ReadInt32();
            } else if constexpr (std::is_same_v<Access, std::uint16_t Record::*>) {
              record.*access = br.ReadUInt16();
            } else if constexpr (std::is_same_v<Access, std::string Record::*>) {
              record.*access = br.ReadChars(length);
            }
          },
          member.PropertyInfo.Access);
    }
    return record;
  }

 private:
  /// The members that a file holds, in file order; built at the first use for each type.
  template <typename Record>
  static const std::vector<DataFileElementStructure<Record>>& GetElementStructure() {
    static const std::vector<DataFileElementStructure<Record>> cache = [] {
      DataFileMembers<Record> members;
      Record::DescribeDataFile(members);
      std::vector<DataFileElementStructure<Record>> list;
      for (auto& member : members.Entries) {
        if (!member.Attribute) continue;
        if (member.Attribute->FieldLength < 0) {
          throw std::invalid_argument("The field \"" + member.PropertyInfo.Name +
                                      "\" has a negative length");
        }
        list.push_back(std::move(member));
      }
      std::ranges::stable_sort(list,
                               [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
      return list;
    }();
    return cache;
  }
};

}  // namespace Kelvane
