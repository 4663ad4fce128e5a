// The code case of the rear trunk on day 10 (a clean case on the second car, the gun in the
// fourth): the lift and the code screen, the wheels read and dragged, the opening of a solved code
// once, what the level is told, and the content check that keeps an unplayable case out.
#include <cmath>

#include "TrunkGamesFixture.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/scene/Item.h"
#include "game/minigames/codecase/CodeCase.h"
#include "game/minigames/codecase/CodeCaseUI.h"
#include "game/minigames/codecase/CodeCaseUI_Item.h"
#include "game/minigames/codecase/KeyBoard.h"

using namespace game;

// Adds the moves of a finger on the wheels to the trunk fixture. A test calls Lifted first, then
// Drag, Dial or DialAll, because the wheels are read and turned where the camera sees them. A
// wheel's local z angle is what the helpers work from: digit d is centred at d * kDigitAngle.
class CodeCaseTest : public TrunkGameTest {
 protected:
  // Day 10's car at `car` with its trunk open and the case lifted before the code screen.
  CodeCase* Lifted(int car) {
    // `car` counts from 0, so 1 is the second car and 3 the fourth. Null here means the day did
    // not load, and callers assert on it before going on.
    if (!AtTheTrunk("map9", car)) return nullptr;
    Trunk* t = Trunk::Inst.Get();
    CodeCase* c = t ? t->codecase.Get() : nullptr;
    if (!c) return nullptr;
    // Read before the trunk opens, since the lift changes localPosition and the way back is later
    // compared with this value.
    rest = c->transform()->localPosition();
    OpenTrunk();
    // A quarter second passes before the lift begins; the last 0.05 s is a margin for frame
    // rounding. The camera may still be moving to the lock afterwards, as its kCameraTime is not
    // included.
    Run(0.25f + CodeCase::kLiftTime + 0.05f);
    return c;
  }
  // Where the case lay before it was lifted.
  engine::Vector3 rest;
  static float Z(KeyBoard* k) { return k->transform()->localEulerAngles().z; }
  // A finger put on the wheel where the camera shows it, dragged up by `dy` pixels over `steps`
  // frames; released unless `hold`.
  void Drag(KeyBoard* k, float dy, int steps = 6, bool hold = false) {
    // The wheel is projected anew on each call, because the camera may have moved since the last
    // drag. The press gets a frame of its own so that it lands on the wheel before any movement is
    // reported.
    engine::Input& in = Eng().input();
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(k->transform()->position());
    const engine::Vector2 from{p.x, p.y};
    in.InjectPointerDown(from);
    Eng().Step();
    for (int i = 1; i <= steps; ++i) {
      // Each point is measured from the start, not from the previous one, so no rounding adds up
      // and the last step lands exactly on dy. With dy 60 and 6 steps the offsets are 10, 20 and
      // so on to 60.
      in.InjectPointerMove(from + engine::Vector2{0, dy * static_cast<float>(i) / static_cast<float>(steps)});
      Eng().Step();
    }
    // The pointer is still down on this path, so the caller has to inject the release.
    if (hold) return;
    // The release is at the last move's point and so adds no turn of its own.
    in.InjectPointerUp(from + engine::Vector2{0, dy});
    Eng().Step();
  }
  // The drag that turns the wheel the short way onto digit d.
  void Dial(KeyBoard* k, int d) {
    // Adding 540 (360 + 180) keeps the fmod argument positive, and taking 180 off again gives a
    // turn from -180 up to 180. For digit 9 from 36 degrees: 324 - 36 + 540 = 828, the remainder
    // is 108, and the turn is -72 instead of +288.
    float turn = std::fmod(KeyBoard::kDigitAngle * static_cast<float>(d) - Z(k) + 540.0f, 360.0f) - 180.0f;
    // kDragTurn is the turn for a drag over the full screen height, so turn / kDragTurn is the
    // share of the height to cover.
    Drag(k, turn / KeyBoard::kDragTurn * static_cast<float>(engine::Screen::height()));
  }
  // The release of the last wheel that comes right solves the case, so the opening delay runs from
  // the end of this call.
  void DialAll(CodeCase* c) {
    for (const auto& k : c->keyList) Dial(k.Get(), k->RightNumber());
  }
  // A missing digit node counts as not lit, and in Plain as not shown, so a hole in the prefab
  // fails a test without a null access.
  static bool Lit(KeyBoard* k, int d) {
    engine::Transform* n = k->buttonGreen->Find("n" + std::to_string(d));
    return n && n->gameObject()->activeSelf();
  }
  static bool Plain(KeyBoard* k, int d) {
    engine::Transform* n = k->button->Find("n" + std::to_string(d));
    return n && n->gameObject()->activeSelf();
  }
};

