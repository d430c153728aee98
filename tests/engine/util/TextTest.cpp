/*
 * Checks the conversions between raw text and structured values: splitting and trimming, UTF-8,
 * numbers and Base64. Most tests pair accepted inputs with their results, and the parsers are also
 * given malformed inputs that must throw std::invalid_argument. Number writing and Base64 are also
 * run there and back, so a change to one direction has to keep the other in step.
 */
#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <numeric>

#include "engine/util/Base64.h"
#include "engine/util/NumberText.h"
#include "engine/util/Text.h"
#include "engine/util/Utf8.h"

namespace Kelvane {
namespace {

using testing::ElementsAre;

TEST(Text, SplitsAndJoins) {
  EXPECT_THAT(Text::Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
  EXPECT_EQ(Text::Join(Text::Split(",a,,b,", ','), "--"), "--a----b--");
  // The byte order mark is dropped, \r\n counts as one break and a lone \r as another, and the
  // final break opens no further line.
  EXPECT_THAT(Text::SplitLines("\xEF\xBB\xBFone\r\ntwo\r\rx\n"),
              ElementsAre("one", "two", "", "x"));
  EXPECT_THAT(Text::SplitLines(""), ElementsAre());
}

TEST(Text, TrimsReplacesAndIgnoresCase) {
  EXPECT_EQ(Text::Trim(" \ta b\r\n"), "a b");
  EXPECT_EQ(Text::Trim("  "), "");
  // The scan resumes behind the inserted text: the first two letters become three, the third is
  // left alone, and nothing inserted is matched again.
  EXPECT_EQ(Text::Replace("aaa-a", "aa", "aaa"), "aaaa-a");
  EXPECT_EQ(Text::Replace("a", "", "b"), "a");
  // The bracket directly follows Z in ASCII, so it catches a range that is one too wide; letters
  // outside ASCII stay as they are.
  EXPECT_EQ(Text::ToLower("AZ[É"), "az[É");
  EXPECT_TRUE(Text::EndsWithIgnoreCase("cat.VOX", ".vox"));
  EXPECT_FALSE(Text::EndsWithIgnoreCase("ox", ".vox"));
}

TEST(Utf8, CountsAndCutsWholeCharacters) {
  const std::string text = "aé€😀z";
  EXPECT_TRUE(Utf8::IsValid(text));
  EXPECT_EQ(Utf8::Length(text), 5);
  EXPECT_EQ(Utf8::Decode(text), U"aé€😀z");
  EXPECT_EQ(Utf8::Encode(U"aé€😀z"), text);
  EXPECT_EQ(Utf8::Substring(text, 2, 2), "€😀");
  // Position 9 lies within the 11 bytes but past the 5 characters.
  EXPECT_EQ(Utf8::Substring(text, 9, 2), "");
  EXPECT_EQ(Utf8::Truncate(text, -1), "");
}

TEST(Utf8, EachMalformedByteIsOneReplacement) {
  // Stray, cut short, overlong, a surrogate, and beyond the last character.
  for (const std::string bad :
       {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_FALSE(Utf8::IsValid(bad));
    // The z behind the damage must survive, so a decoder may not swallow the byte after a sequence
    // that is cut short.
    EXPECT_EQ(Utf8::Decode(bad + "z"), std::u32string(bad.size(), Utf8::Replacement) + U"z");
  }
}

TEST(NumberText, ParsesOnlyWholeNumbersThatFit) {
  EXPECT_EQ(NumberText::ParseInt(" +12\n"), 12);
  EXPECT_EQ(NumberText::ParseInt("-2147483648"), -2147483647 - 1);
  for (const char* bad : {"", "+", "+-1", "1.0", "1 2", "0x10", "2147483648"}) {
    EXPECT_THROW(NumberText::ParseInt(bad), std::invalid_argument) << bad;
  }
  EXPECT_EQ(NumberText::ParseFloat(" .5e1 "), 5);
  // A number too small for a float becomes zero, while one too large, such as 1e39, is refused.
  EXPECT_EQ(NumberText::ParseFloat("1E-60"), 0);
  EXPECT_EQ(NumberText::ParseFloat("-Infinity"), -INFINITY);
  EXPECT_TRUE(std::isnan(NumberText::ParseFloat("NaN")));
  for (const char* bad : {"", "0,5", "1e", "1e39"}) {
    EXPECT_THROW(NumberText::ParseFloat(bad), std::invalid_argument) << bad;
  }
}

TEST(NumberText, WritesFloatsBrieflyAndExactly) {
  const std::pair<float, const char*> cases[] = {
      {0.4f, "0.4"}, {100000, "100000"}, {1e-5f, "1E-05"}, {-INFINITY, "-INF"}, {NAN, "NaN"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(NumberText::Write(value), text);
    EXPECT_EQ(NumberText::WriteSignificant(value), text);
  }
  // Seven digits do not always lead back to the same float, so only Write is held to the round
  // trip below.
  EXPECT_EQ(NumberText::WriteSignificant(1.0f / 3), "0.3333333");

  // Steps through the bit patterns of positive finite floats, from the smallest denormal to just
  // below infinity at 0x7F800000.
  for (std::uint32_t bits = 1; bits < 0x7F800000; bits += 999'983) {
    const auto value = std::bit_cast<float>(bits);
    ASSERT_EQ(NumberText::ParseFloat(NumberText::Write(value)), value);
  }
}

TEST(Base64, MatchesKnownTextsAndRoundTripsEveryByte) {
  const std::pair<std::vector<std::uint8_t>, const char*> cases[] = {
      {{}, ""},
      {{1, 1, 3, 0}, "AQEDAA=="},
      {{'f', 'o'}, "Zm8="},
      {{255, 3, 255, 3, 90, 3}, "/wP/A1oD"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64::Encode(bytes), text);
    EXPECT_EQ(Base64::Decode(text), bytes);
  }
  std::vector<std::uint8_t> all(256);
  std::iota(all.begin(), all.end(), 0);
  EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64, SkipsWhiteSpaceAndRefusesDamage) {
  EXPECT_THAT(Base64::Decode(" AQ\r\nED AA= =\n"), ElementsAre(1, 1, 3, 0));
  // Among these are missing padding, a foreign character, a lone character with only 6 of a byte's
  // 8 bits, and data behind the padding. The last has four bytes, so its length alone does not
  // give it away.
  for (const char* bad : {"AQE", "AQ-D", "A===", "AA=A", "AA==AAAA", "AAAA=", "AAé"}) {
    EXPECT_THROW(Base64::Decode(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace Kelvane
