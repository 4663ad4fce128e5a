/*
 * Drives a LocalPublisherSdk by hand, one simulated frame at a time, and checks when its callbacks
 * arrive, what it records and what reaches the analytics file. Requests such as LevelFailed or
 * OpenPrivacyPage register at once, but their callbacks wait for Update, so the tests read
 * counters both before and after it. ReadyAfter builds a configuration shared by several tests.
 * Listener handles are held in locals, because dropping one ends the subscription.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/sdk/LocalPublisherSdk.h"
#include "tests/engine/sdk/SdkTestSupport.h"

namespace {

using engine::AnalyticsRecord;
using engine::LocalPublisherSdk;
using sdktest::kFrame;
using sdktest::RunFor;

// An empty optional means the sdk does not become ready by itself and the test has to call
// MakeReadyNow. One integer and one text value are set so that lookups can ask for either under
// the wrong type.
engine::SdkConfig::Publisher ReadyAfter(std::optional<double> seconds) {
  engine::SdkConfig::Publisher config;
  config.readyAfterSeconds = seconds;
  config.remoteInts["GameOpt"] = 3;
  config.remoteStrings["Greeting"] = "hello";
  return config;
}

TEST(LocalPublisherSdk, ReadyArrivesOnceAfterTheDelayNeverInsideTheCall) {
  LocalPublisherSdk sdk(ReadyAfter(1.0));
  int calls = 0;
  double readyAt = -1;
  auto ready = sdk.AddReadyListener([&] {
    ++calls;
    readyAt = sdk.Seconds();
  });
  // Without this frame the test could not tell a delay counted from Initialize from one counted
  // from construction.
  sdk.Update(kFrame);  // time before Initialize does not count
  sdk.Initialize();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(sdk.IsReady());

  // 0.9 s is 54 frames, six short of the one second delay.
  RunFor(sdk, 0.9);
  EXPECT_EQ(calls, 0);
  RunFor(sdk, 5.0);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(sdk.IsReady());
  // Subtracting kFrame takes out the frame run before Initialize. The sdk can only notice the
  // delay on a frame boundary, hence a tolerance of one and a half frames (0.025 s) instead of an
  // exact match.
  EXPECT_NEAR(readyAt - kFrame, 1.0, 1.5 * kFrame);

  // A listener that comes late still hears it, at the next update and only it.
  int late = 0;
  auto lateListener = sdk.AddReadyListener([&] { ++late; });
  EXPECT_EQ(late, 0);
  RunFor(sdk, 1.0);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(calls, 1);
}

TEST(LocalPublisherSdk, NeverReadyUntilMadeReadyAndADroppedListenerHearsNothing) {
  LocalPublisherSdk sdk(ReadyAfter(std::nullopt));
  int kept = 0;
  int dropped = 0;
  auto keptListener = sdk.AddReadyListener([&] { ++kept; });
  {
    // The handle dies at the end of this block, before Initialize, so the lambda must already be
    // disconnected when ready is delivered.
    auto droppedListener = sdk.AddReadyListener([&] { ++dropped; });
  }
  sdk.Initialize();
  RunFor(sdk, 120);
  EXPECT_FALSE(sdk.IsReady());
  // The fallback -1 differs from the configured 3, so the result shows which of the two was
  // returned.
  EXPECT_EQ(sdk.GetRemoteInt("GameOpt", -1), -1);  // nothing fetched before ready

  sdk.MakeReadyNow();
  EXPECT_EQ(kept, 0);
  sdk.Update(kFrame);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(dropped, 0);
  // A second request must not announce ready again; kept stays at 1 through another 60 frames.
  sdk.MakeReadyNow();
  RunFor(sdk, 1);
  EXPECT_EQ(kept, 1);
}

TEST(LocalPublisherSdk, MadeReadyBeforeInitializeWaitsForInitialize) {
  LocalPublisherSdk sdk(ReadyAfter(std::nullopt));
  int calls = 0;
  auto listener = sdk.AddReadyListener([&] { ++calls; });
  // The early request is remembered, not lost: after Initialize a single Update delivers it, with
  // no second MakeReadyNow.
  sdk.MakeReadyNow();
  RunFor(sdk, 1);
  EXPECT_EQ(calls, 0);
  sdk.Initialize();
  sdk.Update(kFrame);
  EXPECT_EQ(calls, 1);
}

TEST(LocalPublisherSdk, RemoteValuesComeFromTheConfigurationOnceReady) {
  LocalPublisherSdk sdk(ReadyAfter(0.0));
  sdk.Initialize();
  // Even a delay of zero needs one Update after Initialize before ready is reached.
  sdk.Update(kFrame);
  ASSERT_TRUE(sdk.IsReady());
  EXPECT_EQ(sdk.GetRemoteInt("GameOpt", 0), 3);
  EXPECT_EQ(sdk.GetRemoteInt("Missing", 7), 7);
  EXPECT_EQ(sdk.GetRemoteInt("Greeting", 7), 7);  // a string is not an int
  EXPECT_EQ(sdk.GetRemoteString("Greeting", ""), "hello");
  // The conversion goes one way: the integer 3 can be read as text, while text read as an integer
  // gives the caller's fallback.
  EXPECT_EQ(sdk.GetRemoteString("GameOpt", ""), "3");
  EXPECT_EQ(sdk.GetRemoteString("Missing", "x"), "x");
  // Setting text replaces the integer under the same key, so GetRemoteInt now returns its fallback
  // 0 and not the old 3.
  sdk.SetRemoteString("GameOpt", "two");
  EXPECT_EQ(sdk.GetRemoteInt("GameOpt", 0), 0);
  EXPECT_EQ(sdk.GetRemoteString("GameOpt", ""), "two");
}

TEST(LocalPublisherSdk, KeepsEventsAndLevelNoticesInOrderAndCompletesLater) {
  LocalPublisherSdk sdk(ReadyAfter(0.0));
  std::vector<std::string> done;
  // Initialize is not called in this test: recording and level callbacks do not depend on it.
  sdk.LevelStarted(3, [&] { done.push_back("started"); });
  sdk.TrackEvent("LevelOperation", "3", "0", "CheakId");
  // Two records exist here, so the mark separates them from the three that follow; Since(mark)
  // must return exactly those three.
  std::uint64_t mark = sdk.AnalyticsMark();
  sdk.TrackEvent("BannerShow", "", "", "");
  sdk.LevelFailed(2003, [&] { done.push_back("failed"); }, "");
  // An empty callback is accepted: the notice is still recorded, and delivery has nothing to run
  // for it.
  sdk.LevelCompleted(4, {}, "");
  EXPECT_TRUE(done.empty());
  sdk.Update(kFrame);
  EXPECT_EQ(done, (std::vector<std::string>{"started", "failed"}));

  const auto& records = sdk.Analytics().Records();
  ASSERT_EQ(records.size(), 5u);
  // Record indexes start at 1, one above the position in the list.
  for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].index, i + 1);
  EXPECT_EQ(records[0].kind, AnalyticsRecord::Kind::LevelStarted);
  EXPECT_EQ(records[0].level, 3);
  EXPECT_EQ(records[1].name, "LevelOperation");
  EXPECT_EQ(records[1].values, (std::array<std::string, 3>{"3", "0", "CheakId"}));
  EXPECT_EQ(records[3].kind, AnalyticsRecord::Kind::LevelFailed);
  EXPECT_EQ(records[3].level, 2003);
  EXPECT_EQ(records[4].kind, AnalyticsRecord::Kind::LevelCompleted);

  auto since = sdk.Analytics().Since(mark);
  ASSERT_EQ(since.size(), 3u);
  EXPECT_EQ(since[0].name, "BannerShow");
  // Events leaves out the level notices, so two of the five records remain.
  EXPECT_EQ(sdk.Analytics().Events().size(), 2u);
  EXPECT_EQ(sdk.Analytics().Events("BannerShow").size(), 1u);
}

TEST(LocalPublisherSdk, NamelessEventIsRefusedWithAWarning) {
  LocalPublisherSdk sdk;
  engine::LogCapture log;
  sdk.TrackEvent("", "1", "", "");
  EXPECT_TRUE(sdk.Analytics().Records().empty());
  EXPECT_TRUE(log.Contains("without a name"));
}

// Gives a file test its own directory path, made from the random seed and the test name so that
// tests do not share files. SetUp clears leftovers of an earlier run but does not create the
// directory; a test that needs it to exist creates it itself.
class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("sdk_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

using LocalPublisherSdkFile = TempDir;

TEST_F(LocalPublisherSdkFile, WritesOneJsonLinePerRecord) {
  auto config = ReadyAfter(0.0);
  // Neither dir_ nor logs exists yet, so the test passes only if the missing parent directories
  // are created.
  config.analyticsFile = (dir_ / "logs" / "analytics.jsonl").string();
  {
    // The sdk lives in this block only, so it is destroyed before the file is read back.
    LocalPublisherSdk sdk(config);
    sdk.TrackEvent("RewardedVideoShow", "Skip_Level", "5", "");
    // An unescaped newline would split the record over two lines. The byte 0xff is not valid
    // UTF-8, which nlohmann's dump rejects by default, so the writer has to handle it for the line
    // to parse.
    sdk.TrackEvent("Odd \"name\"\n", "\xff", "", "");  // quotes, a newline, a broken byte
    sdk.LevelCompleted(5, {}, "");
  }
  std::ifstream in(config.analyticsFile);
  std::vector<nlohmann::json> lines;
  // This is a check as well: parse throws on a line that is not one complete JSON value.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["type"], "event");
  EXPECT_EQ(lines[0]["name"], "RewardedVideoShow");
  EXPECT_EQ(lines[0]["custom1"], "Skip_Level");
  EXPECT_EQ(lines[0]["custom2"], "5");
  EXPECT_EQ(lines[0]["custom3"], "");
  EXPECT_EQ(lines[1]["name"], "Odd \"name\"\n");
  EXPECT_EQ(lines[2]["type"], "levelCompleted");
  EXPECT_EQ(lines[2]["level"], 5);
  EXPECT_EQ(lines[2]["index"], 3);
}

TEST_F(LocalPublisherSdkFile, UnwritableFileWarnsOnceAndKeepsEventsInMemory) {
  std::filesystem::create_directories(dir_);
  auto config = ReadyAfter(0.0);
  config.analyticsFile = dir_.string();  // a directory cannot be opened as a file
  // Created before the sdk, so the warning is caught whether the file is opened in the constructor
  // or at the first event.
  engine::LogCapture log;
  LocalPublisherSdk sdk(config);
  sdk.TrackEvent("A", "", "", "");
  sdk.TrackEvent("B", "", "", "");
  EXPECT_EQ(log.Count("analytics: cannot open"), 1u);
  EXPECT_EQ(sdk.Analytics().Records().size(), 2u);
}

TEST(LocalPublisherSdk, PrivacyPageClosesByItsButtonAndCompletesAtTheNextUpdate) {
  LocalPublisherSdk sdk;
  int closed = 0;
  EXPECT_FALSE(sdk.Privacy().Close());
  sdk.OpenPrivacyPage([&] { ++closed; });
  // Opening an already open page adds a second callback to it; one Close then completes both,
  // which is why closed ends at 2.
  sdk.OpenPrivacyPage([&] { ++closed; });
  EXPECT_TRUE(sdk.Privacy().IsOpen());
  EXPECT_FALSE(sdk.Privacy().Title().empty());
  // Time alone does not close the page, however many frames pass.
  RunFor(sdk, 10);
  EXPECT_TRUE(sdk.Privacy().IsOpen());
  EXPECT_TRUE(sdk.Privacy().Close());
  EXPECT_EQ(closed, 0);
  sdk.Update(kFrame);
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(sdk.Privacy().IsOpen());
}

TEST(LocalPublisherSdk, CallLogShowsCallsAndCallbacksInOrder) {
  LocalPublisherSdk sdk(ReadyAfter(0.5));
  auto listener = sdk.AddReadyListener([] {});
  // Taken after the listener is added, so whatever was logged before this point stays out of the
  // comparison.
  std::uint64_t mark = sdk.CallLog().Mark();
  sdk.Initialize();
  sdk.CrossPromo().SetActive(true);
  sdk.CrossPromo().SetActive(false);
  sdk.OpenPrivacyPage({});
  RunFor(sdk, 1);
  sdk.Privacy().Close();
  sdk.Update(kFrame);
  // The one second run covers the half second delay, so ready is logged after the page has opened
  // and before it is closed.
  EXPECT_EQ(sdk.CallLog().NamesSince(mark),
            (std::vector<std::string>{"Initialize", "SetCrossPromoActive", "SetCrossPromoActive", "OpenPrivacyPage",
                                      "privacyPage.opened", "ready", "ClosePrivacyPage", "privacyPage.closed"}));
  auto entries = sdk.CallLog().Since(mark);
  EXPECT_EQ(entries[1].args, (std::vector<std::string>{"true"}));
  // A mark is the index that the next entry will get, and Since includes that entry.
  EXPECT_EQ(entries[0].index, mark);
  EXPECT_FALSE(sdk.CrossPromo().IsActive());
}

}  // namespace