// Bands are 36 degrees wide and centred on their digit, with the lower edge included: 17.9 is
// still 0 and 18 is already 1. Angles outside one turn wrap first, so 432 reads as 72, digit 2,
// and -36 as 324, digit 9.
TEST_F(CodeCaseTest, AnAngleShowsTheDigitWhoseBandHoldsIt) {
  const struct {
    float z;
    int digit;
  } cases[] = {{0, 0}, {17.9f, 0}, {18, 1}, {36, 1}, {53.9f, 1}, {54, 2}, {180, 5}, {323.9f, 9}, {341.9f, 9},
               {342, 0}, {359.9f, 0}, {360 + 72, 2}, {-36, 9}};
  for (const auto& c : cases) EXPECT_EQ(KeyBoard::DigitAt(c.z), c.digit) << c.z;
}

TEST_F(CodeCaseTest, EachWheelShowsItsStartingDigitLitAndItsMarkAtOnce) {
  // A wheel that starts on its right digit 1 must show it as right (and lit) from its first frame.
  engine::GameObject* go = engine::Resources::Instantiate("Prefab/Trunk/CodeCase");
  ASSERT_NE(go, nullptr);
  CodeCase* c = go->GetComponent<CodeCase>();
  ASSERT_EQ(c->keyList.size(), 3u);
  // Wheels 0 and 2 start on their right digit and wheel 1 does not, so both marks are covered.
  const int right[3] = {1, 5, 3}, start[3] = {1, 1, 3};
  for (int i = 0; i < 3; ++i) {
    KeyBoard* k = c->keyList[static_cast<size_t>(i)].Get();
    // Code and angle are both set before the first Step, so the wheel's first frame already works
    // with them.
    k->SetRightNumber(c, i, right[i]);
    k->transform()->SetLocalEulerAngles({0, 0, KeyBoard::kDigitAngle * static_cast<float>(start[i])});
  }
  Eng().Step();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("wheel " + std::to_string(i));
    KeyBoard* k = c->keyList[static_cast<size_t>(i)].Get();
    EXPECT_EQ(k->LastNumber(), start[i]);
    EXPECT_EQ(k->CheakResult(), right[i] == start[i]);
    EXPECT_EQ(k->close->activeSelf(), right[i] != start[i]);
    // Every digit exists twice, plain and lit; for each one exactly one of the two may be visible.
    for (int d = 0; d < 10; ++d) {
      EXPECT_EQ(Lit(k, d), d == start[i]) << d;
      EXPECT_EQ(Plain(k, d), d != start[i]) << d;
    }
  }
}

TEST_F(CodeCaseTest, TheCaseLiftsOutAndTheScreenShowsTheCode) {
  ASSERT_TRUE(AtTheTrunk("map9", 1));
  CodeCase* c = Trunk::Inst->codecase.Get();
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->GetItem()->gameObject()->GetComponent<engine::Collider>()->enabled()) << "never tappable";
  EXPECT_FALSE(c->GetItem()->IsContraband);
  // This test goes through the steps of Lifted by hand, because it also looks at the state before
  // the trunk opens and right after it.
  rest = c->transform()->localPosition();
  OpenTrunk();
  EXPECT_EQ(CodeCaseUI::Inst.Get(), nullptr) << "the officer walks up first";
  Run(0.25f + CodeCase::kLiftTime + 0.05f);
  EXPECT_FALSE(c->bashou->gameObject()->activeSelf()) << "the handle is hidden";
  ExpectNear(c->transform()->localPosition(), rest + engine::Vector3{0, c->OffY, -c->OffZ}, 1e-3f, "lifted");
  ExpectAngles(c->transform()->localEulerAngles(), CodeCase::LiftedRotation(), 0.1f, "stood up");
  CodeCaseUI* ui = CodeCaseUI::Inst.Get();
  ASSERT_NE(ui, nullptr);
  ASSERT_EQ(ui->list.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // The digit is read from the wheel, not assumed; the check holds it to 1 to 9, so 0 is not
    // accepted in a code.
    const int digit = c->keyList[i]->RightNumber();
    EXPECT_GE(digit, 1);
    EXPECT_LE(digit, 9);
    EXPECT_EQ(ui->list[i]->text->text(), std::to_string(digit));
    EXPECT_EQ(ui->list[i]->go->transform()->parent(), ui->vqgroupTransform());
  }
  EXPECT_FALSE(LevelUI::Inst->vqcarTarget()->activeSelf());
  // The camera's move needs this further time after the lift, so its position is checked last.
  Run(CodeCase::kCameraTime);
  ExpectNear(CameraManager::Inst->transform()->position(), c->cameraPos->position(), 1e-2f, "the camera at the lock");
}

