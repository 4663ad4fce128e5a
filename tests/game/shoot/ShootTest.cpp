// The shoot-out: the crosshair's aim (its ring, the grace off a gunman, the shot), its bounds and
// start, the cover's gunfire, the officer's answer to a shot, and the content check of covers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../breakcar/StandAloneDay.h"
#include "engine/core/Screen.h"
#include "checkpoint/SourcePaths.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/level/scene/Peaple.h"
#include "game/level/scene/Role.h"
#include "game/level/scene/Trunk.h"
#include "game/minigames/shoot/Bullet.h"
#include "game/minigames/shoot/Obstacle.h"
#include "game/minigames/shoot/ShootUi.h"

using namespace game;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

class ShootTest : public StandAloneDay {
 protected:
  ShootTest() {
    // The main camera stands at the origin looking along +z; a gunman stands 10 m ahead.
    officer = GameObject::Create("officer")->AddComponent<Role>();
    gunman = Gunman({0, 1, 10});
  }

  static Peaple* Gunman(Vector3 at) {
    GameObject* go = GameObject::Create("gunman");
    go->SetLayer(engine::Layers::NameToLayer("scoundrel"));
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 2.0f, 0.5f});
    Peaple* p = go->AddComponent<Peaple>();
    p->IsScoundrel = true;
    return p;
  }

  ShootUi* Open() {
    ShootUi* ui = ShootUi::Create();
    EXPECT_NE(ui, nullptr);
    Eng().Step();
    return ui;
  }
  ShootUi* UI() { return ShootUi::Inst.Get(); }
  // Where the crosshair is on the screen, in pixels.
  Vector2 Sight() {
    const Vector3 p = UI()->vqzhunxinProgress_RectTransform()->position();
    return {p.x, p.y};
  }
  float Scale() { return UI()->vqzhunxinProgressTransform()->localScale().x; }
  float Fill() { return UI()->vqzhunxinProgress_Image()->fillAmount(); }
  // A finger pressed at `from`, moved to `to` in one frame and lifted there.
  void Drag(Vector2 from, Vector2 to) {
    Press(from);
    Move(to);
    Release(to);
  }
  static void ExpectNear(const Vector3& a, const Vector3& b, float eps) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], eps) << "axis " << i;
  }
  // Frames until the officer fires, at most `seconds`; the gathered aim time when he does.
  int FramesToShot(double seconds) {
    for (int f = 1; f <= seconds * 60; ++f) {
      Eng().Step();
      if (!UI()->IsCheak) return f;
    }
    return -1;
  }

  Role* officer = nullptr;
  Peaple* gunman = nullptr;
};

}  // namespace

TEST_F(ShootTest, TheRingFillsOnAGunmanAndFiresOnceJustPastOneSecond) {
  ShootUi* ui = Open();
  EXPECT_TRUE(Shown(ui->vqhelp()));
  // Half a second on him: the ring is half full and the sight has shrunk half way to 0.8.
  Wait(0.5 - 1.0 / 60);
  EXPECT_NEAR(ui->progressPer, 0.5f, 0.02f);
  EXPECT_NEAR(Fill(), ui->progressPer, 1e-5f);
  EXPECT_NEAR(Scale(), 1.0f - 0.2f * ui->progressPer, 1e-4f);
  const int frames = FramesToShot(1.0);
  ASSERT_GT(frames, 0) << "the officer never fired";
  // The shot comes on the first frame past a full second, not before.
  EXPECT_GT(ui->NowProgressTime, ShootUi::MaxProgressTime);
  EXPECT_LE(ui->NowProgressTime - 1.0f / 60, ShootUi::MaxProgressTime + 1e-5f);
  EXPECT_FLOAT_EQ(ui->progressPer, 1.0f);
  EXPECT_NEAR(Scale(), 0.8f, 1e-4f);
  EXPECT_FALSE(Shown(ui->vqzhunxinProgress())) << "the sight hides while the shot is under way";
  EXPECT_EQ(officer->HitTarget.Get(), gunman->transform());
  EXPECT_NEAR(officer->shootPos.z, 9.75f, 1e-3f) << "the bullet goes to the gunman's front";
  // Disarmed: nothing more is gathered until the level re-arms the sight.
  const float held = ui->NowProgressTime;
  Wait(0.5);
  EXPECT_FLOAT_EQ(ui->NowProgressTime, held);
  ShootUi::ShowProgress();
  EXPECT_TRUE(ui->IsCheak);
  EXPECT_TRUE(Shown(ui->vqzhunxinProgress()));
  EXPECT_FLOAT_EQ(ui->progressPer, 0.0f);
  EXPECT_NEAR(Scale(), 1.0f, 1e-5f);
}

