// The car fire over the shipped flame, cannon and screen: water adding up and running off, the
// water bar following the flame last hit, the fires-out bar, the cannon's aim and its jet, and the
// content check's refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../screens/ScreensFixture.h"
#include "checkpoint/SourcePaths.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Resources.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/KvSound2D.h"
#include "game/level/scene/Map.h"
#include "game/minigames/carfire/CarFireUi.h"
#include "game/minigames/carfire/Fire.h"
#include "game/minigames/carfire/WaterGun.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60;

class CarFire : public ScreensFixture {
 protected:
  CarFire() {
    GameObject::Create("DelayDoSomeThing")->AddComponent<DelayDoSomeThing>();
    GameObject::Create("_LibraryOstra_")->AddComponent<KvSound2D>();  // the game's sound player
  }

  Fire* Flame(const Vector3& at = Vector3(0, 0, 0)) {
    GameObject* go = engine::Resources::Instantiate("Prefab/CarFire/flame");
    go->transform()->SetPosition(at);
    Fire* f = go->GetComponent<Fire>();
    f->ShowFire();
    return f;
  }
  CarFireUi* Open(int flames) {
    CarFireUi* ui = CarFireUi::Create(flames);
    Eng().Step();
    return ui;
  }
  // `seconds` of frames in which the jet touches `f` once each.
  void Spray(Fire* f, float seconds) {
    for (int i = 0; i < std::lround(seconds * 60); ++i) {
      f->TakeWater(kFrame);
      Eng().Step();
    }
  }
  void Idle(float seconds) { Eng().RunFrames(static_cast<int>(std::lround(seconds * 60))); }
  static float Size(Fire* f) { return f->fire->localScale().x / f->oriScale.x; }
  CarFireUi* UI() { return CarFireUi::Inst.Get(); }
  bool BarShown() { return UI()->vqfireProgresss()->activeInHierarchy(); }
};

