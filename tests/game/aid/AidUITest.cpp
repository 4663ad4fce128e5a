// The first-aid screen over the shipped template: the swing, the zones a tap scores, the bar in
// ninths, the pauses between taps and the celebration that ends the day.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../screens/ScreensFixture.h"
#include "checkpoint/SourcePaths.h"
#include "engine/core/Transform.h"
#include "engine/resources/Template.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/scene/Peaple.h"
#include "game/level/scene/Role.h"
#include "game/minigames/aid/AidUI.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

class AidScreen : public ScreensFixture {
 protected:
  AidScreen() {
    GameObject::Create("DelayDoSomeThing")->AddComponent<DelayDoSomeThing>();
    driverPerson = GameObject::Create("driver")->AddComponent<Peaple>();
    patient = GameObject::Create("patient")->AddComponent<Peaple>();
  }

  AidUI* Open(Peaple* d, Peaple* s) {
    AidUI* ui = AidUI::Create(d, s);
    Eng().Step();  // the first frame sets the screen up and starts the swing
    return ui;
  }
  AidUI* UI() { return AidUI::Inst.Get(); }
  engine::Transform* Pointer() { return UI()->vqpointerTransform(); }
  // The pointer's angle as a tap reads it, in -180..180.
  float Angle() {
    float z = Pointer()->eulerAngles().z;
    return z >= 180 ? z - 360 : z;
  }
  // Stops the swing where `angle` is and taps the screen there.
  void TapAt(float angle) {
    engine::Tweens::Kill(engine::TweenId(Pointer()));
    Pointer()->SetLocalEulerAngles(Vector3(0, 0, angle));
    ASSERT_TRUE(Tap(UI()->vqclick()));
  }
  float BarWidth() { return UI()->vqmask_RectTransform()->sizeDelta().x; }
  static bool Shown(GameObject* g) { return g && g->activeInHierarchy(); }

  Peaple* driverPerson = nullptr;
  Peaple* patient = nullptr;
};

TEST(AidZones, ATapScoresTheZoneOfItsAngle) {
  AidUI zones;
  struct Case {
    float angle;
    int value;
  };
  // Shared bounds go to the zone tested first (red, then yellow); angles read from 0 to 360 and
  // beyond the swing count as its ends.
  const Case cases[] = {{0, 3},   {18.9f, 3}, {19, 1},    {-19, 1},  {30, 1},  {47.9f, 1}, {48, 0},
                        {-48, 0}, {60, 0},    {78, 0},    {-78, 0},  {300, 0}, {341, 1},   {345, 3},
                        {80, 0},  {200, 0},   {-300, 0},  {719, 3}};
  for (const Case& c : cases) EXPECT_EQ(zones.ValueAt(c.angle), c.value) << c.angle;
}

TEST_F(AidScreen, ThePointerSwingsFromPlusToMinus78OnceASecond) {
  Open(driverPerson, patient);
  EXPECT_NEAR(Angle(), 78, 3);
  const double t0 = Eng().time().time;
  struct Mark {
    double at;
    float angle;
  };
  // Linear at 156 degrees a second through 0, and straight back without a pause.
  for (const Mark& m : {Mark{0.25, 39}, Mark{0.5, 0}, Mark{1.0, -78}, Mark{1.25, -39}, Mark{2.0, 78}}) {
    RunUntil(t0 + m.at);
    EXPECT_NEAR(Angle(), m.angle, 3) << "at " << m.at << " s";
  }
}

TEST_F(AidScreen, TapsFillTheBarInNinthsAndPauseTheSwingForASecond) {
  Open(driverPerson, patient);
  const float full = UI()->maskWidth;
  ASSERT_GT(full, 0);
  EXPECT_FLOAT_EQ(BarWidth(), 0);
  EXPECT_TRUE(Shown(UI()->vqbg()));

  TapAt(30);
  EXPECT_EQ(UI()->nowProgress, 1);
  EXPECT_FLOAT_EQ(BarWidth(), full / 9);
  EXPECT_TRUE(Shown(UI()->vqnice()));
  EXPECT_FALSE(Shown(UI()->vqbg()));
  EXPECT_EQ(patient->NowState(), Peaple::jijiu_lie);
  // The pointer stands still and the screen takes no tap while the word shows.
  const double t0 = Eng().time().time;
  RunUntil(t0 + 0.5);
  EXPECT_NEAR(Angle(), 30, 0.01);
  ASSERT_TRUE(Tap(UI()->vqclick()));
  EXPECT_EQ(UI()->nowProgress, 1);
  RunUntil(t0 + 0.95);
  EXPECT_TRUE(Shown(UI()->vqnice()));
  while (!UI()->CanClick && Eng().time().time < t0 + 2) Eng().Step();
  EXPECT_NEAR(Eng().time().time - t0, 1.0, 1.5 / 60);
  EXPECT_FALSE(Shown(UI()->vqnice()));
  EXPECT_TRUE(Shown(UI()->vqbg()));
  EXPECT_NEAR(Angle(), 78, 3);  // the next swing starts at the top again

  TapAt(60);  // red: nothing gained, the officer presses on all the same
  EXPECT_TRUE(Shown(UI()->vqno()));
  EXPECT_EQ(UI()->nowProgress, 1);
  EXPECT_FLOAT_EQ(BarWidth(), full / 9);
}

