/*
 * Checks the text stack from the bottom up: markup split into coloured runs, UTF-8 decoding, glyph
 * measuring and finally line layout. The first two tests call static functions and need no engine;
 * the others run on the fixture's engine and, except for the font test, hang Text nodes under its
 * canvas. A layout is a snapshot, so each change of text, alignment or overflow is followed by a
 * new query.
 */
#include "engine/ui/Text.h"

#include "UiFixture.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace engine::test {
namespace {

TEST(RichTextTest, ColourTagsBecomeRunsAndMalformedMarkupStaysText) {
  const auto runs = RichText::Parse("Fine: <color=#00FF00>200</color> coins");
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "Fine: ");
  EXPECT_FALSE(runs[0].color.has_value());
  EXPECT_EQ(runs[1].text, "200");
  ASSERT_TRUE(runs[1].color.has_value());
  // Each hex pair maps to 0..1, so 00FF00 gives 0, 1, 0; with no fourth pair, alpha is 1.
  EXPECT_EQ(*runs[1].color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(runs[2].text, " coins");

  // Accepted tags vanish even when nested or never closed. A tag that is refused stays as text
  // together with its closing tag, as the nonsense colour shows.
  struct Case {
    const char* markup;
    const char* plain;
  } cases[] = {
      {"<color=red>A<color=#0000FF80>B</color>C</color>D", "ABCD"},
      {"<b>bold</b> and <i>it</i> <size=40>big</size>", "bold and it big"},
      {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
      {"<color=nonsense>x</color>", "<color=nonsense>x</color>"},  // not a colour: left as written
      {"</color>stray", "</color>stray"},
      {"<color=#FF0000>never closed", "never closed"},
      {"<unknown>tag", "<unknown>tag"},
  };
  for (const auto& c : cases) EXPECT_EQ(RichText::Strip(c.markup), c.plain) << c.markup;
}

TEST(RichTextTest, MalformedUtf8BecomesReplacementCharacters) {
  EXPECT_EQ(RichText::DecodeUtf8("a\xC3\xA9"), std::u32string(U"a\u00E9"));
  EXPECT_EQ(RichText::DecodeUtf8("\xFF"), std::u32string(U"\uFFFD"));
  // E2 announces three bytes but only two follow in all, and each of them gets its own replacement
  // character.
  EXPECT_EQ(RichText::DecodeUtf8("\xE2\x82"), std::u32string(U"\uFFFD\uFFFD"));  // cut short
  EXPECT_EQ(RichText::DecodeUtf8("\xC0\xAF"), std::u32string(U"\uFFFD\uFFFD"));  // overlong '/'
  std::string back;
  // The three characters take 2, 3 and 4 bytes, so the round trip covers each multi-byte length.
  for (char32_t c : std::u32string(U"\u00E9\u4E2D\U0001F600")) RichText::AppendUtf8(back, c);
  EXPECT_EQ(RichText::DecodeUtf8(back), std::u32string(U"\u00E9\u4E2D\U0001F600"));
}

class TextTest : public UiFixture {};

TEST_F(TextTest, TheInterfaceFontMeasuresRealGlyphs) {
  auto font = Font::Get();
  ASSERT_TRUE(font->loaded()) << "the DejaVu font is part of the set-up";
  // Fails if every character gets the same advance, as fixed metrics would give.
  EXPECT_GT(font->Advance(U'W', 40), font->Advance(U'i', 40));
  EXPECT_NEAR(font->Advance(U'A', 80), 2 * font->Advance(U'A', 40), 1e-3f);
  const auto glyph = font->Rasterize(U'A', 32);
  EXPECT_GT(glyph.width, 0);
  EXPECT_EQ(glyph.pixels.size(), static_cast<size_t>(glyph.width * glyph.height));
  // A missing font still measures (fixed metrics), so layout never fails on it.
  Font missing("/nonexistent/font.ttf");
  EXPECT_FALSE(missing.loaded());
  // Half the font size: 40 gives 20.
  EXPECT_FLOAT_EQ(missing.Advance(U'A', 40), 20);
}

TEST_F(TextTest, WrapsAtWordsAndCutsWordsLongerThanTheLine) {
  Text* text = NodeWith<Text>("Text", nullptr, {300, 500});
  text->SetFontSize(40);
  text->SetText("the officer checks every car");
  const auto layout = text->ComputeLayout();
  ASSERT_GT(layout.lines.size(), 1u);
  std::string joined;
  for (const auto& line : layout.lines) {
    EXPECT_LE(line.width, 300.01f);
    // A wrap swallows the space it breaks at. The loop puts one back between lines, so a lost word
    // or a kept trailing space would spoil the joined string.
    EXPECT_NE(line.text().front(), ' ');
    if (!joined.empty()) joined.push_back(' ');
    joined.append(line.text());
  }
  EXPECT_EQ(joined, "the officer checks every car");

  text->SetText("WWWWWWWWWWWWWWWWWWWWWWWW");
  const auto cut = text->ComputeLayout();
  ASSERT_GT(cut.lines.size(), 1u);
  for (const auto& line : cut.lines) EXPECT_LE(line.width, 300.01f);

  text->SetText("one\ntwo\n\nfour");
  // Width 0 sets no limit: only newlines break, and the empty line between "two" and "four"
  // counts.
  EXPECT_EQ(text->LayoutAtWidth(0).lines.size(), 4u);
}

TEST_F(TextTest, ColourTagsDoNotChangeTheMeasuredSize) {
  Text* plain = NodeWith<Text>("plain", nullptr, {1000, 100});
  Text* tagged = NodeWith<Text>("tagged", nullptr, {1000, 100});
  plain->SetFontSize(36);
  tagged->SetFontSize(36);
  plain->SetText("Speed 120 km/h");
  tagged->SetText("Speed <color=#FF0000>120</color> km/h");
  EXPECT_FLOAT_EQ(tagged->preferredWidth(), plain->preferredWidth());
  // Copied, because the layout is a temporary and a reference into it would dangle after this
  // statement.
  const auto line = tagged->ComputeLayout().lines.at(0);
  ASSERT_EQ(line.runs.size(), 3u);
  EXPECT_EQ(line.runs[1].text, "120");
  EXPECT_EQ(line.runs[1].color, (Color{1, 0, 0, 1}));
  // Runs lie end to end; the space before "km/h" belongs to the third run.
  EXPECT_NEAR(line.runs[2].x, line.runs[1].x + line.runs[1].width, 1e-3f);
  // With rich text off the tags are text.
  tagged->supportRichText = false;
  EXPECT_GT(tagged->preferredWidth(), plain->preferredWidth());
}

TEST_F(TextTest, AlignmentAndTruncation) {
  Text* text = NodeWith<Text>("Text", nullptr, {400, 100});
  text->SetFontSize(30);
  text->SetText("hi");
  text->alignment = TextAnchor::MiddleCenter;
  const auto centred = text->ComputeLayout();
  ASSERT_EQ(centred.lines.size(), 1u);
  // Half the leftover width lies left of the line; x counts from the rect's left edge and top from
  // its upper edge.
  EXPECT_NEAR(centred.lines[0].x, (400 - centred.lines[0].width) / 2, 1e-3f);
  EXPECT_NEAR(centred.lines[0].top, (100 - text->lineHeight()) / 2, 1e-3f);
  text->alignment = TextAnchor::LowerRight;
  const auto lowerRight = text->ComputeLayout();
  EXPECT_NEAR(lowerRight.lines[0].x + lowerRight.lines[0].width, 400, 1e-3f);

  // Lines past the rect's height are dropped unless vertical overflow is on.
  text->SetText("1\n2\n3\n4\n5\n6");
  // The cast drops a partly fitting line: a line height of 36 would give 2.77, so 2 lines.
  const size_t fitting = static_cast<size_t>(100 / text->lineHeight());
  EXPECT_EQ(text->ComputeLayout().lines.size(), fitting);
  text->verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(text->ComputeLayout().lines.size(), 6u);
  EXPECT_NEAR(text->preferredHeight(), 6 * text->lineHeight(), 1e-3f);
}

}  // namespace
}  // namespace engine::test
