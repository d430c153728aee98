/*
 * Checks the path helpers as plain text functions, with no files involved.
 */
#include <gtest/gtest.h>

#include "engine/storage/Path.h"

namespace Kelvane::Path {
namespace {

TEST(Path, Combines) {
  EXPECT_EQ(Combine("a", "b"), "a/b");
  EXPECT_EQ(Combine("/", "sdcard/x.vox"), "/sdcard/x.vox");
  // An absolute second part replaces the first.
  EXPECT_EQ(Combine("a", "/b"), "/b");
  EXPECT_EQ(Combine("", "b"), "b");
  EXPECT_EQ(Combine("a", ""), "a");
}

TEST(Path, TakesApart) {
  // The extension starts at the last dot of the last component, so "a.b/c" has none and ".omb" is
  // nothing but extension.
  const struct {
    const char *Whole, *Folder, *Name, *Extension;
  } cases[] = {{"a/b/c.d.omb", "a/b", "c.d", ".omb"},
               {"a.b/c", "a.b", "c", ""},
               {"/c", "/", "c", ""},
               {".omb", "", "", ".omb"},
               {"a/", "a", "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Whole);
    EXPECT_EQ(GetDirectoryName(c.Whole), c.Folder);
    EXPECT_EQ(GetFileNameWithoutExtension(c.Whole), c.Name);
    EXPECT_EQ(GetExtension(c.Whole), c.Extension);
  }
  EXPECT_EQ(ChangeExtension("a.b/c", "bak"), "a.b/c.bak");
  EXPECT_EQ(ChangeExtension("c.dat", ".bak"), "c.bak");
}

TEST(Path, MatchesWildcards) {
  EXPECT_TRUE(MatchesPattern("a.vox.vox", "*.vox"));
  // Brackets are literal, "?" takes a whole character even where UTF-8 uses two bytes, and "**"
  // may match nothing.
  EXPECT_TRUE(MatchesPattern("[é]", "[?]**"));
  EXPECT_FALSE(MatchesPattern("a.voxel", "*.vox"));
  // Unlike "*", "?" needs a character to match.
  EXPECT_FALSE(MatchesPattern("a", "a?"));
}

}  // namespace
}  // namespace Kelvane::Path
