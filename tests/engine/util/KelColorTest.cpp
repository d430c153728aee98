/*
 * Pins down the exact rounding of colour arithmetic and the limits of the text, HSV and linear
 * light conversions. The cases show where a value out of range wraps, clamps, gives a fixed colour
 * or throws, since this differs from one function to the next. Round trips over a grid of colours
 * then bound the error of the conversions.
 */
#include <gtest/gtest.h>

#include "engine/util/KelColor.h"
#include "engine/util/KelColorConverter.h"

namespace Kelvane {
namespace {

TEST(KelColor, ArithmeticTruncatesAndWraps) {
  EXPECT_EQ(KelColor::White * KelColor::White, KelColor(254, 254, 254, 254));
  // 200 x 1.5 = 300 wraps to 300 - 256 = 44 instead of stopping at 255. In the same way -0.1 x 255
  // is cut to -25 and wraps to 231.
  EXPECT_EQ(KelColor(200, 100, 50) * 1.5f, KelColor(44, 150, 75));
  EXPECT_EQ(KelColor(1.5f, 0.5f, -0.1f), KelColor(126, 127, 231));
  EXPECT_EQ(KelColor(256, -1, 0), KelColor::Green);
  EXPECT_EQ(KelColor::Lerp(KelColor::Black, KelColor::White, 0.5f), KelColor(127, 127, 127));
  EXPECT_EQ(KelColor::Orange.MultiplyAlpha(0.5f), KelColor(255, 165, 0, 127));
  EXPECT_EQ(KelColor::FromNonPremultiplied({200, 100, 0, 128}), KelColor(100, 50, 0, 128));
  // The first colour lies on top: red is 200 x 128 / 255 = 100. The lower colour is weighted with
  // what is left, 127 / 255, which gives blue 49 and alpha 128 + 49 = 177.
  EXPECT_EQ(KelColor::Blend({200, 0, 0, 128}, {0, 0, 100, 100}), KelColor(100, 0, 49, 177));
}

TEST(KelColor, ReadsHex) {
  for (const char* text : {"#FFA500", "##ffa500", "FFA500"}) {
    EXPECT_EQ(KelColor::FromHex(text), KelColor::Orange) << text;
  }
  // A wrong length gives Transparent, while a wrong character in a text of six throws. The é
  // counts as one character, although UTF-8 stores it in two bytes.
  for (const char* text : {"#FFF", "#FFA50000", ""}) {
    EXPECT_EQ(KelColor::FromHex(text), KelColor::Transparent) << text;
  }
  for (const char* text : {"FFA50G", "-FA500", "0xA500", "FFA50é"}) {
    EXPECT_THROW(KelColor::FromHex(text), std::invalid_argument) << text;
  }
}

TEST(KelColor, ReadsAndWritesFourNumbers) {
  EXPECT_EQ(KelColor::Orange.ToString(), "255, 165, 0, 255");
  // Blanks around the numbers and anything after the fourth are ignored. Numbers outside 0 to 255
  // throw here, where the constructor wraps them.
  EXPECT_EQ(KelColor::Parse(" 1,2 , 3,4,junk"), KelColor(1, 2, 3, 4));
  for (const char* text : {"1,2,3", "1,2,3,256", "1,2,3,-1", "1,,3,4"}) {
    EXPECT_THROW(KelColor::Parse(text), std::invalid_argument) << text;
  }
  const std::any text = KelColorConverter::ConvertTo(KelColor::Orange, typeid(std::string));
  EXPECT_EQ(KelColorConverter::ConvertFrom(text), KelColor::Orange);
  EXPECT_THROW(KelColorConverter::ConvertFrom(7), std::invalid_argument);
}

TEST(KelColor, HueIsInDegreesAndBlackOutsideOneTurn) {
  EXPECT_EQ(KelColor::FromHSV(120, 1, 1), KelColor::Green);
  // A full turn isn't folded back to 0: valid hues end just below 360.
  EXPECT_EQ(KelColor::FromHSV(360, 1, 1), KelColor::Black);
  EXPECT_EQ(KelColor::FromHSV(-1, 1, 1), KelColor::Black);
  EXPECT_EQ(KelColor::FromHSV(200, 0, 0.5), KelColor(127, 127, 127));
}

TEST(KelColor, GivesTheHueAsAFractionOfATurn) {
  struct Case {
    KelColor Color;
    float H, S, V;
  };
  for (const auto& [color, h, s, v] : {Case{KelColor::Red, 0, 1, 1},
                                       {KelColor::Blue, 2.0f / 3, 1, 1},
                                       {KelColor(0, 255, 255), 0.5f, 1, 1},
                                       {KelColor(102, 102, 102), 0, 0, 0.4f}}) {
    // GetHSV gives the hue as 0 to 1, while FromHSV takes degrees, so passing it back needs a
    // factor of 360. The start values of -1 reveal an output that was not written.
    float gotH = -1, gotS = -1, gotV = -1;
    color.GetHSV(gotH, gotS, gotV);
    EXPECT_NEAR(gotH, h, 1e-6f) << color.ToString();
    EXPECT_NEAR(gotS, s, 1e-6f) << color.ToString();
    EXPECT_NEAR(gotV, v, 1e-6f) << color.ToString();
  }
  EXPECT_TRUE(KelColor::Orange.Equals({255, 165, 0}));
  EXPECT_FALSE(KelColor::Orange.Equals({255, 165, 0, 254}));
}

TEST(KelColor, SurvivesHsvAndLinearRoundTripsWithinOneStep) {
  for (int i = 0; i < 16 * 16 * 16; ++i) {
    // The index is read as three base 16 digits, and 15 x 17 = 255, so each channel runs from 0 to
    // 255 in 16 even steps.
    const KelColor color(i % 16 * 17, i / 16 % 16 * 17, i / 256 * 17);
    for (const KelColor back : {KelColor::HSVLerp(KelColor::Red, color, 1),
                                KelColor::FromLinear(color.ToLinearVector3())}) {
      // One step off in all three channels is a distance of 1.733 / 255, just under the limit.
      ASSERT_LT(Vector3::Distance(back.ToVector3(), color.ToVector3()), 1.8f / 255)
          << color.ToString() << " came back as " << back.ToString();
    }
  }
}

TEST(KelColor, LinearLightIsDarkerAndClamps) {
  EXPECT_NEAR(KelColor(128, 0, 0).ToLinearVector3().X, 0.21586f, 1e-5f);
  // Linear input clamps to 0 and 1 instead of wrapping.
  EXPECT_EQ(KelColor::FromLinear({9, -1, 0}), KelColor::Red);
}

}  // namespace
}  // namespace Kelvane
