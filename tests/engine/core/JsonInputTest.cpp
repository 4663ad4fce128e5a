/*
 * Pins down the guards around JSON input: how deep a text may nest before it is refused, how a
 * value is shortened to an excerpt, and which paths count as readable files. The depth check and
 * the parser get the same texts, so a refusal by the first must surface as the error of the
 * second. Failures come back as an empty result with words in an error string, and the tests
 * compare those words too.
 */
#include "engine/core/JsonInput.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FileRead.h"

namespace engine {
namespace {

// Depth 3 gives [[[]]]: every opener comes before the first closer, so the nesting equals the
// argument.
std::string Nested(int depth, char open = '[', char close = ']') {
  return std::string(static_cast<size_t>(depth), open) + std::string(static_cast<size_t>(depth), close);
}

TEST(JsonInput, DepthIsBoundedAndStringsDoNotCount) {
  struct Case {
    std::string text;
    bool refused;
  };
  // The limit itself passes and one more level fails. Wrapping a full-depth array in an object
  // adds the level that tips it over, so objects and arrays share one count.
  const Case cases[] = {
      {Nested(kMaxJsonDepth), false},
      {Nested(kMaxJsonDepth + 1), true},
      {Nested(50000, '{', '}'), true},
      {"{\"a\":" + Nested(kMaxJsonDepth) + "}", true},
      // Brackets inside strings, escaped quotes included, are text.
      {"[\"" + std::string(100000, '[') + "\\\"[[[\"]", false},
      // Closing more than was opened must not let a later run go unbounded.
      {std::string(10, ']') + Nested(kMaxJsonDepth + 1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const std::string error = JsonDepthError(c.text);
    EXPECT_EQ(!error.empty(), c.refused) << error;
    std::string parseError;
    const auto parsed = ParseJsonInput(c.text, &parseError);
    if (c.refused) {
      EXPECT_FALSE(parsed);
      EXPECT_NE(parseError.find("nests deeper than 512 levels"), std::string::npos) << parseError;
    }
  }
  std::string error;
  EXPECT_FALSE(ParseJsonInput("{\"a\":", &error));
  EXPECT_NE(error.find("parse error"), std::string::npos) << error;
  EXPECT_EQ(ParseJsonInput(R"({"a":[1,2]})", &error)->at("a").size(), 2u);
}

TEST(JsonInput, ExcerptsAreShortWhateverTheValue) {
  using nlohmann::json;
  EXPECT_EQ(JsonExcerpt(json{{"a", 1}}), R"({"a":1})");
  EXPECT_EQ(JsonExcerpt(json("lots")), R"("lots")");
  EXPECT_EQ(JsonExcerpt(json(2.5)), "2.5");

  const std::string longText(100000, 'x');
  // The limit of 20 counts the opening quote, leaving 19 letters, and the dots come on top.
  const std::string cut = JsonExcerpt(json(longText), 20);
  EXPECT_EQ(cut, "\"" + std::string(19, 'x') + "...");

  json wide = json::array();
  for (int i = 0; i < 100000; ++i) wide.push_back(i);
  EXPECT_LE(JsonExcerpt(wide).size(), 83u);
  EXPECT_TRUE(JsonExcerpt(wide).starts_with("[0,1,2,"));

  const json deep = json::parse(Nested(kMaxJsonDepth));
  EXPECT_EQ(JsonExcerpt(deep), "[[[[[[[[[...]]]]]]]]]");

  // Not valid UTF-8 (a value built in code, not parsed): replaced, never thrown.
  EXPECT_NO_THROW(JsonExcerpt(json(std::string("\xff\xfe"))));
  // A cut never splits a character.
  EXPECT_NO_THROW(json(JsonExcerpt(json("é€é€é€é€é€é€é€é€é€é€é€é€é€é€é€é€é€é€é€é€"), 11)).dump());
}

TEST(FileRead, OnlyRegularFilesAreRead) {
  std::string pattern = (std::filesystem::temp_directory_path() / "fileread-XXXXXX").string();
  // mkdtemp writes the final name over the X's in place, so the path can be taken from the buffer
  // only afterwards.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  // The temporary stream closes at the end of the statement, so the text is flushed before the
  // read below.
  std::ofstream(dir / "a.json") << "{}";

  std::string error;
  EXPECT_EQ(ReadRegularFile(dir / "a.json", &error), "{}");
  EXPECT_FALSE(ReadRegularFile(dir, &error));
  EXPECT_EQ(error, "is a folder, not a file");
  EXPECT_FALSE(ReadRegularFile(dir / "none.json", &error));
  EXPECT_EQ(error, kFileMissing);
  EXPECT_FALSE(ReadRegularFile("/dev/null", &error));
  EXPECT_EQ(error, "is not a regular file");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
