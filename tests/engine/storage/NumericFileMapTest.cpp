/*
 * Checks the table that maps numbers to file names: reading its tab-separated lines, giving out
 * numbers and translating paths both ways.
 */
#include <gtest/gtest.h>

#include "engine/storage/MemoryStream.h"
#include "engine/storage/NumericFileMap.h"

namespace Kelvane {
namespace {

NumericFileMap Parse(std::string_view text) {
  MemoryStream stream(text);
  return NumericFileMap::FromStream(stream);
}

TEST(NumericFileMap, NeverReusesANumber) {
  NumericFileMap map = Parse("7\tdog\textra\r\n5\n3\tcat");
  map.DeleteFile("dog");
  map.AddFile("bird");
  MemoryStream saved;
  map.Save(saved);
  // The line without a name and the extra column are dropped. The next number was fixed at 8 by
  // the highest one read, so deleting 7 does not free it for "bird".
  EXPECT_EQ(saved.GetText(), "3\tcat\n8\tbird\n");
  // This is the largest 32-bit int, which leaves no next number.
  EXPECT_THROW(Parse("2147483647\tlast"), std::out_of_range);
}

TEST(NumericFileMap, MissingEntriesThrowButWordsAreJustNotNumbers) {
  NumericFileMap map = Parse("3\tcat\n");
  EXPECT_EQ(map.GetFilename("3"), "cat");
  EXPECT_EQ(map.GetFilename("abc"), std::nullopt);
  EXPECT_THROW(map.GetFilename(4), std::out_of_range);
  EXPECT_THROW(map.DeleteFile("Cat"), std::out_of_range);
}

TEST(NumericFileMap, MapsPathsComponentByComponent) {
  NumericFileMap map = Parse("0\tModels\n1\tcat\n");
  EXPECT_EQ(map.ToNumberString("/Models//dog/cat"), "/0//dog/1");
  EXPECT_EQ(map.ToFilenameString("/0//9/1"), "/Models//9/cat");
  EXPECT_EQ(map.PathToNumberString("Models/dog.omb", false), "0/dog.omb");
  EXPECT_EQ(map.PathToNumberString("Models/", true), "0/");
  // The flag lets unknown names be added: "dog" gets 2, and its extension stays outside the table.
  EXPECT_EQ(map.PathToNumberString("Models/dog.omb", true), "0/2.omb");
}

}  // namespace
}  // namespace Kelvane
