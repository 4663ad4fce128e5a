/*
 * Tests the preference store by what it leaves behind: one store writes and saves, and a second
 * one opened on the same directory plays the next start of the program. Reading happens in the
 * constructor, so broken contents are written to prefs.json before a store is made, and warnings
 * and kept copies can be checked right after. A store goes on holding its own values in memory, so
 * checks of what is on disk open a new store or read the raw bytes.
 */
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Stored = std::variant<int, float, std::string>;

// Reads in binary, so line ends and zero bytes come through unchanged. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream closes when the function returns, so a store opened
// next sees all the bytes.
void WriteBytes(const fs::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Finds the copies by their name prefix, directly in dir. A directory is listed in no particular
// order, so callers expect a single file or sort what they read.
std::vector<fs::path> KeptFiles(const fs::path& dir) {
  std::vector<fs::path> kept;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename().string().starts_with("prefs.json.broken-")) kept.push_back(e.path());
  }
  return kept;
}

// Calls the setter that matches the type held. The branches are chosen at compile time, once for
// each alternative, so an int is never passed on as a float.
void Put(PreferenceStore& store, const std::string& key, const Stored& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) store.SetInt(key, v);
        if constexpr (std::is_same_v<T, float>) store.SetFloat(key, v);
        if constexpr (std::is_same_v<T, std::string>) store.SetString(key, v);
      },
      value);
}

// Every test gets a fresh directory of its own, removed afterwards.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's in the buffer, so it needs a writable string, and
    // dir_ can be set only after it.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    Log::SetEnabled(false);  // captures still see every warning
  }
  void TearDown() override {
    Log::SetEnabled(true);
    std::error_code ec;
    // With an error code, a failed removal does not throw out of the teardown.
    fs::remove_all(dir_, ec);
  }
  fs::path File() const { return dir_ / "prefs.json"; }
  // After a broken file was kept aside and 42 saved: the next start reads it without a word.
  PreferenceStore ExpectACleanRestartWithMoney42() {
    LogCapture log;
    PreferenceStore next(dir_);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(next.GetInt("money"), 42);
    // Still the one copy from before: a clean start must not set another file aside.
    EXPECT_EQ(KeptFiles(dir_).size(), 1u);
    return next;
  }

  fs::path dir_;
};

// ---- Round trip ------------------------------------------------------------------------

TEST_F(PreferenceStoreTest, EveryValueReadsBackExactlyInTheNextStore) {
  using namespace std::string_literals;
  // The values sit at the edges of their types: integer limits, the smallest and largest floats,
  // infinities, NaN, and strings with quotes, line breaks or bytes that are not UTF-8. The s
  // suffix keeps the zero byte: "a\0b"s has length 3, where a plain character pointer would end
  // after the a.
  const std::vector<std::pair<std::string, Stored>> cases = {
      {"money", 100},
      {"int.min", std::numeric_limits<int>::min()},
      {"int.max", std::numeric_limits<int>::max()},
      {"tenth", 0.1f},
      {"third", 1.0f / 3.0f},
      {"whole", 3.0f},
      {"negZero", -0.0f},
      {"tiniest", std::numeric_limits<float>::denorm_min()},
      {"huge", std::numeric_limits<float>::max()},
      {"lowest", std::numeric_limits<float>::lowest()},
      {"inf", std::numeric_limits<float>::infinity()},
      {"-inf", -std::numeric_limits<float>::infinity()},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"empty", ""s},
      {"commas", "a,b,,c"s},
      {"lines", "line one\nline two\r\n\ttabbed"s},
      {"quotes", "say \"hi\" \\ {\"int\":1}"s},
      {"unicode", "Офицер 警察 🚓 é"s},
      {"nul", "a\0b"s},
      {"notUtf8", "\xff\xfe\xc0\x80 \xed\xa0\x80"s},
      {"", "empty key"s},
      {"key, with\nnewline and ✓", 7},
  };
  {
    PreferenceStore store(dir_);
    for (const auto& [key, value] : cases) Put(store, key, value);
    ASSERT_TRUE(store.Save());
  }

  LogCapture log;
  PreferenceStore store(dir_);
  EXPECT_TRUE(log.Entries().empty());
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE("key: " + key);
    ASSERT_TRUE(store.HasKey(key));
    if (const int* i = std::get_if<int>(&value)) {
      // The default is a number that is not in the table, so a value that was lost cannot pass as
      // one that was read.
      EXPECT_EQ(store.GetInt(key, -12345), *i);
    }
    if (const std::string* s = std::get_if<std::string>(&value)) {
      EXPECT_EQ(store.GetString(key, "default"), *s);
    }
    if (const float* f = std::get_if<float>(&value)) {
      const float got = store.GetFloat(key, -12345.0f);
      // NaN compares unequal even to itself, so it gets a check of its own.
      if (std::isnan(*f)) {
        EXPECT_TRUE(std::isnan(got));
      } else {
        // Compares bits, not values: -0.0f == 0.0f is true, so a lost sign would slip through an
        // ordinary comparison.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(*f)) << got;
      }
    }
  }

  // The same values give the same file whatever order they were written in.
  const fs::path other = dir_ / "other";
  {
    PreferenceStore reversed(other);
    for (auto it = cases.rbegin(); it != cases.rend(); ++it) Put(reversed, it->first, it->second);
    ASSERT_TRUE(reversed.Save());
  }
  // The keys differ from one another, so writing them backwards leaves the same contents, and the
  // two files must match byte for byte.
  EXPECT_EQ(ReadBytes(other / "prefs.json"), ReadBytes(File()));
}

