// Checkpoint days of the level plan played from the start screen to the result screen and into
// the next day, by taps and slider moves on the shipped game: the decisions and their money and
// radio, the handcuffs, the home and the daily bonus on the way out, the promotion ceremony and
// the skin shop at the checkpoint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DayFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/device/Device.h"
#include "engine/sdk/SdkServices.h"
#include "game/core/CameraManager.h"
#include "game/core/FunctionSwitch.h"
#include "game/level/scene/ManPolice.h"
#include "game/level/scene/PointGroup.h"
#include "game/level/scene/Role.h"
#include "game/progression/HomeRole.h"
#include "game/progression/SkinGroup.h"
#include "game/progression/SkinUI.h"

using namespace game;

namespace {

bool IsRightText(const std::string& t) { return t == "Good Job!" || t == "Nice Try!"; }
bool IsWrongText(const std::string& t) { return t == "You made a wrong choice." || t == "Are you serious?"; }

class DayFlow : public DayTest {
 protected:
  // The first car at the window with its card in.
  void FirstCarAtTheWindow() {
    ASSERT_TRUE(ToTheStartScreen());
    ASSERT_TRUE(Tap(UI()->vqclick()));
    ASSERT_TRUE(AtTheWindow());
    Wait(0.6);
  }
  // Checks the plate at the front of the car.
  void CheckPlate() {
    Slide(0.05f);
    Wait(0.6);
    ASSERT_TRUE(Tap(UI()->card->id->gameObject()));
  }
  void CheckPhoto() {
    Slide(0.5f);
    Wait(0.6);
    ASSERT_TRUE(Tap(UI()->card->head->gameObject()));
  }
  // Taps a decision and runs to the moment it is judged (the walk back to the window).
  void Decide(engine::GameObject* button) {
    ASSERT_TRUE(Usable(button));
    ASSERT_TRUE(Tap(button));
    Wait(0.55);
  }
  int Heard(const std::string& clip);
  void BonusTakenYesterday() {
    const auto yesterday = engine::Device::Current().Now() - std::chrono::hours(26);
    Driver().PrefsSet("DaybonusDate", "string", UserData::FormatDaybonusDate(yesterday));
  }
};

int DayFlow::Heard(const std::string& clip) {
  int n = 0;
  for (const auto& p : engine::AudioSystem::Current().nullDevice()->Played())
    if (p.clip.find(clip) != std::string::npos) ++n;
  return n;
}

// Day 1: the innocent woman released (+50, green radio, the next car), the man whose card shows
// another plate arrested (+50, green radio, handcuffs, the win 2 s later), then on to day 2.
TEST_F(DayFlow, DayOneReleasesTheInnocentArrestsTheGuiltyAndGoesOnToDayTwo) {
  LaunchAt(1001);
  ASSERT_TRUE(ToTheStartScreen());
  EXPECT_EQ(TextOf(UI()->vqlevelTopText()), "DAY 1");
  const std::uint64_t mark = Pub().AnalyticsMark();
  FirstCarAtTheWindow();
  EXPECT_EQ(Map::GetMoney(), 100);

  // Car 1: the plate on the card is the car's; the one check opens a single release button.
  EXPECT_EQ(TextOf(UI()->vqidText()), PlateOnTheCar());
  CheckPlate();
  EXPECT_EQ(Mark(UI()->vqcarTarget_id_Image()), 'g');
  ASSERT_TRUE(Shown(UI()->vqrelese()));
  EXPECT_FALSE(Shown(UI()->vqarrest()));
  EXPECT_FLOAT_EQ(UI()->vqrelese()->GetComponent<engine::RectTransform>()->anchoredPosition3D().x, 0);
  Car* first = Map::NowCar();
  Decide(UI()->vqrelese());
  EXPECT_EQ(Map::GetMoney(), 150);
  EXPECT_TRUE(IsRightText(Radio())) << Radio();
  EXPECT_TRUE(RadioGreen());
  ASSERT_TRUE(Until([&] { return Map::NowCar() != first && SliderShown(); }, 15)) << "the next car";
  Wait(0.6);

  // Car 2: the card's plate is not the car's; the red mark opens both buttons.
  EXPECT_NE(TextOf(UI()->vqidText()), PlateOnTheCar());
  CheckPlate();
  EXPECT_EQ(Mark(UI()->vqcarTarget_id_Image()), 'r');
  ASSERT_TRUE(Shown(UI()->vqarrest()) && Shown(UI()->vqrelese()));
  Peaple* driver = UI()->NowDriver.Get();
  ASSERT_TRUE(driver);
  ASSERT_TRUE(Tap(UI()->vqarrest()));
  const double tapped = Now();
  Wait(0.55);
  EXPECT_EQ(Map::GetMoney(), 200);
  EXPECT_TRUE(IsRightText(Radio())) << Radio();
  EXPECT_TRUE(RadioGreen());
  EXPECT_EQ(Role::Inst->nowState, Role::shoukao);
  // The cuffing clip ends by putting the handcuffs on the driver.
  EXPECT_TRUE(Until([&] { return driver->shoukao && driver->shoukao->activeSelf(); }, 1.4));
  EXPECT_EQ(driver->NowState(), Peaple::beibu);
  ASSERT_TRUE(Until([this] { return Result() != nullptr; }, 3));
  EXPECT_NEAR(Now() - tapped, 0.5 + 2.0, 0.1) << "the win 2 s after the judgement";
  Wait(0.1);
  EXPECT_TRUE(Result()->iswin);
  EXPECT_EQ(TextOf(Result()->vqaddmoneyText()), "+200");
  EXPECT_EQ(Steps(mark), (std::vector<std::string>{"CheakId", "Relese", "CheakId", "Arrest"}));
  EXPECT_EQ(Notices(mark), (std::vector<std::string>{"start 1", "win 1"}));

  // Into day 2: the money is paid, the home opens first, and the start screen follows it.
  ASSERT_TRUE(LeaveTheResult());
  EXPECT_EQ(UserData::money.GetInt(), 200);
  EXPECT_EQ(Driver().PrefsGet("LevelId", "int")["result"], 1002);
  EXPECT_EQ(GameManger::LevelId, 1002);
  ASSERT_TRUE(Until([] { return HomeUI::Inst && Shown(HomeUI::Inst->gameObject()); }, 3)) << "the home first";
  ASSERT_TRUE(ToTheStartScreen());
  EXPECT_EQ(TextOf(UI()->vqlevelTopText()), "DAY 2");
}

// Day 1 with both cars released: the guilty one costs 25 and the radio says so in red; the day
// is won when the queue runs out.
TEST_F(DayFlow, ReleasingTheGuiltyDriverCostsAndTheEmptyQueueWinsTheDay) {
  LaunchAt(1001);
  FirstCarAtTheWindow();
  CheckPlate();
  Car* first = Map::NowCar();
  Decide(UI()->vqrelese());
  ASSERT_TRUE(Until([&] { return Map::NowCar() != first && SliderShown(); }, 15));
  Wait(0.6);
  CheckPlate();
  const int wrong = Heard("Wrong");
  const std::uint64_t mark = Pub().AnalyticsMark();
  Decide(UI()->vqrelese());
  EXPECT_EQ(Map::GetMoney(), 125);
  EXPECT_TRUE(IsWrongText(Radio())) << Radio();
  EXPECT_FALSE(RadioGreen());
  EXPECT_EQ(Heard("Wrong") - wrong, 1);
  ASSERT_TRUE(Until([this] { return Result() != nullptr; }, 12));
  Wait(0.1);
  EXPECT_TRUE(Result()->iswin);
  EXPECT_EQ(TextOf(Result()->vqaddmoneyText()), "+125");
  EXPECT_EQ(Steps(mark), std::vector<std::string>{"Relese"});
}

// Day 5's first driver is innocent: both checks pass, and arresting him loses the day 2 s later
// with the money unchanged; the result screen replays the day.
TEST_F(DayFlow, ArrestingAnInnocentDriverLosesTheDay) {
  LaunchAt(1005);
  FirstCarAtTheWindow();
  EXPECT_EQ(TextOf(UI()->vqidText()), PlateOnTheCar());
  CheckPlate();
  EXPECT_FALSE(ButtonsUp()) << "one of the two checks";
  CheckPhoto();
  EXPECT_EQ(Mark(UI()->vqcarTarget_head_Image()), 'g');
  ASSERT_TRUE(ButtonsUp());
  const int wrong = Heard("Wrong");
  ASSERT_TRUE(Tap(UI()->vqarrest()));
  const double tapped = Now();  // at the window already: judged within the tap
  EXPECT_EQ(Map::GetMoney(), 100);
  EXPECT_TRUE(IsWrongText(Radio())) << Radio();
  EXPECT_FALSE(RadioGreen());
  EXPECT_EQ(Heard("Wrong") - wrong, 1);
  ASSERT_TRUE(Until([this] { return Result() != nullptr; }, 3));
  EXPECT_NEAR(Now() - tapped, 2.0, 0.1);
  Wait(0.1);
  EXPECT_FALSE(Result()->iswin);
  EXPECT_TRUE(Shown(Result()->vqfail()));
  ASSERT_TRUE(LeaveTheResult());
  EXPECT_EQ(GameManger::LevelId, 1005) << "replayed";
  EXPECT_EQ(UserData::money.GetInt(), 0);
}

// The home from the start screen and back; after a day the home opens first and the daily
// bonus that became due waits until the player leaves it, once.
TEST_F(DayFlow, TheHomeAndTheDailyBonusOnTheWayOut) {
  LaunchAt(1001);
  const auto bonusOpen = [] { return SignInUI::Inst && Shown(SignInUI::Inst->gameObject()); };
  std::optional<bool> won = PlayDay();
  ASSERT_TRUE(won && *won);
  // Midnight passes on the result screen: tomorrow's bonus is due.
  BonusTakenYesterday();
  ASSERT_FALSE(UserData::IsGetDaybonusDateToday());
  ASSERT_TRUE(LeaveTheResult());
  ASSERT_TRUE(Until([] { return HomeUI::Inst && Shown(HomeUI::Inst->gameObject()); }, 3));
  EXPECT_FALSE(Shown(UI()->gameObject())) << "the home hides the interface";
  EXPECT_TRUE(Role::Inst->homeRole) << "the officer walks the home";
  Wait(1);
  EXPECT_FALSE(bonusOpen()) << "not while in the home";
  ASSERT_TRUE(Tap(HomeUI::Inst->vqBack()));
  EXPECT_TRUE(Shown(UI()->gameObject()));
  EXPECT_FALSE(Role::Inst->homeRole);
  engine::Transform* start = Map::Inst->pointGroup->rolePos1.Get();
  EXPECT_LT(glm::length(Role::Inst->transform()->position() - start->position()), 1e-3f);
  ASSERT_TRUE(Until(bonusOpen, 1)) << "the bonus on the way out";
  ASSERT_TRUE(Until([] { return SignInUI::Inst && Usable(SignInUI::Inst->vqnothanks()); }, 5));
  ASSERT_TRUE(Tap(SignInUI::Inst->vqnothanks()));
  ASSERT_TRUE(Until([&] { return !bonusOpen(); }, 3));

  // The home again from the start screen: leaving it owes nothing now, even with a bonus due.
  BonusTakenYesterday();
  ASSERT_TRUE(Until([this] { return Usable(UI()->vqupgrade()); }, 2));
  ASSERT_TRUE(Tap(UI()->vqupgrade()));
  EXPECT_FALSE(Shown(UI()->gameObject()));
  ASSERT_TRUE(Tap(HomeUI::Inst->vqBack()));
  Wait(1);
  EXPECT_FALSE(bonusOpen()) << "a second way out opens no bonus";
  EXPECT_TRUE(Usable(UI()->vqclick())) << "the start screen is back";
}

// Day 10 won with a promotion and the rank's skin taken: day 11 opens in the old uniform, the
// colleague walks up and salutes, the officer changes into the new one, and the day starts.
TEST_F(DayFlow, TheFirstDayAfterAPromotionOpensWithTheSalute) {
  Launch([] {
    UserData::FinishLevel(1010);
    UserData::SetGetDaybonusDate();
    UserData::officerStateLevel.SetValue(1);
    UserData::PeopleSkinId.SetValue(1);
    UserData::PeopleHasSkin.SetValue("1");
  });
  ASSERT_TRUE(ToTheStartScreen());
  ASSERT_EQ(GameManger::LevelId, 1010);
  // Day 10's last car opens a code case, a game not built yet: its win stands for the day's.
  GameResult::Create(true);
  ASSERT_TRUE(Until([this] { return Result() && Usable(Result()->vqCollect()); }, 4));
  ASSERT_TRUE(Until(
      [this] {
        GameResult* r = Result();
        if (!r) return true;
        if (Usable(r->vqNewSkinViode())) {
          Tap(r->vqNewSkinViode());
          return false;
        }
        for (engine::GameObject* b : {r->vqCollect(), r->vqAccelerateNoThanks(), r->vqnext()})
          if (Usable(b)) Tap(b);
        Wait(0.25);
        return false;
      },
      30));
  const int rankSkin = UserData::PeopleSkinId.GetInt();
  ASSERT_NE(rankSkin, 1) << "the rank's skin is worn from now on";
  ASSERT_EQ(GameManger::LevelId, 1011);
  EXPECT_EQ(LevelUI::OldRoleSkinId, 1);

  // Day 11: the old uniform, the interface hidden, the colleague coming.
  ASSERT_TRUE(Until([] { return LevelUI::Inst && Map::Inst && Role::Inst; }, 2));
  EXPECT_EQ(Role::GetSkinId(), 1);
  EXPECT_FALSE(Shown(UI()->gameObject()));
  ASSERT_TRUE(ManPolice::Inst);
  ASSERT_TRUE(Until([] { return Shown(ManPolice::Inst->gameObject()); }, 1)) << "the colleague walks up";
  const int cheer = Heard("cheer");
  ASSERT_TRUE(Until([] { return Role::Inst && Role::Inst->nowState == Role::Salute; }, 3)) << "the salute";
  EXPECT_EQ(Heard("cheer") - cheer, 1);
  ASSERT_TRUE(Until([rankSkin] { return Role::GetSkinId() == rankSkin; }, 3)) << "the new uniform";
  EXPECT_EQ(LevelUI::OldRoleSkinId, 0);
  EXPECT_FALSE(Shown(UI()->gameObject()));
  ASSERT_TRUE(Until([this] { return Shown(UI()->gameObject()); }, 2.2)) << "the interface comes back";
  EXPECT_FALSE(Shown(ManPolice::Inst->gameObject())) << "the colleague has gone back";
  // And the day starts in the new uniform.
  ASSERT_TRUE(ToTheStartScreen());
  ASSERT_TRUE(Tap(UI()->vqclick()));
  ASSERT_TRUE(AtTheWindow());
  EXPECT_EQ(Role::GetSkinId(), rankSkin);
}

// The skin shop from the start screen: a skin bought there is worn at once, and closing the shop
// brings the start screen back with the officer in it.
TEST_F(DayFlow, ASkinBoughtAtTheCheckpointIsWornAtOnce) {
  Launch([] {
    UserData::FinishLevel(1004);
    UserData::SetGetDaybonusDate();
    UserData::money.SetValue(5000);
  });
  ASSERT_TRUE(ToTheStartScreen());
  ASSERT_TRUE(Usable(UI()->vqskin()));
  const int before = Role::GetSkinId();
  ASSERT_TRUE(Tap(UI()->vqskin()));
  ASSERT_TRUE(SkinUI::Inst && Shown(SkinUI::Inst->gameObject()));
  EXPECT_FALSE(Shown(UI()->vqclick()) || Shown(UI()->vqpunchedCard()) || Shown(UI()->vqmoneyBg()));
  SkinUI* shop = SkinUI::Inst.Get();
  Wait(0.6);
  // Along the row to the first skin for sale.
  for (int i = 0; i < 8 && !Usable(shop->vqbuy()) && Usable(shop->vqright()); ++i) {
    Tap(shop->vqright());
    Wait(0.6);
  }
  ASSERT_TRUE(Usable(shop->vqbuy()));
  ASSERT_TRUE(Tap(shop->vqbuy()));
  const int bought = UserData::PeopleSkinId.GetInt();
  ASSERT_NE(bought, before);
  EXPECT_TRUE(SkinGroup::HasSkin(bought));
  ASSERT_TRUE(Tap(shop->vqclose()));
  Wait(0.5);
  EXPECT_FALSE(Shown(shop->gameObject()));
  EXPECT_EQ(Role::GetSkinId(), bought) << "worn at once";
  EXPECT_TRUE(Shown(Role::Inst->gameObject()));
  EXPECT_TRUE(Usable(UI()->vqclick()) && Shown(UI()->vqpunchedCard()) && Shown(UI()->vqmoneyBg()))
      << "the start screen is back";
  engine::Transform* start = Map::Inst->pointGroup->rolePos1.Get();
  EXPECT_LT(glm::length(Role::Inst->transform()->position() - start->position()), 1e-3f);
  ASSERT_TRUE(Tap(UI()->vqclick()));
  ASSERT_TRUE(AtTheWindow());
  EXPECT_EQ(Role::GetSkinId(), bought);
}

}  // namespace
