// Day 16's last driver has a woman taped up in his trunk. Opening the trunk opens the rescue: a
// guide line over each tape; a swipe along a line, anywhere on the screen and either way, cuts
// that tape; a swipe along neither shows a red trail. Both cut, she is freed 1 s later, runs off
// and the decision buttons come back.
#include <gtest/gtest.h>

#include "CutDayFixture.h"
#include "engine/render/LineRenderer.h"
#include "game/level/scene/Role.h"
#include "game/level/scene/Trunk.h"
#include "game/level/ui/NewHelp.h"
#include "game/minigames/savepeople/PackagingTape.h"
#include "game/minigames/savepeople/SavePeapleUI.h"

using namespace game;
using engine::Vector2;

namespace {

class SavePeapleDay : public CutDayTest {
 protected:
  // The trunk opened from its end of the slider; the rescue screen up.
  void OpenTheTrunk() {
    Slide(1.0f);
    Wait(0.4);
    std::vector<engine::GameObject*> glow = Glowing();
    ASSERT_FALSE(glow.empty());
    mark = Pub().AnalyticsMark();
    ASSERT_TRUE(Tap(glow.front()));
    ASSERT_TRUE(Until([] { return SavePeapleUI::Inst != nullptr; }, 3));
    Wait(0.1);
  }
  SavePeapleUI* Screen() { return SavePeapleUI::Inst.Get(); }
  Vector2 Feet() { return cut_test::Guide(Screen()->vqline1_pos1(), Screen()->vqline1_pos2()); }
  Vector2 Hands() { return cut_test::Guide(Screen()->vqline2_pos1(), Screen()->vqline2_pos2()); }
  // The rescue's own steps among those sent since the trunk was tapped.
  std::vector<std::string> RescueSteps() {
    std::vector<std::string> out;
    for (const std::string& s : Steps(mark))
      if (s.rfind("SavePeaple", 0) == 0) out.push_back(s);
    return out;
  }
  float Bar() { return Screen()->vqmask_RectTransform()->sizeDelta().x; }

