// Day 17's last driver, whose photo is not his own, hides three pieces in two door panels: the
// cut-car button opens the game, each panel is cut by a swipe along its yellow line (a swipe
// across it turns the trail red and blocks the next 0.5 s), the loot is tapped into the row of
// slots and the decision buttons come back 1 s after the last piece.
#include <gtest/gtest.h>

#include "CarCutPlay.h"
#include "CutDayFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/level/ui/NewHelp.h"
#include "game/minigames/carcut/CarCutItem.h"
#include "game/minigames/carcut/CarCutUI.h"
#include "game/minigames/carcut/CarCutUI_Item.h"
#include "game/minigames/carcut/Scratch.h"

using namespace game;
using engine::Vector2;

namespace {

class CarCutDay : public CutDayTest {
 protected:
  // Into the game: the photo checked (not his), then the one button there is.
  void OpenTheCut() {
    Slide(0.5f);
    Wait(0.6);
    ASSERT_TRUE(Tap(UI()->card->head->gameObject()));
    ASSERT_TRUE(Until([this] { return ButtonsUp(); }, 3));
    ASSERT_TRUE(Shown(UI()->vqcarCut()));
    ASSERT_FALSE(Shown(UI()->vqarrest()));
    ASSERT_FALSE(Shown(UI()->vqrelese()));
    mark = Pub().AnalyticsMark();
    ASSERT_TRUE(Tap(UI()->vqcarCut()));
    ASSERT_TRUE(Until([] { return CarCutUI::Inst != nullptr; }, 2));
  }
  Scratch* Panel(size_t i) {
    Car* car = Map::NowCar();
    return car && i < car->carcutList.size() ? car->carcutList[i].Get() : nullptr;
  }
  Vector2 LineOnScreen(Scratch* s) { return ScreenOf(s->pos2->position()) - ScreenOf(s->pos1->position()); }
  // A swipe `turn` degrees off the panel's line, through the middle of the screen.
  void SwipeAt(Scratch* s, float turn) { Swipe({540, 900}, Turned(LineOnScreen(s), turn)); }
  engine::LineRenderer* Trail() { return CarCutUI::Inst->vqlinerenderer_LineRenderer(); }
  bool Open(Scratch* s) { return s->nowNumber == Scratch::MaxNumber; }

