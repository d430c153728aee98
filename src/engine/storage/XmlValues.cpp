// The XML forms of numbers, text and the engine's small value types.

#include "engine/storage/Xml.h"
#include "engine/util/Base64.h"
#include "engine/util/KelColor.h"
#include "engine/util/NumberText.h"
#include "engine/util/Text.h"
#include "math/Point.h"
#include "math/Rectangle.h"

namespace Kelvane {
namespace {

// Gives a parser's complaint the element's path by turning std::invalid_argument into an
// `XmlError`. The `XmlError` that `GetText` may throw already has the path and passes through
// unchanged. `Fail` does not return, so no value is needed after it.
template <typename T>
T ParseText(XmlReader in, T (*parse)(std::string_view)) {
  try {
    return parse(in.GetText());
  } catch (const std::invalid_argument& error) {
    in.Fail(error.what());
  }
}

// Case counts: "true" and "1" are accepted, "True" is refused.
bool ParseBool(std::string_view text) {
  text = Text::Trim(text);
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  throw std::invalid_argument("Expected true or false");
}

// Each of these serves a reader and a writer alike.

void MembersXY(auto xml, auto& value) {
  // For a reader, `Member` fills the field, or leaves it alone if the element is missing; for a
  // writer, it appends a child. `xml` can be passed by value because a copy views the same
  // element.
  xml.Member("X", value.X);
  xml.Member("Y", value.Y);
}

void MembersXYZ(auto xml, auto& value) {
  // The call order is the order of the written children; reading finds them by name, in whatever
  // order they stand.
  MembersXY(xml, value);
  xml.Member("Z", value.Z);
}

void MembersXYZW(auto xml, auto& value) {
  MembersXYZ(xml, value);
  xml.Member("W", value.W);
}

void MembersOfRectangle(auto xml, auto& value) {
  MembersXY(xml, value);
  xml.Member("Width", value.Width);
  xml.Member("Height", value.Height);
}

void MembersRGBA(auto xml, auto& value) {
  xml.Member("R", value.R);
  xml.Member("G", value.G);
  xml.Member("B", value.B);
  xml.Member("A", value.A);
}

}  // namespace

void ReadXml(XmlReader in, bool& value) { value = ParseText(in, ParseBool); }
void ReadXml(XmlReader in, std::uint8_t& value) { value = ParseText(in, NumberText::ParseByte); }
void ReadXml(XmlReader in, int& value) { value = ParseText(in, NumberText::ParseInt); }
void ReadXml(XmlReader in, float& value) { value = ParseText(in, NumberText::ParseFloat); }
// Not trimmed, since spaces at the ends may belong to the text.
void ReadXml(XmlReader in, std::string& value) { value = in.GetText(); }
void ReadXml(XmlReader in, std::vector<std::uint8_t>& bytes) {
  bytes = ParseText(in, Base64::Decode);
}
void ReadXml(XmlReader in, Vector2& value) { MembersXY(in, value); }
void ReadXml(XmlReader in, Vector3& value) { MembersXYZ(in, value); }
void ReadXml(XmlReader in, Vector4& value) { MembersXYZW(in, value); }
void ReadXml(XmlReader in, Point& value) { MembersXY(in, value); }
void ReadXml(XmlReader in, Rectangle& value) { MembersOfRectangle(in, value); }
void ReadXml(XmlReader in, KelColor& value) { MembersRGBA(in, value); }
// The item name must match the one in `WriteXml`, or a written list reads back empty.
void ReadXml(XmlReader in, std::vector<KelColor>& colors) { in.Items("KelColor", colors); }

void WriteXml(XmlWriter out, bool value) { out.SetText(value ? "true" : "false"); }
// Serves std::uint8_t as well, which has no overload here: its promotion to int beats a conversion
// to bool or float.
void WriteXml(XmlWriter out, int value) { out.SetText(NumberText::Write(value)); }
void WriteXml(XmlWriter out, float value) { out.SetText(NumberText::Write(value)); }
// Takes a std::string by conversion. A bare char pointer would pick the bool overload, which is
// why `XmlWriter::Member` has its own overload for one.
void WriteXml(XmlWriter out, std::string_view value) { out.SetText(value); }
void WriteXml(XmlWriter out, const std::vector<std::uint8_t>& bytes) {
  out.SetText(Base64::Encode(bytes));
}
void WriteXml(XmlWriter out, const Vector2& value) { MembersXY(out, value); }
void WriteXml(XmlWriter out, const Vector3& value) { MembersXYZ(out, value); }
void WriteXml(XmlWriter out, const Vector4& value) { MembersXYZW(out, value); }
// A point of 3 and 4 becomes a child X holding 3, then a child Y holding 4.
void WriteXml(XmlWriter out, const Point& value) { MembersXY(out, value); }
void WriteXml(XmlWriter out, const Rectangle& value) { MembersOfRectangle(out, value); }
void WriteXml(XmlWriter out, const KelColor& value) { MembersRGBA(out, value); }
void WriteXml(XmlWriter out, const std::vector<KelColor>& colors) { out.Items("KelColor", colors); }

}  // namespace Kelvane
