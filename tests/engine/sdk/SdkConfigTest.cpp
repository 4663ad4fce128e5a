/*
 * Checks how SdkConfig turns JSON into publisher and ad settings. The tests go from the default
 * file, through a document using the scripted forms, to input that must be refused with an empty
 * optional and a logged error. Fill schedules and show scripts keep a position, so NextFill and
 * Next move them on and the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/sdk/SdkConfig.h"

namespace {

using engine::FillSchedule;
using engine::ShowOutcome;
using nlohmann::json;

TEST(SdkConfig, DefaultFileIsReadyAfterASecondAndFillsEveryAd) {
  auto config = engine::SdkConfig::LoadFile(engine::SdkConfig::DefaultPath());
  ASSERT_TRUE(config.has_value());
  ASSERT_TRUE(config->publisher.readyAfterSeconds.has_value());
  EXPECT_NEAR(*config->publisher.readyAfterSeconds, 1.0, 0.25);
  EXPECT_EQ(config->publisher.remoteInts.at("GameOpt"), 0);
  EXPECT_TRUE(config->ads.autoClose);
  // The banner must name a picture, although the parser also accepts configurations without one.
  EXPECT_FALSE(config->ads.banner.picture.empty()) << "the window would draw a bare strip for the banner";
  for (auto* unit : {&config->ads.banner, &config->ads.interstitial, &config->ads.rewardedVideo}) {
    EXPECT_EQ(unit->fill.GetMode(), FillSchedule::Mode::Always);
    EXPECT_EQ(unit->shows.Fallback().kind, ShowOutcome::Kind::Completed);
  }
  EXPECT_GT(config->ads.rewardedVideo.showSeconds, 1.0);
}

TEST(SdkConfig, ReadsEveryScriptedForm) {
  json j = json::parse(R"({
    "publisher": {"readyAfterSeconds": "never", "remote": {"GameOpt": 2, "Name": "b"}},
    "ads": {
      "autoClose": false,
      "banner": {"fill": "never", "loadError": {"code": -1, "message": "Offline"}, "picture": "Ads/banner"},
      "interstitial": {"fill": {"afterSeconds": 30}, "outcomes": ["closedEarly", {"outcome": "displayFailed", "errorCode": 7}]},
      "rewardedVideo": {"fill": {"pattern": [false, true]}, "retrySeconds": 2, "showSeconds": 4,
                        "defaultOutcome": {"outcome": "rewardAfterClose", "seconds": 1.5}}
    }})");
  // The file name is used only as a label in error messages here; the data comes from j.
  auto config = engine::SdkConfig::Parse(j, "test.json");
  ASSERT_TRUE(config.has_value());
  EXPECT_FALSE(config->publisher.readyAfterSeconds.has_value());
  EXPECT_EQ(config->publisher.remoteInts.at("GameOpt"), 2);
  EXPECT_EQ(config->publisher.remoteStrings.at("Name"), "b");
  EXPECT_FALSE(config->ads.autoClose);
  EXPECT_EQ(config->ads.banner.loadErrorCode, -1);
  EXPECT_EQ(config->ads.banner.loadErrorMessage, "Offline");
  // With "never", even a very late time gives no fill.
  EXPECT_FALSE(config->ads.banner.fill.NextFill(1e9));
  EXPECT_EQ(config->ads.banner.picture, "Ads/banner");

  auto& inter = config->ads.interstitial;
  // The threshold is inclusive: no fill at 29.9 seconds, a fill at exactly 30.
  EXPECT_FALSE(inter.fill.NextFill(29.9));
  EXPECT_TRUE(inter.fill.NextFill(30.0));
  // Outcomes are consumed in order, one per Next, whether written as a plain string or as an
  // object with details.
  EXPECT_EQ(inter.shows.Next().kind, ShowOutcome::Kind::ClosedEarly);
  ShowOutcome failed = inter.shows.Next();
  EXPECT_EQ(failed.kind, ShowOutcome::Kind::DisplayFailed);
  EXPECT_EQ(failed.errorCode, 7);
  EXPECT_EQ(inter.shows.Next().kind, ShowOutcome::Kind::Completed);  // scripted ones used up

  auto& video = config->ads.rewardedVideo;
  // The pattern starts over when used up, so the third call gives false again. Elements of a
  // braced list are evaluated from left to right, which keeps these three calls in order.
  EXPECT_EQ((std::vector<bool>{video.fill.NextFill(0), video.fill.NextFill(0), video.fill.NextFill(0)}),
            (std::vector<bool>{false, true, false}));
  EXPECT_EQ(video.retrySeconds, 2);
  EXPECT_EQ(video.showSeconds, 4);
  // No outcomes are listed for this ad, so both calls return the default outcome and nothing is
  // used up between them.
  EXPECT_EQ(video.shows.Next().kind, ShowOutcome::Kind::RewardAfterClose);
  EXPECT_EQ(video.shows.Next().seconds, 1.5);
}

TEST(SdkConfig, RefusesBadDataNamingFileAndKey) {
  // Pairs a document that is valid JSON but a bad configuration with the key, or the phrase, that
  // the error must mention.
  struct Case {
    const char* text;
    const char* key;
  };
  // The cases cover unknown keys, wrong types, a negative delay, an empty list and an unknown
  // word. Elements of a list are named by position from zero, as in outcomes[1]. A picture is
  // accepted for the banner but refused for the interstitial.
  const Case cases[] = {
      {R"({"publisher": {"readyAfter": 1}})", "publisher.readyAfter"},
      {R"({"publisher": {"readyAfterSeconds": -1}})", "publisher.readyAfterSeconds"},
      {R"({"publisher": {"remote": {"GameOpt": 1.5}}})", "publisher.remote.GameOpt"},
      {R"({"ads": {"banner": {"outcomes": []}}})", "ads.banner.outcomes"},
      {R"({"ads": {"interstitial": {"fill": "sometimes"}}})", "ads.interstitial.fill"},
      {R"({"ads": {"interstitial": {"fill": {"pattern": [1, 0]}}}})", "ads.interstitial.fill"},
      {R"({"ads": {"rewardedVideo": {"outcomes": ["completed", "skipped"]}}})", "ads.rewardedVideo.outcomes[1]"},
      {R"({"ads": {"rewardedVideo": {"loadError": {"code": "x"}}}})", "ads.rewardedVideo.loadError.code"},
      {R"({"ads": {"autoClose": 1}})", "ads.autoClose"},
      {R"({"ads": {"banner": {"picture": 3}}})", "ads.banner.picture"},
      {R"({"ads": {"interstitial": {"picture": "Ads/full"}}})", "ads.interstitial.picture"},
      {R"([1, 2])", "must be an object"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps the count at one, and shows that a bad document gives a
    // single error and not a series of them.
    engine::LogCapture log;
    EXPECT_FALSE(engine::SdkConfig::Parse(json::parse(c.text), "bad.json").has_value()) << c.text;
    ASSERT_EQ(log.Entries().size(), 1u) << c.text;
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(log.Contains("bad.json")) << c.text;
    EXPECT_TRUE(log.Contains(c.key)) << c.text << " -> " << log.Entries()[0].text;
  }
}

TEST(SdkConfig, MissingOrBrokenFileIsAnError) {
  engine::LogCapture log;
  EXPECT_FALSE(engine::SdkConfig::LoadFile("/nonexistent/sdk.json").has_value());
  EXPECT_TRUE(log.Contains("/nonexistent/sdk.json"));
}

}  // namespace
