// The rear trunk and its items, and the hood, on the car at the barrier: what a tap opens, how
// harmless items fly out and drop back, what contraband does, the shoot-out count, the tutorial
// step, and the hood's games through to the officer's return.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/ObjectCloner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/OutlineHighlight.h"
#include "game/core/Sql.h"
#include "game/level/scene/FrontTrunk.h"
#include "game/level/scene/Item.h"
#include "game/level/scene/Trunk.h"
#include "game/level/scene/TwoTrunk.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

// Describes what MakeTrunk puts below a trunk door. The defaults make an empty trunk, so a test
// names only the fields that differ, as in {.harmless = 2, .contraband = true}.
struct Content {
  int harmless = 0;
  bool contraband = false;
  int gunmen = 0;
  int hostages = 0;
  // Creates the hostages before the gunmen, so that a count depending on who comes first below the
  // door would show up.
  bool hostageFirst = false;
};

class TrunkTest : public SceneTest {
 protected:
  // The first car of the three-car day at its barrier, window down, driver handing over.
  void SetUp() override {
    Load("mapQueue");
    Map::StartGame(true);
    Run(3.5f);
    car = CarAt(0);
    ASSERT_EQ(Map::NowCar(), car);
  }

  // The collider and the outline go on before the caller adds its Trunk, Item or FrontTrunk, so
  // both are there when that component starts.
  GameObject* Thing(const std::string& name, GameObject* parent, const Vector3& at) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(at);
    go->AddComponent<engine::BoxCollider>();
    go->AddComponent<engine::OutlineHighlight>();
    return go;
  }
  // Sets exactly one of the two flags: a person is either a gunman or a hostage, and the shoot-out
  // count must tell them apart.
  Peaple* Person(GameObject* group, bool gunman) {
    GameObject* go = GameObject::Create(gunman ? "gunman" : "hostage", group->transform());
    Peaple* p = go->AddComponent<Peaple>();
    p->IsScoundrel = gunman;
    p->IsKidnap = !gunman;
    return p;
  }

  // A trunk door at the back of the car with `c` below its group; the car's trunk from now on.
  template <class T = Trunk>
  T* MakeTrunk(const Content& c) {
    // What lies below the door is the trunk's, as when no group is named.
    GameObject* door = Thing("door", car->gameObject(), {2, 1, 0});
    GameObject* group = door;
    // Harmless items lie 0.3 apart along x, so three stand at 0, 0.3 and 0.6. Contraband is pushed
    // after them, so its index in items equals the harmless count.
    for (int i = 0; i < c.harmless; ++i) items.push_back(Thing("item", group, {0.3f * i, 0, 0})->AddComponent<Item>());
    if (c.contraband) {
      Item* x = Thing("contraband", group, {0, 0, 0.3f})->AddComponent<Item>();
      x->IsContraband = true;
      x->PicId = 2;
      x->nameKey = 111002;
      items.push_back(x);
    }
    if (c.hostageFirst)
      for (int i = 0; i < c.hostages; ++i) people.push_back(Person(group, false));
    for (int i = 0; i < c.gunmen; ++i) people.push_back(Person(group, true));
    if (!c.hostageFirst)
      for (int i = 0; i < c.hostages; ++i) people.push_back(Person(group, false));
    // The trunk component goes on last, when its items and people are already below the door for
    // it to find.
    T* t = door->AddComponent<T>();
    // The static calls take no trunk argument and work on Inst. Without this line they would miss
    // the trunk just built.
    Trunk::Inst = t;
    Eng().Step();  // the items start
    return t;
  }

  // The glow has to come first because a dark door ignores the tap. The items take taps only once
  // this has run its full 0.8 s.
  void OpenTrunk(Trunk* t) {
    Trunk::SetOutlieVisible(true);
    t->OnMouseUpAsButton();
    Run(0.5f + 0.3f);  // the door, then the walk to the trunk spot
  }

  Car* car = nullptr;
  // Both lists hold plain pointers to objects the scene owns. Destroying a trunk also destroys
  // what lies below it, so a test that builds another one must clear the list it used, or index 0
  // would still name a dead object.
  std::vector<Item*> items;
  std::vector<Peaple*> people;
};

