// The checkpoint day's interface over its shipped template: the start screen and the top bar of a
// later day, the wanted notice and the entry panels, the money counter, the driver's card and its
// checks, the tip, the slider's bands and the card's movement, and the tutorial steps.
#include <gtest/gtest.h>

#include <string>

#include "../progression_meta/MetaFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/tween/Tweens.h"
#include "game/core/FunctionSwitch.h"
#include "game/core/GameManger.h"
#include "game/core/LevelTemplate.h"
#include "game/core/StageTemplate.h"
#include "game/core/UserData.h"
#include "game/level/scene/Car.h"
#include "game/level/scene/FrontTrunk.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Peaple.h"
#include "game/level/scene/Trunk.h"
#include "game/level/ui/LevelUI.h"
#include "game/level/ui/NewHelp.h"

using namespace game;

namespace {

// The LevelUI flags set here are static and outlive a test, so the fixture sets them on the way in
// and puts two of them back on the way out. A test that opens a second interface first closes the
// old one, destroys its map object and steps a frame.
class LevelUITest : public MetaFixture {
 protected:
  // IsFirstIn true makes the next Open stop at the start screen, and OldRoleSkinId 0 means that no
  // promotion is waiting. The tests that want either one otherwise change it before they call
  // Open.
  LevelUITest() {
    LevelUI::IsFirstIn = true;
    LevelUI::GoHome = false;
    LevelUI::OldRoleSkinId = 0;
    LevelUI::CheakSignInUI = false;
    // The daily bonus is collected, so nothing covers the interface.
    UserData::SetGetDaybonusDate();
    Ready();
  }
  // Tests that go through Day, or that tap the start screen, leave IsFirstIn false, which would
  // let a later test's day start without its tap.
  ~LevelUITest() override {
    LevelUI::IsFirstIn = true;
    LevelUI::OldRoleSkinId = 0;
  }

