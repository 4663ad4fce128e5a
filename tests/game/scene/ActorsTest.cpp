// People, the officer and the cars at the barrier: animator states, names, plates, wheels, moves,
// the shoot-out count and the story endings.
#include <gtest/gtest.h>

#include <set>

#include "SceneFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/level/scene/Car_UFO.h"
#include "game/level/scene/Story_3.h"
#include "game/level/ui/LevelUI.h"
#include "game/level/scene/Trunk.h"

using namespace game;
using engine::Vector3;

namespace {

// Reads the animator's own integer rather than the state the person or officer holds, so a test
// can tell a value that was sent from one merely remembered. The component's object must carry an
// Animator, as the pointer is used unchecked.
int Type(engine::Component* c) { return c->gameObject()->GetComponent<engine::Animator>()->GetInteger("type"); }
// Marks the animator so that a later look shows whether anything was sent since.
void Mark(engine::Component* c) { c->gameObject()->GetComponent<engine::Animator>()->SetInteger("type", -99); }

// Whether a rotation is the turn that these Euler angles describe.
bool SameTurn(const engine::Quaternion& q, const Vector3& euler) {
  // The angles go through a real transform, so the engine's own Euler conversion decides which
  // turn they mean. The probe is destroyed again before the answer is returned.
  engine::GameObject* probe = engine::GameObject::Create("probe");
  probe->transform()->SetLocalEulerAngles(euler);
  // A quaternion and its negative are the same turn, hence the absolute value. The dot is the
  // cosine of half the angle between the turns, so 0.9999 lets through a difference of about 1.6
  // degrees.
  const float d = std::abs(glm::dot(q, probe->transform()->localRotation()));
  engine::Object::Destroy(probe);
  return d > 0.9999f;
}

class Actors : public SceneTest {};

TEST_F(Actors, PeoplesStatesReachTheAnimatorAndTheXrayTwinOnceEach) {
  Load("mapQueue");
  Peaple* driver = CarAt(0)->driver.Get();
  ASSERT_TRUE(driver && driver->toushi);
  Peaple* twin = driver->toushi.Get();
  // Created driving: nothing was sent, the animator's own start stands for it.
  EXPECT_EQ(Type(driver), 3);
  EXPECT_EQ(driver->NowState(), Peaple::drive);
  driver->SetAction(Peaple::Terrified, true);
  EXPECT_EQ(Type(driver), 7);
  EXPECT_EQ(Type(twin), 7);
  // The marks overwrite only the animators; both people still hold Terrified. If the repeated call
  // below were sent, 7 would replace -99.
  Mark(driver);
  Mark(twin);
  driver->SetAction(Peaple::Terrified, true);
  EXPECT_EQ(Type(driver), -99) << "a state already held is not sent again";
  EXPECT_EQ(Type(twin), -99);
  driver->SetAction(Peaple::victory, false);
  EXPECT_EQ(Type(twin), -99) << "not copied when asked not to";
  std::set<int> dances;
  // Forty draws make a missed dance very unlikely: with four equally likely dances, the chance of
  // lacking one is about 4 * 0.75^40, or 0.00004.
  for (int i = 0; i < 40; ++i) {
    // The idle in between is needed for a new draw, because a dance already held is kept.
    driver->SetAction(Peaple::idle, true);
    driver->SetAction(Peaple::dance, true);
    dances.insert(Type(driver));
    Mark(driver);
    driver->SetAction(Peaple::dance, true);
    EXPECT_EQ(Type(driver), -99) << "a second dance keeps the one drawn";
  }
  // Equality checks both directions: each of the four numbers turned up, and no other number did.
  EXPECT_EQ(dances, (std::set<int>{2000, 2001, 2002, 2003}));
  // Hidden and shown again, the person is asked anew for anything but driving.
  driver->SetAction(Peaple::Terrified, true);
  // Hiding makes the person forget Terrified and count as driving. So the drive request below
  // leaves the mark alone, while Terrified, held before the hiding, is sent again as 7.
  driver->gameObject()->SetActive(false);
  driver->gameObject()->SetActive(true);
  Mark(driver);
  driver->SetAction(Peaple::drive, true);
  EXPECT_EQ(Type(driver), -99);
  driver->SetAction(Peaple::Terrified, true);
  EXPECT_EQ(Type(driver), 7);
}

TEST_F(Actors, TheOfficersStatesReachTheAnimatorOnce) {
  Load("mapQueue");
  Role* r = Role::Inst.Get();
  r->SetAction(Role::walk);
  EXPECT_EQ(Type(r), 1);
  Mark(r);
  r->SetAction(Role::walk);
  EXPECT_EQ(Type(r), -99);
  r->SetAction(Role::dance);
  EXPECT_GE(Type(r), 2000);
  EXPECT_LE(Type(r), 2003);
  // For the officer the state assumed after hiding is idle, where for the people in the cars it is
  // drive.
  r->gameObject()->SetActive(false);
  r->gameObject()->SetActive(true);
  Mark(r);
  r->SetAction(Role::idle);
  EXPECT_EQ(Type(r), -99) << "after hiding, idle is what the animator already shows";
}

TEST_F(Actors, ANameKeyIsDrawnFromTheTwentyNamesOfThePersonsSex) {
  // The key is drawn when the map loads, so each pass needs a fresh map; one load would test a
  // single draw per car.
  for (int i = 0; i < 12; ++i) {
    Load("mapQueue");
    struct Case {
      int car;
      int from, to;
    };
    // car1's driver is a woman, car2's a man; car3's keeps the key of its template.
    for (Case c : {Case{0, 121001, 121020}, Case{1, 122001, 122020}, Case{2, 122007, 122007}}) {
      // Both bounds are inclusive. For the third car they are equal, so the two checks together
      // demand exactly 122007.
      const int key = CarAt(c.car)->driver->nameKey;
      EXPECT_GE(key, c.from) << c.car;
      EXPECT_LE(key, c.to) << c.car;
    }
    engine::Object::Destroy(Map::Inst->gameObject());
    Eng().Step();
  }
}

TEST_F(Actors, PlatesAreTwoLettersAndThreeDigitsAndADifferentCardPlateReallyDiffers) {
  // Thirty loads of three cars give ninety plates, so that both the matching and the differing
  // card get a chance to occur.
  for (int i = 0; i < 30; ++i) {
    Load("mapQueue");
    for (int c = 0; c < 3; ++c) {
      Car* car = CarAt(c);
      const std::string& plate = car->Plate();
      // This one is an ASSERT because the lines below index the plate up to position 4.
      ASSERT_EQ(plate.size(), 5u);
      EXPECT_TRUE(std::isupper(plate[0]) && std::isupper(plate[1])) << plate;
      EXPECT_TRUE(std::isdigit(plate[2]) && std::isdigit(plate[3]) && std::isdigit(plate[4])) << plate;
      EXPECT_EQ(car->IDF->text, plate);
      EXPECT_EQ(car->IDB->text, plate);
      // The flag alone is not enough: a changed number that happened to equal the plate would fail
      // here.
      if (car->driver->CarIdIsDifferent)
        EXPECT_NE(car->driver->carId, plate);
      else
        EXPECT_EQ(car->driver->carId, plate);
    }
    engine::Object::Destroy(Map::Inst->gameObject());
    Eng().Step();
  }
  // A car with nobody in its seat still gets its plate, and says why no card carries it.
  engine::LogCapture log;
  // The log capture is already open at this point, so a message logged while the component is
  // being added is caught too.
  Car* empty = engine::GameObject::Create("emptyCar")->AddComponent<Car>();
  EXPECT_EQ(empty->Plate().size(), 5u);
  EXPECT_FALSE(empty->driver);
  EXPECT_TRUE(log.Contains("emptyCar has no driver"));
  // Nothing is expected of these calls except that they get through without a driver. The 1.1 s
  // run outlasts the 1 s move, so its ending is covered as well.
  empty->WindowDownFinish();
  empty->MoveTarget(engine::GameObject::Create("away")->transform(), 1, 0, true, nullptr);
  Run(1.1f);
}

TEST_F(Actors, EachCarSpinsItsOwnWheelsFromTheirOwnRestAngles) {
  Load("mapQueue");
  Map::StartGame(true);
  Car* first = CarAt(0);
  Car* second = CarAt(1);
  // With true the first car is under way after one frame; StartGame(false) would wait a second
  // first.
  Eng().Step();
  EXPECT_TRUE(first->WheelsSpinning());
  // The second car moves up in the queue (no spin of its own yet): drive it as the next car would.
  second->MoveTarget(Map::Inst->pointGroup->carGo.Get(), 4, 0, true, nullptr);
  Run(0.4f);
  // The right-hand wheels keep their half turn about y while spinning about x.
  EXPECT_NEAR(std::fmod(second->wheel[1]->localEulerAngles().y + 360, 360), 180, 0.5f);
  EXPECT_NEAR(std::fmod(second->wheel[0]->localEulerAngles().y + 360, 360), 0, 0.5f);
  Run(2.2f);  // the first car has arrived
  // At 0.4 + 2.2 = 2.6 s the first car's 2.5 s drive is over, while the second car's 4 s move has
  // about 1.4 s left. The last run takes the total to 4.6 s, past both.
  EXPECT_FALSE(first->WheelsSpinning());
  EXPECT_TRUE(second->WheelsSpinning()) << "the end of one car's drive leaves the other's wheels alone";
  Run(2.0f);
  EXPECT_FALSE(second->WheelsSpinning());
}

TEST_F(Actors, TheOfficersMovesSetTheStateAtOnceAndEndIdleWithTheCallback) {
  Load("mapQueue");
  engine::Transform* to = Point(&PointGroup::rolePos3);
  int called = 0;
  const double t0 = Now();
  // A 2 s move after a 1 s delay: the state changes during this call, the officer stays put until
  // t0 + 1, and the callback is due at t0 + 3.
  Role::MoveTarget(to, Role::walk, 2, 1, [&called] { ++called; });
  EXPECT_EQ(Role::Inst->nowState, Role::walk);
  const Vector3 from = Officer()->position();
  RunUntil(t0 + 0.95);
  ExpectNear(Officer()->position(), from, 1e-4f, "waiting out the delay");
  RunUntil(t0 + 2.0);
  EXPECT_EQ(called, 0);
  // Two frames of 1/60 s are allowed for the move to finish and report.
  RunUntil(t0 + 3.0 + 2.0 / 60);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Role::Inst->nowState, Role::idle);
  ExpectNear(Officer()->position(), to->position(), 1e-4f);
  // Placed at once, and the caller hears of it at once too.
  Role::MoveTarget(Point(&PointGroup::rolePos1), Role::idle, 0, 0, [&called] { ++called; });
  // No frame has run since the call, so with zero duration and zero delay the callback must have
  // fired inside MoveTarget.
  EXPECT_EQ(called, 2);
  ExpectNear(Officer()->position(), Point(&PointGroup::rolePos1)->position(), 1e-4f);
}