TEST_F(AidScreen, NinePointsAtMostAndThenTheCelebration) {
  Open(driverPerson, patient);
  const Vector3 lying = patient->transform()->position();
  for (float angle : {30.0f, 30.0f, 0.0f, 0.0f}) {  // 1 + 1 + 3 + 3 = 8
    TapAt(angle);
    RunUntil(Eng().time().time + 1.05);
  }
  ASSERT_EQ(UI()->nowProgress, 8);
  TapAt(0);
  EXPECT_EQ(UI()->nowProgress, 9);
  EXPECT_FLOAT_EQ(BarWidth(), UI()->maskWidth);
  const double scored = Eng().time().time;
  RunUntil(scored + 1.05);
  // Recovered: the patient dances half a metre along x, the driver who brought him cheers, and a
  // finished game takes no tap.
  EXPECT_EQ(patient->NowState(), Peaple::dance);
  EXPECT_NEAR(patient->transform()->position().x, lying.x + 0.5, 1e-4);
  EXPECT_EQ(driverPerson->NowState(), Peaple::victory);
  EXPECT_FALSE(UI()->CanClick);
  ASSERT_TRUE(Tap(UI()->vqclick()));
  EXPECT_EQ(UI()->nowProgress, 9);
  // The screen goes with the result 2.5 s after the word's second.
  RunUntil(scored + 1.0 + 2.4);
  EXPECT_NE(UI(), nullptr);
  RunUntil(scored + 1.0 + 2.6);
  EXPECT_EQ(UI(), nullptr);
}

TEST_F(AidScreen, ADriverWhoIsThePatientDancesAndNobodyCheers) {
  Open(patient, patient);
  for (int i = 0; i < 3; ++i) {
    TapAt(0);
    RunUntil(Eng().time().time + 1.05);
  }
  EXPECT_EQ(patient->NowState(), Peaple::dance);
  EXPECT_NE(driverPerson->NowState(), Peaple::victory);
}

TEST_F(AidScreen, ASecondOpeningKeepsTheFirstDriverAndPatient) {
  AidUI* first = Open(driverPerson, patient);
  EXPECT_EQ(AidUI::Create(patient, driverPerson), first);
  EXPECT_EQ(first->driver.Get(), driverPerson);
  EXPECT_EQ(first->sick.Get(), patient);
}

TEST_F(AidScreen, TheHintGoesAtTheFirstTouchAnywhere) {
  Open(driverPerson, patient);
  ASSERT_TRUE(Shown(UI()->vqhelp()));
  Eng().input().InjectPointerDown({5, 5});
  Eng().Step();
  EXPECT_FALSE(Shown(UI()->vqhelp()));
  EXPECT_FALSE(UI()->FingerIsShow);
}

// The dial's pointer is turned locally and read in the world: a parent turned about z is refused.
TEST_F(AidScreen, TheContentCheckRefusesATurnedPointerParent) {
  auto faultsOf = [](const std::string& root) {
    engine::Resources::SetRoot(root);
    const auto tpl = engine::Resources::LoadTemplate("UI/AidUI");
    engine::Resources::SetRoot("");
    return tpl ? AidUI::CheakPointer(*tpl) : std::vector<std::string>{"no template"};
  };
  EXPECT_TRUE(faultsOf("").empty());
  const auto faults = faultsOf(std::string(CHECKPOINT_SOURCE_DIR) + "/tests/game/aid/fixtures");
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults.front().find("node \"dial\""), std::string::npos) << faults.front();
  EXPECT_NE(faults.front().find("about z"), std::string::npos) << faults.front();
}

}  // namespace