  // A level's scene controller (no cars unless the test adds a driver) and its interface.
  LevelUI* Open(int level, void (*setup)(Map&) = nullptr) {
    // The level's row is looked up first because the stage is found through its stageId. A level
    // without a row gets a null stage instead of a null dereference.
    GameManger::LevelId = level;
    GameManger::levelTmp = LevelTemplate::Tem(std::to_string(level));
    GameManger::stageTmp = GameManger::levelTmp ? StageTemplate::Tem(GameManger::levelTmp->stageId) : nullptr;
    engine::GameObject* go = engine::GameObject::Create("map");
    map = go->AddComponent<Map>();
    // The setup runs between the making of the map and the making of the interface, so the wanted
    // head, the game ids and the like are in place when the interface decides how the day starts.
    if (setup) setup(*map);
    LevelUI* ui = LevelUI::Create();
    Eng().Step();
    return ui;
  }
  // A later day whose queue waits behind a wanted notice, so the checks are made without a car.
  LevelUI* Day(int level, void (*setup)(Map&) = nullptr) {
    LevelUI::IsFirstIn = false;
    // Open takes a plain function pointer, which a capturing lambda cannot become, so the test's
    // setup travels through this static. It is overwritten on each call, null included, so the
    // setup of an earlier Day is not run again.
    wantedSetup = setup;
    LevelUI* ui = Open(level, [](Map& m) {
      // 40 is a head that no driver in these tests has, so a photo check does not come out as
      // wanted by accident. The test's own setup runs after this line and can replace it, as the
      // one with head 9 does.
      m.wantedHeadId = 40;
      if (wantedSetup) wantedSetup(m);
    });
    ui->vqwanted()->SetActive(false);  // put away without starting the (empty) queue
    return ui;
  }
  static inline void (*wantedSetup)(Map&) = nullptr;
  // A null object counts as not shown. The whole chain of parents has to be active too, which is
  // why some tests ask activeSelf instead when they mean the object's own switch.
  static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
  // Counts by part of the clip's name over everything the null device has recorded. The count runs
  // on through a test, so callers take it before the tap and compare the difference.
  int Heard(const std::string& clip) {
    int n = 0;
    for (const auto& p : engine::AudioSystem::Current().nullDevice()->Played())
      if (p.clip.find(clip) != std::string::npos) ++n;
    return n;
  }
  // An ordinary man with a name, a plate and photo 3. The setup runs last, so it can override each
  // of these values as well as add flags; null leaves the driver as he is.
  Peaple* Driver(void (*setup)(Peaple&)) {
    engine::GameObject* go = engine::GameObject::Create("driver");
    Peaple* p = go->AddComponent<Peaple>();
    p->headId = 3;
    p->IsGirl = false;
    p->nameKey = 122001;
    p->carId = "799KFG";
    if (setup) setup(*p);
    return p;
  }
  // The driver at the window with the card handed over and the slider shown.
  Peaple* HandOver(LevelUI* ui, void (*setup)(Peaple&), float slider = 0.5f) {
    // The driver is set before the card is shown, since the card is filled from him.
    // Peaple::Driver is not touched here: a test that needs it calls AtBarrier or sets it itself.
    Peaple* p = Driver(setup);
    LevelUI::SetDriver(p);
    LevelUI::SetSliderVisible(true);
    // Placed without the change event, so the slider's handler does not run and the card's arrival
    // is started by CarCardShow alone.
    ui->vqSlider_Slider()->SetValueWithoutNotify(slider);
    LevelUI::CarCardShow();
    // Longer than the card's slide, so the callers find it at rest and its fields ready to be
    // tapped.
    Run(0.6);
    return p;
  }
  // The driver's car at the barrier; `match` right checks open its buttons (0: guilty).
  Car* AtBarrier(Peaple* driver, int match) {
    // Needs the map of an earlier Open. The car is reached from two sides, as the map's current
    // car and through the static driver, so both are set together.
    Car* car = engine::GameObject::Create("car")->AddComponent<Car>();
    car->driver = driver;
    car->matchNumber = match;
    map->nowCar = car;
    Peaple::Driver = driver;
    return car;
  }
  // A hidden bubble gives a marker text, so a test can tell a message that has gone from one that
  // still stands in the hidden label.
  std::string RadioText(LevelUI* ui) {
    return Shown(ui->vqinterphoneBubble()) ? ui->vqinterphoneBubbleText_Text()->text() : "<none>";
  }
  // Compares two channels instead of an exact colour, so a change of shade does not break the
  // tests, while a swap of red and green does.
  bool RadioGreen(LevelUI* ui) {
    const engine::Color c = ui->vqinterphoneBubbleText_Text()->color();
    return c.g > c.r;
  }
  // The names of the steps reported after the mark, in order. The name is the third value of a
  // LevelOperation event, and events with fewer values are skipped so that the index stays in
  // range.
  std::vector<std::string> Steps(std::uint64_t mark) {
    std::vector<std::string> out;
    for (const auto& r : Pub().Analytics().Since(mark))
      if (r.name == "LevelOperation" && r.values.size() >= 3) out.push_back(r.values[2]);
    return out;
  }
  // Points at the controller of the latest Open and is not owned here. After a test destroys its
  // object the pointer is stale until the next Open.
  Map* map = nullptr;
};

// ---- the start ---------------------------------------------------------------------------------

TEST_F(LevelUITest, TheFirstDayOpensOnTheStartScreenAndTheTapStartsTheDayATenthLater) {
  // The title counts from 1000, so level 1001 reads as day 1.
  LevelUI* ui = Open(1001);
  ASSERT_TRUE(ui && !ui->IsBare());
  EXPECT_EQ(ui->vqlevelTopText_Text()->text(), "DAY 1");
  EXPECT_TRUE(Shown(ui->vqpunchedCard()) && Shown(ui->vqnewTap()) && Shown(ui->vqstageGroup()));
  EXPECT_FALSE(Shown(ui->vqcardTop()));
  EXPECT_TRUE(Shown(ui->vqGameSetting()));
  // A new player has none of the meta screens yet.
  EXPECT_FALSE(Shown(ui->vqupgrade()) || Shown(ui->vqskin()) || Shown(ui->vqofficerState()));
  EXPECT_FALSE(Shown(ui->vqfade()));
  EXPECT_EQ(ui->vqmoneyValue_Text()->text(), std::to_string(UserData::money.GetInt()));

  ASSERT_TRUE(Tap(ui->vqclick()));
  // The tap itself clears the flag, which is what lets the following days start without this
  // screen.
  EXPECT_FALSE(LevelUI::IsFirstIn);
  EXPECT_TRUE(Shown(ui->vqlevelTop())) << "still up within the tenth of a second";
  Run(0.15);
  EXPECT_FALSE(Shown(ui->vqlevelTop()));
  EXPECT_FALSE(Shown(ui->vqpunchedCard()) || Shown(ui->vqstageGroup()) || Shown(ui->vqGameSetting()));
}

TEST_F(LevelUITest, TheStageRowColoursTheWeekAndMarksPayDayAndNewTools) {
  // Two finished days put one item of each kind in the row: 1001 and 1002 are passed, 1003 is
  // today and 1004 to 1007 are still to come.
  UserData::FinishLevel(1001);
  UserData::FinishLevel(1002);
  LevelUI* ui = Open(1003);
  engine::Transform* row = ui->vqstageGroupTransform();
  ASSERT_EQ(row->childCount(), 8);  // the hidden template and the seven days
  // The hidden template carries the colour of a passed day, so the expected value comes from it
  // and not from a number written here.
  const engine::Color passed = ui->vqstageItem_Image()->color();
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day + 1001);
    // Child 0 is the template, so day index 0 is child 1 and index 6 is child 7.
    engine::GameObject* item = row->GetChild(day + 1)->gameObject();
    EXPECT_TRUE(item->activeSelf());
    const engine::Color c = item->GetComponent<Image>()->color();
    if (day < 2) {
      EXPECT_EQ(c, passed);
    } else if (day == 2) {
      EXPECT_GT(c.g, c.r + 0.3f) << "today is green";
    } else {
      EXPECT_EQ(c, engine::Color::White());
    }
    // Index 6 is the seventh day, 1007, the one item with the money icon.
    EXPECT_EQ(KvUtils::FindGameObjectByName(item, "stageItemmoneyIcon")->activeSelf(), day == 6);
    const LevelTemplate* row1 = LevelTemplate::Tem(std::to_string(day + 1001));
    // A level without a row, or with icon 0, brings no new tool. Its item keeps scale 1 and its
    // icon stays hidden, while a tool day is drawn at scale 2.
    const bool tool = row1 && row1->NewItemIcon != 0;
    EXPECT_EQ(item->transform()->localScale().x, tool ? 2.0f : 1.0f);
    engine::GameObject* icon = KvUtils::FindGameObjectByName(item, "stageItemicon");
    EXPECT_EQ(icon->activeSelf(), tool);
    if (tool) { EXPECT_EQ(icon->GetComponent<Image>()->sprite(), "Item/" + std::to_string(row1->NewItemIcon)); }
  }
  EXPECT_FALSE(ui->vqstageItem()->activeSelf());
}