TEST_F(Actors, ALockedPreviewStandsOnItsPedestalAndRepeatedCallsKeepTheHeight) {
  Load("mapQueue");
  engine::GameObject* taizi = engine::GameObject::Create("taizi");
  for (bool home : {false, true}) {
    engine::GameObject* go = engine::Resources::Instantiate("NewRole/Woman/womanRole5");
    Role* preview = go->GetComponent<Role>();
    go->transform()->SetPosition({4, home ? 2.0f : 0.0f, 1});
    preview->IsSkin = true;
    // At home the pedestal takes the height the preview was placed at, here 2; on the map it takes
    // the fixed height, whatever the preview's own.
    const float base = home ? 2.0f : Role::kMapTaiziHeight;
    // An offset added to the current height would show up here, as the preview would climb by
    // kAboveTaizi on each call.
    for (int call = 0; call < 3; ++call) {
      preview->UpdateSkin(taizi->transform(), home);
      EXPECT_NEAR(taizi->transform()->position().y, base, 1e-5f) << home << " call " << call;
      EXPECT_NEAR(go->transform()->position().y, base + Role::kAboveTaizi, 1e-5f) << home << " call " << call;
    }
    EXPECT_EQ(preview->nowState, Role::idlePose);
  }
}

TEST_F(Actors, OnlyALivingGunmanCountsTowardTheShootOutsWin) {
  Load("mapQueue");
  engine::GameObject* trunk = engine::GameObject::Create("trunk");
  engine::GameObject* men[2];
  for (int i = 0; i < 2; ++i) {
    // The gunmen are placed under the trunk before the Trunk component is added, so they are
    // already there when it starts.
    men[i] = engine::GameObject::Create("gunman", trunk->transform());
    men[i]->AddComponent<Peaple>()->IsScoundrel = true;
  }
  // Someone who is no gunman is no count, wherever the shot lands.
  engine::GameObject* hostage = engine::GameObject::Create("hostage");
  hostage->AddComponent<Peaple>();
  Trunk::Inst = trunk->AddComponent<Trunk>();
  Role* r = Role::Inst.Get();
  // ShootFinish is called by hand, so the shot does not depend on a clip reaching its end. A null
  // target stands for a shot that hits nobody.
  auto shoot = [&](engine::GameObject* at) {
    Role::Shoot({0, 1, 5}, at ? at->transform() : nullptr);
    r->ShootFinish();
    Run(0.2f);
  };
  shoot(men[0]);
  shoot(men[0]);  // into the body again
  shoot(nullptr);
  shoot(hostage);
  // Longer than the 2 s between the last gunman's fall and the win, so a body, a miss or the
  // hostage wrongly counted as the second gunman would have opened the result by now.
  Run(2.5f);
  EXPECT_EQ(Verdict(), -1) << "one gunman still stands";
  EXPECT_EQ(men[0]->GetComponent<Peaple>()->NowState(), Peaple::Dead);
  shoot(men[1]);
  EXPECT_EQ(Verdict(), -1);
  // With the 0.2 s inside shoot this makes 2.3 s since the shot, just past the 2 s wait.
  Run(2.1f);
  EXPECT_EQ(Verdict(), 1) << "the last gunman down wins 2 s later";
}

