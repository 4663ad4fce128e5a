#include <gtest/gtest.h>

#include "SkinsFixture.h"
#include "engine/ui/Button.h"
#include "game/core/OfficerStateTemplate.h"

using namespace game;

namespace {

// Buying by price: the exact price is enough and leaves nothing; one short plays the wrong
// sound and changes nothing.
TEST_F(SkinsTest, BuyingWithEnoughAndTooLittleMoney) {
  struct Case {
    int balance;
    bool bought;
  };
  for (const Case c : {Case{2999, false}, Case{3000, true}}) {
    SCOPED_TRACE(c.balance);
    UserData::money.SetValue(c.balance);
    SkinUI* ui = OpenShop();
    Browse(ui, 5);
    ASSERT_TRUE(Shown(ui->vqbuy()));
    EXPECT_EQ(TextOf(ui->vqbuyvalue()), "3000");
    const auto mark = Pub().AnalyticsMark();
    const int wrong = Heard("Wrong");
    ui->Buy();
    Eng().Step();
    EXPECT_EQ(SkinGroup::HasSkin(5), c.bought);
    EXPECT_EQ(UserData::money.GetInt(), c.bought ? 0 : c.balance);
    EXPECT_EQ(UserData::PeopleHasSkin.GetString(), c.bought ? "1,5" : "1");
    EXPECT_EQ(UserData::PeopleSkinId.GetInt(), c.bought ? 5 : 1);
    EXPECT_EQ(Shown(ui->vqbuy()), !c.bought);
    EXPECT_EQ(Shown(ui->vqDressed()), c.bought);
    EXPECT_EQ(Heard("Wrong") - wrong, c.bought ? 0 : 1);
    EXPECT_EQ(EventsSince(mark, "BuyPeopleSkin"),
              c.bought ? std::vector<std::string>{"BuyPeopleSkin|5||"} : std::vector<std::string>{});
    // The counter counts down to the new balance.
    Eng().RunSeconds(1.1f);
    EXPECT_EQ(TextOf(ui->vqmoneyValue()), std::to_string(UserData::money.GetInt()));
    ui->CloseButton();
    Eng().RunSeconds(0.6f);
  }
  // The shop closed on the bought skin: the officer is back and the row hidden.
  EXPECT_TRUE(officer->activeSelf());
  EXPECT_FALSE(SkinUI::Inst->gameObject()->activeSelf());
}

// The video skin in each way a video can end, and with no video to show.
TEST_F(SkinsTest, VideoSkinInItsOutcomes) {
  struct Case {
    const char* name;
    engine::ShowOutcome outcome;
    bool owned;
  };
  const Case cases[] = {
      {"completed", engine::ShowOutcome::Completed(), true},
      {"closed early", engine::ShowOutcome::ClosedEarly(1.0), false},
      {"display failed", engine::ShowOutcome::DisplayFailed(1037), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshSkins();
    Begin(Config());
    SkinUI* ui = OpenShop();
    Browse(ui, 3);
    ASSERT_TRUE(Shown(ui->vqfree()));
    Eng().RunFrames(3);
    Ads().Script(engine::AdKind::RewardedVideo).Push(c.outcome);
    ui->Free();
    EXPECT_FALSE(ui->vqfree_Button()->IsInteractable());
    Eng().RunSeconds(5);
    EXPECT_EQ(SkinGroup::HasSkin(3), c.owned);
    EXPECT_EQ(UserData::PeopleHasSkin.GetString(), c.owned ? "1,3" : "1");
    EXPECT_EQ(UserData::PeopleSkinId.GetInt(), c.owned ? 3 : 1);
    EXPECT_EQ(Shown(ui->vqDressed()), c.owned);
    EXPECT_EQ(Shown(ui->vqfree()), !c.owned);
    EXPECT_TRUE(EventsSince(0, "BuyPeopleSkin").empty());
  }

  // No video to show: the button does nothing.
  engine::SdkConfig none = Config();
  none.ads.rewardedVideo.fill = engine::FillSchedule::Never();
  FreshSkins();
  Begin(none);
  SkinUI* ui = OpenShop();
  Browse(ui, 4);
  ui->Free();
  Eng().RunSeconds(2);
  EXPECT_FALSE(SkinGroup::HasSkin(4));
  EXPECT_TRUE(Shown(ui->vqfree()));
}

// Rank skins show the day of their rank until the rank is held, then the video offer.
TEST_F(SkinsTest, RankSkinsLockedBelowTheirRank) {
  struct Case {
    int skin, rank;
    bool badge;
    const char* day;
  };
  const Case cases[] = {{12, 4, true, "DAY 45"}, {12, 5, false, ""}, {12, 8, false, ""},
                        {9, 1, true, "DAY 10"},  {9, 2, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skin) + " at rank " + std::to_string(c.rank));
    UserData::officerStateLevel.SetValue(c.rank);
    SkinUI* ui = OpenShop();
    Browse(ui, c.skin);
    EXPECT_EQ(Shown(ui->vqNeedLevel()), c.badge);
    EXPECT_EQ(Shown(ui->vqfree()), !c.badge);
    EXPECT_FALSE(Shown(ui->vqbuy()));
    if (c.badge) {
      EXPECT_EQ(TextOf(ui->vqNeedLevelDay()), c.day);
    }
    ui->CloseButton();
    Eng().RunSeconds(0.6f);
  }
}

// Arrows at the ends, wearing an owned skin, and closing back on the worn skin.
TEST_F(SkinsTest, ArrowsWearingAndClosingBackOnTheWornSkin) {
  UserData::PeopleHasSkin.SetValue("1,8");
  Begin(Config());
  SkinUI* ui = OpenShop();
  EXPECT_FALSE(Shown(ui->vqleft()));
  EXPECT_TRUE(Shown(ui->vqright()));
  EXPECT_TRUE(Shown(ui->vqDressed()));
  Browse(ui, 15);
  EXPECT_TRUE(Shown(ui->vqleft()));
  EXPECT_FALSE(Shown(ui->vqright()));

  // Away from the worn skin, closing slides back first with input blocked.
  ui->CloseButton();
  EXPECT_TRUE(Shown(ui->vqmask()));
  EXPECT_EQ(SkinGroup::GetNowIndex(), 0);
  EXPECT_TRUE(ui->gameObject()->activeSelf());
  Eng().RunSeconds(0.6f);
  EXPECT_FALSE(ui->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(ui->vqmask()));

  // Reopened: the state of the last close, and an owned skin is worn with "Dress".
  ui = OpenShop();
  Browse(ui, 8);
  ASSERT_TRUE(Shown(ui->vqDress()));
  const auto mark = Pub().AnalyticsMark();
  ui->Use();
  EXPECT_EQ(UserData::PeopleSkinId.GetInt(), 8);
  EXPECT_TRUE(Shown(ui->vqDressed()));
  EXPECT_EQ(EventsSince(mark, "UsePeopleSkin"), std::vector<std::string>{"UsePeopleSkin|8||"});
  ui->CloseButton();  // on the worn skin: at once
  EXPECT_FALSE(ui->gameObject()->activeSelf());
  EXPECT_TRUE(officer->activeSelf());
}

}  // namespace