TEST_F(PreferenceStoreTest, WritingAnotherTypeReplacesAndDeletesAreSaved) {
  {
    PreferenceStore store(dir_);
    store.SetInt("k", 5);
    // A key holds one value of one type: the string takes the place of the int, and below the
    // float gives way to an int.
    store.SetString("k", "five");
    store.SetFloat("f", 2.5f);
    store.SetInt("f", 2);
    store.SetInt("gone", 1);
    store.SetInt("kept", 9);
    store.DeleteKey("gone");
    // Deleting a key that was never set must do nothing.
    store.DeleteKey("never there");
    ASSERT_TRUE(store.Save());
  }
  PreferenceStore store(dir_);
  EXPECT_EQ(store.GetString("k", "d"), "five");
  EXPECT_EQ(store.GetInt("k", -1), -1);  // a read of another type gives the default
  EXPECT_EQ(store.GetFloat("k", -1.5f), -1.5f);
  EXPECT_EQ(store.GetInt("f", -1), 2);
  // No conversion between numbers either: the stored 2 is not handed out as 2.0.
  EXPECT_EQ(store.GetFloat("f", -1.5f), -1.5f);
  EXPECT_EQ(store.GetString("f", "d"), "d");
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_EQ(store.GetInt("kept"), 9);

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("k"));
  ASSERT_TRUE(store.Save());
  // Opened after the save, so it shows that the deletion reached the file and not only the memory
  // of the first store.
  PreferenceStore empty(dir_);
  EXPECT_FALSE(empty.HasKey("k"));
  EXPECT_FALSE(empty.HasKey("kept"));
}

TEST_F(PreferenceStoreTest, KeyThatIsNotUtf8IsRefusedAndLaterSavesStillWork) {
  PreferenceStore store(dir_);
  LogCapture log;
  // The byte 0xff never occurs in UTF-8. The round trip above stores such bytes as a value, but as
  // a key they are refused with a warning.
  store.SetInt("bad\xff", 1);
  EXPECT_FALSE(store.HasKey("bad\xff"));
  EXPECT_TRUE(log.Contains("not valid UTF-8"));
  store.SetInt("good", 2);
  // The refused key must leave nothing behind, or this save would have to write it too.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(PreferenceStore(dir_).GetInt("good"), 2);
}

// ---- Atomic save -----------------------------------------------------------------------

