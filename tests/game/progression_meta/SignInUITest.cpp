#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "MetaFixture.h"
#include "engine/device/Device.h"
#include "game/core/UserData.h"
#include "game/progression/SignInUI.h"

using namespace game;

namespace {

class SignInUITest : public MetaFixture {
 protected:
  SignInUITest() {
    Ready();
    Overlay();
    Ads().SetAutoClose(true);
  }
  // The bonus was last taken two days ago; the dialog is opened the way a level start opens it.
  SignInUI* OpenDue() {
    lastTaken = UserData::FormatDaybonusDate(engine::Device::Current().Now() - std::chrono::hours(48));
    UserData::DaybonusDate.SetValue(lastTaken);
    UserData::money.SetValue(0);
    UserData::OpenSignInUI();
    Eng().Step();
    return SignInUI::Inst.Get();
  }
  bool Booked() { return UserData::DaybonusDate.GetString() != lastTaken; }
  bool NoThanksShown() { return SignInUI::Inst->vqnothanks()->activeSelf(); }

  std::string lastTaken;
};

// The plain choice: late to appear, pays 500, and the day is booked as the dialog goes.
TEST_F(SignInUITest, PlainChoicePaysTheBaseAndBooksTheDay) {
  SignInUI* ui = OpenDue();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->vqaddmoneyText_Text()->text(), "+500");
  EXPECT_EQ(ui->vqSignText_Text()->text(), "x3");
  Run(1.3);
  EXPECT_FALSE(Tap(ui->vqnothanks()));  // not there yet
  Run(0.3);
  ASSERT_TRUE(Tap(ui->vqnothanks()));
  EXPECT_TRUE(Booked());
  EXPECT_TRUE(ui->vqnoClick()->activeSelf());
  Run(0.3);
  EXPECT_EQ(SignInUI::Inst.Get(), nullptr);
  Run(1.0);
  EXPECT_EQ(UserData::money.GetInt(), 500);

  // Booked for today: a second check opens nothing.
  UserData::OpenSignInUI();
  EXPECT_EQ(SignInUI::Inst.Get(), nullptr);
}

// The plain choice must come even in a scene without the runner of delayed calls.
TEST_F(SignInUITest, PlainChoiceComesWithoutTheScenesRunner) {
  engine::Object::Destroy(DelayDoSomeThing::Inst.Get()->gameObject());
  SignInUI* ui = OpenDue();
  ASSERT_NE(ui, nullptr);
  Run(1.6);
  EXPECT_TRUE(NoThanksShown());
}

// A choice made while another reward is still flying is swallowed, but the day is booked.
TEST_F(SignInUITest, AChoiceDuringAnotherRewardIsBookedWithoutCredit) {
  SignInUI* ui = OpenDue();
  ASSERT_NE(ui, nullptr);
  Run(1.6);
  MoneyEffectUi::Play(10);
  ASSERT_TRUE(Tap(ui->vqnothanks()));
  Run(3);
  EXPECT_TRUE(Booked());
  EXPECT_EQ(UserData::money.GetInt(), 10);
}

// The video offer in every way a video can end.
TEST_F(SignInUITest, VideoOfferForEachOutcome) {
  struct Case {
    const char* name;
    engine::ShowOutcome outcome;
    int paid;  // by the video
  };
  const Case cases[] = {
      {"watched", engine::ShowOutcome::Completed(), 1500},
      {"reward after close", engine::ShowOutcome::RewardAfterClose(), 1500},
      {"closed early", engine::ShowOutcome::ClosedEarly(1.0), 0},
      {"display failed", engine::ShowOutcome::DisplayFailed(1037), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(3);  // the last reward's coins are gone
    SignInUI* ui = OpenDue();
    ASSERT_NE(ui, nullptr);
    Run(1.6);
    Ads().Script(engine::AdKind::RewardedVideo).Push(c.outcome);
    ASSERT_TRUE(Tap(ui->vqVideo()));
    // The request is taken: no second request while this one runs.
    EXPECT_FALSE(ui->vqVideo_Button()->interactable());
    Run(7);  // the video, the coins and the closing dialog
    if (c.paid) {
      EXPECT_EQ(SignInUI::Inst.Get(), nullptr);
      EXPECT_TRUE(Booked());
      EXPECT_EQ(UserData::money.GetInt(), c.paid);
      continue;
    }
    // No reward: the dialog stays with the plain choice, which still pays the base.
    ASSERT_EQ(SignInUI::Inst.Get(), ui);
    EXPECT_FALSE(Booked());
    EXPECT_EQ(UserData::money.GetInt(), 0);
    EXPECT_TRUE(NoThanksShown());
    ASSERT_TRUE(Tap(ui->vqnothanks()));
    Run(1.1);
    EXPECT_TRUE(Booked());
    EXPECT_EQ(UserData::money.GetInt(), 500);
    EXPECT_EQ(SignInUI::Inst.Get(), nullptr);
  }
}

}  // namespace