TEST_F(LevelUITest, TheMetaButtonsFollowTheDaysPassed) {
  struct Case {
    int passedUpTo;
    bool home, skin, rank;
  };
  // The rows follow the buttons as they arrive: home after 1001, skin by 1003 and rank after 1008.
  // Row 1007 sits one day short of the rank and proves that it is not early.
  const Case cases[] = {
      {1000, false, false, false}, {1001, true, false, false}, {1003, true, true, false},
      {1007, true, true, false},   {1008, true, true, true},
  };
  LevelUI* ui = Open(1001);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.passedUpTo);
    UserData::PassMaxLevelId.SetValue(c.passedUpTo);
    // The interface was built before the number of passed days changed, so the rule is run again
    // by hand for each row.
    ui->MainButtonShowLogic();
    EXPECT_EQ(ui->vqupgrade()->activeSelf(), c.home);
    EXPECT_EQ(ui->vqskin()->activeSelf(), c.skin);
    EXPECT_EQ(ui->vqofficerState()->activeSelf(), c.rank);
  }
}

TEST_F(LevelUITest, ALaterDayShowsItsTopBarAndTheBonusTitle) {
  LevelUI::IsFirstIn = false;
  // The map has no cars, so the wanted notice is what holds back the empty queue. The bar names
  // the day before this one: level 1005 gives day 4.
  LevelUI* ui = Open(1005, [](Map& m) { m.wantedHeadId = 4; });
  EXPECT_EQ(ui->vqLastLevelTopText_Text()->text(), "DAY 4");
  EXPECT_TRUE(Shown(ui->vqLastlevelTop()));
  EXPECT_FALSE(Shown(ui->vqclick()));
  EXPECT_TRUE(Shown(ui->vqwanted())) << "the day starts at once";
  // The two waits enclose the 1.5 s title hide: still up at 1.4 s, gone at 1.6 s.
  Run(1.4);
  EXPECT_TRUE(Shown(ui->vqlevelTop()));
  Run(0.2);
  EXPECT_FALSE(Shown(ui->vqlevelTop()));
  LevelUI::Close();
  engine::Object::Destroy(map->gameObject());
  Eng().Step();

  // The same level gets the bonus title once this id is not 0. The id is static, so it goes back
  // to 0 at the end, or later tests would open bonus days.
  GameManger::VideoUnlockItemMapId = 2001;
  LevelUI* bonus = Open(1005, [](Map& m) { m.wantedHeadId = 4; });
  EXPECT_EQ(bonus->vqlevelTopText_Text()->text(), "BONUS");
  GameManger::VideoUnlockItemMapId = 0;
}

TEST_F(LevelUITest, DelayedHidesOfAClosedInterfaceDoNothing) {
  LevelUI::IsFirstIn = false;
  Open(1005, [](Map& m) { m.wantedHeadId = 4; });
  // Closed at once, while the title's hide is still pending, so the delayed call runs during the
  // wait with no interface left to act on.
  LevelUI::Close();
  Run(2.0);  // the 1.5 s title hide finds no interface
  EXPECT_FALSE(LevelUI::Inst);
}

TEST_F(LevelUITest, APromotionOnALaterDayComesBeforeTheQueue) {
  LevelUI::IsFirstIn = false;
  // An old skin id other than 0 tells the interface that a promotion is due, and the start of the
  // day is put off for it.
  LevelUI::OldRoleSkinId = 2;
  LevelUI* ui = Open(1012, [](Map& m) { m.wantedHeadId = 4; });
  EXPECT_FALSE(ui->gameObject()->activeSelf()) << "hidden for the ceremony";
  EXPECT_FALSE(ui->vqwanted()->activeSelf()) << "the day waits for the ceremony";
  LevelUI::OldRoleSkinId = 0;
  // Showing the interface again is what resumes the held start. With the id back at 0 no ceremony
  // stands in the way, and the notice comes up.
  LevelUI::SetVisible(true);
  EXPECT_TRUE(Shown(ui->vqwanted()));
}

TEST_F(LevelUITest, TheWantedNoticeWaitsForItsTapAndShrinksIntoTheCorner) {
  LevelUI* ui = Open(1026, [](Map& m) {
    m.wantedHeadId = 7;
    m.wantedIsGirl = true;
    m.wantedTipsKey = 141003;
    m.ScanCarGameId = 2;  // the notice wins over a panel
  });
  ASSERT_TRUE(Tap(ui->vqclick()));
  Run(0.15);
  EXPECT_TRUE(Shown(ui->vqwanted()));
  EXPECT_FALSE(Shown(ui->vqscanCarGame()));
  EXPECT_EQ(ui->vqwanted_head_Image()->sprite(), "Head/Girl/7");
  EXPECT_EQ(ui->vqwantedTips_Text()->text(), Common::GetString("@141003"));
  ASSERT_TRUE(Tap(ui->vqwantedMask()));
  // The flag is set and the mask hidden in the tap itself, while the shrinking takes time. After
  // 0.6 s the notice has the scale of its small marker in the corner.
  EXPECT_TRUE(ui->IsShowWanted);
  EXPECT_FALSE(Shown(ui->vqwantedMask()) || Shown(ui->vqwantedTips()));
  Run(0.6);
  EXPECT_NEAR(ui->vqwantedbgTransform()->localScale().x, ui->vqwantedSmallTransform()->localScale().x, 1e-4f);
}

