// The bomb of the rear trunk on day 15 (its fourth car): the rise, the wire screen, right and
// wrong cuts, shakes that overlap, the defusing and the hand-back to the decision buttons; and the
// content check that keeps a bomb without one wire of each colour out of the game.
#include <algorithm>
#include <cmath>
#include <set>

#include "TrunkGamesFixture.h"
#include "engine/animation/Animator.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/minigames/bomb/Bomb.h"
#include "game/minigames/bomb/BombUI.h"
#include "game/minigames/bomb/BombUI_Item.h"
#include "game/minigames/bomb/DownLead.h"

using namespace game;

// Shared steps for the bomb tests. Wires are looked up by colour and the expected colour is read
// from the open screen at the moment of the call, so the tests hold for whatever cutting order the
// screen has picked.
class BombTest : public TrunkGameTest {
 protected:
  // Day 15's bomb car with its trunk open; `before` may change the bomb before it is shown.
  template <class F>
  Bomb* OpenBomb(F before) {
    // Null is returned when the car, its trunk or its bomb can't be reached, so a test has to
    // assert the result before using it.
    if (!AtTheTrunk("map13", 3)) return nullptr;
    Trunk* t = Trunk::Inst.Get();
    Bomb* b = t ? t->bomb.Get() : nullptr;
    if (!b) return nullptr;
    // Runs ahead of OpenTrunk, while the bomb still lies at its rest position and the screen has
    // not yet listed its wires.
    before(*b);
    OpenTrunk();
    return b;
  }
  Bomb* OpenBomb() {
    return OpenBomb([](Bomb&) {});
  }
  // Gives the first wire of that colour, skipping empty handles, or null when the bomb has none.
  static DownLead* Wire(Bomb* b, int color) {
    for (const auto& h : b->Lines())
      if (h && h->color == color) return h.Get();
    return nullptr;
  }
  // The colour the screen asks for next, or -1.
  static int Expected() {
    BombUI* ui = BombUI::Inst.Get();
    // After the last right cut colorIndex equals the list's size, so this test also keeps the
    // index below in range.
    if (!ui || ui->colorIndex >= static_cast<int>(ui->randomColorList.size())) return -1;
    return ui->randomColorList[static_cast<size_t>(ui->colorIndex)];
  }
  // The lowest colour that would be a wrong cut: 1 when 0 is expected, 0 when 1 or 2 is.
  static int NotExpected() {
    for (int c : {0, 1, 2})
      if (c != Expected()) return c;
    return -1;
  }
  // How far the transform is turned about x from rest, in degrees.
  static float Turn(engine::Transform* t) {
    // Maps an angle to its distance from zero whichever way it turns: 350 gives 890, then 170,
    // then -10, so 10; an angle of 10 gives 550, then 190, so 10 too.
    return std::abs(std::fmod(t->localEulerAngles().x + 540.0f, 360.0f) - 180.0f);
  }
  // A wire without an outline component counts as dark, like one whose outline is disabled.
  static bool Glows(DownLead* w) {
    engine::OutlineHighlight* o = w->gameObject()->GetComponent<engine::OutlineHighlight>();
    return o && o->enabled();
  }
};

TEST_F(BombTest, TheBombRisesThenShowsEveryColourOnceInTheOrderToCut) {
  engine::Vector3 rest;
  Bomb* b = OpenBomb([&rest](Bomb& bomb) { rest = bomb.transform()->localPosition(); });
  ASSERT_NE(b, nullptr);
  // Still rising: the wires are dark and a tap on one does nothing.
  DownLead* early = Wire(b, BombUI::green);
  ASSERT_NE(early, nullptr);
  EXPECT_FALSE(Glows(early));
  // The handler is called directly, before any time has run, so the rise has not ended yet.
  early->OnMouseDown();
  EXPECT_FALSE(early->Triggered());
  Run(Bomb::kRiseTime);
  ExpectNear(b->transform()->localPosition(), rest + engine::Vector3{0, b->OffY, -b->OffZ}, 1e-3f, "risen");
  BombUI* ui = BombUI::Inst.Get();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->bomb.Get(), b);
  // The set drops the order, leaving just the question whether all three colours are there.
  std::set<int> colours(ui->randomColorList.begin(), ui->randomColorList.end());
  EXPECT_EQ(colours, (std::set<int>{0, 1, 2}));
  ASSERT_EQ(ui->itemList.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("swatch " + std::to_string(i));
    BombUI_Item& s = *ui->itemList[i];
    EXPECT_EQ(s.colorType, ui->randomColorList[i]);
    ASSERT_TRUE(s.go && s.content);
    engine::Color tint;
    ASSERT_TRUE(BombUI::Tint(s.colorType, tint));
    EXPECT_NEAR(s.content->color().g, tint.g, 1e-3f);
    // The swatches follow the cutting order left to right, the arrow only between two of them.
    EXPECT_EQ(s.go->transform()->GetSiblingIndex() > ui->itemList[0]->go->transform()->GetSiblingIndex(), i > 0);
    engine::Transform* arrow = s.go->transform()->Find("jiantou");
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->gameObject()->activeSelf(), i < 2);
  }
  for (const auto& w : b->Lines()) EXPECT_TRUE(Glows(w.Get()));
}

