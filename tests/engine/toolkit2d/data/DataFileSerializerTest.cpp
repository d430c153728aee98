/*
 * Checks a serializer that writes a record as bare fields with no names or markers between them. A
 * record lists its members in DescribeDataFile, and the Order given there, not the order of
 * listing, decides the layout. The tests compare exact bytes in memory, then try short input, and
 * last write real files to see that a failed write leaves the old one whole.
 */
#include <gmock/gmock.h>

#include "engine/storage/MemoryStream.h"
#include "engine/toolkit2d/data/DataFileSerializer.h"
#include "support/TempFolder.h"

namespace Kelvane {
namespace {

using Testing::ReadFile;
using Testing::TempFolder;
using Testing::WriteFile;

struct Header {
  static void DescribeDataFile(DataFileMembers<Header>& members) {
    // The listing is out of order on purpose; the file holds Count, Version and Name. FieldLength
    // fixes the number of characters a longer name is cut to.
    members.Add("Name", &Header::Name, DataFileElementAttribute{.FieldLength = 4, .Order = 2})
        .Add("Version", &Header::Version, DataFileElementAttribute{.Order = 1})
        .Add("Count", &Header::Count, DataFileElementAttribute{.Order = 0})
        .Add("Scale", &Header::Scale, DataFileElementAttribute{.Order = 3})
        .Add("Ready", &Header::Ready, DataFileElementAttribute{.Order = 4});
  }

  std::string Name;
  std::uint16_t Version = 0;
  std::int32_t Count = 0;
  // This member and Ready are described but not stored. Their defaults differ from zero, so a read
  // that cleared them would be noticed.
  float Scale = 1.5f;
  bool Ready = true;
};

/// The same layout, listed the other way round.
struct Reversed {
  static void DescribeDataFile(DataFileMembers<Reversed>& members) {
    members.Add("Count", &Reversed::Count, DataFileElementAttribute{.Order = 0})
        .Add("Version", &Reversed::Version, DataFileElementAttribute{.Order = 1})
        .Add("Name", &Reversed::Name, DataFileElementAttribute{.FieldLength = 4, .Order = 2});
  }

  std::int32_t Count = 0;
  std::uint16_t Version = 0;
  std::string Name;
};

// Count is -1 in four bytes, then Version 258, which is 0x0102, with its low byte first, then four
// letters. The literal is split because the A after \x01 would be read as a further hex digit.
const std::string kBytes(
    "\xFF\xFF\xFF\xFF\x02\x01"
    "ABCD",
    10);

std::string Written(const auto& record) {
  MemoryStream stream;
  BinaryWriter writer(stream);
  DataFileSerializer().Serialize(record, writer);
  return stream.GetText();
}

TEST(DataFileSerializer, WritesTheFieldsInOrderAndNothingElse) {
  const Header header{"ABCDEF", 258, -1, 9.0f, false};
  EXPECT_EQ(Written(header), kBytes);
  EXPECT_EQ(Written(Reversed{-1, 258, "ABCDxyz"}), kBytes);
  // The length counts characters and not bytes: four of them are kept, and the accented one takes
  // two bytes, so the name fills five.
  EXPECT_EQ(Written(Header{"héllo", 1, 2}), std::string("\x02\0\0\0\x01\0"
                                                        "h\xC3\xA9ll",
                                                        11));

  MemoryStream stream(std::vector<std::uint8_t>(kBytes.begin(), kBytes.end()));
  BinaryReader reader(stream);
  const Header read = DataFileSerializer().Deserialize<Header>(reader);
  EXPECT_EQ(read.Count, -1);
  EXPECT_EQ(read.Version, 258);
  EXPECT_EQ(read.Name, "ABCD");
  EXPECT_EQ(read.Scale, 1.5f) << "a float is not part of the file";
  EXPECT_TRUE(read.Ready);
}

TEST(DataFileSerializer, ShortDataEndsInAClearError) {
  const auto read = [](std::string bytes) {
    MemoryStream stream(bytes);
    BinaryReader reader(stream);
    return DataFileSerializer().Deserialize<Header>(reader);
  };
  EXPECT_THROW(read(""), EndOfStreamError);
  // Five bytes are enough for Count but end in the middle of Version.
  EXPECT_THROW(read("\x01\x02\x03\x04\x05"), EndOfStreamError);
  // The length is given because the zero bytes would end the string early. A name at the end of
  // the data may be short or missing, unlike the numbers before it.
  const std::string numbers("\x01\x00\x00\x00\x05\x00", 6);
  EXPECT_EQ(read(numbers + "AB").Name, "AB");
  EXPECT_EQ(read(numbers).Name, "");
  // A character cut off by the end keeps what there is of it.
  EXPECT_EQ(read(numbers + "A\xC3").Name, "A\xC3");

  MemoryStream empty;
  BinaryReader reader(empty);
  EXPECT_THROW(reader.ReadChars(-1), std::invalid_argument);
}

TEST(DataFileSerializer, AFailedWriteLeavesTheOldFile) {
  const TempFolder folder;
  const std::string path = (folder / "Record.dat").string();
  const DataFileSerializer serializer;
  serializer.Serialize(Header{"ABCDEF", 258, -1}, path);
  // Writing to the same path twice shows that an existing file is replaced and not added to.
  serializer.Serialize(Header{"ABCDEF", 258, -1}, path);
  EXPECT_EQ(ReadFile(path), kBytes) << "the second write did not replace the first";

  // A name shorter than its field length of 4 is refused.
  EXPECT_THROW(serializer.Serialize(Header{"AB", 1, 1}, path), std::invalid_argument);
  EXPECT_EQ(ReadFile(path), kBytes);
  // A single entry in the folder shows that the failed write left no temporary file beside the
  // record.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.GetPath()),
                          std::filesystem::directory_iterator()),
            1);

  const Header read = serializer.Deserialize<Header>(path);
  EXPECT_EQ(read.Name, "ABCD");
  WriteFile(folder / "Short.dat", "\x01\x02");
  // Data that ends early fails in a file as it does in memory, while a file that cannot be opened
  // gives a system error.
  EXPECT_THROW(serializer.Deserialize<Header>((folder / "Short.dat").string()), EndOfStreamError);
  EXPECT_THROW(serializer.Deserialize<Header>((folder / "Missing.dat").string()),
               std::system_error);
}

}  // namespace
}  // namespace Kelvane