TEST_F(LevelUITest, EntryPanelsRingTheBellAndStartNoQueue) {
  // Each setup fills a single field of the map, and `panel` is the node that should then appear,
  // looked up by name at any depth.
  struct Case {
    void (*setup)(Map&);
    const char* panel;
  };
  const Case cases[] = {
      {[](Map& m) { m.ScanCarGameId = 1; }, "scanCarGame"},
      {[](Map& m) { m.BreakCarId = 1; }, "breakCarGame"},
      {[](Map& m) { m.CourtGameList.push_back({}); }, "CourtGame"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    LevelUI* ui = Open(1006, c.setup);
    // Taken anew for each case, because the bells of the cases before are still in the list.
    const int bells = Heard("Bell");
    ASSERT_TRUE(Tap(ui->vqclick()));
    Run(0.15);
    EXPECT_TRUE(Shown(KvUtils::FindGameObjectByNameInAllChildren(ui->gameObject(), c.panel)));
    EXPECT_EQ(Heard("Bell"), bells + 1);
    EXPECT_FALSE(Map::NowCar());
    LevelUI::Close();
    engine::Object::Destroy(map->gameObject());
    // The tap cleared this flag. Without setting it again the next Open would skip the start
    // screen, and there would be nothing to tap.
    LevelUI::IsFirstIn = true;
    Eng().Step();
  }
}

// ---- money -------------------------------------------------------------------------------------

TEST_F(LevelUITest, ANewMoneyCountStopsTheRunningOneAndGoesOnFromWhatItShows) {
  // Set before the interface exists, so the counter starts at 100 without a run.
  UserData::money.SetValue(100);
  LevelUI* ui = Open(1001);
  Text* counter = ui->vqmoneyValue_Text();
  EXPECT_EQ(counter->text(), "100");
  UserData::money.SetValue(200);
  Run(0.5);
  // Half a second into the count from 100 to 200 the text should be near 150; the bounds leave
  // room for the frame steps and the easing.
  const int halfway = std::stoi(counter->text());
  EXPECT_GT(halfway, 120);
  EXPECT_LT(halfway, 180);
  UserData::money.SetValue(150);
  // Long enough for both counts to have ended. Were the first still running, it would write its
  // last value, 200, over the 150.
  Run(1.1);
  EXPECT_EQ(counter->text(), "150") << "the first count does not finish at 200 afterwards";
}

// ---- the driver and the checks -----------------------------------------------------------------

TEST_F(LevelUITest, TheCardShowsTheDriversNamePlateAndPhoto) {
  LevelUI* ui = Day(1003);
  // A girl with head 12 gives the picture path Head/Girl/12; the name key is left at the default
  // of Driver.
  HandOver(ui, [](Peaple& p) { p.IsGirl = true; p.headId = 12; p.carId = "AB123C"; });
  EXPECT_EQ(ui->vqheadPic_Image()->sprite(), "Head/Girl/12");
  EXPECT_EQ(ui->vqidText_Text()->text(), "AB123C");
  EXPECT_EQ(ui->vqnameText_Text()->text(), Common::GetString("@122001"));
  EXPECT_TRUE(Shown(ui->vqcarCard()));
  EXPECT_NEAR(ui->vqcarCardGroupTransform()->localPosition().x, 0, 1e-3f) << "slid in at the window";
  EXPECT_TRUE(Shown(ui->vqcarTarget()));
}

TEST_F(LevelUITest, EachCheckMarksItsFieldOnceAndARedMarkOpensTheButtonsAtOnce) {
  // The slider's band decides which field can be tapped: the plate at 0.05 and 0.1, the photo from
  // 0.4 to 0.6. `state` is the animator state of the mark, and `red` stands for the wrong sound,
  // the red icon and the opened buttons together.
  struct Case {
    const char* what;
    void (*setup)(Peaple&);
    float slider;
    bool plate;
    const char* state;
    bool red;
  };
  // The photo that differs also belongs to head 9, a man, just like the notice, yet it is marked
  // noMatch: a difference is judged before the wanted list. The last row has the same head number
  // but the other sex, so it is a plain match.
  const Case cases[] = {
      {"plate differs", [](Peaple& p) { p.CarIdIsDifferent = true; }, 0.05f, true, "noMatch", true},
      {"plate matches", nullptr, 0.1f, true, "match", false},
      {"photo differs", [](Peaple& p) { p.HeadIdIsDifferent = true; p.headId = 9; }, 0.5f, false, "noMatch", true},
      {"the wanted man", [](Peaple& p) { p.headId = 9; }, 0.4f, false, "wanted", true},
      {"same photo, other sex", [](Peaple& p) { p.headId = 9; p.IsGirl = true; }, 0.6f, false, "match", false},
  };
  LevelUI* ui = Day(1026, [](Map& m) { m.wantedHeadId = 9; m.wantedIsGirl = false; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One interface serves all the rows, so buttons opened by a red mark are closed first;
    // otherwise the next green row would find them still up.
    LevelUI::CloseNomalChooseButton();
    HandOver(ui, c.setup, c.slider);
    LevelUI_Card* card = ui->vqcarCard_LevelUI_Card();
    engine::Button* field = c.plate ? card->id.Get() : card->head.Get();
    ASSERT_TRUE(field->gameObject()->activeInHierarchy()) << "the band offers the field";
    const int wrong = Heard("Wrong");
    ASSERT_TRUE(Tap(field->gameObject()));
    EXPECT_FALSE(field->interactable());
    // The tapped field gives way to its second object, so the same check cannot be made twice for
    // one driver.
    EXPECT_FALSE(field->gameObject()->activeSelf());
    EXPECT_TRUE((c.plate ? card->id2 : card->head2)->activeSelf());
    Animator* marks = c.plate ? ui->vqidgroup_Animator() : ui->vqheadgroup_Animator();
    EXPECT_EQ(marks->GetCurrentStateInfo(0).name, c.state);
    EXPECT_EQ(Heard("Wrong") - wrong, c.red ? 1 : 0);
    EXPECT_EQ(LevelUI::ChooseButtonIsShow(), c.red);
    Image* icon = c.plate ? ui->vqcarTarget_id_Image() : ui->vqcarTarget_head_Image();
    EXPECT_EQ(icon->color().r > icon->color().g, c.red);
    // The photo rows come after plate rows and still expect false, so each handover has to clear
    // the report of the driver before.
    EXPECT_EQ(LevelUI::IsCheakCarId(), c.plate);
  }
}

TEST_F(LevelUITest, ADriverWithoutACardDoesNotReportThePlateOfTheOneBefore) {
  LevelUI* ui = Day(1003);
  HandOver(ui, nullptr, 0.05f);
  ASSERT_TRUE(Tap(ui->vqcarCard_LevelUI_Card()->id->gameObject()));
  EXPECT_TRUE(LevelUI::IsCheakCarId());
  // Head 0 is a driver without a card. CarCardShow is not called for him, so the report has to be
  // cleared by SetDriver itself.
  LevelUI::SetDriver(Driver([](Peaple& p) { p.headId = 0; }));
  EXPECT_FALSE(LevelUI::IsCheakCarId());
}

TEST_F(LevelUITest, EveryForgedCardCanBeTappedOnceAndAlwaysFails) {
  LevelUI* ui = Day(1003);
  // The second round needs the button enabled again by the new handover; if it stayed disabled
  // from the first, the wrong sound would be missing.
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE(n);
    LevelUI::CloseNomalChooseButton();
    HandOver(ui, [](Peaple& p) { p.IsFakeCard = true; }, 0.05f);
    EXPECT_TRUE(Shown(ui->vqfakeCard()));
    EXPECT_FALSE(Shown(ui->vqcarCardGroup()));
    EXPECT_NEAR(ui->vqfakeCardTransform()->localPosition().x, 0, 1e-3f);
    const int wrong = Heard("Wrong");
    ASSERT_TRUE(Tap(ui->vqfakeCard()));
    EXPECT_FALSE(ui->vqfakeCard_Button()->interactable());
    EXPECT_EQ(Heard("Wrong"), wrong + 1);
    EXPECT_TRUE(LevelUI::ChooseButtonIsShow());
    Run(0.3);
    EXPECT_TRUE(ui->vqfakeCardUnmatch()->activeSelf()) << "the stamp";
    // This tap lands on a disabled button, so the sound count, not the result of Tap, shows that
    // nothing happened.
    ASSERT_TRUE(Tap(ui->vqfakeCard()));
    EXPECT_EQ(Heard("Wrong"), wrong + 1) << "once";
  }
}

TEST_F(LevelUITest, ATipOf30IsTakenOnceAndCountedOnTheLevelNotTheSave) {
  UserData::money.SetValue(500);
  LevelUI* ui = Day(1003);
  Peaple* p = HandOver(ui, [](Peaple& d) { d.CardHasMoneyValue = 30; });
  ASSERT_TRUE(Shown(ui->vqCardMoneyBg()));
  const int levelMoney = Map::GetMoney();
  ASSERT_TRUE(Tap(ui->vqCardMoneyBg()));
  // The value is zeroed before the notes have finished flying, so a second tap in that time would
  // find nothing to pay.
  EXPECT_EQ(p->CardHasMoneyValue, 0) << "taken at the tap";
  EXPECT_FALSE(ui->vqCardMoneyBg_Button()->interactable());
  Run(0.55);
  EXPECT_EQ(ui->vqmoneyadd_Text()->text(), "+30");
  EXPECT_EQ(Map::GetMoney(), levelMoney + 30);
  EXPECT_FALSE(Shown(ui->vqCardMoneyBg()));
  EXPECT_EQ(ui->vqmoneyGroupTransform()->localScale().x, 1.0f) << "the notes are back for the next tip";
  Run(1.2);
  // The counter shows the saved 500 plus the 30 earned on this level, while the save itself stays
  // at 500.
  EXPECT_EQ(ui->vqmoneyValue_Text()->text(), "530");
  EXPECT_EQ(UserData::money.GetInt(), 500);
  EXPECT_EQ(Map::GetMoney(), levelMoney + 30);
}

// ---- the slider --------------------------------------------------------------------------------

TEST_F(LevelUITest, TheSliderBandsMoveTheCardAndLightTheOutlines) {
  struct Case {
    float value;
    bool cardIn, hood, trunk;
  };
  // Pairs of values stand around the edge of the front band: 0.1 still belongs to it, 0.11 does
  // not. The card is in at the front and in the middle, the hood lights at the front and the trunk
  // at the rear, and nothing happens in the gaps between.
  const Case cases[] = {
      {0.0f, true, true, false},  {0.1f, true, true, false},   {0.11f, false, false, false},
      {0.3f, false, false, false}, {0.4f, true, false, false},  {0.5f, true, false, false},
      {0.6f, true, false, false},  {0.7f, false, false, false}, {0.8f, false, false, true},
      {1.0f, false, false, true},
  };
  LevelUI* ui = Day(1003);
  engine::GameObject* car = engine::GameObject::Create("car");
  // The car is bare, so the trunk, the hood and the driver are put into their statics by hand for
  // the slider's handler to find.
  Trunk::Inst = car->AddComponent<Trunk>();
  FrontTrunk::Inst = car->AddComponent<FrontTrunk>();
  Peaple* p = HandOver(ui, [](Peaple& d) { d.UseJiayou = true; });
  Peaple::Driver = p;
  engine::Transform* group = ui->vqcarCardGroupTransform();
  const float out = ui->vqcarCardoutposTransform()->localPosition().x;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Unlike the silent placing in HandOver, this raises the change event, which runs the logic of
    // the bands.
    ui->vqSlider_Slider()->SetValue(c.value);
    Run(0.55);
    EXPECT_NEAR(group->localPosition().x, c.cardIn ? 0 : out, 1e-3f);
    EXPECT_EQ(FrontTrunk::Inst->outlineShown, c.hood);
    EXPECT_EQ(Trunk::Inst->outlineShown, c.trunk);
  }
}