  std::uint64_t mark = 0;
};

TEST_F(SavePeapleDay, BothTapesCutBySwipesAlongTheirLinesFreeTheHostage) {
  ToCar(1016, 3);
  OpenTheTrunk();
  SavePeapleUI* ui = Screen();
  Peaple* hostage = ui->peaple.Get();
  ASSERT_TRUE(hostage);
  ASSERT_TRUE(hostage->IsKidnap);
  PackagingTape* feet = hostage->jiaojiaodai.Get();
  PackagingTape* hands = hostage->shoujiaodai.Get();
  ASSERT_TRUE(feet && hands);
  EXPECT_TRUE(Shown(feet->gameObject()) && Shown(hands->gameObject()));
  EXPECT_EQ(RescueSteps(), std::vector<std::string>{"SavePeapleStart"});
  const float full = ui->maskWidth;
  ASSERT_GT(full, 0);
  EXPECT_FLOAT_EQ(Bar(), 0);
  EXPECT_TRUE(Shown(NewHelp::Inst->vqfinger())) << "the finger along the feet's line";
  EXPECT_TRUE(Shown(ui->vqtextbg()));
  // The guides lie over the tapes.
  const float feetGap = glm::distance(ScreenOf(ui->vqline1()), ScreenOf(feet->transform()->position()));
  EXPECT_LT(feetGap, 4.0f);

  // Along neither line: red, the wrong sound, gone 0.5 s later. The first press took the finger
  // and the banner away.
  const int wrong = Heard("Audio/Wrong");
  Swipe({300, 400}, Turned(Hands(), 50));
  EXPECT_EQ(Heard("Audio/Wrong"), wrong + 1);
  EXPECT_FALSE(Shown(NewHelp::Inst->vqfinger()));
  EXPECT_FALSE(Shown(ui->vqtextbg()));
  engine::LineRenderer* trail = ui->vqlinerenderer_LineRenderer();
  EXPECT_TRUE(Shown(trail->gameObject()));
  EXPECT_TRUE(IsRed(trail->startColor) && IsRed(trail->endColor));
  Wait(0.55);
  EXPECT_FALSE(Shown(trail->gameObject()));

  // A tap is no swipe: nothing is cut and nothing is wrong.
  Driver().Press({540, 900});
  Driver().Release({540, 900});
  Wait(0.1);
  EXPECT_EQ(Heard("Audio/Wrong"), wrong + 1);
  EXPECT_FALSE(hands->IsCut || feet->IsCut);

  // The hands first, from the far end of their line back, far from the tape: half the bar.
  const int cuts = Heard("Audio/carcut");
  Swipe({800, 1600}, Turned(Hands(), 180 + 25));
  EXPECT_EQ(Heard("Audio/carcut"), cuts + 1);
  EXPECT_TRUE(hands->IsCut);
  EXPECT_FALSE(feet->IsCut);
  EXPECT_FALSE(Shown(ui->vqline2()));
  EXPECT_TRUE(Shown(ui->vqline1()));
  EXPECT_FLOAT_EQ(Bar(), full / 2);
  Wait(0.4);
  EXPECT_FALSE(Shown(hands->gameObject())) << "the cut tape falls away";

  // Then the feet: the bar full, and the rescue 1 s after the cut.
  Swipe({200, 300}, Feet());
  const double freed = Now();
  EXPECT_TRUE(feet->IsCut);
  EXPECT_EQ(ui->nowCutNumber, 2);
  EXPECT_FLOAT_EQ(Bar(), full);
  // With both tapes cut nothing is left to swipe at: no red trail, no wrong sound.
  Swipe({540, 900}, Turned(Feet(), 80));
  EXPECT_EQ(Heard("Audio/Wrong"), wrong + 1);

  const engine::Vector3 officer = Role::Inst->transform()->position();
  ASSERT_TRUE(Until([&] { return hostage->NowState() == Peaple::victory; }, 1.5));
  EXPECT_NEAR(Now() - freed, 1.0, 0.05);
  EXPECT_FALSE(Shown(hostage->kouzhao.Get())) << "the gag off";
  ExpectPos(hostage->transform()->position(), officer - engine::Vector3(1, 0, 0));
  ASSERT_TRUE(Until([&] { return hostage->NowState() == Peaple::TerrifiedRun; }, 1.5));
  EXPECT_NEAR(Now() - freed, 2.0, 0.05);
  ExpectPos(Role::Inst->transform()->position(), officer + engine::Vector3(1, 0, 0));

  // She runs 2 m off in 1.5 s; then the buttons, the car strip with a red trunk, the end step.
  ASSERT_TRUE(Until([] { return SavePeapleUI::Inst == nullptr; }, 2));
  EXPECT_NEAR(Now() - freed, 3.5, 0.05);
  ExpectPos(hostage->transform()->position(), officer + engine::Vector3(-1, 0, 2));
  EXPECT_TRUE(ButtonsUp());
  EXPECT_TRUE(Shown(UI()->vqcarTarget()));
  EXPECT_EQ(Mark(UI()->vqcarTarget_Trunk_Image()), 'r');
  EXPECT_EQ(RescueSteps(), (std::vector<std::string>{"SavePeapleStart", "SavePeapleEnd"}));

  ASSERT_TRUE(Shown(UI()->vqarrest()));
  ASSERT_TRUE(Tap(UI()->vqarrest()));
  ASSERT_TRUE(Until([this] { return Result() != nullptr; }, 5));
  EXPECT_TRUE(Result()->iswin);
}

// Every rescue day of the plan: the hostage in the guilty driver's trunk freed by two swipes, one
// along each guide as it lies on the screen, and the day won by the arrest.
TEST_F(SavePeapleDay, EveryRescueDayOfThePlanPlaysToItsWin) {
  struct Case {
    int level, car;
  };
  const Case cases[] = {{1016, 3}, {1037, 4}, {1050, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    ToCar(c.level, c.car);
    OpenTheTrunk();
    Swipe({540, 800}, Feet());
    Swipe({540, 800}, Hands());
    EXPECT_EQ(Screen()->nowCutNumber, 2);
    ASSERT_TRUE(Until([] { return SavePeapleUI::Inst == nullptr; }, 4));
    ASSERT_TRUE(Shown(UI()->vqarrest()));
    ASSERT_TRUE(Tap(UI()->vqarrest()));
    ASSERT_TRUE(Until([this] { return Result() != nullptr; }, 5));
    EXPECT_TRUE(Result()->iswin);
  }
}

}  // namespace
