/*
 * Writes and reads palette files through a storage manager rooted in a temporary folder, and looks
 * at the raw text beside it with plain file helpers. The tests fix the XML form, the round trip,
 * the limit of 255 colours, and that unreadable input or a failed write ends in an exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "editor/palette/PaletteFile.h"
#include "engine/storage/SimpleStorageManager.h"
#include "support/TempFolder.h"

namespace {

using namespace Carvex;
using testing::HasSubstr;

class PaletteFileTest : public testing::Test {
 protected:
  // The tests write straight into this folder, so it has to exist before the first of them runs.
  PaletteFileTest() { std::filesystem::create_directory(folder / PaletteFolder); }

  Testing::TempFolder folder;
  // Declared after `folder` because it is built from that folder's path, and members are
  // initialised in the order of their declaration.
  SimpleStorageManager storage{folder.GetPath().string()};
};

TEST_F(PaletteFileTest, WritesTheColorArrayAsXml) {
  const std::vector<KelColor> colors = {{1, 2, 3, 4}, {255, 0, 128, 255}};
  WritePaletteFile(storage, "Palettes/Warm", colors);

  const std::string text = Testing::ReadFile(folder / "Palettes" / "Warm");
  // The tag is left open because the namespace attributes follow inside it.
  EXPECT_THAT(text, HasSubstr("<ArrayOfKelColor"));
  EXPECT_THAT(text, HasSubstr("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""));
  EXPECT_THAT(text, HasSubstr("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""));
  const auto first = text.find("<KelColor>");
  // Positions in the order the elements must have: R, G, B, A of the first colour, then the start
  // of the second and its R. Searching from `first + 1` skips the first colour's own tag.
  const auto order = {text.find("<R>1</R>", first),       text.find("<G>2</G>", first),
                      text.find("<B>3</B>", first),       text.find("<A>4</A>", first),
                      text.find("<KelColor>", first + 1), text.find("<R>255</R>", first)};
  EXPECT_TRUE(std::ranges::is_sorted(order)) << text;
  // A missing element gives npos, the largest value, which could still pass as sorted at the end.
  // Hence the separate count.
  EXPECT_EQ(std::ranges::count(order, std::string::npos), 0) << text;
  EXPECT_EQ(ReadPaletteFile(storage, "Palettes/Warm"), colors);
}

TEST_F(PaletteFileTest, ReadsAFileWrittenElsewhere) {
  // Has no namespace attributes and uses other spacing than a written file might, and the reader
  // must take both. The second colour checks that an alpha of 0 is kept.
  Testing::WriteFile(folder / "Palettes" / "Hand",
                     "<?xml version=\"1.0\"?>\n<ArrayOfKelColor>\n"
                     "  <KelColor><R>10</R><G>20</G><B>30</B><A>255</A></KelColor>\n"
                     "  <KelColor><R>0</R><G>0</G><B>0</B><A>0</A></KelColor>\n"
                     "</ArrayOfKelColor>\n");
  EXPECT_EQ(ReadPaletteFile(storage, "Palettes/Hand"),
            (std::vector<KelColor>{{10, 20, 30, 255}, {0, 0, 0, 0}}));
}

TEST_F(PaletteFileTest, KeepsTheColorsThatCellsCanName) {
  // The limit is checked over the whole round trip, so it does not matter here whether writing or
  // reading cuts the list.
  const std::vector<KelColor> colors(300, KelColor(9, 8, 7));
  WritePaletteFile(storage, "Palettes/Long", colors);
  EXPECT_EQ(ReadPaletteFile(storage, "Palettes/Long").size(), 255u);
}

// Covers a palette without colours, another root element, text that breaks off inside a colour,
// text that is no XML, and a file that does not exist. None of them may come back as an empty
// palette.
TEST_F(PaletteFileTest, RefusesWhatIsNoPalette) {
  const struct {
    const char* name;
    const char* text;
  } files[] = {
      {"Empty", "<?xml version=\"1.0\"?><ArrayOfKelColor></ArrayOfKelColor>"},
      {"Model", "<?xml version=\"1.0\"?><BlockModel><Name>x</Name></BlockModel>"},
      {"Broken", "<ArrayOfKelColor><KelColor><R>1</R>"},
      {"Text", "not xml at all"},
  };
  for (const auto& file : files) {
    Testing::WriteFile(folder / "Palettes" / file.name, file.text);
    EXPECT_ANY_THROW(ReadPaletteFile(storage, std::string("Palettes/") + file.name)) << file.name;
  }
  EXPECT_ANY_THROW(ReadPaletteFile(storage, "Palettes/Missing"));
}

TEST_F(PaletteFileTest, AFailedWriteThrows) {
  // A plain file stands where the path needs a folder, so the write cannot succeed. The file's own
  // text must survive the attempt.
  Testing::WriteFile(folder / "Palettes" / "Blocker", "a file, not a folder");
  EXPECT_ANY_THROW(WritePaletteFile(storage, "Palettes/Blocker/Inner", {{KelColor(1, 2, 3)}}));
  EXPECT_EQ(Testing::ReadFile(folder / "Palettes" / "Blocker"), "a file, not a folder");
}

}  // namespace