TEST_F(LevelUITest, ANewSliderMoveStopsTheRunningOne) {
  LevelUI* ui = Day(1003);
  HandOver(ui, nullptr);
  Slider* slider = ui->vqSlider_Slider();
  ui->MoveSlider(1.0f);
  Run(1.0);
  const float walked = slider->value();
  // The walk must have passed the centre, or the return to 0.5 below would prove nothing.
  EXPECT_GT(walked, 0.5f);
  LevelUI::SliderToCenter(Map::relese);
  Run(0.6);
  EXPECT_NEAR(slider->value(), 0.5f, 1e-4f);
  Run(1.0);
  EXPECT_NEAR(slider->value(), 0.5f, 1e-4f) << "the walk to the rear was stopped";
}

// ---- decisions and their feedback --------------------------------------------------------------

TEST_F(LevelUITest, TheDriversFlagsPickTheDecisionButtons) {
  struct Case {
    const char* what;
    void (*setup)(Peaple&);
    bool cut, search, release, arrest;
  };
  // The flags rank as cut, then search, then the decisions. The last two rows set a lower flag as
  // well and still get a single button.
  const Case cases[] = {
      {"no flag", nullptr, false, false, true, true},
      {"only release", [](Peaple& p) { p.OnlyRelease = true; }, false, false, true, false},
      {"only arrest", [](Peaple& p) { p.OnlyArrest = true; }, false, false, false, true},
      {"only search", [](Peaple& p) { p.OnlySearch = true; p.OnlyRelease = true; }, false, true, false, false},
      {"car cut first", [](Peaple& p) { p.OnlyCarCut = true; p.OnlySearch = true; }, true, false, false, false},
  };
  LevelUI* ui = Day(1003);
  const engine::Vector3 arrestAt = ui->normalArrestPos;
  const engine::Vector3 releaseAt = ui->normalReleasePos;
  // With a place at x 0 a lone button in the middle would look the same as one of a pair, and the
  // checks below could not tell them apart.
  ASSERT_NE(arrestAt.x, 0.0f) << "the two buttons sit side by side in the template";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelUI::CloseNomalChooseButton();
    HandOver(ui, c.setup);
    LevelUI::ShowNomalChooseButton();
    EXPECT_EQ(Shown(ui->vqcarCut()), c.cut);
    EXPECT_EQ(Shown(ui->vqsearch()), c.search);
    EXPECT_EQ(Shown(ui->vqrelese()), c.release);
    EXPECT_EQ(Shown(ui->vqarrest()), c.arrest);
    const engine::Vector3 a = ui->vqarrest()->GetComponent<RectTransform>()->anchoredPosition3D();
    const engine::Vector3 r = ui->vqrelese()->GetComponent<RectTransform>()->anchoredPosition3D();
    // A single button stands in the middle; the pair goes back to its places.
    if (c.release) {
      EXPECT_FLOAT_EQ(r.x, c.arrest ? releaseAt.x : 0.0f);
    }
    if (c.arrest) {
      EXPECT_FLOAT_EQ(a.x, c.release ? arrestAt.x : 0.0f);
    }
    EXPECT_FLOAT_EQ(a.y, arrestAt.y);
  }
}