TEST_F(CarFire, WaterAddsUpAcrossShortPausesUntilTheFlameIsOut) {
  Open(2);
  Fire* f = Flame();
  Idle(0.6f);  // lit and grown
  EXPECT_NEAR(Size(f), 1, 1e-4);
  Spray(f, 0.5f);
  EXPECT_NEAR(f->waterTime, 0.5, 1e-3);
  EXPECT_NEAR(Size(f), 0.5, 1e-2);
  EXPECT_TRUE(BarShown());
  EXPECT_EQ(UI()->fire.Get(), f);
  Idle(0.45f);  // less than the wait before it recovers: nothing is lost
  EXPECT_NEAR(f->waterTime, 0.5, 1e-3);
  Spray(f, 0.45f);
  EXPECT_TRUE(f->gameObject()->activeSelf());
  EXPECT_EQ(UI()->fireNum, 0);
  Spray(f, 0.1f);
  // Out for good: flame, smoke and sphere hidden, one flame of two counted, its bar gone.
  EXPECT_FALSE(f->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(f->waterTime, f->time);
  EXPECT_EQ(UI()->fireNum, 1);
  EXPECT_FLOAT_EQ(UI()->vqmask_RectTransform()->sizeDelta().x, UI()->maskWidth / 2);
  EXPECT_EQ(UI()->fire.Get(), nullptr);
  Eng().Step();
  EXPECT_FALSE(BarShown());
}

TEST_F(CarFire, AFlameLeftAloneWaitsHalfASecondThenRegrows) {
  Open(1);
  Fire* f = Flame();
  Idle(0.6f);
  Spray(f, 0.8f);
  Idle(0.45f);
  EXPECT_NEAR(f->waterTime, 0.8, 1e-3);
  Idle(0.05f + 0.4f);  // the wait is over: half the water has run off, half the flame is back
  EXPECT_NEAR(f->waterTime, 0.4, 0.03);
  EXPECT_NEAR(Size(f), 0.6, 0.03);
  EXPECT_TRUE(BarShown());
  EXPECT_NEAR(UI()->vqfireMask_RectTransform()->sizeDelta().x, UI()->FireMaskWidth * f->waterTime / f->time,
              UI()->FireMaskWidth / 30);
  Idle(0.45f);
  EXPECT_FLOAT_EQ(f->waterTime, 0);
  EXPECT_NEAR(Size(f), 1, 1e-4);
  EXPECT_FALSE(BarShown());
}

TEST_F(CarFire, TheWaterBarFollowsTheFlameLastHit) {
  Open(2);
  Fire* a = Flame(Vector3(-1, 0, 0));
  Fire* b = Flame(Vector3(1, 0, 0));
  Idle(0.6f);
  Spray(a, 0.2f);
  EXPECT_EQ(UI()->fire.Get(), a);
  Spray(b, 0.6f);
  EXPECT_EQ(UI()->fire.Get(), b);
  // `a` recovers first: the bar is not its own, so it stays over `b`.
  Idle(0.75f);
  EXPECT_FLOAT_EQ(a->waterTime, 0);
  EXPECT_EQ(UI()->fire.Get(), b);
  EXPECT_TRUE(BarShown());
  Idle(0.5f);
  EXPECT_EQ(UI()->fire.Get(), nullptr);
  EXPECT_FALSE(BarShown());
}

// A flame that needs no water cannot be divided by: it goes out at the first drop, whole numbers
// all the way.
TEST_F(CarFire, AFlameThatNeedsNoWaterGoesOutAtOnce) {
  Open(1);
  Fire* f = Flame();
  f->time = 0;
  Idle(0.6f);
  Spray(f, kFrame);
  EXPECT_FALSE(f->gameObject()->activeSelf());
  EXPECT_FALSE(std::isnan(f->fire->localScale().x));
  EXPECT_EQ(UI()->fireNum, 1);
}

// A burning car with nothing lit could never be put out: the screen hands the end to the level at
// once, which puts the cannon away.
TEST_F(CarFire, AScreenWithNoFlameEndsTheGameAtOnce) {
  GameObject::Create("map")->AddComponent<Map>();
  engine::Resources::Instantiate("Prefab/CarFire/WaterGun");
  WaterGun::SetVisible(true);
  Open(0);
  EXPECT_FALSE(WaterGun::Inst->gameObject()->activeSelf());
}

TEST_F(CarFire, ThePressHidesTheHintAndTheBanner) {
  Open(1);
  ASSERT_TRUE(UI()->vqhelp()->activeInHierarchy());
  ASSERT_TRUE(UI()->vqtextbg()->activeInHierarchy());
  Eng().input().InjectPointerDown({300, 300});
  Eng().Step();
  EXPECT_FALSE(UI()->vqhelp()->activeInHierarchy());
  EXPECT_FALSE(UI()->vqtextbg()->activeInHierarchy());
}

// ---- the cannon ------------------------------------------------------------------------------

TEST(WaterGunAim, DragsTurnTheCannonWithinItsLimits) {
  const float w = 1080, h = 1920;
  struct Case {
    Vector3 start;
    float dx, dy;
    Vector3 want;  // pitch, yaw, roll
  };
  const Case cases[] = {
      {{0, 0, 0}, w / 9, 0, {0, 10, 0}},       // a ninth of the width: 10 degrees right
      {{0, 0, 0}, -w, 0, {0, -30, 0}},         // however far: 30 at most
      {{0, 330, 5}, w / 18, 0, {0, -25, 5}},   // angles read past 180 count backwards; roll kept
      {{0, 0, 0}, 0, h / 36, {-5, 0, 0}},      // upwards raises the aim
      {{0, 0, 0}, 0, h, {-10, 0, 0}},          // ... up to 10 degrees
      {{0, 0, 0}, 0, -h, {30, 0, 0}},          // and down to 30
      {{30, 30, 0}, -w / 90, h / 180, {29, 29, 0}},  // back from both limits at once
  };
  for (const Case& c : cases) {
    const Vector3 got = WaterGun::Aim(c.start, {500, 500, 0}, {500 + c.dx, 500 + c.dy, 0}, w, h);
    EXPECT_NEAR(got.x, c.want.x, 1e-3) << c.dx << "," << c.dy;
    EXPECT_NEAR(got.y, c.want.y, 1e-3) << c.dx << "," << c.dy;
    EXPECT_NEAR(got.z, c.want.z, 1e-3) << c.dx << "," << c.dy;
  }
}

class Cannon : public CarFire {
 protected:
  WaterGun* Gun() {
    if (!WaterGun::Inst) engine::Resources::Instantiate("Prefab/CarFire/WaterGun");
    return WaterGun::Inst.Get();
  }
  engine::ParticleSystem* Jet() { return Gun()->water.Get(); }
  bool Sound() { return Common::IsPlaySoundEffect("Common:water"); }
};

TEST_F(Cannon, HoldingSpraysAndReleasingStops) {
  ASSERT_NE(Gun(), nullptr);
  EXPECT_FALSE(Gun()->gameObject()->activeSelf());  // hidden until the level shows it
  WaterGun::SetVisible(true);
  const float w = static_cast<float>(engine::Screen::width());
  Eng().input().InjectPointerDown({w / 2, 400});
  Eng().Step();
  EXPECT_TRUE(Jet()->isEmitting());
  EXPECT_TRUE(Sound());
  // Across the whole width and on: the cannon stops at 30 degrees to the right.
  for (int i = 1; i <= 10; ++i) {
    Eng().input().InjectPointerMove({w / 2 + w * 0.15f * i, 400});
    Eng().Step();
  }
  EXPECT_NEAR(Gun()->transform()->eulerAngles().y, 30, 1e-3);
  Eng().input().InjectPointerUp({w * 2, 400});
  Eng().Step();
  EXPECT_FALSE(Jet()->isEmitting());
  EXPECT_FALSE(Sound());
}

TEST_F(Cannon, HidingTheCannonWhileHeldStopsTheWater) {
  Gun();
  WaterGun::SetVisible(true);
  Eng().input().InjectPointerDown({200, 400});
  Eng().Step();
  ASSERT_TRUE(Sound());
  WaterGun::SetVisible(false);
  EXPECT_FALSE(Sound());
  EXPECT_FALSE(Jet()->isEmitting());
}

// The jet meets the flames' spheres (and nothing else in its way) and puts them out.
TEST_F(Cannon, TheJetPutsOutAFlameInFrontOfIt) {
  Open(1);
  WaterGun* gun = Gun();
  WaterGun::SetVisible(true);
  const Vector3 muzzle = Jet()->transform()->position();
  Fire* f = Flame(muzzle + Vector3(0, -0.8f, 5));
  // A car's tap box between them does not shield the flame.
  GameObject* box = GameObject::Create("carBox");
  box->transform()->SetPosition(muzzle + Vector3(0, 0, 4.6f));
  box->AddComponent<engine::BoxCollider>()->SetSize(Vector3(3, 3, 1));
  (void)gun;
  Eng().input().InjectPointerDown({200, 400});
  for (int i = 0; i < 150 && f->gameObject()->activeSelf(); ++i) Eng().Step();
  EXPECT_FALSE(f->gameObject()->activeSelf());
  EXPECT_EQ(UI()->fireNum, 1);
}

// ---- the content check -----------------------------------------------------------------------

TEST_F(CarFire, TheContentCheckRefusesAFireThatCouldNeverGoOut) {
  for (const char* shipped : {"Prefab/Map/map18", "Prefab/Map/map36", "Prefab/Map/map48", "Prefab/Map/map2004",
                              "Prefab/CarFire/flame", "Prefab/CarFire/WaterGun", "UI/CarFireUi"}) {
    const auto faults = engine::ContentLint::CheckTemplate(shipped);
    EXPECT_TRUE(faults.empty()) << shipped << ": " << faults.front();
  }
  engine::Resources::SetRoot(std::string(CHECKPOINT_SOURCE_DIR) + "/tests/game/carfire/fixtures");
  struct Case {
    const char* map;
    const char* fragment;
  };
  const Case cases[] = {
      {"Prefab/Map/burning", ""},
      {"Prefab/Map/noFlame", "node \"carListGo/car1\": the car burns (its driver IsFireCar) but has no active Fire"},
      {"Prefab/Map/noFlame", "no WaterGun"},
      {"Prefab/Map/dryFlame", "a flame needs more than 0 seconds of water"},
  };
  for (const Case& c : cases) {
    const auto faults = engine::ContentLint::CheckTemplate(c.map);
    if (!*c.fragment) {
      EXPECT_TRUE(faults.empty()) << c.map << ": " << faults.front();
      continue;
    }
    bool found = false;
    for (const std::string& f : faults) found = found || f.find(c.fragment) != std::string::npos;
    EXPECT_TRUE(found) << c.map << " lacks \"" << c.fragment << "\" in " << ::testing::PrintToString(faults);
  }
  engine::Resources::SetRoot("");
}

}  // namespace
