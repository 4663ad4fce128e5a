/*
 * Drives the local ad mediation through simulated time and compares the events it reports with
 * exact expected lists. Calls such as ShowInterstitial only queue their answers; Update delivers
 * them, so a test makes a call, runs some frames and then takes the recorded events. The fixture
 * listens to the signals and appends a name, with an error code or placement where there is one,
 * to a single list, which makes order across ad kinds visible. Rewarded videos load without being
 * asked, so their events turn up in tests about other kinds unless they are taken or filtered out.
 * The last two tests also run the publisher, once with a shared call log and once with the default
 * configuration file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/LocalAdMediation.h"
#include "engine/sdk/LocalPublisherSdk.h"
#include "tests/engine/sdk/SdkTestSupport.h"

namespace {

using engine::AdError;
using engine::AdKind;
using engine::AdPlacement;
using engine::FillSchedule;
using engine::LocalAdMediation;
using engine::ShowOutcome;
using sdktest::kFrame;
using sdktest::RunFor;
using Strings = std::vector<std::string>;

// Ads that load in 0.5 s, play 2 s (rewarded 3 s), and a recorder of every event they report.
class AdsTest : public ::testing::Test {
 protected:
  // The times are short and differ per kind, so a test can work out the frame in which an event is
  // due.
  static engine::SdkConfig::Ads Config() {
    engine::SdkConfig::Ads config;
    for (auto* unit : {&config.banner, &config.interstitial, &config.rewardedVideo}) unit->loadSeconds = 0.5;
    config.interstitial.showSeconds = 2;
    config.rewardedVideo.showSeconds = 3;
    config.rewardedVideo.retrySeconds = 4;
    config.banner.loadErrorCode = 509;
    return config;
  }

  void SetUp() override { Listen(); }

  void Listen() {
    auto& e = ads_.Events();
    // The name is captured by value because the listener runs long after Listen has returned.
    auto on = [&](auto& signal, std::string name) { Keep(signal.Connect([this, name] { events_.push_back(name); })); };
    auto onError = [&](auto& signal, std::string name) {
      Keep(signal.Connect([this, name](const AdError& err) { events_.push_back(name + ":" + std::to_string(err.code)); }));
    };
    auto onPlacement = [&](auto& signal, std::string name) {
      Keep(signal.Connect([this, name](const AdPlacement& p) { events_.push_back(name + ":" + p.name); }));
    };
    on(e.banner.loaded, "banner.loaded");
    onError(e.banner.loadFailed, "banner.loadFailed");
    on(e.banner.clicked, "banner.clicked");
    on(e.interstitial.ready, "i.ready");
    onError(e.interstitial.loadFailed, "i.loadFailed");
    on(e.interstitial.opened, "i.opened");
    on(e.interstitial.clicked, "i.clicked");
    on(e.interstitial.showSucceeded, "i.showSucceeded");
    onError(e.interstitial.showFailed, "i.showFailed");
    on(e.interstitial.closed, "i.closed");
    on(e.rewardedVideo.loaded, "rv.loaded");
    onError(e.rewardedVideo.loadFailed, "rv.loadFailed");
    on(e.rewardedVideo.opened, "rv.opened");
    on(e.rewardedVideo.closed, "rv.closed");
    on(e.rewardedVideo.available, "rv.available");
    on(e.rewardedVideo.unavailable, "rv.unavailable");
    onError(e.rewardedVideo.showFailed, "rv.showFailed");
    onPlacement(e.rewardedVideo.rewarded, "rv.rewarded");
    onPlacement(e.rewardedVideo.clicked, "rv.clicked");
  }

  void Keep(engine::Connection c) { connections_.push_back(std::move(c)); }
  // Empties the list as it returns it, so each expectation covers just the events since the
  // previous Take.
  Strings Take() { return std::exchange(events_, {}); }

  // Waits 0.6 s to get past the 0.5 s load, then drops the events so far, those of the rewarded
  // video included. A failed ASSERT leaves only this helper, and the calling test goes on.
  void LoadInterstitialNow() {
    ads_.LoadInterstitial();
    RunFor(ads_, 0.6);
    ASSERT_TRUE(ads_.IsInterstitialReady());
    Take();
  }
  // Makes no load request, because the video loads by itself. If one is already loaded, this just
  // passes time and clears the list.
  void WaitForVideo() {
    RunFor(ads_, 0.6);
    ASSERT_TRUE(ads_.IsRewardedVideoAvailable());
    Take();
  }

  // Members are destroyed in reverse order, so the connections go before the list their listeners
  // write to and before the signals' owner.
  LocalAdMediation ads_{Config()};
  Strings events_;
  std::vector<engine::Connection> connections_;
};

TEST_F(AdsTest, RewardedVideoLoadsByItselfAndEachOutcomePlaysInItsOrder) {
  struct Case {
    ShowOutcome outcome;
    double onScreen;  // how long the overlay stays
    Strings events;
  };
  // The reward comes just before the close, just after it, or not at all when the video is closed
  // early. ClosedEarly without a time closes halfway, at 1.5 s of the 3 s. A display failure never
  // opens the overlay, yet it still uses up the loaded video.
  const Case cases[] = {
      {ShowOutcome::Completed(), 3, {"rv.opened", "rv.unavailable", "rv.rewarded:Skip_Level", "rv.closed"}},
      {ShowOutcome::RewardAfterClose(), 3, {"rv.opened", "rv.unavailable", "rv.closed", "rv.rewarded:Skip_Level"}},
      {ShowOutcome::ClosedEarly(1.0), 1, {"rv.opened", "rv.unavailable", "rv.closed"}},
      {ShowOutcome::ClosedEarly(), 1.5, {"rv.opened", "rv.unavailable", "rv.closed"}},
      {ShowOutcome::DisplayFailed(77), 0, {"rv.showFailed:77", "rv.unavailable"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ShowOutcome::KindName(c.outcome.kind));
    WaitForVideo();
    ads_.Script(AdKind::RewardedVideo).Push(c.outcome);
    ads_.ShowRewardedVideo("Skip_Level");
    EXPECT_FALSE(ads_.IsRewardedVideoAvailable());
    EXPECT_TRUE(events_.empty()) << "an event came inside the show call";
    ads_.Update(kFrame);
    if (c.onScreen > 0) {
      EXPECT_TRUE(ads_.Overlay().IsShowing());
      EXPECT_EQ(ads_.Overlay().Placement(), "Skip_Level");
      // With the frame already run, this stops one frame short of the closing time. The three
      // frames below then cross it, which pins the close to within a few frames.
      RunFor(ads_, c.onScreen - 2 * kFrame);
      EXPECT_TRUE(ads_.Overlay().IsShowing()) << "closed too soon";
      RunFor(ads_, 3 * kFrame);
    }
    EXPECT_FALSE(ads_.Overlay().IsShowing());
    EXPECT_EQ(Take(), c.events);
    // The next video loads at once after a show.
    RunFor(ads_, 0.6);
    EXPECT_EQ(Take(), (Strings{"rv.loaded", "rv.available"}));
  }
}

TEST_F(AdsTest, InterstitialLoadsOnRequestAndEachOutcomePlaysInItsOrder) {
  struct Case {
    ShowOutcome outcome;
    Strings events;
  };
  // Unlike a rewarded video, an interstitial closed early reports the same events as a completed
  // one.
  const Case cases[] = {
      {ShowOutcome::Completed(), {"i.opened", "i.showSucceeded", "i.closed"}},
      {ShowOutcome::ClosedEarly(), {"i.opened", "i.showSucceeded", "i.closed"}},
      {ShowOutcome::DisplayFailed(1037), {"i.showFailed:1037"}},
  };
  RunFor(ads_, 1);
  Take();  // the rewarded video's own loading
  EXPECT_FALSE(ads_.IsInterstitialReady());
  for (const Case& c : cases) {
    SCOPED_TRACE(ShowOutcome::KindName(c.outcome.kind));
    ads_.LoadInterstitial();
    EXPECT_TRUE(events_.empty());
    // 0.45 s is just short of the 0.5 s load, and 0.1 s more goes past it.
    RunFor(ads_, 0.45);
    EXPECT_FALSE(ads_.IsInterstitialReady());
    RunFor(ads_, 0.1);
    EXPECT_EQ(Take(), (Strings{"i.ready"}));
    EXPECT_TRUE(ads_.IsInterstitialReady());

    ads_.Script(AdKind::Interstitial).Push(c.outcome);
    ads_.ShowInterstitial();
    EXPECT_FALSE(ads_.IsInterstitialReady()) << "an interstitial plays once";
    RunFor(ads_, 2.1);
    EXPECT_EQ(Take(), c.events);
    EXPECT_FALSE(ads_.Overlay().IsShowing());
  }
}

TEST_F(AdsTest, ShowWithNothingReadyOrWhileAnAdIsOnScreenIsAFailure) {
  // Nothing is loaded yet, not even the rewarded video, whose first load still needs 0.5 s. Both
  // shows fail with 1020.
  ads_.ShowInterstitial();
  ads_.ShowRewardedVideo("Extra_Cash");
  ads_.Update(kFrame);
  EXPECT_EQ(Take(), (Strings{"i.showFailed:1020", "rv.showFailed:1020"}));

  LoadInterstitialNow();
  WaitForVideo();
  ads_.ShowRewardedVideo("Extra_Cash");
  ads_.Update(kFrame);
  Take();
  // Now both ads are loaded, but a video holds the screen, so the refusal code is 1021 instead of
  // 1020.
  ads_.ShowInterstitial();
  ads_.ShowRewardedVideo("Extra_Cash");
  ads_.Update(kFrame);
  EXPECT_EQ(Take(), (Strings{"i.showFailed:1021", "rv.showFailed:1021"}));
  EXPECT_TRUE(ads_.IsInterstitialReady()) << "a refused show keeps the loaded interstitial";
  EXPECT_TRUE(ads_.Overlay().IsShowing()) << "the video on screen goes on";
  // The video has already run two frames, so 3 s more ends it but stops before the next video's
  // 0.5 s load can answer.
  RunFor(ads_, 3);
  EXPECT_EQ(Take(), (Strings{"rv.rewarded:Extra_Cash", "rv.closed"}));
}

TEST_F(AdsTest, FillSchedulesDecideLoadsAndFailuresCarryTheirCode) {
  // The pattern is used one entry per load: the first request fails and the second is filled.
  ads_.SetFill(AdKind::Interstitial, FillSchedule::Pattern({false, true}));
  ads_.SetLoadError(AdKind::Interstitial, -3, "Timeout");
  ads_.SetFill(AdKind::RewardedVideo, FillSchedule::AfterSeconds(8));
  ads_.SetLoadError(AdKind::RewardedVideo, 509, "No fill");

  ads_.LoadInterstitial();
  RunFor(ads_, 0.6);
  EXPECT_EQ(Take(), (Strings{"i.loadFailed:-3", "rv.loadFailed:509"}));
  EXPECT_FALSE(ads_.IsInterstitialReady());
  ads_.LoadInterstitial();
  RunFor(ads_, 0.6);
  EXPECT_EQ(Take(), (Strings{"i.ready"}));

  // Rewarded videos try again retrySeconds (4 s) after a failure, each try taking 0.5 s,
  // until the fill starts at 8 s: answers at 0.5, 5.0 and 9.5 s.
  RunFor(ads_, 3.9);
  EXPECT_EQ(Take(), (Strings{"rv.loadFailed:509"}));
  // The clock goes from about 5.1 to 9.1 s. The next try starts at 5.0 + 4 = 9.0 s and answers at
  // 9.5 s, so nothing is due yet.
  RunFor(ads_, 4.0);
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(ads_.IsRewardedVideoAvailable());
  RunFor(ads_, 0.5);
  EXPECT_EQ(Take(), (Strings{"rv.loaded", "rv.available"}));

  // The new schedule governs later loads only. The video already loaded still plays and pays, and
  // the load after it fails.
  ads_.SetFill(AdKind::RewardedVideo, FillSchedule::Never());
  ads_.ShowRewardedVideo("Skin_Store");
  // The video ends at 3 s and its successor's load answers 0.5 s later, within the 3.6 s run here.
  RunFor(ads_, 3.1);
  RunFor(ads_, 0.5);
  EXPECT_EQ(Take(), (Strings{"rv.opened", "rv.unavailable", "rv.rewarded:Skin_Store", "rv.closed", "rv.loadFailed:509"}));
}

TEST_F(AdsTest, APersonClosesTheAdOnlyAfterItsCountdown) {
  ads_.SetAutoClose(false);
  WaitForVideo();
  ads_.ShowRewardedVideo("Gift_Progression");
  ads_.Update(kFrame);
  Take();
  const auto& overlay = ads_.Overlay();
  EXPECT_EQ(overlay.Kind(), AdKind::RewardedVideo);
  // The countdown rounds up: one frame into a 3 s video it still reads 3, and it reaches 0 only
  // when the time is over.
  EXPECT_EQ(overlay.SecondsLeft(), 3);
  // Closing is refused while the countdown runs, though clicks are taken.
  EXPECT_FALSE(ads_.Overlay().Close());
  EXPECT_TRUE(ads_.Overlay().Click());
  RunFor(ads_, 1.0);
  EXPECT_EQ(overlay.SecondsLeft(), 2);
  RunFor(ads_, 1.0);
  EXPECT_EQ(overlay.SecondsLeft(), 1);
  RunFor(ads_, 1.1);
  EXPECT_EQ(overlay.SecondsLeft(), 0);
  EXPECT_TRUE(overlay.CloseAvailable());
  RunFor(ads_, 30);
  EXPECT_TRUE(overlay.IsShowing()) << "without auto-close it waits for the button";
  EXPECT_EQ(Take(), (Strings{"rv.clicked:Gift_Progression"}));

  EXPECT_TRUE(ads_.Overlay().Close());
  // Close returns true at once, but the reward and the close are delivered by the next Update.
  EXPECT_TRUE(events_.empty());
  ads_.Update(kFrame);
  EXPECT_EQ(Take(), (Strings{"rv.rewarded:Gift_Progression", "rv.closed"}));
  EXPECT_FALSE(ads_.Overlay().Click());
}

TEST_F(AdsTest, AutomationEndsTheAdOnScreenAsItChooses) {
  struct Case {
    const char* name;
    bool (*end)(LocalAdMediation&);
    Strings video;
    Strings interstitial;
  };
  // Lambdas without captures convert to the plain function pointer in Case, so one loop can try
  // each way of ending an ad. An ad that fails after opening reports showFailed with no closed
  // event.
  const Case cases[] = {
      {"complete", [](LocalAdMediation& a) { return a.CompleteCurrentAd(); },
       {"rv.rewarded:Skip_Level", "rv.closed"}, {"i.closed"}},
      {"close early", [](LocalAdMediation& a) { return a.CloseCurrentAdEarly(); }, {"rv.closed"}, {"i.closed"}},
      {"fail", [](LocalAdMediation& a) { return a.FailCurrentAd(42); }, {"rv.showFailed:42"}, {"i.showFailed:42"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.end(ads_)) << "nothing on screen";
    WaitForVideo();
    ads_.ShowRewardedVideo("Skip_Level");
    // One second is inside both the 3 s video and the 2 s interstitial, so the ad is still on
    // screen when it is ended.
    RunFor(ads_, 1);
    Take();
    EXPECT_TRUE(c.end(ads_));
    ads_.Update(kFrame);
    EXPECT_EQ(Take(), c.video);
    // 5 s goes beyond the video's natural end, so a completion left pending would show up here
    // beside the next video's loading.
    RunFor(ads_, 5);  // nothing more comes from the ended video
    EXPECT_EQ(Take(), (Strings{"rv.loaded", "rv.available"}));

    LoadInterstitialNow();
    ads_.ShowInterstitial();
    RunFor(ads_, 1);
    Take();
    EXPECT_TRUE(c.end(ads_));
    RunFor(ads_, 5);
    // The interstitial does not reload by itself, and the rewarded video loaded earlier stays
    // quiet, so only the ending is recorded.
    EXPECT_EQ(Take(), c.interstitial);
  }
}

TEST_F(AdsTest, BannerLoadsShowsHidesAndDies) {
  ads_.LoadBanner(engine::BannerSize::Smart, engine::BannerPosition::Bottom);
  // A requested banner counts as on screen only after its load has answered, and until then clicks
  // are refused.
  EXPECT_FALSE(ads_.Banner().OnScreen());
  EXPECT_FALSE(ads_.ClickBanner());
  RunFor(ads_, 0.6);
  EXPECT_TRUE(ads_.Banner().OnScreen());
  EXPECT_EQ(ads_.Banner().position, engine::BannerPosition::Bottom);
  EXPECT_TRUE(ads_.ClickBanner());
  ads_.HideBanner();
  EXPECT_FALSE(ads_.ClickBanner());
  ads_.DisplayBanner();
  EXPECT_TRUE(ads_.Banner().OnScreen());
  // Delivers the click's event before the banner is destroyed.
  ads_.Update(kFrame);
  ads_.DestroyBanner();
  EXPECT_FALSE(ads_.Banner().OnScreen());

  // Destroyed before its answer: the answer never comes.
  ads_.LoadBanner(engine::BannerSize::Smart, engine::BannerPosition::Top);
  ads_.DestroyBanner();
  // 1 s is twice the load time, so an answer that outlived the destroyed banner would have come by
  // now.
  RunFor(ads_, 1);

  ads_.SetFill(AdKind::Banner, FillSchedule::Never());
  ads_.LoadBanner(engine::BannerSize::Banner, engine::BannerPosition::Top);
  RunFor(ads_, 1);
  EXPECT_FALSE(ads_.Banner().OnScreen());
  // The rewarded video's own events are mixed in, so just the banner's are kept.
  Strings banner;
  for (const auto& e : Take())
    if (e.rfind("banner.", 0) == 0) banner.push_back(e);
  // Three loads were requested but only two answers appear, which shows that the destroyed
  // banner's load stayed silent.
  EXPECT_EQ(banner, (Strings{"banner.loaded", "banner.clicked", "banner.loadFailed:509"}));
}

TEST_F(AdsTest, RequestsMadeInsideAHandlerAreAnsweredAtALaterFrame) {
  int frame = 0;
  int readyFrame = -1;
  // Asks for the next ad from inside the closed handler, the case under test: the answer must not
  // arrive in the same frame.
  Keep(ads_.Events().interstitial.closed.Connect([&] { ads_.LoadInterstitial(); }));
  Keep(ads_.Events().interstitial.ready.Connect([&] { readyFrame = frame; }));
  LoadInterstitialNow();
  ads_.ShowInterstitial();
  RunFor(ads_, 1);
  ads_.CompleteCurrentAd();
  int closedFrame = 0;
  Keep(ads_.Events().interstitial.closed.Connect([&] { closedFrame = frame; }));
  // The first Update here is frame 1, which delivers the close queued by CompleteCurrentAd. The
  // frame counter is what the handlers record.
  for (frame = 1; frame < 60; ++frame) ads_.Update(kFrame);
  EXPECT_EQ(closedFrame, 1);
  EXPECT_GT(readyFrame, closedFrame);
  EXPECT_TRUE(ads_.IsInterstitialReady());
}

TEST(LocalAdMediation, CallLogSharedWithThePublisherKeepsOneOrder) {
  // Both services write to this one log, so calls and events from either get a place in a single
  // sequence.
  auto log = std::make_shared<engine::SdkCallLog>();
  engine::SdkConfig config;
  config.publisher.readyAfterSeconds = 0.0;
  engine::LocalPublisherSdk publisher(config.publisher, log);
  LocalAdMediation ads(config.ads, log);
  std::uint64_t mark = log->Mark();
  publisher.Initialize();
  ads.LoadInterstitial();
  publisher.TrackEvent("InterstitialAdShow", "3", "", "");
  // The ready event falls due at the first Update, so it is logged after the three calls and
  // before the ads' answers, which take longer.
  publisher.Update(kFrame);
  RunFor(ads, 0.6);
  auto entries = log->Since(mark);
  Strings names;
  for (const auto& e : entries) names.push_back(e.source + " " + e.name);
  EXPECT_EQ(names, (Strings{"publisher Initialize", "ads LoadInterstitial", "publisher TrackEvent", "publisher ready",
                            "ads interstitial.ready", "ads rewardedVideo.loaded", "ads rewardedVideo.available"}));
  // Consecutive indices show that Since left out no entry after the mark.
  for (size_t i = 1; i < entries.size(); ++i) EXPECT_EQ(entries[i].index, entries[i - 1].index + 1);
  // Empty arguments are logged too, so the positions of the others stay fixed.
  EXPECT_EQ(entries[2].args, (Strings{"InterstitialAdShow", "3", "", ""}));
  EXPECT_EQ(entries[3].kind, engine::SdkCallEntry::Kind::Event);
}

// What the play command runs with: a player must see the whole game.
TEST(LocalAdMediation, DefaultConfigurationIsReadyInASecondAndFillsEveryAd) {
  auto config = engine::SdkConfig::LoadFile(engine::SdkConfig::DefaultPath());
  ASSERT_TRUE(config.has_value());
  engine::LocalPublisherSdk publisher(config->publisher);
  LocalAdMediation ads(config->ads);
  bool ready = false;
  // The ads are requested from inside the ready handler, so nothing but the rewarded video loads
  // before the publisher is ready.
  auto listener = publisher.AddReadyListener([&] {
    ready = true;
    ads.LoadBanner(engine::BannerSize::Smart, engine::BannerPosition::Bottom);
    ads.LoadInterstitial();
  });
  publisher.Initialize();
  // Together with the 0.4 s below, this places readiness between 0.8 and 1.2 s.
  RunFor(publisher, 0.8);
  EXPECT_FALSE(ready);
  RunFor(publisher, 0.4);
  EXPECT_TRUE(ready);
  // The fallback is -1, so a 0 can only have come from the configuration.
  EXPECT_EQ(publisher.GetRemoteInt("GameOpt", -1), 0);

  // The ads have had no Update until now; running the publisher does not move their clock.
  RunFor(ads, 2);
  EXPECT_TRUE(ads.Banner().OnScreen());
  EXPECT_TRUE(ads.IsInterstitialReady());
  ASSERT_TRUE(ads.IsRewardedVideoAvailable());

  int rewards = 0;
  bool closed = false;
  auto r = ads.Events().rewardedVideo.rewarded.Connect([&](const AdPlacement&) { ++rewards; });
  auto c = ads.Events().rewardedVideo.closed.Connect([&] { closed = true; });
  ads.ShowRewardedVideo("End_Level_Winning");
  // 10 s has to cover the whole video and the load of the next one, which is expected to be
  // available at the end.
  RunFor(ads, 10);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

}  // namespace