struct InterruptCase {
  // The last stage the save reaches before the hook stops it.
  PreferenceStore::SaveStage stage;
  int moneyAfterRestart;
};

class InterruptedSaveTest : public PreferenceStoreTest, public ::testing::WithParamInterface<InterruptCase> {};

// Saves 100, then breaks off a second save that changes money to 200 and adds a name. The next
// store must see one save or the other as a whole, never a mix.
TEST_P(InterruptedSaveTest, LeavesOneCompleteFileThatTheNextStoreReads) {
  const InterruptCase c = GetParam();
  std::string before;
  {
    PreferenceStore store(dir_);
    store.SetInt("money", 100);
    ASSERT_TRUE(store.Save());
    before = ReadBytes(File());

    store.SetInt("money", 200);
    store.SetString("name", "new");
    std::vector<PreferenceStore::SaveStage> seen;
    // Returning false stops the save at that stage, as a crash there would. The stages are noted
    // down to show that none followed.
    store.SetSaveFaultHook([&](PreferenceStore::SaveStage s) {
      seen.push_back(s);
      return s != c.stage;
    });
    // Reports failure even when stopped after the rename, although the new file is already in
    // place and the restart reads 200.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(seen.back(), c.stage);  // stopped there, nothing after
  }
  // Until the rename only the temp file has been written, so the old file must still be the same
  // byte for byte.
  if (c.stage == PreferenceStore::SaveStage::TempWritten) {
    EXPECT_EQ(ReadBytes(File()), before);
  }

  LogCapture log;
  PreferenceStore restarted(dir_);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(restarted.GetInt("money"), c.moneyAfterRestart);
  // The name belongs to the second save only, so it must be there exactly when money is 200.
  EXPECT_EQ(restarted.HasKey("name"), c.moneyAfterRestart == 200);

  // Whatever the crash left behind (a temp file included) does not stand in the way.
  restarted.SetInt("money", 300);
  ASSERT_TRUE(restarted.Save());
  EXPECT_FALSE(fs::exists(restarted.TempPath()));
  EXPECT_EQ(PreferenceStore(dir_).GetInt("money"), 300);
}

INSTANTIATE_TEST_SUITE_P(Stages, InterruptedSaveTest,
                         ::testing::Values(InterruptCase{PreferenceStore::SaveStage::TempWritten, 100},
                                           InterruptCase{PreferenceStore::SaveStage::Renamed, 200}));

TEST_F(PreferenceStoreTest, FailedSaveIsReportedAndKeepsTheOldFile) {
  PreferenceStore store(dir_);
  store.SetInt("money", 1);
  ASSERT_TRUE(store.Save());

  // A directory cannot be opened as a file for writing, whoever runs the test, while missing
  // permissions would not stop root.
  fs::create_directory(store.TempPath());  // the temp file cannot be written
  store.SetInt("money", 2);
  {
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(File().string()));
  }
  // A new store reads the disk, where the last good save still stands.
  EXPECT_EQ(PreferenceStore(dir_).GetInt("money"), 1);
  EXPECT_EQ(store.GetInt("money"), 2);  // still in memory for the next try

  // Works because the directory is empty; with it gone, the same store can save the value it still
  // holds.
  fs::remove(store.TempPath());
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(PreferenceStore(dir_).GetInt("money"), 2);
}

// ---- Unreadable and missing files ------------------------------------------------------

struct BrokenCase {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // The whole file in the first suite, but only the value of one key in the second.
  std::string bytes;
};

class BrokenFileTest : public PreferenceStoreTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFileTest, IsKeptAsideAndTheStoreStartsEmpty) {
  const std::string bytes = GetParam().bytes;
  WriteBytes(File(), bytes);
  {
    LogCapture log;
    PreferenceStore store(dir_);
    EXPECT_FALSE(store.HasKey("money"));
    EXPECT_FALSE(store.HasKey("a"));

    const auto kept = KeptFiles(dir_);
    // An ASSERT, since the lines after it read kept[0].
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), bytes);
    // The broken file was moved, not copied, so nothing is left under the usual name until the
    // next save.
    EXPECT_FALSE(fs::exists(File()));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains(File().string()));
    EXPECT_TRUE(log.Contains(kept[0].string()));

    store.SetInt("money", 42);
    ASSERT_TRUE(store.Save());
  }
  ExpectACleanRestartWithMoney42();
}

