/*
 * Checks the game's text table as read through Common::GetString: exact wording, number and order
 * of rows, missing keys and placeholders. A text can be asked for by its key, "@1006", or by the
 * bare number 1006, and extra arguments fill the numbered marks in it. A missing row gives an
 * empty text and a log line, so callers always get a string they can show.
 */
#include <gtest/gtest.h>

#include <string>

#include "../core/GameFixture.h"
#include "engine/core/Log.h"
#include "game/core/Common.h"
#include "game/core/StringsTemplate.h"

using namespace game;

namespace {

class TextsTest : public GameFixture {};

TEST_F(TextsTest, RowsReadExactlyAsTheScreensShowThem) {
  // Compared byte for byte, with spelling and trailing spaces as they stand in the table; tidying
  // a text in one place only breaks the match.
  const struct {
    std::string key;
    std::string text;
  } rows[] = {
      {"@1006", "DAY"},
      {"@1020", "NEW\nUNLOCK!"},
      {"@1075", "SKIP LELVE"},
      {"@1042", "Hold Until The Fule Tank Is Filled"},
      {"@1066", "${0} Week"},
      {"@131015", "Maybe the time isn't right. "},
      {"@131031", "Make way! Don't bother me!!!!!!!  "},
      {"@131017", "I have a \"friend\" coming tomorrow and you know it."},
      {"@141002", "JR. Johnson grabbed his sister's doll and ran away. Stopp him!"},
      {"@151004", "Look, I know you did it.CONFESS\xEF\xBC\x81"},  // full-width exclamation mark
      {"@172002", "Pay"},
  };
  for (const auto& r : rows) EXPECT_EQ(Common::GetString(r.key), r.text) << r.key;
  EXPECT_EQ(Common::GetString(1006), "DAY");
  EXPECT_EQ(Common::GetString(151004), Common::GetString("@151004"));
}

TEST_F(TextsTest, TheTableHoldsEveryRowInOrder) {
  const auto all = StringsTemplate::Lis();
  // Indexes 0 to 85 are the interface rows and 152 more follow, 238 in all. Adding a row changes
  // this count, and an added interface row also shifts the two indexes below.
  ASSERT_EQ(all.size(), 238u);
  EXPECT_EQ(all.front()->key, "@1001");
  EXPECT_EQ(all[85]->key, "@1097");  // the last interface row
  EXPECT_EQ(all[86]->key, "@101001");
  EXPECT_EQ(all.back()->key, "@172002");
  for (const auto* row : all) EXPECT_FALSE(row->text.empty()) << row->key;
  // The two-part message splits at "|" into exactly two parts.
  const std::string bomb = Common::GetString("@1030");
  const size_t bar = bomb.find('|');
  // Must stop the test here: with npos, bar + 1 would wrap to 0 and the checks below would search
  // from the start.
  ASSERT_NE(bar, std::string::npos);
  EXPECT_EQ(bomb.find('|', bar + 1), std::string::npos);
  EXPECT_EQ(bomb.substr(bar + 1), "Now we need to take a closer look.");
}

TEST_F(TextsTest, AKeyWithNoRowGivesAnEmptyTextAndOneLogLine) {
  engine::LogCapture log;
  EXPECT_EQ(Common::GetString("@999999"), "");
  EXPECT_EQ(log.Count("@999999"), 1u);
  EXPECT_EQ(Common::GetString(12), "");
  EXPECT_EQ(log.Count("@12"), 1u);
  // An argument makes no difference to a missing row: one more log line, three in total, and none
  // from the formatting.
  EXPECT_EQ(Common::GetString("@999999", 5), "");
  EXPECT_EQ(log.Entries().size(), 3u);
}

TEST_F(TextsTest, FormatArgumentsFillThePlaceholders) {
  EXPECT_EQ(Common::GetString("@1074"), "Day {0} Unlock");
  EXPECT_EQ(Common::GetString("@1074", 12), "Day 12 Unlock");
  // The dollar sign is ordinary text in front of the placeholder {0}.
  EXPECT_EQ(Common::GetString("@1066", 150), "$150 Week");
  EXPECT_EQ(Common::GetString("@1078", 2.5f), "CLAIM 2.5X");
  // Each format gets "a" and "b". Doubled braces give a literal brace, a width of 3 pads on the
  // left and -3 on the right, and a number format such as N2 leaves text unchanged.
  const struct {
    const char* format;
    std::string out;
  } cases[] = {
      {"{1} before {0}", "b before a"},
      {"{0}{0}", "aa"},
      {"{{0}} is {0}", "{0} is a"},
      {"[{0,3}] [{0,-3}]", "[  a] [a  ]"},
      {"{0:N2}", "a"},
  };
  for (const auto& c : cases) EXPECT_EQ(Common::Format(c.format, {"a", "b"}), c.out) << c.format;
  engine::LogCapture log;
  // An index with no argument stays in the text and is logged, while the others are still filled
  // in. An unclosed brace returns the format as it was.
  EXPECT_EQ(Common::Format("{0} and {2}", {"a"}), "a and {2}");
  EXPECT_EQ(Common::Format("open {0", {"a"}), "open {0");
  EXPECT_TRUE(log.Contains("{2}"));
}

}  // namespace