// A release tapped at the rear of the car: the officer walks back to the window in 0.5 s, and
// whatever is tapped or asks for the buttons in that time, the car is judged and paid once.
TEST_F(LevelUITest, ADecisionWalksToTheWindowAndIsCarriedOutOnce) {
  LevelUI* ui = Day(1003);
  Peaple* p = HandOver(ui, nullptr, 0.9f);
  // Two right checks are needed, so the driver is innocent and a release is the right choice: 100
  // becomes 150.
  AtBarrier(p, 2);
  LevelUI::ShowNomalChooseButton();
  const std::uint64_t mark = Pub().AnalyticsMark();
  ASSERT_TRUE(Tap(ui->vqrelese()));
  EXPECT_FALSE(LevelUI::ChooseButtonIsShow());
  EXPECT_NEAR(ui->vqSliderTransform()->localPosition().x, 10000, 1) << "the slider is parked";
  EXPECT_FALSE(ui->ShowCarCard);
  EXPECT_EQ(Steps(mark), std::vector<std::string>{"Relese"});
  // Half of the 0.5 s walk. The next wait brings the total to 0.6 s, past its end.
  Run(0.25);
  EXPECT_EQ(Map::GetMoney(), 100) << "judged when the officer is back at the window";
  // A trunk closing or a check ending during the walk asks for the buttons again: not now.
  LevelUI::ShowNomalChooseButton();
  EXPECT_FALSE(LevelUI::ChooseButtonIsShow());
  // Called directly because the buttons are hidden by now. Both calls have to be dropped while the
  // first decision is still being carried out.
  ui->Relese();
  ui->Arrest();
  Run(0.35);
  EXPECT_NEAR(ui->vqSlider_Slider()->value(), 0.5f, 1e-4f);
  EXPECT_EQ(Map::GetMoney(), 150);
  const std::string text = RadioText(ui);
  EXPECT_TRUE(text == "Good Job!" || text == "Nice Try!") << text;
  EXPECT_TRUE(RadioGreen(ui));
  Map::DoChoose(Map::relese);
  Map::DoChoose(Map::arrest);
  EXPECT_EQ(Map::GetMoney(), 150) << "one decision per car";
  EXPECT_EQ(Steps(mark), std::vector<std::string>{"Relese"});
}

