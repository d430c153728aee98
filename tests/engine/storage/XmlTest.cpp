/*
 * Checks how a small Brush record is turned into XML and back, and how save data built on that XML
 * behaves in storage. One Members function names the elements for both the reader and the writer,
 * so the two directions cannot drift apart. The first tests work on strings through Xml and
 * ReadBrush; the later ones go through SaveData and the files of the storage fixture.
 */
#include "engine/storage/SaveData.h"
#include "engine/storage/StorageFixture.h"
#include "engine/storage/Xml.h"
#include "engine/util/KelColor.h"
#include "math/Point.h"

namespace Kelvane {
namespace {

using testing::HasSubstr;

enum class Tip { Round, Square };
// Listed in the order of Tip, since the value picks the name: Round is 0 and is written "Round".
// Tip{9} has no entry, and writing it throws.
constexpr std::string_view kTipNames[] = {"Round", "Square"};

struct Brush {
  static constexpr const char* XmlRoot = "Brush";

  float Size = 50;
  bool Soft = false;
  Tip Shape = Tip::Round;
  KelColor Color = KelColor::White;
  std::optional<std::string> Name;
  // Not optional, so an empty mask is still written as an empty element, while an unset Name or
  // Dabs is left out.
  std::vector<std::uint8_t> Mask;
  std::optional<std::vector<Point>> Dabs;