TEST_F(Actors, SomeoneWithoutHiddenObjectsHasNoneToSearch) {
  Load("mapQueue");
  EXPECT_EQ(CarAt(0)->driver->GetSearchItemListNum(), 0);
  // The driver has to be out as soon as the call returns, as no frame runs in between; an empty
  // search list does not keep him in the car.
  CarAt(0)->Search(Point(&PointGroup::SearchPos));
  EXPECT_TRUE(CarAt(0)->IsDriverOut());
}

TEST_F(Actors, TheHandOverClipBringsTheSliderOnceTheWindowIsDown) {
  Load("mapQueue");
  Map::StartGame(true);
  Peaple* driver = CarAt(0)->driver.Get();
  // The sum is 2.5 s of driving up, 0.5 s for the window and 0.1 s to spare. The two runs below
  // then look at about 3.6 s and 4.2 s, on either side of the hand-over.
  Run(2.5f + 0.5f + 0.1f);  // at the barrier, window down
  EXPECT_EQ(driver->NowState(), Peaple::exitCar);
  EXPECT_EQ(LevelUI::Inst->Driver(), driver);
  Run(0.5f);
  EXPECT_TRUE(driver->jiazhao->activeSelf()) << "the licence shows in the hand";
  Run(0.6f);
  EXPECT_FALSE(driver->jiazhao->activeSelf()) << "and is handed over";
}