// In each of these the file as a whole is refused. NewerVersion is well formed and still set
// aside, because a version other than 1 may mean another layout; Truncated lacks its last two
// braces, so even its complete key a is not taken.
INSTANTIATE_TEST_SUITE_P(
    Contents, BrokenFileTest,
    ::testing::Values(BrokenCase{"Empty", ""}, BrokenCase{"NotJson", "money=100"},
                      BrokenCase{"Truncated", R"({"version":1,"values":{"a":{"int":1})"},
                      BrokenCase{"BadUtf8", "{\"version\":1,\"values\":{\"a\":{\"string\":\"\xff\"}}}"},
                      BrokenCase{"Array", "[1,2,3]"},
                      BrokenCase{"NoVersion", R"({"values":{}})"},
                      BrokenCase{"NewerVersion", R"({"version":2,"values":{}})"},
                      BrokenCase{"ValuesNotObject", R"({"version":1,"values":[]})"},
                      // Printing or copying a value this deep would overflow the stack.
                      BrokenCase{"DeepVersion", R"({"version":)" + std::string(50000, '[') + std::string(50000, ']') +
                                                    R"(,"values":{}})"},
                      BrokenCase{"DeepValue", R"({"version":1,"values":{"a":{"int":)" + std::string(50000, '{') +
                                                  R"(}}})"}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(PreferenceStoreTest, AVersionMessageShowsOnlyTheStartOfALongValue) {
  WriteBytes(File(), R"({"version":")" + std::string(100000, 'x') + R"(","values":{}})");
  LogCapture log;
  PreferenceStore store(dir_);
  // One entry, and a short one: the value has 100000 characters, while the whole message must stay
  // under 1000.
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_TRUE(log.Contains("unknown version \"xxx"));
  EXPECT_LT(log.Entries()[0].text.size(), 1000u);
}

// A key that does not read costs only that key: the rest of the progress is kept.
class BadKeyTest : public PreferenceStoreTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BadKeyTest, FallsBackToItsDefaultAndKeepsEveryOtherKey) {
  // The bad value stands between two good keys, so reading must neither stop at it nor drop what
  // came before it.
  const std::string bytes = R"({"version":1,"values":{"LevelId":{"int":1005},"money":)" + GetParam().bytes +
                            R"(,"name":{"string":"Ann"}}})";
  WriteBytes(File(), bytes);
  {
    LogCapture log;
    PreferenceStore store(dir_);
    EXPECT_EQ(store.GetInt("LevelId"), 1005);
    EXPECT_EQ(store.GetString("name"), "Ann");
    EXPECT_FALSE(store.HasKey("money"));
    EXPECT_EQ(store.GetInt("money", 7), 7);

    // The file as it was is copied aside before the next save replaces it.
    const auto kept = KeptFiles(dir_);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), bytes);
    // Unlike a file that is broken as a whole, this one is copied and stays in place, so both must
    // hold the same bytes.
    EXPECT_EQ(ReadBytes(File()), bytes);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains("key \"money\""));
    EXPECT_TRUE(log.Contains(kept[0].string()));

    store.SetInt("money", 42);
    ASSERT_TRUE(store.Save());
  }
  // The new money replaces the bad value and the level is saved along with it, so the next start
  // has nothing left to warn about.
  EXPECT_EQ(ExpectACleanRestartWithMoney42().GetInt("LevelId"), 1005);
}