namespace {

// A reward that arrives after the video closed, with the player browsing on meanwhile, gives
// the skin the video was for, not the one on show.
TEST_F(SkinsTest, LateRewardGivesTheSkinTheVideoWasFor) {
  SkinUI* ui = OpenShop();
  Browse(ui, 3);
  Eng().RunFrames(3);
  Ads().Script(engine::AdKind::RewardedVideo).Push(engine::ShowOutcome::RewardAfterClose());
  ui->Free();
  // Browse on as soon as the video has closed.
  for (int i = 0; i < 600 && game::QuorvaneHelper::IsRewardedVideoPlaying; ++i) Eng().Step();
  ASSERT_FALSE(game::QuorvaneHelper::IsRewardedVideoPlaying);
  ASSERT_FALSE(SkinGroup::HasSkin(3));
  ui->Right();
  EXPECT_EQ(SkinGroup::GetIDByIndex(SkinGroup::GetNowIndex()), 4);
  Eng().RunSeconds(5);
  EXPECT_TRUE(SkinGroup::HasSkin(3));
  EXPECT_FALSE(SkinGroup::HasSkin(4));
  EXPECT_EQ(UserData::PeopleHasSkin.GetString(), "1,3");
  EXPECT_EQ(UserData::PeopleSkinId.GetInt(), 3);
}

}  // namespace