// ---- story endings ---------------------------------------------------------------------------

TEST_F(Actors, TheAmbushEndsTheDayInAWinSevenAndAQuarterSecondsAfterItStarts) {
  Map* map = Load("mapStory");
  Map::StartGame(true);
  Run(3.5f);
  Car* first = CarAt(0);
  Story_3* story = map->gameObject()->GetComponentInChildren<Story_3>();
  ASSERT_TRUE(story);
  // Read only after the 3.5 s run, because a waiting car moves up while the first drives to the
  // barrier; an earlier reading would differ from the end position even without a new call.
  const Vector3 secondAt = CarAt(1)->transform()->position();
  Map::DoChoose(Map::relese);  // no after-check lines: the story takes the car at once
  const double t0 = Now();
  RunUntil(t0 + 2.5 + 2.0 / 60);
  ExpectNear(first->transform()->position(), {-25, 0, 0}, 0.1f, "the car in the trap");
  RunUntil(t0 + 2.75 + 2.0 / 60);
  ExpectNear(story->car1->position(), story->pos1->position(), 0.1f, "police cars closed in");
  // The looks at 3.7 s and 3.8 s bracket the explosion, and those at 7.2 s and 7.3 s bracket the
  // win in the same way.
  RunUntil(t0 + 3.7);
  EXPECT_FALSE(story->boom->gameObject()->activeSelf());
  RunUntil(t0 + 3.8);
  EXPECT_TRUE(story->boom->gameObject()->activeSelf());
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "the wreck stands in for the car";
  EXPECT_TRUE(story->carBreak->gameObject()->activeSelf());
  RunUntil(t0 + 6.3);
  EXPECT_TRUE(story->smoke1->gameObject()->activeSelf());
  RunUntil(t0 + 7.2);
  EXPECT_EQ(Verdict(), -1);
  RunUntil(t0 + 7.3);
  EXPECT_EQ(Verdict(), 1);
  EXPECT_EQ(map->carListIndex, 1) << "no later car is sent";
  Run(3);
  ExpectNear(CarAt(1)->transform()->position(), secondAt, 1e-3f, "the second car never comes");
}