TEST_F(BombTest, AWrongWireShakesTheBombAndWaitsOnlyForItsOwnShake) {
  Bomb* b = OpenBomb();
  ASSERT_NE(b, nullptr);
  Run(Bomb::kRiseTime + 0.05f);
  engine::Transform* model = b->bomb->transform();
  // Kept from before the wrong cut, to show that the cut leaves the order alone and to find the
  // right wire later.
  const int expected = Expected();
  DownLead* wrong = Wire(b, NotExpected());
  wrong->OnMouseDown();
  EXPECT_TRUE(wrong->Triggered());
  Run(0.2f);
  EXPECT_GT(Turn(model), 0.5f) << "shaking";
  EXPECT_EQ(Expected(), expected) << "a wrong cut does not move the order on";
  wrong->OnMouseDown();
  EXPECT_TRUE(wrong->Triggered()) << "ignored until its shake ends";
  // With the 0.2 s already run, this ends 0.2 s after the first shake is due to finish.
  Run(Bomb::kShakeTime);
  EXPECT_FALSE(wrong->Triggered()) << "tappable again";
  EXPECT_TRUE(Glows(wrong));
  ExpectAngles(model->localEulerAngles(), engine::Vector3{0, 0, 0}, 1e-2f, "at rest after the shake");

  // The right one: halves turned apart, spark, no glow, never again.
  DownLead* right = Wire(b, expected);
  right->OnMouseDown();
  // No frame has run since the tap: the order moves on in the tap itself, not when the halves have
  // turned.
  EXPECT_EQ(BombUI::Inst->colorIndex, 1);
  Run(DownLead::kCutTime + 0.05f);
  ExpectAngles(right->line1->localEulerAngles(), {0, 0, DownLead::kCutTurn}, 0.1f, "half 1");
  ExpectAngles(right->line2->localEulerAngles(), {0, 0, DownLead::kCutTurn}, 0.1f, "half 2");
  EXPECT_TRUE(right->spark->activeSelf());
  EXPECT_FALSE(Glows(right));
  // A cut wire must ignore further taps, or one wire could be counted twice and the order would
  // run ahead.
  right->OnMouseDown();
  EXPECT_EQ(BombUI::Inst->colorIndex, 1);
  // The cut's wait already used kCutTime + 0.05 s, so the total since the tap is kTickTime + 0.05
  // s.
  Run(BombUI_Item::kTickTime - DownLead::kCutTime);
  EXPECT_NEAR(BombUI::Inst->itemList[0]->gou->fillAmount(), 1.0f, 1e-3f) << "the first tick has filled";
  EXPECT_FALSE(BombUI::Inst->itemList[1]->gou->gameObject()->activeSelf());
}

TEST_F(BombTest, ASecondShakeFinishesTheFirstSoTheBombEndsAtRest) {
  Bomb* b = OpenBomb();
  ASSERT_NE(b, nullptr);
  Run(Bomb::kRiseTime + 0.05f);
  engine::Transform* model = b->bomb->transform();
  const int expected = Expected();
  std::vector<DownLead*> wrong;
  // Collects the two wrong wires; with 1 expected these are 0 and 2.
  for (int c : {0, 1, 2})
    if (c != expected) wrong.push_back(Wire(b, c));
  wrong[0]->OnMouseDown();
  Run(0.2f);
  wrong[1]->OnMouseDown();
  // Checked without a step in between, so the second tap itself has to end the first shake. Were
  // the half-turned pose taken as the new rest, the bomb would finish askew.
  EXPECT_FALSE(wrong[0]->Triggered()) << "the earlier shake has finished, its wire is tappable again";
  EXPECT_TRUE(wrong[1]->Triggered());
  Run(Bomb::kShakeTime + 0.05f);
  EXPECT_FALSE(wrong[1]->Triggered());
  ExpectAngles(model->localEulerAngles(), {0, 0, 0}, 1e-2f, "the bomb is not left turned");
}