  bool operator==(const Brush&) const = default;
};

// The order of the calls is the order of the elements in the file. The brush is deduced as const
// for the writer and as mutable for the reader, which lets one body serve both.
void Members(auto xml, auto& brush) {
  xml.Member("Size", brush.Size);
  xml.Member("Soft", brush.Soft);
  xml.Enum("Shape", brush.Shape, kTipNames);
  xml.Member("Color", brush.Color);
  xml.Member("Name", brush.Name);
  xml.Member("Mask", brush.Mask);
  xml.Array("Dabs", "Point", brush.Dabs);
}
void ReadXml(XmlReader in, Brush& brush) { Members(in, brush); }
void WriteXml(XmlWriter out, const Brush& brush) { Members(out, brush); }

Brush ReadBrush(const std::string& members) {
  // The second argument is the name that error messages begin with; nothing is opened under it.
  return Xml::Deserialize<Brush>("<Brush>" + members + "</Brush>", "brush.xml");
}

TEST(Xml, WritesMembersInOrderAndLeavesOutNulls) {
  EXPECT_EQ(Xml::Serialize(Brush{.Size = 0.4f, .Dabs = {{Point(1, -2)}}}),
            R"(<?xml version="1.0" encoding="utf-8"?>
<Brush xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <Size>0.4</Size>
  <Soft>false</Soft>
  <Shape>Round</Shape>
  <Color>
    <R>255</R>
    <G>255</G>
    <B>255</B>
    <A>255</A>
  </Color>
  <Mask />
  <Dabs>
    <Point>
      <X>1</X>
      <Y>-2</Y>
    </Point>
  </Dabs>
</Brush>
)");
}

TEST(Xml, RoundTripsAwkwardValues) {
  // An XML parser turns a bare carriage return, or one before a line feed, into a single line
  // feed, so the writer has to protect these names for them to come back unchanged.
  for (const char* name :
       {"", " ", " <a & \"é\">]]> ", "two\nlines", "A\rB", "A\r\nB", "\r\n\r", "\n\r"}) {
    // Dabs is set but empty here, and must not come back as unset: the defaulted comparison tells
    // the two apart.
    const Brush brush{INFINITY, true,     Tip::Square,         {1, 2, 3, 4},
                      name,     {0, 255}, std::vector<Point>()};
    EXPECT_EQ(*Xml::Deserialize<std::unique_ptr<Brush>>(Xml::Serialize(brush), ""), brush) << name;
  }
  // The lone byte E9 is not valid UTF-8, so the replacement character takes its place.
  EXPECT_THAT(Xml::Serialize(Brush{.Name = "caf\xE9"}), HasSubstr("<Name>caf\uFFFD</Name>"));
  // Older versions wrote carriage returns as they were, which read as every reader reads them.
  EXPECT_EQ(ReadBrush("<Name>A\rB\r\nC\n</Name>").Name, "A\nB\nC\n");
}

TEST(Xml, CharactersThatXmlForbidsAreWrittenAsReplacements) {
  // The second name starts with a zero byte, so its length of 5 is given; without it the string
  // would end before its first character.
  const std::pair<std::string, std::string> cases[] = {
      {"a\x01z", "a\uFFFDz"},
      {std::string("\0\x08\x0B\x0C\x1F", 5), "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\uFFFE\uFFFF", "\uFFFD\uFFFD"},
      {"tab\tand\x7F\uFFFD\U0010FFFF", "tab\tand\x7F\uFFFD\U0010FFFF"}};
  for (const auto& [name, written] : cases) {
    const std::string text = Xml::Serialize(Brush{.Name = name});
    EXPECT_THAT(text, HasSubstr("<Name>" + written + "</Name>")) << written;
    EXPECT_THAT(text, testing::Not(HasSubstr("&#"))) << written;
  }
  // What older versions wrote still reads as it was meant.
  EXPECT_EQ(ReadBrush("<Name>a&#01;z&#31;</Name>").Name, "a\x01z\x1F");
}

TEST(Xml, MissingMembersKeepDefaultsAndUnknownOnesAreSkipped) {
  // The Size inside the unknown New must be skipped along with it, or the brush would end up with
  // a size of 1.
  EXPECT_EQ(ReadBrush("<New><Size>1</Size></New><Name xsi:nil='true'/>"), Brush());
  // A colour that is present starts from zero, not from the white default, so the parts left out
  // read as 0. The spaces around the number are ignored.
  EXPECT_EQ(ReadBrush("<Color><G> 7 </G></Color>").Color, KelColor(0, 7, 0, 0));
  // The text on both sides of the comment and the CDATA section are joined before the number is
  // parsed: 1, 2 and 3 give 123.
  EXPECT_EQ(ReadBrush("<Size>1<!-- and -->2<![CDATA[3]]></Size>").Size, 123);
}

TEST(Xml, ErrorsNameTheFileAndThePlace) {
  // Bad values are reported with the path of their element. The last two inputs break the document
  // itself, by an unclosed element and a second root, so just the file name is expected.
  const std::pair<const char*, const char*> cases[] = {
      {"<Size>big</Size>", "brush.xml: /Brush/Size: \"big\""},
      {"<Color><R>256</R></Color>", "brush.xml: /Brush/Color/R"},
      {"<Soft>yes</Soft>", "brush.xml: /Brush/Soft"},
      {"<Shape>Star</Shape>", "brush.xml: /Brush/Shape"},
      {"<Mask>AAA</Mask>", "brush.xml: /Brush/Mask"},
      {"<Name><b/></Name>", "brush.xml: /Brush/Name"},
      {"<Size>", "brush.xml: "},
      {"</Brush><Brush>", "brush.xml: "}};
  for (const auto& c : cases) {
    EXPECT_THAT([&] { ReadBrush(c.first); }, testing::ThrowsMessage<XmlError>(HasSubstr(c.second)));
  }
  EXPECT_THROW(Xml::Deserialize<Brush>("<Pen/>", ""), XmlError);
  EXPECT_THROW(Xml::Deserialize<Brush>("", ""), XmlError);
}

using SaveDataTest = Testing::StorageFixture;

TEST_F(SaveDataTest, ExternalEntitiesAreNotLoaded) {
  Save("secret", "hidden");
  Save("a", "<!DOCTYPE Brush [<!ENTITY e SYSTEM 'file://" + (folder / "secret").string() +
                "'>]><Brush><Name>&e;</Name></Brush>");
  // The reference stays in the name as plain text, and the content of the other file does not
  // appear.
  EXPECT_EQ(SaveData::Read<Brush>(storage, "a").Name, "&e;");
}

TEST_F(SaveDataTest, AShortPaletteReplacesALongOne) {
  const std::vector palette{KelColor::Orange, KelColor::Transparent};
  // The long file comes first, so that bytes left over from it would show up after the closing tag
  // of the short one.
  SaveData::Write(storage, "p", std::vector<KelColor>(50));
  SaveData::Write(storage, "p", palette);
  EXPECT_THAT(Load("p"), testing::EndsWith("</KelColor>\n</ArrayOfKelColor>\n"));
  EXPECT_EQ(SaveData::Read<std::vector<KelColor>>(storage, "p"), palette);
}

TEST_F(SaveDataTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
  Save("a", "old");
  // This write fails on the brush itself, the ones in the loop on the refused space. The old text
  // must outlive both kinds of failure.
  EXPECT_THROW(SaveData::Write(storage, "a", Brush{.Shape = Tip{9}}), XmlError);
  for (const EAppStore store : {EAppStore::WiiU, EAppStore::N3DS}) {
    RefuseSpaceOn(store);
    EXPECT_THROW(SaveData::Write(storage, "a", Brush()), StorageManagerException);
  }
  EXPECT_EQ(Load("a"), "old");
}

}  // namespace
}  // namespace Kelvane
