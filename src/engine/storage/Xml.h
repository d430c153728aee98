#pragma once

// The XML form of plain records: every member is a child element of its own name, and a list is an
// element with one child per item. A type takes part through two functions in its own namespace:
//
//   void ReadXml(XmlReader in, Brush& brush) {
//     in.Member("Size", brush.Size);
//     in.Array("Colors", "KelColor", brush.Colors);
//   }
//   void WriteXml(XmlWriter out, const Brush& brush) { ...the same calls on `out`... }
//
// The type at the root of a document also has `static constexpr const char* XmlRoot = "Brush";`.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace Kelvane {

struct KelColor;
struct Point;
struct Rectangle;
struct Vector2;
struct Vector3;
struct Vector4;

/// A document that is malformed or does not fit its type. The message names the file and the place.
class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The names of an enumeration's members, indexed by their values.
using XmlEnumNames = std::span<const std::string_view>;

/// A view of one element of a document that is being read. Unknown elements are skipped.
/// The reads return whether the member was there; a missing one leaves `value` as it is.
class XmlReader {
 public:
  explicit XmlReader(pugi::xml_node_struct* element) : element(element) {}

  /// Replaces `value` by a default-constructed one that has received the element's members.
  template <typename T>
  bool Member(const char* name, T& value) const {
    const std::optional<XmlReader> child = Child(name);
    if (child) value = child->As<T>();
    return child.has_value();
  }

  /// `T` may be optional.
  template <typename T>
  bool Array(const char* name, const char* itemName, T& items) const {
    const std::optional<XmlReader> child = Child(name);
    if (child) child->Items(itemName, items);
    return child.has_value();
  }

  template <typename E>
  bool Enum(const char* name, E& value, XmlEnumNames names) const {
    const std::optional<XmlReader> child = Child(name);
    if (child) value = static_cast<E>(child->IndexOfText(names));
    return child.has_value();
  }

  /// For a member that is applied through a setter.
  template <typename T>
  std::optional<T> Get(const char* name) const {
    std::optional<T> value;
    Member(name, value);
    return value;
  }

  /// This element as a value.
  template <typename T>
  T As() const {
    T value{};
    ReadXml(*this, value);
    return value;
  }

  /// This element as a list.
  template <typename T>
  void Items(const char* itemName, std::vector<T>& items) const {
    items.clear();
    for (const XmlReader item : Children(itemName)) items.push_back(item.As<T>());
  }
  template <typename T>
  void Items(const char* itemName, std::optional<std::vector<T>>& items) const {
    Items(itemName, items.emplace());
  }

  /// An element marked xsi:nil counts as missing.
  std::optional<XmlReader> Child(const char* name) const;
  std::vector<XmlReader> Children(const char* name) const;
  std::string GetText() const;

  /// Throws an `XmlError` that names this element.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  std::size_t IndexOfText(XmlEnumNames names) const;

  pugi::xml_node_struct* element;
};

/// A view of one element of a document that is being written. Members come out in call order;
/// an empty optional or a null pointer is left out.
class XmlWriter {
 public:
  explicit XmlWriter(pugi::xml_node_struct* element) : element(element) {}

  template <typename T>
  void Member(const char* name, const T& value) const {
    if constexpr (requires { *value, static_cast<bool>(value); }) {
      if (value) Member(name, *value);
    } else {
      WriteXml(AddChild(name), value);
    }
  }
  void Member(const char* name, const char* text) const { AddChild(name).SetText(text); }

  template <typename T>
  void Array(const char* name, const char* itemName, const std::vector<T>& items) const {
    AddChild(name).Items(itemName, items);
  }
  template <typename T>
  void Array(const char* name, const char* itemName,
             const std::optional<std::vector<T>>& items) const {
    if (items) Array(name, itemName, *items);
  }