TEST_F(Actors, APlainStoryLetsTheCarDriveOffAndTheDayGoOn) {
  Map* map = Load("mapPlainStory");
  Map::StartGame(true);
  Run(3.5f);
  Car* first = CarAt(0);
  Map::DoChoose(Map::relese);
  Run(1.1f);
  EXPECT_EQ(Map::NowCar(), CarAt(1)) << "the next car comes 1 s after the first leaves";
  // This makes 2.6 s since the release, enough for the first car to drive off and be hidden.
  Run(1.5f);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(map->carListIndex, 2);
}

TEST_F(Actors, TheBoarWalksUpAndTheSaucerOpensItsHatch) {
  Load("mapRiders");
  Map::StartGame(true);
  Car* boar = CarAt(0);
  Eng().Step();
  EXPECT_EQ(Type(boar), 1) << "walking up";
  EXPECT_EQ(boar->driver->NowState(), Peaple::qizhu);
  Run(2.6f);
  EXPECT_EQ(Type(boar), 0) << "standing at the barrier";
  EXPECT_EQ(boar->driver->NowState(), Peaple::qizhu_geijiazhao);
  Map::DoChoose(Map::relese);
  // The next car is called 1 s after the release, so the saucer is already on its way while the
  // boar runs off.
  Run(1.2f);
  EXPECT_EQ(Type(boar), 2) << "running off";
  Run(2.5f);  // the saucer at the barrier: its hatch opens in two stages
  Car* ufo = CarAt(1);
  Run(1.1f);
  // Compared as turns because a pitch beyond 90 degrees, such as -150, can read back as a
  // different set of Euler angles for the same rotation.
  EXPECT_TRUE(SameTurn(ufo->window->localRotation(), {-150, 0, 0})) << "first hatch";
  // The cast is unchecked and relies on the second car of mapRiders being a Car_UFO.
  EXPECT_TRUE(SameTurn(static_cast<Car_UFO*>(ufo)->window2->localRotation(), {-60, 0, 0})) << "second hatch";
  EXPECT_EQ(ufo->driver->NowState(), Peaple::kaochuang) << "no card: the driver leans at the hatch";
}

}  // namespace