TEST_F(CodeCaseTest, ADragTurnsTheWheelTheTickFollowsAndTheReleaseSnaps) {
  CodeCase* c = Lifted(1);
  ASSERT_NE(c, nullptr);
  KeyBoard* k = c->keyList[0].Get();
  CodeCaseUI_Item* slot = CodeCaseUI::Inst->list[0].get();
  const float h = static_cast<float>(engine::Screen::height());
  // The starting angle is kept because the first check is on the change, whatever digit the wheel
  // starts on.
  const float z0 = Z(k);
  // Up by a tenth of the screen: 72 degrees more.
  Drag(k, h / 10, 6, true);
  // Adding 360 before the remainder handles a wheel that passed the full turn: from 324 to 36
  // gives 36 - 324 + 360 = 72.
  EXPECT_NEAR(std::fmod(Z(k) - z0 + 360.0f, 360.0f), 72.0f, 0.05f);
  // Held on the right digit: the tick shows before any release.
  const float onRight = std::fmod(KeyBoard::kDigitAngle * static_cast<float>(k->RightNumber()) + 10.0f - Z(k) + 540.0f, 360.0f) - 180.0f;
  engine::Input& in = Eng().input();
  const engine::Vector2 at = engine::Input::mousePosition();
  // Continues from where the held finger is, so this is part of the same drag and not a new press.
  in.InjectPointerMove(at + engine::Vector2{0, onRight / KeyBoard::kDragTurn * h});
  Eng().Step();
  EXPECT_EQ(k->LastNumber(), k->RightNumber());
  EXPECT_TRUE(slot->gou->gameObject()->activeSelf());
  EXPECT_NE(std::fmod(Z(k), KeyBoard::kDigitAngle), 0.0f) << "between two snaps while held";
  in.InjectPointerUp(engine::Input::mousePosition());
  Eng().Step();
  EXPECT_NEAR(Z(k), KeyBoard::kDigitAngle * static_cast<float>(k->RightNumber()), 1e-3f) << "snapped";
  EXPECT_TRUE(k->open->activeSelf());
  // Down off the digit again: tick and mark go.
  Drag(k, -h / 20);
  EXPECT_FALSE(slot->gou->gameObject()->activeSelf());
  EXPECT_FALSE(k->CheakResult());
  EXPECT_FALSE(c->Solved());
}

TEST_F(CodeCaseTest, ASolvedCleanCaseOpensOncePassesTheCheckAndGoesBack) {
  CodeCase* c = Lifted(1);
  ASSERT_NE(c, nullptr);
  // The level's count is compared with this value at the end, so the test does not depend on where
  // the count starts.
  const int before = Map::Inst->carMatchNumber;
  // The first two right, the third not yet: nothing opens.
  Dial(c->keyList[0].Get(), c->keyList[0]->RightNumber());
  Dial(c->keyList[1].Get(), c->keyList[1]->RightNumber());
  EXPECT_FALSE(c->Solved());
  Dial(c->keyList[2].Get(), c->keyList[2]->RightNumber());
  ASSERT_TRUE(c->Solved());
  // The release that solves the code locks all wheels at once, before the opening delay has run.
  for (const auto& k : c->keyList) EXPECT_TRUE(k->Locked());
  // A locked wheel no longer turns, so no second release can open the case again.
  KeyBoard* k = c->keyList[0].Get();
  const float z = Z(k);
  Drag(k, static_cast<float>(engine::Screen::height()) / 10);
  EXPECT_NEAR(Z(k), z, 1e-3f);
  // The opening delay runs from the last release; the officer's way back takes the next quarter
  // second.
  Run(CodeCase::kOpenDelay + 0.25f + 0.05f);
  EXPECT_EQ(CodeCaseUI::Inst.Get(), nullptr) << "the screen closes with the officer back at the trunk";
  EXPECT_FALSE(c->mimasuo->gameObject()->activeSelf());
  Run(CodeCase::kLidTime);
  ExpectAngles(c->gaizi->localEulerAngles(), {CodeCase::kLidAngle, 0, 0}, 0.1f, "the lid is open");
  EXPECT_TRUE(c->GetItem()->gameObject()->activeSelf()) << "the papers lie inside";
  Run(CodeCase::kCheakFinishDelay + 0.02f);
  EXPECT_TRUE(LevelUI::Inst->vqcheakGroup()->activeInHierarchy()) << "the trunk check has passed";
  // Both delays count from the open lid, so only their difference is left to wait before the
  // case's way back of kBackTime.
  Run(CodeCase::kGoBackDelay - CodeCase::kCheakFinishDelay + CodeCase::kBackTime + 0.05f);
  ExpectNear(c->transform()->localPosition(), rest, 1e-3f, "back in the trunk");
  EXPECT_TRUE(c->bashou->gameObject()->activeSelf());
  // Two more seconds give a second count the time to show up.
  Run(2);
  EXPECT_EQ(Map::Inst->carMatchNumber, before + 1) << "counted once";
}

