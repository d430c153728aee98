/*
 * These tests cover a text object that keeps its measured size up to date as its content, font and
 * scale change, and that draws itself through its scene. Expected sizes come from the font's own
 * MeasureString, so they hold for whatever glyph sizes MakeFont gives. The drawing test reads back
 * what the recorded scene was asked to draw.
 */
#include <gmock/gmock.h>

#include "engine/toolkit2d/Toolkit2DTesting.h"
#include "engine/toolkit2d/scene/KelText.h"

namespace Kelvane {
namespace {

using namespace Testing;

TEST(KelText, MeasuresAfterEveryChange) {
  KelText text;
  EXPECT_EQ(text.Width, 0);
  text.SetFont(MakeFont());
  text.Append("AB");
  float width = 0;
  float height = 0;
  text.GetFont()->MeasureString("AB", 1, width, height);
  EXPECT_GT(width, 0);
  EXPECT_EQ(text.Width, width);
  EXPECT_EQ(text.Height, height);

  text.SetScale(2);
  EXPECT_EQ(text.Width, 2 * width);
  text.Clear();
  EXPECT_EQ(text.Width, 0);
  EXPECT_EQ(text.Height, 0);
  text.Append('x');
  // Measured at scale 2, because Clear empties the text but keeps the scale.
  text.GetFont()->MeasureString("x", 2, width, height);
  EXPECT_EQ(text.GetText(), "x");
  EXPECT_EQ(text.Width, width);

  // Without a font the size stays as last measured.
  text.SetFont(nullptr);
  text.Append("long tail");
  EXPECT_EQ(text.Width, width);
}

TEST(KelText, AppendsNumbersInPlace) {
  struct Case {
    std::function<void(KelText&)> append;
    const char* expected;
  };
  // The minimum digit count leaves out the sign, so -7 with 3 digits gives "-007", and decimals
  // are rounded, not cut: 2.345 gives "2.35".
  const Case cases[] = {
      {[](KelText& t) { t.Append(-42); }, "-42"},
      {[](KelText& t) { t.Append(7, 3); }, "007"},
      {[](KelText& t) { t.Append(-7, 3); }, "-007"},
      {[](KelText& t) { t.Append(2.345f, 2); }, "2.35"},
      {[](KelText& t) { t.Append(-0.5f, 1); }, "-0.5"},
      {[](KelText& t) { t.Append(3.0f, 0); }, "3"},
      {[](KelText& t) { t.AppendFormat("{0}:{1}", "score", 12); }, "score:12"},
  };
  for (const Case& c : cases) {
    // Starting from "=" shows that each append keeps the text already there.
    KelText text("=");
    c.append(text);
    EXPECT_EQ(text.GetText(), std::string("=") + c.expected);
  }
  // The length counts characters, not bytes: é takes two bytes in UTF-8 but adds one.
  EXPECT_EQ(KelText("héllo\nb").GetLength(), 7);
}

TEST(KelText, DrawsAtWholePixelsThroughItsScene) {
  RecordedScene recorded;
  const auto text = std::make_shared<KelText>("Hi");
  text->SetFont(MakeFont());
  text->SetColor(KelColor::Yellow);
  recorded.Scene->AddObject(text, true);
  text->X = 10.6f;
  text->Y = 5;
  recorded.Scene->SetCameraPosition({30.9f, 12.2f});
  text->Draw();
  text->DrawAbsolute = true;
  text->Draw();
  text->Visible = false;
  text->Draw();

  ASSERT_EQ(recorded.Drawn.Items.size(), 2u);
  EXPECT_EQ(recorded.Drawn.Items[0].What, Drawn::Text);
  EXPECT_EQ(recorded.Drawn.Items[0].Characters, "Hi");
  EXPECT_EQ(Vector2(recorded.Drawn.Items[0].X, recorded.Drawn.Items[0].Y), Vector2(10, 5));
  // Text and camera each lose their fraction before they are added: 10 + 30 = 40, where 10.6 +
  // 30.9 cut afterwards would give 41.
  EXPECT_EQ(Vector2(recorded.Drawn.Items[1].X, recorded.Drawn.Items[1].Y), Vector2(40, 17));
  EXPECT_EQ(recorded.Drawn.Items[1].Color, KelColor::Yellow);
}

}  // namespace
}  // namespace Kelvane