// Each value is valid JSON, so only its key is at fault and not the file. 2147483648 is 2^31, one
// more than an int can hold; TwoTypes does not say which of its values counts; OddHex has three
// digits, which do not make whole bytes.
INSTANTIATE_TEST_SUITE_P(
    Values, BadKeyTest,
    ::testing::Values(BrokenCase{"WrongTypeOfValue", R"({"int":"lots"})"},
                      BrokenCase{"IntTooBig", R"({"int":2147483648})"},
                      BrokenCase{"IntIsFraction", R"({"int":1.5})"},
                      BrokenCase{"TwoTypes", R"({"int":1,"float":1.0})"},
                      BrokenCase{"NotTyped", R"(12)"},
                      BrokenCase{"UnknownType", R"({"bool":true})"},
                      BrokenCase{"FloatText", R"({"float":"abc"})"},
                      BrokenCase{"OddHex", R"({"bytes":"abc"})"},
                      BrokenCase{"NestedValue", R"({"string":[[[["deep"]]]]})"}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(PreferenceStoreTest, SeveralBadKeysWarnOnceEachAndShareOneCopy) {
  WriteBytes(File(), R"({"version":1,"values":{"a":{"int":"x"},"b":{"float":[]},"c":{"int":3}}})");
  LogCapture log;
  PreferenceStore store(dir_);
  EXPECT_EQ(store.GetInt("c"), 3);
  // One warning for each bad key, but below a single copy of the file for both.
  EXPECT_EQ(log.Entries().size(), 2u);
  EXPECT_EQ(log.Count("key \"a\""), 1u);
  EXPECT_EQ(log.Count("key \"b\""), 1u);
  EXPECT_EQ(KeptFiles(dir_).size(), 1u);
}

TEST_F(PreferenceStoreTest, AnEarlierKeptFileIsNeverOverwritten) {
  // Both breakages usually fall in the same second, so the names must still differ.
  WriteBytes(File(), "first broken");
  { PreferenceStore first(dir_); }
  WriteBytes(File(), "second broken");
  { PreferenceStore second(dir_); }

  std::vector<std::string> contents;
  for (const auto& p : KeptFiles(dir_)) contents.push_back(ReadBytes(p));
  // Sorted because neither the directory's order nor the kept names need follow the order of the
  // two breakages.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first broken", "second broken"}));
}

TEST_F(PreferenceStoreTest, MissingFileIsAQuietFreshStartInANewDirectory) {
  const fs::path nested = dir_ / "a" / "b";
  LogCapture log;
  PreferenceStore store(nested);
  EXPECT_TRUE(log.Entries().empty());
  // The constructor makes both missing levels itself, before anything is saved.
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_EQ(store.Path(), nested / "prefs.json");
  EXPECT_EQ(store.GetInt("money", 7), 7);
  store.SetInt("money", 8);
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(nlohmann::json::accept(ReadBytes(store.Path())));
}

// ---- Location --------------------------------------------------------------------------

// Sets or clears an environment variable for one scope.
class EnvOverride {
 public:
  // The old value is copied into a string, because the pointer from getenv may no longer be good
  // once setenv has run.
  EnvOverride(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  // An unset variable and one set to nothing are different, so a variable that was not there
  // before is removed again instead of being set.
  ~EnvOverride() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would put the old value back a second time, perhaps while the original still needs its
  // override.
  EnvOverride(const EnvOverride&) = delete;
  EnvOverride& operator=(const EnvOverride&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive this object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PreferenceStoreLocation, DefaultDirectoryFollowsXdgDataHomeThenHome) {
  struct Case {
    std::optional<std::string> xdg;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"/data/xdg", "/data/xdg/checkpoint"},
      {std::nullopt, "/home/officer/.local/share/checkpoint"},
      {"", "/home/officer/.local/share/checkpoint"},
      {"relative/dir", "/home/officer/.local/share/checkpoint"},  // not absolute: ignored
  };
  // HOME stays fixed for all the cases, while XDG_DATA_HOME is set inside the loop and restored at
  // the end of each pass, before the next case sets its own.
  EnvOverride home("HOME", "/home/officer");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg.value_or("(unset)"));
    EnvOverride xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(PreferenceStore::DefaultDirectory(), fs::path(c.expected));
  }
}

}  // namespace
}  // namespace engine
