/*
 * Checks the display widgets by their wrapped text, reported sizes, drawn pixels and child lists.
 * Some widgets are measured standing alone, while others are put on the screen and need a
 * Relayout, at times also a Settle, before their results can be read. Expected text widths are
 * measured with the game's own default font, so the cases don't depend on its exact metrics. The
 * translation table is shared by the whole process, and its test empties it again at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/KelGame.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"
#include "engine/storage/MemoryStream.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/layout/Dock.h"
#include "engine/ui/layout/Stacks.h"
#include "engine/ui/widgets/HelpDisplay.h"
#include "engine/ui/widgets/HorizontalRule.h"
#include "engine/ui/widgets/ImageElement.h"
#include "engine/ui/widgets/ImageWrapper.h"
#include "engine/ui/widgets/NinePatch.h"
#include "engine/ui/widgets/TR.h"
#include "engine/ui/widgets/TemplateUIElement.h"
#include "engine/ui/widgets/TextBlock.h"
#include "engine/ui/widgets/TextConsole.h"
#include "engine/util/Frame.h"
#include "support/ui/WidgetFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;
using Host::Color32;

class WidgetsTest : public WidgetFixture {
 protected:
  // Measures at the default UI scale, so the result fits only text that is drawn at that scale.
  float WidthOf(const std::string& text) const {
    Vector2 size;
    GetGame().DefaultFont->MeasureString(text, KelUI::DefaultScale, size.X, size.Y);
    return size.X;
  }
  // Takes UI coordinates, scales them to the screen and cuts them to a whole pixel. Each call
  // captures a new screenshot.
  Color32 PixelAt(float x, float y) {
    const Screenshot shot = Capture();
    return shot.At(static_cast<int>(x * Frame::ScreenScale),
                   static_cast<int>(y * Frame::ScreenScale));
  }
};

TEST_F(WidgetsTest, WrappingBreaksAtSpacesAndInsideLongWords) {
  // A line that fills the width exactly still fits, as "one two" shows. At a width of 0.5 not even
  // one letter fits, so a break comes before each letter, the first included. Line breaks already
  // in the text are kept.
  const struct {
    std::string text;
    float width;
    std::string wrapped;
  } cases[] = {
      {"one two three", WidthOf("one two"), "one two\nthree"},
      {"one two three", WidthOf("one two t") - 0.5f, "one two\nthree"},
      {"abc", 0.5f, "\na\nb\nc"},
      {"first line\nsecond", WidthOf("first line"), "first line\nsecond"},
      {"ab cd\nef gh", WidthOf("ab c"), "ab\ncd\nef\ngh"},
      {"", 100, ""},
  };
  for (const auto& c : cases) {
    TextBlock block;
    block.SetWrappedText(c.text, c.width);
    EXPECT_EQ(block.GetText(), c.wrapped) << c.text << " at " << c.width;
  }
}

TEST_F(WidgetsTest, WrappedTextFollowsTheWidthItIsGiven) {
  const auto room = Show<UIElementWrapper>();
  room->AlignCenter();
  room->Width = WidthOf("one two");
  const auto block = room->MakeChild<TextBlock>();
  block->AlignStretch();
  // Without a width of its own the text wraps to the width that layout gives the stretched block,
  // so the result can be read only after Relayout and Settle.
  block->SetWrappedText("one two three");
  Relayout();
  Settle();
  EXPECT_EQ(block->GetText(), "one two\nthree");
  // The new wrap starts from the text as it was set, not from the wrapped one; otherwise the old
  // break after "two" would stay.
  room->Width = WidthOf("one two three") + 1;
  Relayout();
  Settle();
  EXPECT_EQ(block->GetText(), "one two three");
}

TEST_F(WidgetsTest, ASampleTextSetsTheSizeAtTheUIScale) {
  TextBlock block("7");
  // The block's own scale must not affect the sample, whose expected size is measured at
  // KelUI::DefaultScale.
  block.SetFontScale(7);
  block.SetSizeToText("0000");
  Vector2 sample;
  GetGame().DefaultFont->MeasureString("0000", KelUI::DefaultScale, sample.X, sample.Y);
  EXPECT_EQ(block.GetContentSize(), sample);
  block.SetText("1234567");
  EXPECT_EQ(block.GetContentSize(), sample);
  // Without a sample the size follows the block's own text again, and seven digits are wider than
  // four.
  block.SetSizeToText(std::nullopt);
  EXPECT_GT(block.GetContentSize().X, sample.X);
}

TEST_F(WidgetsTest, ANinePatchKeepsItsCornersWhole) {
  // Corners of 3 x 3 texels in four colours, and no middle bands.
  const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255},
      white{255, 255, 255, 255};
  std::vector<KelColor> texels;  // From the top row down.
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x)
      texels.push_back(
          KelColor::FromNativeColor(y < 3 ? (x < 3 ? red : green) : (x < 3 ? blue : white)));
  }
  const auto frame = std::make_shared<NinePatch>(KelImage::FromColorData(texels, 6, 6));
  // A corner is half of the 6 texel wide image, which leaves no texels for a middle band.
  EXPECT_EQ(frame->CornerTexelWidth, 3);
  frame->Width = 40;
  frame->Height = 20;
  frame->SetPadding(10, 10);
  Show(frame);
  // The frame covers 10 to 50 across and 10 to 30 down. Its corners stay 3 units wide at one unit
  // per texel, so the right ones begin at 50 - 3 = 47 and the lower ones at 30 - 3 = 27. Each
  // corner is probed near its first and its last pixel.
  const struct {
    Vector2 at;
    Color32 color;
  } cases[] = {
      {{10, 10}, red},  {{12.5f, 12.5f}, red},  {{47, 10}, green}, {{49.5f, 12.5f}, green},
      {{10, 27}, blue}, {{12.5f, 29.5f}, blue}, {{47, 27}, white}, {{49.5f, 29.5f}, white},
  };
  for (const auto& c : cases) EXPECT_EQ(PixelAt(c.at.X, c.at.Y), c.color) << c.at.ToString();
  // Half a unit outside the frame its colours must be gone.
  EXPECT_NE(PixelAt(9.5f, 9.5f), red);
  EXPECT_NE(PixelAt(50.5f, 30.5f), white);
}

TEST_F(WidgetsTest, AConsoleKeepsItsNewestLines) {
  const auto console = Show<TextConsole>();
  console->SetNumLines(3);
  for (int i = 1; i <= 5; ++i) console->AddLine("line " + std::to_string(i));
  Relayout();
  EXPECT_EQ(GetTexts(console), (std::vector<std::string>{"line 3", "line 4", "line 5"}));
  // A limit of zero keeps no line, neither old nor new, and a negative one behaves the same.
  console->SetNumLines(0);
  console->AddLine("gone");
  EXPECT_TRUE(GetTexts(console).empty());
  console->SetNumLines(-2);
  console->AddLine("gone too");
  EXPECT_EQ(console->GetChildCount(), 0);
}

TEST_F(WidgetsTest, ImagesReportTheirScaledSizes) {
  ImageElement element(std::make_shared<KelImage>(20, 10));
  element.Scale = 2;
  // The size is that of the source rectangle times the scale, 8 x 4 by 2. Once the rectangle is
  // cleared, the whole 20 x 10 image counts.
  element.SourceRectangle = {0, 0, 8, 4};
  EXPECT_EQ(element.GetContentSize(), Vector2(16, 8));
  element.ClearSourceRectangle();
  EXPECT_EQ(element.GetContentSize(), Vector2(40, 20));
  EXPECT_EQ(ImageElement().GetContentSize(), Vector2());

  // The wrapper takes its size from its own image, even when the child is larger.
  ImageWrapper behind(std::make_shared<KelImage>(30, 12));
  behind.SetChild(std::make_shared<ImageElement>(std::make_shared<KelImage>(90, 90)));
  EXPECT_EQ(behind.GetContentSize(), Vector2(30, 12));

  // A rule reports only its thickness and asks for no width.
  HorizontalRule rule;
  rule.Thickness = 3;
  EXPECT_EQ(rule.GetContentSize(), Vector2(0, 3));
}

TEST_F(WidgetsTest, ATranslationTableReplacesOnlyWhatItHolds) {
  EXPECT_EQ(TR::T("Continue"), "Continue");
  // Each line holds a text, a tab and its translation. A carriage return at the end is dropped, a
  // line without a tab or with a blank translation is skipped, and a written \n becomes a line
  // break on both sides. The space in "Trailing " is part of the key. For a repeated key the last
  // line wins, and whatever follows a second tab is ignored.
  MemoryStream table(
      "Continue\tWeiter\r\nNo tab here\nBlank\t   \nLine one\\nLine two\tZwei\\nZeilen\n"
      "Trailing \tSpace\nContinue\tWeiter!\textra\n");
  TR::LoadTranslation(table);
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"Continue", "Weiter!"},  {"No tab here", "No tab here"},
      {"Blank", "Blank"},       {"Line one\nLine two", "Zwei\nZeilen"},
      {"Trailing", "Trailing"}, {"Trailing ", "Space"},
      {"Other", "Other"},
  };
  for (const auto& c : cases) EXPECT_EQ(TR::T(c.text), c.shown) << c.text;
  MemoryStream empty("");
  // Loading replaces the former table instead of adding to it, so an empty one brings back the
  // original texts.
  TR::LoadTranslation(empty);
  EXPECT_EQ(TR::T("Continue"), "Continue");
}

/// Counts how often it is drawn.
class CountingElement : public UIElement {
 public:
  CountingElement() { Width = Height = 10; }
  void DrawContents() override { ++draws; }
  int draws = 0;
};

TEST_F(WidgetsTest, ATemplateDrawsItsSubtreeOnlyWhenItChanges) {
  const auto cached = Show<TemplateUIElement>(9);
  cached->AlignCenter();
  const auto column = cached->MakeChild<VerticalStack>();
  const auto counter = column->Add<CountingElement>();
  const auto button = column->Add<TextTouchButton>("Cached");
  Relayout();
  // Layout may draw the subtree itself, so the baseline is taken after it.
  const int afterLayout = counter->draws;
  const int id = counter->ID;
  Step(5);
  EXPECT_EQ(counter->draws, afterLayout);
  EXPECT_EQ(counter->ID, id);
  EXPECT_FALSE(cached->NeedTemplate);

  // The press changes only the button, yet the counter beside it is drawn again, because the
  // template renews its subtree as a whole.
  TouchDown(CenterOf(*button));
  Step();
  EXPECT_GT(counter->draws, afterLayout);
  TouchUp(CenterOf(*button));
  // The release changes the button once more; that has to finish before the second baseline is
  // taken.
  Settle();
  const int afterPress = counter->draws;
  Step(5);
  EXPECT_EQ(counter->draws, afterPress);
}

TEST_F(WidgetsTest, HelpLinesShowFramedImagesBeforeTheirText) {
  Restart(3);
  const auto help = Show<HelpDisplay>();
  help->AddHelpText("Plain");
  help->AddLineBreak();
  help->AddHelpToolText("Two tools", {"Undo", "Redo"});
  // The frame switch and the text colour apply to lines added from here on. The line added before
  // keeps its frames.
  help->ShowButtonNinePatch = false;
  help->TextColor = KelColor::Red;
  help->AddHelpToolText("Unframed", {"Undo", "NoSuchImage"});
  Relayout();

  const auto& lines = help->GetChildren();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(help->ChildSpacing, 12);
  const auto framed = std::dynamic_pointer_cast<HorizontalStack>(lines[2])->GetChildren();
  ASSERT_EQ(framed.size(), 4u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(std::dynamic_pointer_cast<NinePatch>(framed[i]), nullptr);
    EXPECT_EQ(framed[i]->Layout.Width, 60);
    EXPECT_EQ(framed[i]->Layout.Height, 60);
  }
  EXPECT_EQ(framed[2]->Layout.Width, 30);
  const auto unframed = std::dynamic_pointer_cast<HorizontalStack>(lines[3])->GetChildren();
  // An unknown image name still yields an element of the usual width of 60, only without an image.
  const auto missing = std::dynamic_pointer_cast<ImageElement>(unframed[1]);
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->GetImage(), nullptr);
  EXPECT_EQ(missing->Layout.Width, 60);

  const auto texts = FindAll<TextBlock>(help);
  EXPECT_EQ(texts.front()->TextColor, KelColor::White);
  EXPECT_EQ(texts.back()->TextColor, KelColor::Red);
}

}  // namespace
}  // namespace Testing