  std::uint64_t mark = 0;
};

TEST_F(CarCutDay, CutsEachPanelAlongItsLineAndFillsTheSlotsThenHandsBackTheButtons) {
  ToCar(1017, 3);
  OpenTheCut();
  CarCutUI* ui = CarCutUI::Inst.Get();
  ASSERT_EQ(ui->itemList.size(), 3u) << "one slot per hidden piece";
  for (const auto& slot : ui->itemList) EXPECT_TRUE(Shown(slot->wenhao.Get())) << "a question mark while empty";
  Wait(0.1);
  EXPECT_FALSE(Shown(UI()->vqcarTarget())) << "the car strip makes room for the game";

  // The first panel: the camera on its way, then its line and, 0.1 s later, the finger along it.
  Scratch* first = Panel(0);
  ASSERT_TRUE(first);
  ASSERT_TRUE(Until([&] { return first->IsShow; }, 3));
  EXPECT_TRUE(Shown(first->cutLine.Get()));
  Wait(0.15);
  EXPECT_TRUE(Shown(NewHelp::Inst->vqfinger())) << "the hint finger along the first line";

  // Across the line: the trail red, the wrong sound, and the panel deaf for 0.5 s.
  const int wrong = Heard("Audio/Wrong");
  SwipeAt(first, 75);
  EXPECT_FALSE(Shown(NewHelp::Inst->vqfinger())) << "the press took the finger away";
  EXPECT_EQ(Heard("Audio/Wrong"), wrong + 1);
  EXPECT_TRUE(IsRed(Trail()->startColor) && IsRed(Trail()->endColor));
  EXPECT_TRUE(Shown(Trail()->gameObject()));
  // A press made during the block and let go after it has no press point of its own: not judged.
  Press({540, 1300});
  Wait(0.6);
  EXPECT_FALSE(Shown(Trail()->gameObject())) << "the red trail is gone after 0.5 s";
  const Vector2 along = LineOnScreen(first) / std::sqrt(glm::dot(LineOnScreen(first), LineOnScreen(first)));
  Driver().Release(Vector2(540, 1300) + along * 300.0f);
  Wait(0.2);
  EXPECT_EQ(Heard("Audio/Wrong"), wrong + 1);
  EXPECT_FALSE(Shown(first->cut->gameObject())) << "a release whose press went unseen cuts nothing";
  EXPECT_FALSE(first->IsCut);

  // Along the line, and the other way along it: cut. The flap opens stage by stage.
  const int cuts = Heard("Audio/carcut");
  SwipeAt(first, 180 - 28);
  const double cutAt = Now();
  EXPECT_EQ(Heard("Audio/carcut"), cuts + 1);
  EXPECT_FALSE(Shown(Trail()->gameObject()));
  EXPECT_FALSE(Shown(first->cutLine.Get()));
  EXPECT_TRUE(Shown(first->cut->gameObject()) && Shown(first->mask->gameObject()));
  ASSERT_TRUE(Until([&] { return Open(first); }, 2));
  EXPECT_NEAR(Now() - cutAt, 0.1 + 7 * 0.05, 0.06);
  for (int k = 0; k < Scratch::MaxNumber; ++k) EXPECT_FLOAT_EQ(first->cut->GetBlendShapeWeight(k), 100) << k;

  // The loot in any order; the slots fill from the first, each picture flying in for 0.35 s.
  ASSERT_EQ(first->Items().size(), 2u);
  CarCutItem* second = first->Items()[1].Get();
  CarCutItem* firstItem = first->Items()[0].Get();
  ASSERT_TRUE(Tap(second->gameObject()));
  EXPECT_FALSE(Shown(second->gameObject()));
  EXPECT_EQ(ui->itemIndex, 1);
  EXPECT_EQ(ui->itemList[0]->icon->sprite(), "Contraband/" + std::to_string(second->picId));
  Wait(0.4);
  EXPECT_FALSE(Shown(ui->itemList[0]->wenhao.Get())) << "landed";
  ASSERT_TRUE(Tap(firstItem->gameObject()));
  const double emptied = Now();

  // The panel emptied: the second panel 0.25 s later, without a finger this time.
  Scratch* next = Panel(1);
  ASSERT_TRUE(next);
  ASSERT_TRUE(Until([&] { return next->IsShow; }, 2));
  EXPECT_NEAR(Now() - emptied, 0.25 + 0.5, 0.1);
  Wait(0.2);
  EXPECT_FALSE(Shown(NewHelp::Inst->vqfinger()));
  SwipeAt(next, 20);
  ASSERT_TRUE(Until([&] { return Open(next); }, 2));
  ASSERT_EQ(next->Items().size(), 1u);
  ASSERT_TRUE(Tap(next->Items()[0]->gameObject()));
  const double last = Now();

  // The last piece: the buttons by the driver's own flags 1 s later, the driver terrified.
  ASSERT_TRUE(Until([] { return CarCutUI::Inst == nullptr; }, 2));
  EXPECT_NEAR(Now() - last, 1.0, 0.05);
  EXPECT_TRUE(Shown(UI()->vqarrest()));
  EXPECT_FALSE(Shown(UI()->vqcarCut()));
  EXPECT_TRUE(Shown(UI()->vqcarTarget()));
  EXPECT_EQ(Mark(UI()->vqcarTarget_specialGame_Image()), 'r');
  EXPECT_EQ(UI()->NowDriver->NowState(), Peaple::Terrified);
  EXPECT_EQ(Steps(mark), (std::vector<std::string>{"CarCutStart", "CarCutEnd"}));

  // Arrested, the day is won.
  ASSERT_TRUE(Tap(UI()->vqarrest()));
  ASSERT_TRUE(Until([this] { return Result() != nullptr; }, 5));
  EXPECT_TRUE(Result()->iswin);
}

// Every cut day of the level plan, its guilty driver's car cut panel by panel along the lines as
// they lie on the screen, every piece taken: the row fills and the day is won by the arrest.
TEST_F(CarCutDay, EveryCutDayOfThePlanPlaysToItsWin) {
  struct Case {
    int level, car;  // the day and the cut car's place in its queue (from 0)
    size_t panels, pieces;
  };
  const Case cases[] = {{1017, 3, 2, 3}, {1029, 4, 2, 3}, {1041, 4, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    ToCar(c.level, c.car);
    // Days 29 and 41 mark their driver by the wanted notice, which their maps do not carry yet:
    // a photo that is not his own gives the same red cue that opens the cut.
    UI()->NowDriver->HeadIdIsDifferent = true;
    OpenTheCut();
    ASSERT_EQ(Map::NowCar()->carcutList.size(), c.panels);
    ASSERT_EQ(CarCutUI::Inst->itemList.size(), c.pieces);
    ASSERT_TRUE(carcut_test::CutTheCarOpen(*this));
    for (size_t i = 0; i < c.panels; ++i) EXPECT_TRUE(Open(Panel(i))) << "panel " << i + 1;
    ASSERT_TRUE(Until([this] { return Shown(UI()->vqarrest()); }, 1));
    ASSERT_TRUE(Tap(UI()->vqarrest()));
    ASSERT_TRUE(Until([this] { return Result() != nullptr; }, 5));
    EXPECT_TRUE(Result()->iswin);
  }
}

}  // namespace