TEST_F(LevelUITest, ReleasingAGuiltyDriverCostsAndTheRadioSaysSoInRed) {
  LevelUI* ui = Day(1003);
  Peaple* p = HandOver(ui, [](Peaple& d) { d.CarIdIsDifferent = true; });
  AtBarrier(p, 0);
  LevelUI::ShowNomalChooseButton();
  const int wrong = Heard("Wrong");
  ASSERT_TRUE(Tap(ui->vqrelese()));  // the slider is at the window: judged inside the tap
  // A wrong release takes 25 from the starting 100.
  EXPECT_EQ(Map::GetMoney(), 75);
  EXPECT_EQ(Heard("Wrong") - wrong, 1);
  const std::string text = RadioText(ui);
  EXPECT_TRUE(text == "You made a wrong choice." || text == "Are you serious?") << text;
  EXPECT_FALSE(RadioGreen(ui));
  EXPECT_TRUE(ui->vqinterphone_Animator()->enabled());
}

// Each message stays up its full 2 s: a second one 1.5 s after the first is not cut short.
TEST_F(LevelUITest, EachRadioMessageStaysUpTwoSeconds) {
  LevelUI* ui = Day(1003);
  LevelUI::ShowInterphone(101001, true);
  EXPECT_EQ(RadioText(ui), "Good Job!");
  // The second message starts at 1.5 s and so lasts until 3.5 s. The checks fall at 2.5 s, after
  // the first message's own end at 2 s, and at 3.6 s.
  Run(1.5);
  LevelUI::ShowInterphone(102004, false);
  EXPECT_EQ(RadioText(ui), "Are you serious?");
  Run(1.0);
  EXPECT_EQ(RadioText(ui), "Are you serious?") << "2.5 s after the first message";
  Run(1.1);
  EXPECT_EQ(RadioText(ui), "<none>");
  EXPECT_FALSE(ui->vqinterphone_Animator()->enabled());
  EXPECT_FALSE(Shown(ui->vqinterphone1()) || Shown(ui->vqinterphone2()) || Shown(ui->vqinterphone3()));
}