TEST_F(CodeCaseTest, AContrabandCaseShowsItInThePopUpAndPassesNoCheck) {
  CodeCase* c = Lifted(3);
  ASSERT_NE(c, nullptr);
  Item* item = c->GetItem();
  ASSERT_TRUE(item && item->IsContraband);
  EXPECT_EQ(item->PicId, 4);
  DialAll(c);
  Run(CodeCase::kOpenDelay + 0.25f + CodeCase::kLidTime + 0.05f);
  // Stops just short of the moment the item is taken out, to see it still in the case; the 0.15 s
  // below then crosses that moment.
  Run(CodeCase::kGoBackDelay - 0.1f);
  ASSERT_NE(LevelUI::Inst.Get(), nullptr);
  EXPECT_TRUE(item->gameObject()->activeSelf());
  EXPECT_FALSE(LevelUI::Inst->vqcontraband()->activeInHierarchy());
  Run(0.15f);
  EXPECT_FALSE(item->gameObject()->activeSelf()) << "taken out of the case";
  EXPECT_TRUE(LevelUI::Inst->vqcontraband()->activeInHierarchy());
  // The picture's name is built on the item's PicId, 4 for this car.
  EXPECT_EQ(LevelUI::Inst->vqitemPic_Image()->sprite(), "Contraband/4");
  EXPECT_FALSE(LevelUI::Inst->vqcheakGroup()->activeInHierarchy());
  // A contraband case leaves the count at 0, where the clean case adds one.
  EXPECT_EQ(Map::Inst->carMatchNumber, 0);
}

TEST_F(CodeCaseTest, TheContentCheckRefusesACaseThatCannotBePlayed) {
  // A case of `wheels` wheels, each with `plain` plain digits (the last `off` of them switched off)
  // and `lit` lit ones; with or without an item inside.
  auto make = [](int wheels, int plain, int off, int lit, bool item) {
    nlohmann::json root = {{"name", "CodeCase"}, {"children", nlohmann::json::array()}};
    nlohmann::json keys = nlohmann::json::array();
    for (int w = 0; w < wheels; ++w) {
      const std::string at = "w" + std::to_string(w);
      nlohmann::json digits = nlohmann::json::array(), greens = nlohmann::json::array();
      // With 10 plain digits and 1 off, n0 to n8 are active and n9 is not. The check counts only 9
      // of them.
      for (int d = 0; d < plain; ++d)
        digits.push_back({{"name", "n" + std::to_string(d)}, {"active", d < plain - off},
                          {"components", {{{"type", "MeshRenderer"}}}}});
      // Lit digits are all inactive here and still count, unlike plain ones: the sound case has
      // ten of them switched off.
      for (int d = 0; d < lit; ++d)
        greens.push_back({{"name", "n" + std::to_string(d)}, {"active", false}, {"components", {{{"type", "MeshRenderer"}}}}});
      root["children"].push_back(
          {{"name", at},
           {"components", {{{"type", "KeyBoard"}, {"button", at + "/b"}, {"buttonGreen", at + "/g"}, {"close", at + "/x"},
                            {"open", at + "/o"}}}},
           {"children", {{{"name", "b"}, {"children", digits}}, {{"name", "g"}, {"children", greens}},
                         {{"name", "x"}}, {{"name", "o"}}}}});
      keys.push_back(at);
    }
    // The group node is there in either case, so "nothing inside" tests the missing Item and not a
    // missing group.
    nlohmann::json group = {{"name", "itemGroup"}};
    if (item) group["children"] = {{{"name", "Item"}, {"active", false}, {"components", {{{"type", "Item"}}}}}};
    root["children"].push_back(group);
    root["components"] = {{{"type", "CodeCase"}, {"keyList", keys}, {"itemGroup", "itemGroup"}}};
    return root;
  };
  const struct {
    const char* what;
    nlohmann::json tpl;
    const char* fault;
  } cases[] = {
      {"sound", make(3, 10, 0, 10, true), ""},
      {"nine digits", make(3, 9, 0, 10, true), "it has 9 and 10"},
      {"a plain digit switched off", make(1, 10, 1, 10, true), "it has 9 and 10"},
      {"nine lit", make(1, 10, 0, 9, true), "it has 10 and 9"},
      {"nothing inside", make(3, 10, 0, 10, false), "needs an Item"},
      {"no wheels", make(0, 10, 0, 10, true), "without wheels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto tpl = Parse(c.tpl);
    ASSERT_TRUE(tpl);
    const std::vector<std::string> faults = CodeCase::CheakCases(*tpl);
    // An empty fault text marks the template that must pass.
    if (*c.fault == 0) {
      EXPECT_TRUE(faults.empty()) << faults.front();
      continue;
    }
    // Has to stop the test here, since front() on an empty list is undefined.
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
  }
}