TEST_F(ShootTest, ALiftedFingerEmptiesTheRingWhichFillsAgainOnTheGunman) {
  ShootUi* ui = Open();
  Wait(0.6);
  Press({300, 300});
  EXPECT_FALSE(Shown(ui->vqhelp())) << "the hint goes at the first touch";
  Release({300, 300});
  // The release emptied the ring; the frame's test on the gunman has started it again.
  EXPECT_LT(ui->progressPer, 2.0f / 60);
  EXPECT_GT(ui->progressPer, 0.0f);
  EXPECT_GT(FramesToShot(1.2), 55) << "a fresh second is needed after the release";
}

// The sight may slip off a gunman for up to 0.15 s without losing its aim.
TEST_F(ShootTest, AMomentOffTheGunmanKeepsTheAimLongerLosesIt) {
  struct Case {
    float off;  // seconds off the gunman
    bool kept;
  };
  for (const Case c : {Case{0.1f, true}, Case{0.3f, false}}) {
    SCOPED_TRACE(c.off);
    ShootUi* ui = Open();
    Wait(0.5);
    // Away to the right, past the gunman's edge, held there by a still finger.
    Press({300, 300});
    Move({600, 300});
    const float before = ui->progressPer;
    Wait(c.off - 1.0 / 60);
    if (c.kept)
      EXPECT_GT(ui->progressPer, before) << "the ring keeps filling through the grace";
    else
      EXPECT_FLOAT_EQ(ui->progressPer, 0.0f);
    Move({300, 300});
    Release({300, 300});
    ShootUi::Close();
    Eng().Step();
  }
}

// A shot whose second runs out while the sight is off the gunman still goes where it last rested
// on him, and he falls; it does not fly to the world's origin and hit nobody.
TEST_F(ShootTest, AShotFiredInTheGraceGoesToTheLastGunmanAimedAt) {
  ShootUi* ui = Open();
  Wait(0.9);
  ASSERT_TRUE(ui->IsCheak);
  Press({300, 300});
  Move({600, 300});
  ASSERT_FALSE(engine::PhysicsWorld::Current()
                   .Raycast(engine::Camera::main()->ScreenPointToRay(Sight()), 100, engine::Layers::GetMask("scoundrel")))
      << "the sight is off the gunman";
  ASSERT_GT(FramesToShot(0.15), 0) << "the second ran out inside the grace";
  EXPECT_EQ(officer->HitTarget.Get(), gunman->transform());
  EXPECT_NEAR(officer->shootPos.z, 9.75f, 1e-3f);
  officer->ShootFinish();  // the end of the aim clip, without a bullet model
  EXPECT_EQ(gunman->NowState(), Peaple::Dead);
}

TEST_F(ShootTest, TheOfficersShotKillsAGunmanAndReArmsTheSightWhileOthersStand) {
  ShootUi* ui = Open();
  ASSERT_GT(FramesToShot(1.2), 0);
  officer->ShootFinish();
  EXPECT_EQ(gunman->NowState(), Peaple::Dead);
  EXPECT_TRUE(ui->IsCheak) << "with no trunk emptied the sight comes back for the next gunman";
  EXPECT_TRUE(Shown(ui->vqzhunxinProgress()));
}

TEST_F(ShootTest, TheSightStartsAtTheCanvasCentreAndStaysHalfItsWidthInside) {
  // A window half the canvas's size, as on the desktop.
  Eng().screen().Resize(540, 960);
  engine::Canvas::ForceUpdateCanvases();
  ShootUi* ui = Open();
  ASSERT_GT(ui->right, 0);
  EXPECT_NEAR(ui->pos.x, ui->right / 2, 1e-3f);
  EXPECT_NEAR(ui->pos.y, ui->top / 2, 1e-3f);
  EXPECT_NEAR(Sight().x, 270, 0.5f);
  EXPECT_NEAR(Sight().y, 480, 0.5f);
  // The sight keeps pace with the finger on screen.
  Drag({300, 300}, {360, 260});
  EXPECT_NEAR(Sight().x, 330, 0.5f);
  EXPECT_NEAR(Sight().y, 440, 0.5f);
  const float w = ui->width;
  ASSERT_GT(w, 0);
  // Long drags to each edge: the centre stops half the sight's width inside.
  struct Case {
    Vector2 from, to;
    int axis;
    float stop;  // canvas units
  };
  const Case cases[] = {
      {{530, 300}, {10, 300}, 0, w},
      {{10, 300}, {530, 300}, 0, ui->right - w},
      {{270, 10}, {270, 950}, 1, ui->top - w},
      {{270, 950}, {270, 10}, 1, w},
  };
  for (const Case& c : cases) {
    Drag(c.from, c.to);
    EXPECT_NEAR(ui->pos[c.axis], c.stop, 1e-3f) << c.to.x << "," << c.to.y;
  }
}

TEST_F(ShootTest, TheScreenOpensOnceAndItsCallsAreSafeWhenClosed) {
  ShootUi::ShowProgress();
  ShootUi::Close();
  ShootUi* ui = Open();
  EXPECT_EQ(ShootUi::Create(), ui);
  ShootUi::Close();
  Eng().Step();
  EXPECT_EQ(ShootUi::Inst.Get(), nullptr);
  EXPECT_FALSE(engine::GameObject::Find("ShootUi"));
}

