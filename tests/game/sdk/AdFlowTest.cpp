/*
 * Plays whole advertising sessions against the scripted SDKs and checks three things side by side:
 * what the player sees and hears, which callbacks run, and which events the publisher receives.
 * Most tests first wait for the ready signal and set the day, then take an analytics mark so that
 * only later events are compared. Ads stay on screen until a test completes or fails them, unless
 * it turns automatic closing on. The gateway's state is static, so tests set its timers directly
 * to reach a moment without waiting for it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GatewayFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/sdk/InterstitialTips.h"
#include "game/sdk/VideoButton.h"

using namespace game;
using Q = QuorvaneHelper;

namespace {

class AdFlowTest : public GatewayTest {
 protected:
  // Runs just past the 1.0 s at which the fixture's publisher reports ready. A test whose
  // configuration delays that signal would stop at the assertion. The day decides whether
  // interstitials are allowed, so it is set before the test goes on.
  void Ready(int day) {
    Eng().RunSeconds(1.1f);
    ASSERT_TRUE(Q::GameCanStart);
    SetDay(day);
  }
  // Press and release get a frame each; injected together, they would not be seen as two separate
  // states.
  void Touch() {
    Eng().input().InjectPointerDown({10, 10});
    Eng().Step();
    Eng().input().InjectPointerUp({10, 10});
    Eng().Step();
  }
  // A badge that was never created counts as hidden, so this can be asked at any time. BadgeText
  // and Ring dereference the instance and need it to exist.
  bool BadgeShown() {
    InterstitialTips* t = InterstitialTips::Inst.Get();
    return t && t->vqbg()->activeSelf();
  }
  std::string BadgeText() { return InterstitialTips::Inst->vqvalue_Text()->text(); }
  float Ring() { return InterstitialTips::Inst->vqyuan_Image()->fillAmount(); }
  // Reads the call log from its start, so the first load after the ready signal is included along
  // with the retries.
  std::vector<double> LoadTimes() {
    std::vector<double> out;
    for (const auto& e : Ads().CallLog().Since(0))
      if (e.kind == engine::SdkCallEntry::Kind::Call && e.name == "LoadInterstitial") out.push_back(e.seconds);
    return out;
  }
};

// With the gaps after the ready signal: the badge at 7 s without a touch, the ad at 10 s.
TEST_F(AdFlowTest, IdleBadgeCountsDownAndTheAdFollowsAtTheGap) {
  ASSERT_TRUE(InterstitialTips::Create());
  EXPECT_FALSE(BadgeShown());
  // Day 3 is the earliest on which the badge and the idle ad appear; NoBadgeNorAdOnTheFirstTwoDays
  // covers the days before.
  Ready(3);
  Q::ResetNoOpTime();
  Eng().RunSeconds(6.9f);
  EXPECT_FALSE(BadgeShown());
  Eng().RunSeconds(0.15f);
  ASSERT_TRUE(BadgeShown());
  // At 7.05 s there are 2.95 s left before the ad, shown rounded up as 3, and the ring has filled
  // 0.05 of its 3 s. One second later 1.95 s are left: the text is 2 and the ring stands at 0.35.
  EXPECT_EQ(BadgeText(), "3");
  EXPECT_NEAR(Ring(), 0.05f / 3, 0.02f);
  Eng().RunSeconds(1.0f);
  EXPECT_EQ(BadgeText(), "2");
  EXPECT_NEAR(Ring(), 1.05f / 3, 0.02f);

  // A touch hides it and the count starts again.
  Touch();
  EXPECT_FALSE(BadgeShown());
  Eng().RunSeconds(6.8f);
  EXPECT_FALSE(BadgeShown());
  Eng().RunSeconds(0.3f);
  EXPECT_TRUE(BadgeShown());
  // Since the touch 6.8 + 0.3 + 2.0 = 9.1 s have passed, so 0.9 s is left and the badge reads 1.
  // The 0.9 s run below reaches the gap of 10 s.
  Eng().RunSeconds(2.0f);
  EXPECT_EQ(BadgeText(), "1");
  const auto mark = Pub().AnalyticsMark();
  Eng().RunSeconds(0.9f);
  EXPECT_FALSE(BadgeShown());
  EXPECT_EQ(EventsSince(mark, "Interstitial"),
            (std::vector<std::string>{"InterstitialAdShow|3||", "InterstitialAdOpen|3||"}));

  // While the ad is on screen the idle time stands still.
  Eng().RunFrames(2);
  ASSERT_TRUE(Q::IsInterstitialPlaying);
  // Longer than the 10 s gap, so an idle timer that kept running under the ad would have fired by
  // now.
  Eng().RunSeconds(12);
  EXPECT_EQ(Q::NoOpTime, 0);
  EXPECT_FALSE(BadgeShown());
}

TEST_F(AdFlowTest, NoBadgeNorAdOnTheFirstTwoDays) {
  ASSERT_TRUE(InterstitialTips::Create());
  Ready(2);
  Q::ResetNoOpTime();
  const auto mark = Pub().AnalyticsMark();
  // Looks once a second because the badge would be up only between 7 and 10 s; a single look at
  // the end would miss it.
  for (int i = 0; i < 10; ++i) {
    Eng().RunSeconds(1);
    EXPECT_FALSE(BadgeShown());
  }
  EXPECT_LT(Q::NoOpTime, 0.2f);  // the timer fired and restarted silently
  EXPECT_TRUE(EventsSince(mark, "Interstitial").empty());
}

// Either kind of ad on screen refuses an interstitial without an event.
TEST_F(AdFlowTest, AnyAdOnScreenRefusesAnInterstitialSilently) {
  Ready(5);
  ASSERT_TRUE(Q::ShowRewardedVideo(Q::RewardedVideoName::Extra_Cash, [] {}));
  Eng().RunFrames(2);
  ASSERT_TRUE(Q::IsRewardedVideoPlaying);
  // Puts the last show far in the past, so the cool-down cannot be what refuses. That refusal
  // would also write an InterstitialAdShowFailed event, which the last check rules out.
  Q::InterstitialLastShowTime = -100;
  const auto mark = Pub().AnalyticsMark();
  EXPECT_FALSE(Q::ShowInterstitial(nullptr, nullptr));
  EXPECT_FALSE(Q::JustShowInterstitial(nullptr, nullptr));
  EXPECT_TRUE(EventsSince(mark).empty());
}

// A display failure after "opened" must bring the sound back and leave an interstitial for later.
TEST_F(AdFlowTest, InterstitialFailingOnScreenRestoresSoundAndLoadsAgain) {
  Ready(5);
  int closed = 0;
  // The first interstitial has only just loaded, so ShowInterstitial would still be held back by
  // the cool-down; JustShowInterstitial does not wait for it.
  ASSERT_TRUE(Q::JustShowInterstitial(nullptr, [&] { ++closed; }));
  Eng().RunFrames(2);
  ASSERT_TRUE(Q::IsInterstitialPlaying);
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  const auto mark = Pub().AnalyticsMark();
  Ads().FailCurrentAd(1037);
  Eng().RunFrames(3);
  EXPECT_FALSE(Q::IsInterstitialPlaying);
  // The close callback runs after a failure too, exactly once, so a caller that waits for it to
  // continue the game is not left hanging.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(engine::AudioListener::volume(), 1);
  EXPECT_EQ(EventsSince(mark), (std::vector<std::string>{"InterstitialAdShowFailed|5|1037|"}));
  EXPECT_TRUE(Ads().IsInterstitialReady());
}

// A network without fill is asked again after 1, 2, 4, 8... seconds, not every frame.
TEST_F(AdFlowTest, FailedInterstitialLoadsAreRetriedLaterAndLater) {
  auto c = Config();
  c.ads.interstitial.fill = engine::FillSchedule::Never();
  Restart(c);
  Eng().RunSeconds(20);
  const auto times = LoadTimes();
  // The first load comes at about 1 s with the ready signal, and the retries near 2, 4, 8 and 16
  // s. The next would be due near 32 s, so 20 s hold five loads.
  ASSERT_EQ(times.size(), 5u);
  for (size_t i = 1; i < times.size(); ++i)
    EXPECT_NEAR(times[i] - times[i - 1], 1 << (i - 1), 0.05) << "retry " << i;
  // Once the network fills again the next failure starts over from a short wait.
  Ads().SetFill(engine::AdKind::Interstitial, engine::FillSchedule::Always());
  // The waiting retry is due near 32 s. This run goes from 20 to 37 s and so passes it; filling
  // the network does not by itself bring the load forward.
  Eng().RunSeconds(17);
  ASSERT_TRUE(Ads().IsInterstitialReady());
}

// The rewarded callbacks in every way a video can end, with the events the publisher receives.
TEST_F(AdFlowTest, RewardedCallbacksAndEventsForEachOutcome) {
  Ready(4);
  // The fixture leaves ads open; here each scripted outcome has to run to its end by itself.
  Ads().SetAutoClose(true);
  struct Case {
    const char* name;
    engine::ShowOutcome outcome;
    std::vector<std::string> calls;
    std::vector<std::string> events;
    bool muted;  // while it plays
  };
  const std::string p = "|Skip_Level|4";
  // The order inside `calls` matters: the reward may come before or after the close. A display
  // failure never opens the video, so there is no start call and no mute, yet close still follows
  // failed.
  const Case cases[] = {
      {"completed", engine::ShowOutcome::Completed(), {"start", "reward", "close"},
       {"RewardedVideoShow" + p + "|", "RewardedVideoOpen" + p + "|", "RewardedVideoGetReward" + p + "|",
        "RewardedVideoClose" + p + "|"},
       true},
      {"reward after close", engine::ShowOutcome::RewardAfterClose(), {"start", "close", "reward"},
       {"RewardedVideoShow" + p + "|", "RewardedVideoOpen" + p + "|", "RewardedVideoClose" + p + "|",
        "RewardedVideoGetReward" + p + "|"},
       true},
      {"closed early", engine::ShowOutcome::ClosedEarly(1.0), {"start", "close"},
       {"RewardedVideoShow" + p + "|", "RewardedVideoOpen" + p + "|", "RewardedVideoClose" + p + "|"}, true},
      {"display failed", engine::ShowOutcome::DisplayFailed(1037), {"failed", "close"},
       {"RewardedVideoShow" + p + "|", "RewardedVideoShowFailed" + p + "|1037"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Eng().RunFrames(3);
    ASSERT_TRUE(Q::RewardedVideoIsReady());
    // The outcome is queued before the request because the next video shown takes it.
    Ads().Script(engine::AdKind::RewardedVideo).Push(c.outcome);
    std::vector<std::string> calls;
    const auto mark = Pub().AnalyticsMark();
    ASSERT_TRUE(Q::ShowRewardedVideo(
        Q::RewardedVideoName::Skip_Level, [&] { calls.push_back("reward"); }, [&] { calls.push_back("start"); },
        [&] { calls.push_back("close"); }, [&] { calls.push_back("failed"); }));
    Eng().RunFrames(2);
    EXPECT_EQ(engine::AudioListener::volume(), c.muted ? 0 : 1);
    // Long enough for the video to end and for a reward that arrives after the close.
    Eng().RunSeconds(5);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(EventsSince(mark, "Rewarded"), c.events);
    EXPECT_FALSE(Q::IsRewardedVideoPlaying);
    EXPECT_EQ(engine::AudioListener::volume(), 1);
  }
}

// Listeners hear the answer every 20 s of game time, the remainder carried over.
TEST_F(AdFlowTest, ReadinessPollEveryTwentySeconds) {
  Ready(3);
  std::vector<bool> heard;
  int key = 0;
  const auto listener = ReadyAction::Keyed(&key, "poll", [&](bool ready) { heard.push_back(ready); });
  Q::AddRewardedVideoReadyCallBack(listener);
  Q::AddRewardedVideoReadyCallBack(listener);  // the same listener twice is heard twice
  // One frame takes the timer from 19.99 to about 20.0067 s. The poll subtracts 20 rather than
  // setting zero, which leaves 1/60 - 0.01, about 0.0067 s.
  Q::Inst->RewardVideoUpdateTime = 19.99f;
  Eng().Step();
  EXPECT_EQ(heard, (std::vector<bool>{true, true}));
  EXPECT_NEAR(Q::Inst->RewardVideoUpdateTime, 1.0f / 60 - 0.01f, 1e-4f);
  // Removal takes out one entry, not every match, so the other registration goes on hearing the
  // answer.
  Q::RemoveRewardedVideoReadyCallBack(listener);  // the first of the two
  heard.clear();
  // With the 0.0067 s carried over this reaches about 19.91 s, short of the next poll; the further
  // 0.2 s crosses 20.
  Eng().RunSeconds(19.9f);
  EXPECT_TRUE(heard.empty());
  Eng().RunSeconds(0.2f);
  EXPECT_EQ(heard, (std::vector<bool>{true}));
}

TEST_F(AdFlowTest, VideoButtonFollowsAvailability) {
  auto c = Config();
  c.ads.rewardedVideo.fill = engine::FillSchedule::Never();
  Restart(c);
  engine::LogCapture log;
  engine::GameObject* offer = engine::GameObject::Create("offer");
  auto* button = offer->AddComponent<engine::Button>();
  engine::GameObject* icon = engine::GameObject::Create("icon");
  engine::GameObject* connect = engine::GameObject::Create("connect");
  auto* vb = offer->AddComponent<VideoButton>();
  // Both objects are handed over before any frame runs, since the button sets their visibility
  // within its first frames.
  vb->icon = icon;
  vb->connect = connect;
  Eng().RunFrames(2);
  EXPECT_FALSE(icon->activeSelf());
  EXPECT_TRUE(connect->activeSelf());
  EXPECT_FALSE(button->interactable());
  EXPECT_TRUE(log.Contains("<color=red>UpdateButton:False,offer</color>"));

  // The event is emitted by hand while the network still has no fill. No frame runs before the
  // checks, so the button has to react inside the event itself.
  Ads().Events().rewardedVideo.available.Emit();
  EXPECT_TRUE(icon->activeSelf());
  EXPECT_FALSE(connect->activeSelf());
  EXPECT_TRUE(button->interactable());

  // Stopping twice is harmless; a stopped button no longer follows.
  vb->RemoveRewardedVideoListen();
  vb->RemoveRewardedVideoListen();
  EXPECT_TRUE(Q::RewardedVideoReadyCallBack.empty());
  Ads().Events().rewardedVideo.unavailable.Emit();
  // Still interactable because the button no longer hears the event; a listener left behind would
  // have turned it off.
  EXPECT_TRUE(button->interactable());

  // A destroyed button leaves the list.
  engine::GameObject* other = engine::GameObject::Create("other");
  other->AddComponent<engine::Button>();
  other->AddComponent<VideoButton>();
  Eng().RunFrames(2);
  // The first button has already stopped listening, so the one entry belongs to `other`.
  EXPECT_EQ(Q::RewardedVideoReadyCallBack.size(), 1u);
  engine::Object::Destroy(other);
  Eng().RunFrames(1);
  EXPECT_TRUE(Q::RewardedVideoReadyCallBack.empty());
}

TEST_F(AdFlowTest, CrossPromotionFollowsTheLevelScreen) {
  Q::OpenCrossPromo();
  EXPECT_TRUE(Pub().CrossPromo().IsActive());
  Q::HideCrossPromo();
  EXPECT_FALSE(Pub().CrossPromo().IsActive());
  engine::Object::Destroy(Q::Inst->gameObject());
  // No frame has run since the destroy, so the gateway must count as gone at once, not only after
  // the engine has cleaned up.
  Q::OpenCrossPromo();  // without the gateway: nothing
  EXPECT_FALSE(Pub().CrossPromo().IsActive());
}

// On a bonus map every day value, level notices included, is the bonus map's id.
TEST_F(AdFlowTest, BonusMapIdIsTheDayOfEveryEvent) {
  Ready(6);
  // Takes precedence over the day 6 set above, which must not appear in any of the records.
  GameManger::MapVideoUnlockItemMapId = 2003;
  const auto mark = Pub().AnalyticsMark();
  Q::LevelStart();
  Q::LevelOperationEvent(Q::CheakType::Arrest);
  Q::LevelEnd(true);
  Q::LevelEnd(false);
  // RewardedVideoEvent is given no placement; it reads this static, so the name has to be set
  // first.
  Q::RewardedVideo_Name = Q::RewardedVideoName::Gift_Progression;
  Q::RewardedVideoEvent(Q::VideoType::RewardedVideoClick, GameManger::GetDay(), Q::RewardedVideoFailedReason::None, 0);
  const auto records = Pub().Analytics().Since(mark);
  ASSERT_EQ(records.size(), 5u);
  using K = engine::AnalyticsRecord::Kind;
  EXPECT_EQ(records[0].kind, K::LevelStarted);
  EXPECT_EQ(records[2].kind, K::LevelCompleted);
  EXPECT_EQ(records[3].kind, K::LevelFailed);
  // Records 1 and 4 are named events rather than level notices; their day is compared as text
  // below.
  for (int i : {0, 2, 3}) EXPECT_EQ(records[i].level, 2003);
  EXPECT_EQ(EventsSince(mark, "LevelOperation"), (std::vector<std::string>{"LevelOperation|2003|0|Arrest"}));
  EXPECT_EQ(EventsSince(mark, "Rewarded"), (std::vector<std::string>{"RewardedVideoClick|Gift_Progression|2003|"}));
}

}  // namespace

namespace {

// A full-screen ad takes every touch until it closes: nothing beneath it is tapped, even by a
// press that began before it came, and the automation driver refuses to tap through it.
TEST_F(AdFlowTest, AFullScreenAdTakesEveryTouchUntilItCloses) {
  Ready(5);
  engine::GameObject* go = engine::GameObject::Create("under", engine::GameObject::Find("Canvas")->transform());
  auto* rt = go->UseTransform<engine::RectTransform>();
  // Anchors at opposite corners with no extra size stretch the button over the whole canvas, so a
  // tap in the middle is sure to land on it.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});
  go->AddComponent<engine::Image>();
  int clicks = 0;
  go->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  const engine::Vector2 middle{Eng().screen().width / 2.0f, Eng().screen().height / 2.0f};
  auto tap = [&] {
    Eng().input().InjectPointerDown(middle);
    Eng().Step();
    Eng().input().InjectPointerUp(middle);
    Eng().Step();
  };
  tap();
  ASSERT_EQ(clicks, 1);

  for (const bool rewarded : {false, true}) {
    SCOPED_TRACE(rewarded ? "rewarded video" : "interstitial");
    // Pressed before the ad, released while it is on screen.
    Eng().input().InjectPointerDown(middle);
    Eng().Step();
    Q::InterstitialLastShowTime = -100;
    ASSERT_TRUE(rewarded ? Q::ShowRewardedVideo(Q::RewardedVideoName::Extra_Cash, [] {})
                         : Q::JustShowInterstitial(nullptr, nullptr));
    Eng().RunFrames(2);
    ASSERT_TRUE(Ads().Overlay().IsShowing());
    // Ends the press that began on the button before the ad. Without the ad, this release would
    // complete a click.
    Eng().input().InjectPointerUp(middle);
    Eng().Step();
    tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Eng().input().pointerHeld());
    // The driver must answer with an error naming the ad; a false success would let a script go on
    // as if the button had been tapped.
    const auto reply = engine::AutomationDriver::Of(Eng()).Execute("tap Canvas/under");
    EXPECT_EQ(reply["ok"], false);
    EXPECT_NE(reply["error"].get<std::string>().find("full-screen ad"), std::string::npos) << reply.dump();
    EXPECT_EQ(clicks, 1);

    Ads().CompleteCurrentAd();
    Eng().RunFrames(3);
    ASSERT_FALSE(Ads().Overlay().IsShowing());
    tap();
    EXPECT_EQ(clicks, 2);
    // Takes back the click just counted, so that the second round can expect the same numbers as
    // the first.
    clicks = 1;
  }
}

}  // namespace
