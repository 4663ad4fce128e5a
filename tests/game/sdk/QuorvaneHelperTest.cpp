/*
 * Checks the gateway's rules one at a time: how it starts with and without the ready signal, what
 * refuses an interstitial and in which order, and whom a rewarded video pays. Events, callback
 * counters and the gateway's static fields are compared after a few frames, since the SDK's
 * answers arrive while the engine steps. A fresh mark before a step keeps earlier events out of
 * its comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GatewayFixture.h"
#include "engine/core/GameObject.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/sdk/SdkServices.h"
#include "game/core/GameManger.h"
#include "game/sdk/QuorvaneHelper.h"

using namespace game;
using Q = QuorvaneHelper;

namespace {

TEST_F(GatewayTest, ReadySignalStartsTheGameAndSetsTheGaps) {
  engine::LogCapture log;
  EXPECT_FALSE(Q::GameCanStart);
  // Both gaps start at 20 s; the ready signal shortens them to 15 s between interstitials and 10 s
  // of idling.
  EXPECT_EQ(Q::InterstitialGapTime, 20);
  EXPECT_EQ(Q::NoOpTimeGap, 20);
  Eng().RunSeconds(1.1f);
  EXPECT_TRUE(Q::GameCanStart);
  EXPECT_EQ(Q::InterstitialGapTime, 15);
  EXPECT_EQ(Q::NoOpTimeGap, 10);
  EXPECT_TRUE(log.Contains("<color=green>OnQuorvaneReadyEvent</color>"));
  EXPECT_TRUE(log.Contains("AbTest:0"));
  const auto events = EventsSince(0);
  EXPECT_NE(std::find(events.begin(), events.end(), "BannerShow|||"), events.end());
}

TEST_F(GatewayTest, MissingReadySignalStartsWithoutAdsAndALateOneStillCounts) {
  auto c = Config();
  // No value means that the signal never comes by itself; the test sends it later with
  // MakeReadyNow.
  c.publisher.readyAfterSeconds = std::nullopt;
  Restart(c);
  engine::LogCapture log;
  Eng().RunSeconds(14.9f);
  EXPECT_FALSE(Q::GameCanStart);
  // Crosses 15 s, where the gateway stops waiting and lets the game start without the SDK.
  Eng().RunSeconds(0.2f);
  EXPECT_TRUE(Q::GameCanStart);
  EXPECT_TRUE(log.Contains("not ready after"));
  EXPECT_EQ(Q::InterstitialGapTime, 20);  // no ads yet
  Pub().MakeReadyNow();
  Eng().RunFrames(2);
  // The shorter gap and the banner request show that the late signal runs the same set-up as a
  // punctual one.
  EXPECT_EQ(Q::InterstitialGapTime, 15);
  EXPECT_TRUE(Ads().Banner().requested);
}

TEST_F(GatewayTest, InterstitialGatesInOrder) {
  Eng().RunSeconds(1.1f);  // ready; the first interstitial loads and the cool-down starts
  SetDay(2);
  auto mark = Pub().AnalyticsMark();
  EXPECT_FALSE(Q::ShowInterstitial(nullptr, nullptr));
  EXPECT_FALSE(Q::JustShowInterstitial(nullptr, nullptr));
  EXPECT_TRUE(EventsSince(mark).empty());  // days 1 and 2: silent
  SetDay(5);
  // The same mark is still in use: the two refusals on day 2 left nothing, so this cool-down is
  // the only event.
  EXPECT_FALSE(Q::ShowInterstitial(nullptr, nullptr));
  EXPECT_EQ(EventsSince(mark), (std::vector<std::string>{"InterstitialAdShowFailed|5|CoolDown|"}));
  // Exactly at the gap is still too early.
  Q::InterstitialLastShowTime = Eng().time().unscaledTime - 15.0;
  mark = Pub().AnalyticsMark();
  EXPECT_FALSE(Q::ShowInterstitial(nullptr, nullptr));
  // The comparison is strict: 15.0 s since the last show is refused and 15.01 s passes.
  Q::InterstitialLastShowTime = Eng().time().unscaledTime - 15.01;
  int started = 0, closed = 0;
  EXPECT_TRUE(Q::ShowInterstitial([&] { ++started; }, [&] { ++closed; }));
  EXPECT_EQ(EventsSince(mark), (std::vector<std::string>{"InterstitialAdShowFailed|5|CoolDown|", "InterstitialAdShow|5||"}));
  Eng().RunFrames(2);
  EXPECT_TRUE(Q::IsInterstitialPlaying);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(engine::AudioListener::volume(), 0);  // the game is silent while the ad plays
  // An ad on screen refuses silently, even without a cool-down.
  mark = Pub().AnalyticsMark();
  EXPECT_FALSE(Q::JustShowInterstitial(nullptr, nullptr));
  EXPECT_TRUE(EventsSince(mark).empty());
  // The next load finds no fill, so after the close none is ready.
  Ads().SetFill(engine::AdKind::Interstitial, engine::FillSchedule::Never());
  Ads().CompleteCurrentAd();
  Eng().RunFrames(2);
  EXPECT_FALSE(Q::IsInterstitialPlaying);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(engine::AudioListener::volume(), 1);
  mark = Pub().AnalyticsMark();
  // This call ignores the cool-down, so although an ad has only just closed, the reason given is
  // NotReady and not CoolDown.
  EXPECT_FALSE(Q::JustShowInterstitial(nullptr, nullptr));
  EXPECT_EQ(EventsSince(mark), (std::vector<std::string>{"InterstitialAdShowFailed|5|NotReady|"}));
}

TEST_F(GatewayTest, RewardedCallbacksFollowTheOutcome) {
  Eng().RunSeconds(1.1f);
  SetDay(4);
  int reward = 0, start = 0, close = 0, failed = 0;
  auto ask = [&] {
    return Q::ShowRewardedVideo(Q::RewardedVideoName::Skip_Level, [&] { ++reward; }, [&] { ++start; },
                                [&] { ++close; }, [&] { ++failed; });
  };
  ASSERT_TRUE(Q::RewardedVideoIsReady());
  EXPECT_TRUE(ask());
  Eng().RunFrames(2);
  EXPECT_EQ(start, 1);
  EXPECT_TRUE(Q::IsRewardedVideoPlaying);
  Ads().CompleteCurrentAd();
  Eng().RunFrames(3);
  EXPECT_EQ(reward, 1);
  EXPECT_EQ(close, 1);
  EXPECT_EQ(failed, 0);

  // A failure after the video opened: failed, then close; no reward.
  Eng().RunFrames(2);
  reward = start = close = failed = 0;
  EXPECT_TRUE(ask());
  Eng().RunFrames(2);
  Ads().FailCurrentAd(-1);
  Eng().RunFrames(3);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(close, 1);
  EXPECT_EQ(reward, 0);
  EXPECT_FALSE(Q::IsRewardedVideoPlaying);
  EXPECT_EQ(engine::AudioListener::volume(), 1);  // a failure after opening brings the sound back
}

TEST_F(GatewayTest, RefusedVideoKeepsThePlacementAndCallsNothing) {
  auto c = Config();
  c.ads.rewardedVideo.fill = engine::FillSchedule::Never();
  Restart(c);
  Eng().RunSeconds(1.1f);
  SetDay(7);
  // Stands for the placement of an earlier request. The refused one is reported under its own
  // name, Skip_Level, but must not replace this value.
  Q::RewardedVideo_Name = Q::RewardedVideoName::Extra_Cash;
  const auto mark = Pub().AnalyticsMark();
  int any = 0;
  EXPECT_FALSE(Q::ShowRewardedVideo(Q::RewardedVideoName::Skip_Level, [&] { ++any; }, [&] { ++any; }));
  Eng().RunFrames(3);
  EXPECT_EQ(any, 0);
  EXPECT_EQ(EventsSince(mark), (std::vector<std::string>{"RewardedVideoShowFailed|Skip_Level|7|NotReady"}));
  EXPECT_EQ(Q::RewardedVideo_Name, Q::RewardedVideoName::Extra_Cash);
}

// A network may grant the reward after the video closed, even after the next request was made.
TEST_F(GatewayTest, LateRewardPaysItsOwnRequestOrNobody) {
  Eng().RunSeconds(1.1f);
  const engine::AdPlacement placement{"Skip_Level"};
  struct Case {
    bool newRequestFirst;
    bool ownerGone;
    int firstPaid, secondPaid;
  };
  // First case: a second request is already made, yet the late reward pays the first and not the
  // second. Second case: the owner of the first request is destroyed, so nobody is paid.
  for (const Case c : {Case{true, false, 1, 0}, Case{false, true, 0, 0}}) {
    int first = 0, second = 0;
    engine::GameObject* owner = engine::GameObject::Create("offer");
    // The last argument ties the request to `owner`; once that object is gone, its reward callback
    // must not run.
    ASSERT_TRUE(Q::ShowRewardedVideo(Q::RewardedVideoName::Skip_Level, [&] { ++first; }, nullptr, nullptr, nullptr,
                                     engine::Handle<engine::Object>(owner)));
    Eng().RunFrames(2);
    ASSERT_TRUE(Q::IsRewardedVideoPlaying);
    // Closing early grants no reward, so one that is paid later can come only from the event
    // emitted below.
    Ads().CloseCurrentAdEarly();
    Eng().RunFrames(2);
    ASSERT_FALSE(Q::IsRewardedVideoPlaying);
    if (c.newRequestFirst) Q::ShowRewardedVideo(Q::RewardedVideoName::Extra_Cash, [&] { ++second; });
    if (c.ownerGone) engine::Object::Destroy(owner);
    Ads().Events().rewardedVideo.rewarded.Emit(placement);
    Eng().RunFrames(2);
    EXPECT_EQ(first, c.firstPaid);
    EXPECT_EQ(second, c.secondPaid);
    // In the first case the second request's video may be on screen; it is closed before the next
    // round begins.
    Ads().CloseCurrentAdEarly();
    Eng().RunFrames(3);
  }
}

TEST_F(GatewayTest, IdleTimerShowsTheBadgeAndThenAnInterstitial) {
  Eng().RunSeconds(1.1f);
  SetDay(3);
  Eng().RunFrames(2);
  Q::NoOpTime = 0;
  const auto mark = Pub().AnalyticsMark();
  Eng().RunSeconds(9.9f);
  EXPECT_TRUE(EventsSince(mark, "Interstitial").empty());
  Eng().RunSeconds(0.2f);
  ASSERT_FALSE(EventsSince(mark, "Interstitial").empty());
  // Only about 10 s have passed since the ready signal, less than the 15 s cool-down, so the idle
  // ad is not held back by it.
  EXPECT_EQ(EventsSince(mark, "Interstitial")[0], "InterstitialAdShow|3||");
  // Once the ad has closed (it takes every touch while it is up), a touch restarts the count.
  Ads().CompleteCurrentAd();
  Eng().RunFrames(3);
  // Set well above zero so that the drop below 0.1 can come only from the touch; a single frame
  // adds just 1/60 s.
  Q::NoOpTime = 5;
  Eng().input().InjectPointerDown({10, 10});
  Eng().Step();
  EXPECT_LT(Q::NoOpTime, 0.1f);
}

TEST_F(GatewayTest, EventValuesTravelAsText) {
  // No time has run, so these events are recorded before the publisher reports ready.
  const auto mark = Pub().AnalyticsMark();
  SetDay(1);
  Q::LevelOperationEvent(Q::CheakType::BackTrunkOpen);
  Q::BuyPeopleSkin(5);
  Q::HomeToolUnlock(2, 7);
  Q::BannerEvent(Q::VideoType::BannerLoadFailed, Q::BannerLoadFailedReason::other, -1);
  // Names and numbers both arrive as text, and unused values stay empty. For the banner failure
  // the code -1 is sent and the reason `other` is not.
  EXPECT_EQ(EventsSince(mark), (std::vector<std::string>{"LevelOperation|1|0|BackTrunkOpen", "BuyPeopleSkin|5||",
                                                          "HomeToolUnlock|2|7|", "BannerLoadFailed|-1||"}));
}

}  // namespace