TEST_F(BombTest, TheLastCutStopsTheFlashAndHandsBackToTheButtons) {
  engine::Vector3 rest;
  Bomb* b = OpenBomb([&rest](Bomb& bomb) { rest = bomb.transform()->localPosition(); });
  ASSERT_NE(b, nullptr);
  Run(Bomb::kRiseTime + 0.05f);
  engine::GameObject* flash = BombUI::Inst->vqflash();
  ASSERT_NE(flash, nullptr);
  EXPECT_FALSE(LevelUI::Inst->vqcarTarget()->activeSelf()) << "the check strip makes room for the screen";
  // A copy, since the loop below works through the order by cutting and the screen itself is gone
  // once the finish delay is over.
  const std::vector<BombUI::ColorType> order = BombUI::Inst->randomColorList;
  // All the cuts fall within one frame; none has to wait for the previous wire's animation.
  for (BombUI::ColorType c : order) Wire(b, c)->OnMouseDown();
  EXPECT_FALSE(flash->activeSelf()) << "the red flash goes at once";
  EXPECT_FALSE(b->animator->enabled());
  EXPECT_EQ(b->smr->GetBlendShapeWeight(0), 0.0f);
  // Brackets the delay: the screen must still stand 0.05 s before its end and be gone 0.05 s after
  // it.
  Run(BombUI::kFinishDelay - 0.05f);
  EXPECT_NE(BombUI::Inst.Get(), nullptr);
  EXPECT_FALSE(LevelUI::ChooseButtonIsShow());
  Run(0.1f);
  EXPECT_EQ(BombUI::Inst.Get(), nullptr);
  EXPECT_TRUE(LevelUI::Inst->vqcarTarget()->activeSelf());
  EXPECT_GT(LevelUI::Inst->vqcarTarget_Trunk_Image()->color().r, 0.9f);
  EXPECT_LT(LevelUI::Inst->vqcarTarget_Trunk_Image()->color().g, 0.1f) << "the trunk icon is red";
  // The extra 1.5 s leaves time after the bomb's return for the decision buttons to appear.
  Run(Bomb::kBackTime + 1.5f);
  ExpectNear(b->transform()->localPosition(), rest, 1e-3f, "back in the trunk");
  EXPECT_TRUE(LevelUI::ChooseButtonIsShow());
}

TEST_F(BombTest, ABombMissingAColourAsksOnlyForTheWiresItHas) {
  Bomb* b = OpenBomb([](Bomb& bomb) {
    // The wire goes before the trunk opens, so the screen builds its order from the two that
    // remain.
    for (const auto& h : bomb.Lines())
      if (h && h->color == BombUI::purple) engine::Object::Destroy(h->gameObject());
  });
  ASSERT_NE(b, nullptr);
  Run(Bomb::kRiseTime + 0.05f);
  ASSERT_NE(BombUI::Inst.Get(), nullptr);
  const std::vector<BombUI::ColorType> order = BombUI::Inst->randomColorList;
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(std::count(order.begin(), order.end(), BombUI::purple), 0);
  for (BombUI::ColorType c : order) Wire(b, c)->OnMouseDown();
  // Finishing depends on reaching the end of the list, here after two cuts, not on a fixed three.
  Run(BombUI::kFinishDelay + 0.05f);
  EXPECT_EQ(BombUI::Inst.Get(), nullptr) << "defused with the two wires it has";
}

TEST_F(BombTest, TheContentCheckRefusesABombWithoutOneWireOfEachColour) {
  struct Case {
    const char* wires;  // the colours of the bomb's wires
    const char* fault;  // a fragment of the expected fault, or "" for none
  };
  // Each digit is one wire's colour number. "0012" has two wires of colour 0, hence "2 green";
  // "0125" has one of each plus a 5, which is no colour.
  const Case cases[] = {{"012", ""}, {"01", "0 yellow"}, {"0012", "2 green"}, {"0125", "wires of no colour"}, {"", "0 green"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("wires ") + c.wires);
    nlohmann::json tpl = {{"name", "Bomb"}, {"components", {{{"type", "Bomb"}}}}, {"children", nlohmann::json::array()}};
    // An empty string adds no children, leaving a bomb with an empty list of wires.
    for (const char* w = c.wires; *w; ++w)
      tpl["children"].push_back({{"name", std::string("wire") + *w}, {"components", {{{"type", "DownLead"}, {"color", *w - '0'}}}}});
    const auto loaded = Parse(tpl);
    ASSERT_TRUE(loaded);
    const std::vector<std::string> faults = Bomb::CheakWires(*loaded);
    if (*c.fault == 0) {
      // The streamed text is evaluated only if the expectation fails, so front() is not called on
      // an empty list.
      EXPECT_TRUE(faults.empty()) << faults.front();
    } else {
      // One fault per bomb, even for the case without wires, where all three colours are missing.
      ASSERT_EQ(faults.size(), 1u);
      EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
  }
}