// ---- the door --------------------------------------------------------------------------------

TEST_F(TrunkTest, TheDoorGlowsOnlyAtTheRearAndOpensOncePerTap) {
  Trunk* t = MakeTrunk({.harmless = 1});
  auto* outline = t->gameObject()->GetComponent<engine::OutlineHighlight>();
  EXPECT_FALSE(outline->enabled()) << "dark until the officer reaches the rear";
  t->OnMouseUpAsButton();
  EXPECT_FALSE(t->Tapped()) << "a dark door takes no tap";
  Trunk::SetOutlieVisible(true);
  EXPECT_TRUE(outline->enabled());
  // Taken after the ignored tap on the dark door, so only the next two taps can add events.
  const auto mark = Pub().AnalyticsMark();
  t->OnMouseUpAsButton();
  t->OnMouseUpAsButton();  // a second, quick tap
  Eng().Step();
  EXPECT_EQ(EventsSince(mark, "LevelOperation").size(), 1u) << "one opening for two quick taps";
  EXPECT_FALSE(outline->enabled());
  EXPECT_FALSE(t->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
  Run(0.55f);
  ExpectAngles(t->transform()->localEulerAngles(), {60, 0, 0}, 0.5f, "open");
  EXPECT_TRUE(Trunk::IsOpen());
  // Once tapped, the rear band never lights the trunk again.
  Trunk::SetOutlieVisible(false);
  // Switching off and on again plays the officer leaving the rear and coming back.
  Trunk::SetOutlieVisible(true);
  EXPECT_FALSE(outline->enabled());
}

TEST_F(TrunkTest, AnEmptyTrunkPassesItsCheckAndClosesASecondLater) {
  Trunk* t = MakeTrunk({});
  const int before = Map::Inst->carMatchNumber;
  Trunk::SetOutlieVisible(true);
  t->OnMouseUpAsButton();
  Run(0.55f);
  EXPECT_TRUE(Trunk::IsOpen());
  EXPECT_FALSE(t->IsClosed());
  // This is 1.45 s after the tap: the door took 0.5 s and the banner's second ends at about 1.5 s,
  // so nothing is counted yet. The next 0.2 s crosses that point.
  Run(0.9f);
  EXPECT_EQ(Map::Inst->carMatchNumber, before) << "counted when the banner hides, 1 s after the pass";
  Run(0.2f);
  EXPECT_EQ(Map::Inst->carMatchNumber, before + 1);
  EXPECT_TRUE(t->IsClosed());
  Run(0.55f);
  ExpectAngles(t->transform()->localEulerAngles(), {0, 0, 0}, 0.5f, "shut");
  Trunk::FinishAction();  // a second close does nothing
  EXPECT_EQ(Map::Inst->carMatchNumber, before + 1);
}

// ---- the items -------------------------------------------------------------------------------

TEST_F(TrunkTest, HarmlessItemsFlyOutThenDropBackAndTheCheckPasses) {
  Trunk* t = MakeTrunk({.harmless = 3});
  for (Item* i : items) EXPECT_FALSE(i->ShowLine()) << "dark while the door is shut";
  items[0]->OnMouseUpAsButton();
  EXPECT_EQ(t->ItemsLeft(), 3) << "a closed trunk's items take no tap";
  OpenTrunk(t);
  for (Item* i : items) EXPECT_TRUE(i->ShowLine()) << "lit once the officer is at the trunk";
  const Vector3 cam = Cam()->position();
  std::vector<Vector3> rest;
  // World positions noted before any tap; both the landing side and the way back are measured from
  // them.
  for (Item* i : items) rest.push_back(i->transform()->position());
  const int before = Map::Inst->carMatchNumber;
  // Counting the repeated taps would take ItemsLeft from 3 to -3 instead of 0.
  for (Item* i : items) {
    i->OnMouseUpAsButton();
    i->OnMouseUpAsButton();  // tapped twice: taken once
  }
  EXPECT_EQ(t->ItemsLeft(), 0);
  Run(0.5f);
  for (size_t k = 0; k < items.size(); ++k) {
    // An item lands 2 units from the camera in z, on the side where it lay. With the camera at z =
    // -4, an item resting at z = 1 lands at z = -2, on the ground and at the camera's x.
    const float side = rest[k].z > cam.z ? 2.0f : -2.0f;
    ExpectNear(items[k]->transform()->position(), {cam.x, 0, cam.z + side}, 0.05f, "landed before the camera");
    EXPECT_FALSE(items[k]->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
  }
  // 0.76 s after the taps the drop from 0.6 above has only just begun, and the 0.07 tolerance
  // covers the little already fallen.
  Run(0.26f);  // 0.75 s after the last tap they are back above their places, dropping
  for (size_t k = 0; k < items.size(); ++k)
    ExpectNear(items[k]->transform()->position(), rest[k] + Vector3{0, 0.6f, 0}, 0.07f, "dropping back");
  Run(0.5f);
  for (size_t k = 0; k < items.size(); ++k) ExpectNear(items[k]->transform()->position(), rest[k], 1e-3f, "back");
  for (Item* i : items) EXPECT_FALSE(i->ShowLine()) << "taken items stay dark";
  // Now 1.86 s after the taps. The banner takes 1 s before the count goes up, so the pass must
  // have come by 0.86 s, while the items were still dropping.
  Run(0.6f);
  EXPECT_EQ(Map::Inst->carMatchNumber, before + 1) << "the check passed";
  EXPECT_TRUE(t->IsClosed());
}

TEST_F(TrunkTest, ContrabandHidesEveryItemAndPassesNoCheck) {
  Trunk* t = MakeTrunk({.harmless = 2, .contraband = true});
  OpenTrunk(t);
  const int before = Map::Inst->carMatchNumber;
  items[0]->OnMouseUpAsButton();  // one harmless item first
  // Short of the 0.75 s at which a tapped item returns, so the first item is still out of the
  // trunk when the contraband is tapped.
  Run(0.2f);
  items[2]->OnMouseUpAsButton();  // then the contraband
  for (Item* i : items) EXPECT_FALSE(i->gameObject()->activeSelf()) << "the flown one included";
  // Longer than a harmless trunk needs to pass, so a check left pending by the first item would
  // show in the count.
  Run(3);
  EXPECT_EQ(Map::Inst->carMatchNumber, before);
  EXPECT_FALSE(t->IsClosed()) << "the trunk stays open for the decision";
  Trunk::FinishAction();
  EXPECT_TRUE(t->IsClosed());
}

// ---- people ----------------------------------------------------------------------------------

TEST_F(TrunkTest, OnlyGunmenCountTowardTheShootOutsEnd) {
  struct Case {
    Content content;
    int gunmen;
  };
  const Case cases[] = {
      {{.gunmen = 1, .hostages = 1}, 1},
      {{.gunmen = 3}, 3},
      {{.gunmen = 2, .hostages = 1, .hostageFirst = true}, 2},
  };
  for (const Case& c : cases) {
    Trunk* t = MakeTrunk(c.content);
    EXPECT_EQ(t->LivePeaple(), c.gunmen);
    // With three gunmen the calls answer false, false, true. A hostage counted by mistake would
    // turn the last answer to false.
    for (int i = 1; i < c.gunmen; ++i) EXPECT_FALSE(Trunk::PeapleDead());
    EXPECT_TRUE(Trunk::PeapleDead()) << "the last gunman down ends it, the hostage is no gunman";
    engine::Object::Destroy(t->gameObject());
    Eng().Step();
    items.clear();
    people.clear();
  }
}

TEST_F(TrunkTest, ALoneRescuedHostageRunsOffWhenTheTrunkCloses) {
  Trunk* t = MakeTrunk({.hostages = 1});
  OpenTrunk(t);
  Trunk::FinishAction();
  // Checked with no step after closing: the hostage is hidden within the FinishAction call itself.
  EXPECT_FALSE(people[0]->gameObject()->activeSelf());
  engine::Object::Destroy(t->gameObject());
  Eng().Step();
  // Drops the destroyed hostage, so people[0] and people[1] are the new pair.
  people.clear();
  Trunk* two = MakeTrunk({.hostages = 2});
  OpenTrunk(two);
  Trunk::FinishAction();
  EXPECT_TRUE(people[0]->gameObject()->activeSelf() && people[1]->gameObject()->activeSelf());
}

// ---- the tutorial step -----------------------------------------------------------------------

TEST_F(TrunkTest, OnlyTheDayTwoTrunkMarksTheTutorialStepAtTheTap) {
  // The day that must not mark the step runs first. The stored newhelp6 would stay 1 after the
  // tutorial day, and the other day would then read it as its own.
  for (int level : {Trunk::kHelpLevelId + 1, Trunk::kHelpLevelId}) {
    SCOPED_TRACE(level);
    GameManger::LevelId = level;
    // A trunk made from a door that names its finger anchor, as the day's template makes it.
    Trunk* proto = MakeTrunk({});
    // The prototype has already started without its anchor. The clone made next has the field
    // filled from the beginning.
    proto->newhelp = GameObject::Create("newhelp", proto->transform())->transform();
    GameObject* copy = engine::ObjectCloner::Clone(proto->gameObject(), car->transform());
    Trunk* t = copy->GetComponent<Trunk>();
    ASSERT_TRUE(t && t->newhelp);
    engine::Object::Destroy(proto->gameObject());
    // MakeTrunk pointed Inst at the prototype, which is being destroyed, so the copy has to take
    // its place before the glow.
    Trunk::Inst = t;
    Eng().Step();
    Trunk::SetOutlieVisible(true);
    t->OnMouseUpAsButton();
    EXPECT_EQ(Sql::GetInt("newhelp6", 0), level == Trunk::kHelpLevelId ? 1 : 0);
    engine::Object::Destroy(copy);
    Eng().Step();
  }
}

// ---- the van's doors -------------------------------------------------------------------------

TEST_F(TrunkTest, AVansDoorsSwingApartAndBackTogether) {
  GameObject* other = Thing("otherDoor", car->gameObject(), {2, 1, 0.5f});
  TwoTrunk* t = MakeTrunk<TwoTrunk>({});
  // The second door hangs on the car, not below the first, so the trunk knows it only through
  // these two fields. They must be set before the glow is switched on.
  t->otherDoor = other->transform();
  t->otherdoorOutline = other->GetComponent<engine::OutlineHighlight>();
  Trunk::SetOutlieVisible(true);
  EXPECT_TRUE(other->GetComponent<engine::OutlineHighlight>()->enabled()) << "both doors glow";
  t->OnMouseUpAsButton();
  EXPECT_FALSE(other->GetComponent<engine::OutlineHighlight>()->enabled());
  Run(0.55f);
  ExpectAngles(t->transform()->localEulerAngles(), {0, 90, 0}, 0.5f, "own door");
  ExpectAngles(other->transform()->localEulerAngles(), {0, -90, 0}, 0.5f, "other door");
  // The banner ends about 1.5 s after the tap and this reaches 1.75 s, so the doors are already
  // swinging back; the next 0.55 s lets them finish.
  Run(1.2f);  // the empty trunk passes and closes
  Run(0.55f);
  ExpectAngles(t->transform()->localEulerAngles(), {0, 0, 0}, 0.5f, "own door shut");
  ExpectAngles(other->transform()->localEulerAngles(), {0, 0, 0}, 0.5f, "other door shut");
}

// ---- the hood --------------------------------------------------------------------------------

class HoodTest : public TrunkTest {
 protected:
  // The driver's two flags must be set before SetMainTrunk, which chooses the hood and its number
  // of games from them. The smoke starts inactive, so seeing it active later proves that the hood
  // was chosen.
  FrontTrunk* MakeHood(bool jiayou, bool yinqing) {
    Peaple* d = car->driver.Get();
    d->UseJiayou = jiayou;
    d->UseWeixiuYinqing = yinqing;
    GameObject* hood = Thing("hood", car->gameObject(), {-2, 1, 0});
    smoke = GameObject::Create("smoke", hood->transform());
    smoke->SetActive(false);
    FrontTrunk* f = hood->AddComponent<FrontTrunk>();
    f->smoke = smoke;
    FrontTrunk::SetMainTrunk(car);
    Eng().Step();
    return f;
  }
  GameObject* smoke = nullptr;
};

TEST_F(HoodTest, OnlyADriverWithHoodWorkGetsAHood) {
  FrontTrunk* idle = MakeHood(false, false);
  EXPECT_EQ(FrontTrunk::Inst.Get(), nullptr);
  EXPECT_TRUE(FrontTrunk::IsFinish());
  FrontTrunk::SetOutlieVisible(true);
  EXPECT_FALSE(idle->outlineShown) << "nothing to light";
  // Removes the idle hood so that the car has a single hood when the next one is chosen.
  engine::Object::Destroy(idle->gameObject());
  Eng().Step();
  FrontTrunk* f = MakeHood(true, true);
  EXPECT_EQ(FrontTrunk::Inst.Get(), f);
  // One game for each flag; adding them again on the second SetMainTrunk would give 4.
  EXPECT_EQ(f->gameNumber, 2);
  EXPECT_TRUE(smoke->activeSelf()) << "it smokes while it waits";
  EXPECT_FALSE(FrontTrunk::IsFinish());
  FrontTrunk::SetMainTrunk(car);
  EXPECT_EQ(f->gameNumber, 2) << "chosen again, it asks for no more games";
}

TEST_F(HoodTest, BothGamesThenTheCheckPassesAndEverythingComesBackOnce) {
  FrontTrunk* f = MakeHood(true, true);
  const Vector3 officerBefore = Officer()->position();
  FrontTrunk::SetOutlieVisible(true);
  const auto mark = Pub().AnalyticsMark();
  f->OnMouseUpAsButton();
  f->OnMouseUpAsButton();
  Eng().Step();
  EXPECT_EQ(EventsSince(mark, "LevelOperation").size(), 1u);
  EXPECT_FALSE(smoke->activeSelf());
  EXPECT_TRUE(FrontTrunk::IsFinish()) << "the plate check reads a tapped hood as done";
  Run(0.55f + 0.3f);
  ExpectAngles(f->transform()->localEulerAngles(), {-60, 0, 0}, 0.5f, "open");
  ExpectNear(Officer()->position(), car->FrontTrunkgameRolePos->position(), 0.02f, "at the hood");
  const int before = Map::Inst->carMatchNumber;
  // Each report takes one game off, 2 to 1 here. The next one reaches zero and starts the finish,
  // and the one after that must change nothing.
  FrontTrunk::GameFinish();
  EXPECT_EQ(f->gameNumber, 1);
  Run(0.3f);
  FrontTrunk::GameFinish();
  FrontTrunk::GameFinish();  // reported again: the finish runs once
  Run(0.3f + 1.05f);
  EXPECT_EQ(Map::Inst->carMatchNumber, before + 1) << "one pass";
  Run(0.55f + 0.55f);
  ExpectAngles(f->transform()->localEulerAngles(), {0, 0, 0}, 0.5f, "shut");
  ExpectNear(Officer()->position(), officerBefore, 0.02f, "back where the officer stood");
  FrontTrunk::FinishAction();
  // A late close and a late report. The 2 s that follow outlast the banner's second, so another
  // pass would be counted by then.
  FrontTrunk::GameFinish();
  Run(2);
  EXPECT_EQ(Map::Inst->carMatchNumber, before + 1);
  FrontTrunk::SetOutlieVisible(true);
  EXPECT_FALSE(f->outlineShown) << "a closed hood never glows again";
  EXPECT_FALSE(smoke->activeSelf());
}

}  // namespace