// ---- the cover ---------------------------------------------------------------------------------

TEST_F(ShootTest, TheCoverFlashesInTurnFromItsFirstShownFrameUntilStopped) {
  Obstacle::MoveTarget();  // no cover yet: nothing happens
  // The gunman ducks in the open trunk of the car at the barrier.
  GameObject* bay = GameObject::Create("trunk");
  gunman->transform()->SetParent(bay->transform());
  Trunk::SetMainTrunk(bay->AddComponent<Trunk>());
  gunman->SetAction(Peaple::shoot_gunDown, false);
  GameObject* go = engine::Resources::Instantiate("Prefab/Shoot/Obstacle");
  ASSERT_NE(go, nullptr);
  Obstacle* o = go->GetComponent<Obstacle>();
  ASSERT_EQ(Obstacle::Inst.Get(), o);
  EXPECT_FALSE(go->activeSelf()) << "hidden until a trunk of gunmen opens";
  const size_t n = o->effectList.size();
  ASSERT_GE(n, 2u);
  for (auto& e : o->effectList) e->SetActive(false);
  Obstacle::MoveTarget();
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(officer->nowState, Role::shoot_squat);
  EXPECT_EQ(gunman->NowState(), Peaple::shoot_submachineGun) << "he comes up to aim";
  ExpectNear(officer->transform()->position(), o->rolePos->position(), 1e-4f);
  Eng().Step();
  EXPECT_TRUE(o->effectList[0]->activeSelf()) << "the first flash in the first shown frame";
  EXPECT_EQ(o->GetEffectIndex(), 1);
  // One flash every 0.2 s, round the list (checked half way between two flashes).
  Wait(0.1);
  EXPECT_EQ(o->GetEffectIndex(), 1);
  Wait(0.2);
  EXPECT_EQ(o->GetEffectIndex(), 2);
  Wait(0.2 * static_cast<double>(n - 2));
  EXPECT_EQ(o->GetEffectIndex(), 0);
  // The camera has arrived over the officer's shoulder and the screen is open.
  ExpectNear(CameraManager::Inst->transform()->position(), o->cameraPos->position(), 1e-3f);
  EXPECT_NE(ShootUi::Inst.Get(), nullptr);
  Obstacle::SetStop();
  Wait(1.0);
  EXPECT_EQ(o->GetEffectIndex(), 0);
  EXPECT_TRUE(go->activeSelf()) << "a stopped cover stays where it is";
}

TEST_F(ShootTest, ABulletSpinsAFullTurnASecondAboutWhereItPoints) {
  GameObject* go = GameObject::Create("bullet");
  go->AddComponent<Bullet>();
  go->transform()->LookAt({1, 0, 0});
  const Vector3 forward = go->transform()->forward();
  Eng().RunFrames(15);
  EXPECT_NEAR(glm::dot(go->transform()->forward(), forward), 1.0f, 1e-4f) << "it keeps pointing where it flies";
  EXPECT_NEAR(glm::dot(go->transform()->up(), Vector3(0, 1, 0)), 0.0f, 1e-3f) << "a quarter turn in 0.25 s";
  Eng().RunFrames(45);
  EXPECT_NEAR(glm::dot(go->transform()->up(), Vector3(0, 1, 0)), 1.0f, 1e-3f) << "a full turn in 1 s";
}

// ---- the content check -------------------------------------------------------------------------

TEST_F(ShootTest, TheContentCheckRefusesGunmenWithoutCoverAndACoverThatCannotFire) {
  engine::Resources::SetRoot(CHECKPOINT_SOURCE_DIR "/tests/game/shoot/fixtures");
  struct Case {
    const char* path;
    std::vector<std::string> faults;  // a piece of each expected fault line
  };
  const Case cases[] = {
      {"Prefab/Map/NoCover", {"Prefab/Map/NoCover.json: node \"trunk/gunman\" is a gunman but the map has no Obstacle cover"}},
      {"Prefab/Map/SilentCover", {"Prefab/Map/SilentCover.json: node \"Obstacle\": Obstacle has an empty effectList"}},
      {"Prefab/Map/LostCover", {"names no rolePos", "names no cameraPos"}},
      {"Prefab/Map/GoodCover", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::vector<std::string> shoot;
    for (const std::string& f : engine::ContentLint::CheckTemplate(c.path))
      if (f.find("Obstacle") != std::string::npos || f.find("gunman") != std::string::npos) shoot.push_back(f);
    ASSERT_EQ(shoot.size(), c.faults.size()) << (shoot.empty() ? "" : shoot.front());
    for (size_t i = 0; i < c.faults.size(); ++i) EXPECT_NE(shoot[i].find(c.faults[i]), std::string::npos) << shoot[i];
  }
  engine::Resources::SetRoot("");
}
