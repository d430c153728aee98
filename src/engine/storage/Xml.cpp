#include "engine/storage/Xml.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <string_view>

#include "engine/util/KelUtil.h"
#include "engine/util/Text.h"
#include "engine/util/Utf8.h"

namespace Kelvane {
namespace {

/// Collects a document. Every reader takes a carriage return in a text as a line feed, so each one
/// goes out as a reference, which reads back as itself. Only a text can hold one: the writer
/// already refers to those in attributes.
struct StringOutput : pugi::xml_writer {
  void write(const void* data, std::size_t size) override {
    std::string_view rest(static_cast<const char*>(data), size);
    for (std::size_t at; (at = rest.find('\r')) != std::string_view::npos;) {
      Result.append(rest.substr(0, at)).append("&#13;");
      rest.remove_prefix(at + 1);
    }
    Result.append(rest);
  }

  std::string Result;
};

pugi::xml_node ParseRoot(pugi::xml_document& document, std::string_view text,
                         const char* rootName) {
  const pugi::xml_parse_result result = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) throw XmlError(fmt::format("{} at byte {}", result.description(), result.offset));

  const pugi::xml_node root = document.document_element();
  if (root.next_sibling()) throw XmlError("There is more after the root element");
  if (std::string_view(root.name()) != rootName) {
    throw XmlError(fmt::format("The root element is not {}", rootName));
  }
  return root;
}

/// The characters that XML 1.0 allows in a document, even as a character reference.
bool IsXmlCharacter(char32_t c) {
  if (c < 0x20) return c == U'\t' || c == U'\n' || c == U'\r';
  return c < 0xD800 || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

/// Other readers refuse a document with a character that XML forbids, so that becomes
/// `Replacement`, as a byte that is not UTF-8 does. Our reader still takes the references that
/// older files hold.
std::string ToXmlText(std::string_view text) {
  // Texts are mostly long base64 runs; they need no decoding.
  const bool hasControl = std::ranges::any_of(text, [](char c) {
    return static_cast<unsigned char>(c) < 0x20 && !IsXmlCharacter(static_cast<char32_t>(c));
  });
  const bool hasNonCharacter = text.find("\xEF\xBF\xBE") != std::string_view::npos ||
                               text.find("\xEF\xBF\xBF") != std::string_view::npos;
  if (!hasControl && !hasNonCharacter && Utf8::IsValid(text)) return std::string(text);

  std::u32string characters = Utf8::Decode(text);
  std::ranges::replace_if(characters, std::not_fn(IsXmlCharacter), Utf8::Replacement);
  return Utf8::Encode(characters);
}

}  // namespace

std::optional<XmlReader> XmlReader::Child(const char* name) const {
  const pugi::xml_node child = pugi::xml_node(element).child(name);
  if (!child || child.attribute("xsi:nil").as_bool()) return std::nullopt;
  return XmlReader(child.internal_object());
}

std::vector<XmlReader> XmlReader::Children(const char* name) const {
  std::vector<XmlReader> children;
  for (const pugi::xml_node child : pugi::xml_node(element).children(name)) {
    children.emplace_back(child.internal_object());
  }
  return children;
}

std::string XmlReader::GetText() const {
  // Comments and CDATA sections cut a text into several nodes.
  std::string text;
  for (const pugi::xml_node child : pugi::xml_node(element).children()) {
    if (child.type() == pugi::node_element) Fail("Expected text, found an element");
    text += child.value();
  }
  return text;
}

void XmlReader::Fail(std::string_view problem) const {
  throw XmlError(fmt::format("{}: {}", pugi::xml_node(element).path(), problem));
}

std::size_t XmlReader::IndexOfText(XmlEnumNames names) const {
  const std::string text = GetText();
  const auto found = std::ranges::find(names, Text::Trim(text));
  if (found == names.end())
    Fail(fmt::format("\"{}\" is not a known name", KelUtil::TruncateString(text, 40)));
  return static_cast<std::size_t>(found - names.begin());
}

XmlWriter XmlWriter::AddChild(const char* name) const {
  const pugi::xml_node child = pugi::xml_node(element).append_child(name);
  if (!child) throw std::bad_alloc();
  return XmlWriter(child.internal_object());
}

void XmlWriter::SetText(std::string_view text) const {
  if (text.empty()) return;
  // A name may come from a file system or a foreign file, and need be neither UTF-8 nor XML.
  if (!pugi::xml_node(element).text().set(ToXmlText(text).c_str())) throw std::bad_alloc();
}

void Xml::ReadDocument(std::string_view text, std::string_view sourceName, const char* rootName,
                       const std::function<void(XmlReader)>& read) {
  try {
    pugi::xml_document document;
    read(XmlReader(ParseRoot(document, text, rootName).internal_object()));
  } catch (const std::exception& error) {
    throw XmlError(fmt::format("{}: {}", sourceName, error.what()));
  }
}

std::string Xml::WriteDocument(const char* rootName, const std::function<void(XmlWriter)>& write) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";

  pugi::xml_node root = document.append_child(rootName);
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  write(XmlWriter(root.internal_object()));

  StringOutput output;
  document.save(output, "  ");
  return std::move(output.Result);
}

}  // namespace Kelvane