TEST_F(LevelUITest, AContrabandFindShowsThePictureAndTheButtonsASecondAfterItHasGrown) {
  LevelUI* ui = Day(1003);
  Peaple* p = HandOver(ui, nullptr);
  AtBarrier(p, 0);
  const int wrong = Heard("Wrong");
  LevelUI::ShowContraband(4, 111004);
  EXPECT_EQ(Heard("Wrong") - wrong, 1);
  EXPECT_GT(ui->vqcarTarget_Trunk_Image()->color().r, ui->vqcarTarget_Trunk_Image()->color().g + 0.3f);
  EXPECT_TRUE(Shown(ui->vqcontraband()));
  EXPECT_EQ(ui->vqitemPic_Image()->sprite(), "Contraband/4");
  // The background, the light and the name wait until the picture has grown to full size.
  EXPECT_FALSE(Shown(ui->vqitembg()));
  Run(0.55);
  EXPECT_NEAR(ui->vqitemPicTransform()->localScale().x, 1, 1e-4f);
  EXPECT_TRUE(Shown(ui->vqitembg()) && Shown(ui->vqitemlight()));
  EXPECT_EQ(ui->vqitemName_Text()->text(), Common::GetString("@111004"));
  // The picture needs about 0.5 s and the buttons a second more. At 1.45 s they are still away,
  // and at 1.55 s they are up.
  Run(0.9);
  EXPECT_FALSE(LevelUI::ChooseButtonIsShow());
  Run(0.1);
  ASSERT_TRUE(LevelUI::ChooseButtonIsShow());
  // The arrest puts the pop-up away.
  ASSERT_TRUE(Tap(ui->vqarrest()));
  EXPECT_FALSE(Shown(ui->vqcontraband()));
  // A match number of 0 made the car guilty, so the arrest is right and earns 50.
  EXPECT_EQ(Map::GetMoney(), 150);
}

TEST_F(LevelUITest, APassedCheckCountsASecondLaterAndBringsTheSliderOrTheButtons) {
  struct Case {
    const char* what;
    int match;
    int countedBefore;
    bool buttons;
  };
  // The passed check adds one: 1 becomes 2 of 3 and the slider returns, 2 becomes 3 of 3 and the
  // buttons open. A guilty car has no number to reach, so it gets the slider back.
  for (const Case c : {Case{"checks still missing", 3, 1, false}, Case{"the last check", 3, 2, true},
                       Case{"a guilty car", 0, 0, false}}) {
    SCOPED_TRACE(c.what);
    LevelUI* ui = Day(1003);
    Peaple* p = HandOver(ui, nullptr);
    AtBarrier(p, c.match);
    map->carMatchNumber = c.countedBefore;
    // The slider is parked first, so that finding it at its shown place later proves that it was
    // brought back.
    LevelUI::SetSliderVisible(false);  // the trunk was tapped
    const int right = Heard("Right");
    LevelUI::ShowCheakFinish(false);
    EXPECT_EQ(Heard("Right") - right, 1);
    EXPECT_TRUE(Shown(ui->vqcheakGroup()) && Shown(ui->vqcarTarget()));
    EXPECT_GT(ui->vqcarTarget_Trunk_Image()->color().g, ui->vqcarTarget_Trunk_Image()->color().r + 0.3f);
    // The waits enclose the one second that the mark stays up: 0.95 s, then 1.05 s.
    Run(0.95);
    EXPECT_TRUE(Shown(ui->vqcheakGroup()));
    Run(0.1);
    EXPECT_FALSE(Shown(ui->vqcheakGroup()));
    EXPECT_EQ(LevelUI::ChooseButtonIsShow(), c.buttons);
    EXPECT_NEAR(ui->vqSliderTransform()->localPosition().x, c.buttons ? 10000 : ui->sliderShowPos.x, 1)
        << "the slider comes back only while checks are missing";
    LevelUI::Close();
    engine::Object::Destroy(map->gameObject());
    Eng().Step();
  }
}

// The search hands the car to its game, which brings the buttons back without the search.
TEST_F(LevelUITest, ASearchClearsItsFlagAndTheButtonsComeBackAfterIt) {
  LevelUI* ui = Day(1004);
  Peaple* p = HandOver(ui, [](Peaple& d) { d.OnlySearch = true; d.HeadIdIsDifferent = true; });
  AtBarrier(p, 0);
  LevelUI::ShowNomalChooseButton();
  ASSERT_TRUE(Shown(ui->vqsearch()));
  const std::uint64_t mark = Pub().AnalyticsMark();
  ASSERT_TRUE(Tap(ui->vqsearch()));
  // The flag outranks the decisions, so leaving it set would offer the search again in place of
  // release and arrest.
  EXPECT_FALSE(p->OnlySearch);
  EXPECT_FALSE(LevelUI::ChooseButtonIsShow());
  EXPECT_FALSE(ui->IsChoosing()) << "at the window already: the search game has the car";
  for (const std::string& step : Steps(mark))
    EXPECT_EQ(step, "SearchStart") << "the level reports no step of its own: only the search game its start";
  LevelUI::ShowNomalChooseButton();  // the search game is over
  EXPECT_TRUE(Shown(ui->vqarrest()) && Shown(ui->vqrelese()));
  EXPECT_FALSE(Shown(ui->vqsearch()));
  // A search is no decision, so the money stays at its starting value.
  EXPECT_EQ(Map::GetMoney(), 100);
}

// ---- the tutorial ------------------------------------------------------------------------------

TEST_F(LevelUITest, TheSecondDaysSliderStepStartsAfterTheTrunk) {
  NewHelp::Create();
  LevelUI* ui = Day(1002);
  HandOver(ui, nullptr);
  LevelUI::ShowTrunk2SliderHelp();
  Run(0.1);
  ASSERT_TRUE(NewHelp::Inst->cheak);
  EXPECT_EQ(NewHelp::Inst->cheak->helpSign, 8);
  // Moving the slider out of the middle completes the step, which is then stored under its number,
  // 8, as done.
  ui->vqSlider_Slider()->SetValue(0.7f);
  EXPECT_EQ(engine::Prefs::Store().GetInt("newhelp8", 0), 1);
}

}  // namespace
