#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResultFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/FunctionSwitch.h"
#include "game/level/ui/LevelUI.h"
#include "game/progression/MoneyEffectUi.h"

using namespace game;
using Q = QuorvaneHelper;

namespace {

// The next day's interface takes the result screen's home flag as it starts: it clears it and
// either sends the player home first (the daily bonus then waits for the way out of the home) or
// runs the daily bonus at once.
void ExpectTheNextDayWentHome(bool home) {
  engine::Engine::Current().RunSeconds(0.2f);
  ASSERT_TRUE(LevelUI::Inst);
  EXPECT_FALSE(LevelUI::GoHome) << "read and cleared by the next day's interface";
  EXPECT_EQ(LevelUI::CheakSignInUI, home);
  EXPECT_EQ(LevelUI::Inst->gameObject()->activeSelf(), !home) << "the interface hides behind the home";
}

// ---- a won day -----------------------------------------------------------------------------

TEST_F(ResultTest, WonDayIsBookedPaidThroughTheMoneyEffectAndMovesOn) {
  PlayDay(1001);
  ASSERT_TRUE(MoneyEffectUi::Inst);
  ASSERT_EQ(Map::GetMoney(), 100);
  GameResult* r = Open(true);
  ASSERT_TRUE(r);
  EXPECT_EQ(GameResult::Create(false), r) << "a second verdict changes nothing";
  EXPECT_TRUE(r->iswin);
  // Booked at once: the saved level is the next one, tool 1 is a third done.
  EXPECT_EQ(UserData::LevelId.GetInt(), 1002);
  EXPECT_EQ(UserData::PassMaxLevelId.GetInt(), 1002);
  EXPECT_FLOAT_EQ(UserData::unlockItemProgress.GetFloat(), 1.0f / 3);
  EXPECT_EQ(GameManger::LevelId, 1001);
  // The money panel.
  EXPECT_TRUE(Shown(r->vqmoneyGroup()));
  EXPECT_FALSE(Shown(r->vqfail()));
  EXPECT_EQ(TextOf(r->vqaddmoneyText()), "+100");
  EXPECT_EQ(TextOf(r->vqmoneyValue()), "0");
  EXPECT_EQ(TextOf(r->vqmoneyMultiplyPlaneText3()), "x 5");
  EXPECT_EQ(TextOf(r->vqmoneyMultiplyPlaneText5()), "x 2");
  Eng().RunSeconds(1.4f);
  EXPECT_FALSE(Shown(r->vqCollect()));
  Eng().RunSeconds(0.2f);
  ASSERT_TRUE(Tap(r->vqCollect()));
  EXPECT_FALSE(Shown(r->vqCollect()));
  EXPECT_FALSE(Interactable(r->vqmoneyMultiply()));
  const float stoppedAt = r->pointGroupRotation.z;
  Eng().RunSeconds(1.05f);
  EXPECT_EQ(Money(), 100) << "once, whatever the pointer shows";
  EXPECT_EQ(r->pointGroupRotation.z, stoppedAt);
  Eng().RunSeconds(1.0f);
  EXPECT_EQ(TextOf(r->vqmoneyValue()), "100") << "the counter counts up to the balance";
  // The money effect's end goes on to the tool panel: 0 % to 33 %, the first tool offers no video.
  Eng().RunSeconds(0.6f);
  EXPECT_FALSE(Shown(r->vqmoneyGroup()));
  ASSERT_TRUE(Shown(r->vqitemGroup()));
  EXPECT_EQ(TextOf(r->vqitemname()), "SCANNER");
  EXPECT_EQ(r->vqitem2_Image()->sprite(), "Item/1");
  Eng().RunSeconds(0.6f);
  EXPECT_EQ(TextOf(r->vqitemProGressText()), "33%");
  EXPECT_FALSE(Shown(r->vqAccelerate()));
  ASSERT_TRUE(Tap(r->vqnext()));
  // Handed back: the next level is loaded and the screen is gone.
  EXPECT_FALSE(GameResult::Inst);
  EXPECT_EQ(GameManger::LevelId, 1002);
  EXPECT_EQ(LoadedMap(), 2);
  EXPECT_TRUE(LevelUI::GoHome) << "level 1001 is passed, so the home is open";
  EXPECT_TRUE(LevelUI::IsFirstIn);
  EXPECT_EQ(Money(), 100);
}

// The bands of the wheel: each includes its lower bound, and the two sides are not mirrors.
TEST_F(ResultTest, WheelBandsPickSegmentAndMultiplier) {
  const struct {
    float angle;
    int segment, multiply;
  } cases[] = {{40, 1, 2},   {25, 1, 2},   {24.9f, 2, 3}, {9, 2, 3},     {8.9f, 3, 5}, {-0.1f, 3, 5},
               {-9.5f, 3, 5}, {-9.6f, 4, 3}, {-27, 4, 3},  {-27.1f, 5, 2}, {-40, 5, 2},  {40.5f, 5, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(GameResult::SegmentOfAngle(c.angle), c.segment);
    EXPECT_EQ(GameResult::MultiplyOfSegment(c.segment), c.multiply);
  }
  // On screen: the first step lies just below 0, so x5 is marked and offered.
  PlayDay(1002);
  GameResult* r = Open(true);
  Eng().Step();
  EXPECT_EQ(r->MoneyMultiply, 5);
  EXPECT_FALSE(Shown(r->vqmoneyMultiplyPlane3()));
  EXPECT_TRUE(Shown(r->vqmoneyMultiplyPlane2()));
  EXPECT_EQ(TextOf(r->vqmoneyMultiplyText()), "CLAIM 5X");
  EXPECT_EQ(TextOf(r->vqmoneyMultiplyValue()), "+500");
}

// The multiplier video in each way it can end; whatever happens, the plain choice still pays once.
TEST_F(ResultTest, MultiplierVideoOutcomes) {
  enum class Ad { None, Completed, ClosedEarly, Failed };
  const struct {
    const char* name;
    Ad ad;
    bool paidMultiplied;
  } cases[] = {
      {"reward", Ad::Completed, true},
      {"closed before the reward", Ad::ClosedEarly, false},
      {"display failed", Ad::Failed, false},
      {"no video ready", Ad::None, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SdkConfig config = NoInterstitials();
    if (c.ad == Ad::None) config.ads.rewardedVideo.fill = engine::FillSchedule::Never();
    Begin(config);
    UserData::money.SetValue(0);  // the save outlives the restart
    PlayDay(1002);
    GameResult* r = Open(true);
    Eng().RunSeconds(0.3f);
    if (c.ad == Ad::Completed) PushVideo(engine::ShowOutcome::Completed());
    if (c.ad == Ad::ClosedEarly) PushVideo(engine::ShowOutcome::ClosedEarly(0.5));
    if (c.ad == Ad::Failed) PushVideo(engine::ShowOutcome::DisplayFailed(1037));
    if (c.ad == Ad::None) {
      // The button is not usable without a video; a request from code is refused.
      EXPECT_FALSE(Interactable(r->vqmoneyMultiply()));
      r->MoneyMultiplyVideo();
    } else {
      ASSERT_TRUE(Tap(r->vqmoneyMultiply()));
      EXPECT_FALSE(Interactable(r->vqmoneyMultiply()));
    }
    const int multiply = r->MoneyMultiply;
    const float stoppedAt = r->pointGroupRotation.z;
    Eng().RunSeconds(6);
    EXPECT_EQ(r->pointGroupRotation.z, stoppedAt) << "the pointer stops for good";
    if (c.paidMultiplied) {
      Eng().RunSeconds(3);
      EXPECT_EQ(Money(), 100 * multiply);
      EXPECT_FALSE(Shown(r->vqmoneyGroup())) << "the payment's end leaves the money panel";
      EXPECT_FALSE(Shown(r->vqCollect()));
      continue;
    }
    EXPECT_EQ(Money(), 0);
    ASSERT_TRUE(Shown(r->vqCollect()));
    ASSERT_TRUE(Tap(r->vqCollect()));
    Eng().RunSeconds(3);
    EXPECT_EQ(Money(), 100);
    EXPECT_FALSE(Shown(r->vqmoneyGroup()));
  }
}

// ---- tool progress, acceleration and the chief's talk -------------------------------------------

// The third progress day of the first tool completes it; the chief then talks line by line.
TEST_F(ResultTest, CompletedToolShowsFullBarThenTheChiefsTalk) {
  UserData::unlockItemProgress.SetValue(1.0f / 3 + 1.0f / 3);
  UserData::IsShowGameResultSkin.SetValue(1);
  PlayDay(1005);
  GameResult* r = Open(true);
  EXPECT_EQ(UserData::unlockItem.GetInt(), 2);
  EXPECT_EQ(UserData::unlockItemProgress.GetFloat(), 0);
  EXPECT_EQ(UserData::IsShowGameResultSkin.GetInt(), 0) << "a completion by the day resets the offer mark";
  EXPECT_TRUE(r->IsShowUnlockUi);
  ASSERT_TRUE(Tap(r->vqhome())) << "leaving the money panel without payment";
  EXPECT_EQ(Money(), 0);
  ASSERT_TRUE(Shown(r->vqitemGroup()));
  Eng().RunSeconds(0.6f);
  EXPECT_EQ(TextOf(r->vqitemProGressText()), "100%");
  EXPECT_FLOAT_EQ(r->vqitem2_Image()->fillAmount(), 1);
  EXPECT_FALSE(Shown(r->vqAccelerate()));
  ASSERT_TRUE(Tap(r->vqnext()));
  // The talk: "home" and "win" go, bubbles come one a second, then the tool, the reply, the button.
  EXPECT_FALSE(Shown(r->vqwin()));
  EXPECT_FALSE(Shown(r->vqhome()));
  EXPECT_TRUE(Shown(r->vqunlockTaking()));
  auto bubbles = [&] {
    std::vector<std::string> out;
    for (engine::Transform* t : r->vqunlockTakingTransform()->children()) {
      engine::GameObject* go = t->gameObject();
      if (go->name() == "boss" && go->activeSelf())
        out.push_back(TextOf(go->transform()->Find("Bubble/Text")->gameObject()));
    }
    return out;
  };
  Eng().RunSeconds(0.1f);
  EXPECT_EQ(bubbles(), (std::vector<std::string>{"Cunning criminals have learned to hide bombs in their bodies!"}));
  Eng().RunSeconds(1.0f);
  EXPECT_EQ(bubbles().size(), 2u);
  EXPECT_FALSE(Shown(r->vqBossicon()));
  Eng().RunSeconds(1.0f);
  EXPECT_TRUE(Shown(r->vqBossicon()));
  EXPECT_EQ(r->vqBossiconItem_Image()->sprite(), "Item/1");
  EXPECT_FALSE(Shown(r->vqme()));
  Eng().RunSeconds(1.0f);
  EXPECT_TRUE(Shown(r->vqme()));
  EXPECT_EQ(TextOf(r->vqmeText()), "OK!");
  Eng().RunSeconds(1.9f);
  EXPECT_FALSE(Shown(r->vqgetit()));
  Eng().RunSeconds(0.2f);
  ASSERT_TRUE(Tap(r->vqgetit()));
  EXPECT_FALSE(GameResult::Inst);
  EXPECT_EQ(GameManger::LevelId, 1006);
}

// Tools after the first offer the rest of the bar for a video; refusing goes on without it.
TEST_F(ResultTest, UnfinishedToolOffersAccelerationAndCanBeRefused) {
  UserData::unlockItem.SetValue(2);
  UserData::IsShowGameResultSkin.SetValue(1);  // no skin offer in place of the panel
  PlayDay(1005);
  GameResult* r = Open(true);
  ASSERT_TRUE(Tap(r->vqhome()));
  Eng().RunSeconds(0.6f);
  EXPECT_EQ(TextOf(r->vqitemProGressText()), "33%");
  ASSERT_TRUE(Shown(r->vqAccelerate()));
  EXPECT_EQ(TextOf(r->vqAccelerateText()), "ACCELERATE 66%");
  EXPECT_FALSE(Shown(r->vqnext()));
  EXPECT_FALSE(Shown(r->vqAccelerateNoThanks()));
  Eng().RunSeconds(1.55f);
  ASSERT_TRUE(Tap(r->vqAccelerateNoThanks()));
  EXPECT_FALSE(GameResult::Inst);
  EXPECT_EQ(UserData::unlockItem.GetInt(), 2);
  EXPECT_FLOAT_EQ(UserData::unlockItemProgress.GetFloat(), 1.0f / 3);
  EXPECT_EQ(GameManger::VideoUnlockItemMapId, 0);
  EXPECT_EQ(GameManger::LevelId, 1006);
}

// The bonus-map road: the acceleration video completes tool 2 and grants map 2001, which is
// played at once between the day that earned it and the next; its own result books nothing.
TEST_F(ResultTest, AccelerationGrantsTheBonusMapPlayedBeforeTheNextDay) {
  UserData::unlockItem.SetValue(2);
  UserData::unlockItemProgress.SetValue(1.0f / 3);
  UserData::IsShowGameResultSkin.SetValue(1);
  PlayDay(1005);
  GameResult* r = Open(true);
  ASSERT_TRUE(Tap(r->vqhome()));
  Eng().RunSeconds(0.6f);
  EXPECT_EQ(TextOf(r->vqAccelerateText()), "ACCELERATE 33%");
  PushVideo(engine::ShowOutcome::Completed());
  ASSERT_TRUE(Tap(r->vqAccelerate()));
  EXPECT_FALSE(Interactable(r->vqAccelerate()));
  Eng().RunSeconds(8);
  EXPECT_FALSE(GameResult::Inst);
  EXPECT_EQ(UserData::unlockItem.GetInt(), 3);
  EXPECT_EQ(UserData::unlockItemProgress.GetFloat(), 0);
  EXPECT_EQ(UserData::IsShowGameResultSkin.GetInt(), 1) << "an accelerated completion keeps the offer mark";
  EXPECT_EQ(UserData::AccelerateSuccessLoadMapId.GetInt(), 2001);
  EXPECT_EQ(GameManger::VideoUnlockItemMapId, 2001);
  EXPECT_FALSE(LevelUI::GoHome);
  EXPECT_FALSE(LevelUI::IsFirstIn);
  EXPECT_EQ(LoadedMap(), 2001);
  EXPECT_EQ(GameManger::LevelId, 1005);
  EXPECT_EQ(GameManger::GetDay(), 2001);
  // The bonus map's result: only the money panel, nothing booked, then the day after 1005.
  Eng().Step();
  r = Open(true);
  EXPECT_EQ(UserData::LevelId.GetInt(), 1006);
  EXPECT_EQ(UserData::AccelerateSuccessLoadMapId.GetInt(), 0);
  EXPECT_EQ(GameManger::VideoUnlockItemMapId, 0);
  Eng().RunSeconds(1.6f);
  ASSERT_TRUE(Tap(r->vqCollect()));
  Eng().RunSeconds(2.6f);
  EXPECT_FALSE(GameResult::Inst);
  EXPECT_EQ(Money(), 100);
  EXPECT_EQ(UserData::unlockItem.GetInt(), 3);
  EXPECT_EQ(GameManger::LevelId, 1006);
  EXPECT_EQ(LoadedMap(), LevelTemplateMap(1006));
  ExpectTheNextDayWentHome(true);
}

// Leaving during the acceleration bar hands back to the next ordinary day first; that day is still
// booked as an ordinary day, and the granted bonus map follows it.
TEST_F(ResultTest, BonusMapGrantedAfterTheHandBackWaitsForTheNextDay) {
  UserData::unlockItem.SetValue(2);
  UserData::unlockItemProgress.SetValue(1.0f / 3);
  UserData::IsShowGameResultSkin.SetValue(1);
  PlayDay(1005);
  GameResult* r = Open(true);
  ASSERT_TRUE(Tap(r->vqhome()));
  Eng().RunSeconds(0.6f);
  PushVideo(engine::ShowOutcome::Completed());
  ASSERT_TRUE(Tap(r->vqAccelerate()));
  // The reward comes while the video plays; "home" is tapped during the bar that follows.
  while (UserData::unlockItem.GetInt() != 3) Eng().Step();
  ASSERT_TRUE(Tap(r->vqhome()));
  EXPECT_FALSE(GameResult::Inst);
  Eng().RunSeconds(1);
  EXPECT_EQ(GameManger::VideoUnlockItemMapId, 2001);
  EXPECT_EQ(GameManger::LevelId, 1006);
  EXPECT_EQ(LoadedMap(), LevelTemplateMap(1006));
  // Day 1006 is won: booked as itself, then the bonus map, then day 1007.
  r = Open(true);
  EXPECT_EQ(UserData::LevelId.GetInt(), 1007);
  EXPECT_EQ(GameManger::VideoUnlockItemMapId, 2001);
  r->DoNextLevel();
  Eng().Step();
  EXPECT_EQ(LoadedMap(), 2001);
  EXPECT_EQ(GameManger::LevelId, 1006);
  r = Open(true);
  r->DoNextLevel();
  Eng().Step();
  EXPECT_EQ(GameManger::LevelId, 1007);
  EXPECT_EQ(UserData::LevelId.GetInt(), 1007);
  EXPECT_EQ(UserData::AccelerateSuccessLoadMapId.GetInt(), 0);
}

// ---- salary and promotion ------------------------------------------------------------------

TEST_F(ResultTest, WeeklySalaryOnDaySevenPaidOnceOrTwiceByVideo) {
  const struct {
    const char* name;
    bool video;
    int paid;
  } cases[] = {{"plain claim", false, 250}, {"double by video", true, 500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UserData::money.SetValue(0);
    UserData::officerStateLevel.SetValue(1);
    UserData::unlockItemProgress.SetValue(0.0f);
    UserData::IsShowGameResultSkin.SetValue(1);
    PlayDay(1007);
    GameResult* r = Open(true);
    EXPECT_EQ(r->salary, 250);
    ASSERT_TRUE(Tap(r->vqhome()));  // the money panel
    Eng().RunSeconds(0.6f);
    ASSERT_TRUE(Tap(r->vqnext()));  // the tool panel
    ASSERT_TRUE(Shown(r->vqweekMoney()));
    EXPECT_EQ(TextOf(r->vqweekMoneyValue()), "$250");
    EXPECT_TRUE(Shown(r->vqmoneyBg()));
    EXPECT_FALSE(Shown(r->vqhome()));
    EXPECT_FALSE(Shown(r->vqweekCollect()));
    Eng().RunSeconds(1.55f);
    EXPECT_TRUE(Shown(r->vqweekCollect()));
    if (c.video) {
      PushVideo(engine::ShowOutcome::Completed());
      ASSERT_TRUE(Tap(r->vqweekCollectVideo()));
    } else {
      ASSERT_TRUE(Tap(r->vqweekCollect()));
    }
    Eng().RunSeconds(8);
    EXPECT_EQ(Money(), c.paid);
    EXPECT_FALSE(GameResult::Inst);
    EXPECT_EQ(GameManger::LevelId, 1008);
  }
}

// Passing level 1010 promotes to rank 2; its skin is offered after the salary-less money panel.
TEST_F(ResultTest, PromotionOffersTheRankSkinForTheCeremony) {
  const struct {
    const char* name;
    bool take;
  } cases[] = {{"taken by video", true}, {"refused", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UserData::officerStateLevel.SetValue(1);
    UserData::PeopleSkinId.SetValue(1);
    UserData::PeopleHasSkin.SetValue("1");
    LevelUI::OldRoleSkinId = 0;
    UserData::IsShowGameResultSkin.SetValue(1);
    PlayDay(1010);
    GameResult* r = Open(true);
    EXPECT_EQ(UserData::officerStateLevel.GetInt(), 2);
    ASSERT_TRUE(Tap(r->vqhome()));
    Eng().RunSeconds(0.6f);
    ASSERT_TRUE(Tap(r->vqnext()));
    ASSERT_TRUE(Shown(r->vqNewSkin()));
    EXPECT_EQ(r->vqNewSkinImg_Image()->sprite(), "RoleSkin/9");
    Eng().RunSeconds(1.55f);
    if (c.take) {
      PushVideo(engine::ShowOutcome::Completed());
      ASSERT_TRUE(Tap(r->vqNewSkinViode()));
      Eng().RunSeconds(6);
    } else {
      ASSERT_TRUE(Tap(r->vqNewSkinNoThank()));
    }
    EXPECT_FALSE(GameResult::Inst);
    EXPECT_EQ(GameManger::LevelId, 1011);
    EXPECT_EQ(UserData::officerStateLevel.GetInt(), 2);
    EXPECT_EQ(UserData::PeopleSkinId.GetInt(), c.take ? 9 : 1);
    EXPECT_EQ(UserData::PeopleHasSkin.GetString(), c.take ? "1,9" : "1");
    EXPECT_EQ(LevelUI::OldRoleSkinId, c.take ? 1 : 0);
  }
}

// A day that completes a tool and earns a promotion: the chief talks once, the rank's skin is
// offered, and refusing it moves on to the next day, not back into the talk.
TEST_F(ResultTest, ToolCompletedOnAPromotionDayTalksOnceThenOffersTheRankSkin) {
  UserData::officerStateLevel.SetValue(1);
  UserData::PeopleSkinId.SetValue(1);
  UserData::PeopleHasSkin.SetValue("1");
  UserData::IsShowGameResultSkin.SetValue(1);
  PlayDay(1010);
  const int item = UserData::unlockItem.GetInt();
  UserData::unlockItemProgress.SetValue(0.999f);
  GameResult* r = Open(true);
  ASSERT_EQ(UserData::unlockItem.GetInt(), item + 1) << "the day completes the tool";
  ASSERT_TRUE(r->IsShowUnlockUi);
  ASSERT_TRUE(r->NextOfficer);
  ASSERT_TRUE(Tap(r->vqhome()));
  Eng().RunSeconds(0.6f);
  ASSERT_TRUE(Tap(r->vqnext()));
  ASSERT_TRUE(Shown(r->vqunlockTaking()));
  Eng().RunSeconds(8);
  ASSERT_TRUE(Tap(r->vqgetit()));
  ASSERT_TRUE(Shown(r->vqNewSkin()));
  EXPECT_FALSE(Shown(r->vqunlockTaking()));
  Eng().RunSeconds(1.55f);
  ASSERT_TRUE(Tap(r->vqNewSkinNoThank()));
  EXPECT_FALSE(GameResult::Inst) << "the next day, not a second talk";
  EXPECT_EQ(GameManger::LevelId, 1011);
}

// Which panel follows the money panel: the tool's progress, or a skin the player lacks.
TEST_F(ResultTest, SkinOfferTakesThePlaceOfTheToolPanelOnItsDays) {
  const struct {
    const char* name;
    int level;
    float progressBefore;
    int shownMark;
    bool offer;
    bool take;
  } cases[] = {
      {"a day without tool progress", 1006, 0, 1, true, false},
      {"a tool half way, no offer since its start", 1005, 1.0f / 3, 0, true, true},
      {"the first progress day of a tool", 1005, 0, 0, false, false},
      {"an offer was shown in this tool's cycle", 1005, 1.0f / 3, 1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UserData::unlockItem.SetValue(2);
    UserData::unlockItemProgress.SetValue(c.progressBefore);
    UserData::IsShowGameResultSkin.SetValue(c.shownMark);
    UserData::GameResultSkin.SetValue(2);
    UserData::PeopleSkinId.SetValue(1);
    UserData::PeopleHasSkin.SetValue("1");
    PlayDay(c.level);
    GameResult* r = Open(true);
    ASSERT_TRUE(Tap(r->vqhome()));
    EXPECT_EQ(Shown(r->vqToolToSkin()), c.offer);
    EXPECT_EQ(Shown(r->vqitemGroup()), !c.offer && c.level != 1006);
    if (!c.offer) {
      GameResult::Close();
      continue;
    }
    EXPECT_EQ(r->vqToolToSkinImg_Image()->sprite(), "RoleSkin/2");
    EXPECT_EQ(UserData::GameResultSkin.GetInt(), 3) << "the cycle moves on whatever the answer";
    EXPECT_EQ(UserData::IsShowGameResultSkin.GetInt(), 1);
    Eng().RunSeconds(1.55f);
    if (c.take) {
      PushVideo(engine::ShowOutcome::Completed());
      ASSERT_TRUE(Tap(r->vqToolToSkinViode()));
      Eng().RunSeconds(6);
    } else {
      ASSERT_TRUE(Tap(r->vqToolToSkinNoThank()));
    }
    EXPECT_FALSE(GameResult::Inst);
    EXPECT_EQ(UserData::PeopleSkinId.GetInt(), c.take ? 2 : 1);
    EXPECT_EQ(UserData::PeopleHasSkin.GetString(), c.take ? "1,2" : "1");
    EXPECT_EQ(LevelUI::OldRoleSkinId, 0) << "an offered skin is worn without the ceremony";
  }
}

// Closing in the middle of the panels drops what they still had pending.
TEST_F(ResultTest, ClosedScreenDropsItsPendingWork) {
  PlayDay(1002);
  GameResult* r = Open(true);
  EXPECT_FALSE(Tap(r->vqCollect())) << "not shown yet";
  Eng().RunSeconds(1.6f);
  ASSERT_TRUE(Tap(r->vqCollect()));
  GameResult::Close();
  Eng().RunSeconds(4);
  EXPECT_FALSE(GameResult::Inst);
  EXPECT_EQ(Money(), 100) << "the money effect still credits what it took";
  EXPECT_EQ(UserData::money.list.size(), 0u) << "the balance counter is unsubscribed";
  EXPECT_FALSE(engine::Tweens::IsTweening(GameResult::kSweepId));
}

// ---- a lost day ----------------------------------------------------------------------------

TEST_F(ResultTest, LostDayReplaysGoesHomeOrSkipsByVideo) {
  enum class Way { Replay, Home, Skip };
  const struct {
    const char* name;
    int level;
    Way way;
    int levelAfter;
    bool booked;
    int money;  // the salary of a skipped day seven goes straight into the balance
    bool goHome;
  } cases[] = {
      {"replay", 1005, Way::Replay, 1005, false, 0, false},
      {"home on day one: the home is not open yet", 1001, Way::Home, 1001, false, 0, false},
      {"skip on a salary day", 1007, Way::Skip, 1008, true, 250, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UserData::money.SetValue(0);
    UserData::LevelId.SetValue(c.level);
    UserData::PassMaxLevelId.SetValue(c.level - 1);
    LevelUI::GoHome = false;
    PlayDay(c.level);
    const int mapBefore = LoadedMap();
    GameResult* r = Open(false);
    ASSERT_TRUE(Shown(r->vqfail()));
    EXPECT_FALSE(Shown(r->vqwin()));
    EXPECT_FALSE(Shown(r->vqreplay()));
    EXPECT_EQ(UserData::LevelId.GetInt(), c.level) << "a loss books nothing by itself";
    Eng().RunSeconds(1.55f);
    EXPECT_TRUE(Shown(r->vqreplay()));
    if (c.way == Way::Replay) {
      ASSERT_TRUE(Tap(r->vqreplay()));
    }
    if (c.way == Way::Home) {
      ASSERT_TRUE(Tap(r->vqhome()));
    }
    if (c.way == Way::Skip) {
      PushVideo(engine::ShowOutcome::Completed());
      ASSERT_TRUE(Tap(r->vqSkip()));
      Eng().RunSeconds(6);
    }
    Eng().Step();
    EXPECT_FALSE(GameResult::Inst);
    EXPECT_EQ(GameManger::LevelId, c.levelAfter);
    EXPECT_EQ(UserData::LevelId.GetInt(), c.booked ? c.level + 1 : c.level);
    if (!c.booked) {
      EXPECT_EQ(LoadedMap(), mapBefore);
    }
    EXPECT_EQ(Money(), c.money);
    ExpectTheNextDayWentHome(c.goHome);
  }
}

}  // namespace