  template <typename E>
  void Enum(const char* name, E value, XmlEnumNames names) const {
    const auto index = static_cast<std::size_t>(value);
    if (index >= names.size()) throw XmlError(std::string(name) + " has a value without a name");
    AddChild(name).SetText(names[index]);
  }

  /// Makes this element a list.
  template <typename T>
  void Items(const char* itemName, const std::vector<T>& items) const {
    for (const T& item : items) Member(itemName, item);
  }

  XmlWriter AddChild(const char* name) const;
  void SetText(std::string_view text) const;

 private:
  pugi::xml_node_struct* element;
};

void ReadXml(XmlReader in, bool& value);
void ReadXml(XmlReader in, std::uint8_t& value);
void ReadXml(XmlReader in, int& value);
void ReadXml(XmlReader in, float& value);
void ReadXml(XmlReader in, std::string& value);
void ReadXml(XmlReader in, std::vector<std::uint8_t>& bytes);  ///< As base64.
void ReadXml(XmlReader in, Vector2& value);
void ReadXml(XmlReader in, Vector3& value);
void ReadXml(XmlReader in, Vector4& value);
void ReadXml(XmlReader in, Point& value);
void ReadXml(XmlReader in, Rectangle& value);
void ReadXml(XmlReader in, KelColor& value);
void ReadXml(XmlReader in, std::vector<KelColor>& colors);

template <typename T>
void ReadXml(XmlReader in, std::optional<T>& value) {
  ReadXml(in, value.emplace());
}
template <typename T>
void ReadXml(XmlReader in, std::unique_ptr<T>& value) {
  ReadXml(in, *(value = std::make_unique<T>()));
}
template <typename T>
void ReadXml(XmlReader in, std::shared_ptr<T>& value) {
  ReadXml(in, *(value = std::make_shared<T>()));
}

void WriteXml(XmlWriter out, bool value);
void WriteXml(XmlWriter out, int value);
void WriteXml(XmlWriter out, float value);
void WriteXml(XmlWriter out, std::string_view value);
void WriteXml(XmlWriter out, const std::vector<std::uint8_t>& bytes);
void WriteXml(XmlWriter out, const Vector2& value);
void WriteXml(XmlWriter out, const Vector3& value);
void WriteXml(XmlWriter out, const Vector4& value);
void WriteXml(XmlWriter out, const Point& value);
void WriteXml(XmlWriter out, const Rectangle& value);
void WriteXml(XmlWriter out, const KelColor& value);
void WriteXml(XmlWriter out, const std::vector<KelColor>& colors);

namespace Xml {

/// The name of the root element of a document that holds a `T`.
template <typename T>
inline constexpr const char* RootName = T::XmlRoot;
template <typename T>
inline constexpr const char* RootName<std::unique_ptr<T>> = RootName<T>;
template <typename T>
inline constexpr const char* RootName<std::shared_ptr<T>> = RootName<T>;
template <>
inline constexpr const char* RootName<std::vector<KelColor>> = "ArrayOfKelColor";

/// Parses `text` and hands its root to `read`. Entities are never loaded or expanded.
/// Throws an `XmlError` that starts with `sourceName`.
void ReadDocument(std::string_view text, std::string_view sourceName, const char* rootName,
                  const std::function<void(XmlReader)>& read);

/// An indented UTF-8 document whose root `write` fills.
std::string WriteDocument(const char* rootName, const std::function<void(XmlWriter)>& write);

/// `T` may also be a `unique_ptr` or a `shared_ptr` to the type.
template <typename T>
T Deserialize(std::string_view text, std::string_view sourceName) {
  T document{};
  ReadDocument(text, sourceName, RootName<T>, [&](XmlReader root) { ReadXml(root, document); });
  return document;
}

template <typename T>
std::string Serialize(const T& document) {
  return WriteDocument(RootName<T>, [&](XmlWriter root) { WriteXml(root, document); });
}

}  // namespace Xml
}  // namespace Kelvane
