#include <gtest/gtest.h>

#include <vector>

#include "TimelineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "engine/sdk/AnalyticsRecord.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Map1.h"
#include "game/level/scene/Map2.h"
#include "game/level/scene/TrunkTap.h"
#include "game/level/ui/LevelUI.h"
#include "game/level/ui/MapUi1.h"
#include "game/level/ui/MapUi2.h"
#include "game/progression/GameResult.h"

using namespace game;
using engine::AnalyticsRecord;

namespace {

bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }

// The tick a check leaves on its field's resting picture.
bool Ticked(engine::GameObject* resting) {
  return Shown(game::KvUtils::FindGameObjectByNameInAllChildren(resting, "tick"));
}

class TimelineDay : public TimelineDayTest {
 protected:
  // The day loaded and run past the end of its introduction (7.5 s) and the camera handover.
  void ReachTheCheck(int levelId) {
    PlayDay(levelId);
    RunUntilDayTime(8.5);
  }
  engine::Slider* SliderOf(engine::GameObject* screenRoot) {
    engine::GameObject* s = KvUtils::FindGameObjectByNameInAllChildren(screenRoot, "Slider");
    return s ? s->GetComponent<engine::Slider>() : nullptr;
  }
  // Moves the slider as a drag would and lets the card finish its 0.5 s slide.
  void Drag(engine::Slider* s, float value) {
    s->SetValue(value);
    Eng().RunSeconds(0.6f);
  }
  TrunkTap* Trunk() {
    auto taps = game::GameManger::level->GetComponentsInChildren<TrunkTap>(true);
    return taps.empty() ? nullptr : taps.front();
  }
  std::vector<AnalyticsRecord> Records() { return Pub().Analytics().Since(mark); }
  int Count(AnalyticsRecord::Kind kind, const std::string& eventName = "") {
    int n = 0;
    for (const auto& r : Records())
      if (r.kind == kind && (eventName.empty() || r.name == eventName)) ++n;
    return n;
  }
  // A scripted day announces no start, reports no checks and ends in one won notice for its day.
  void ExpectOnlyTheWinNotice(int day) {
    EXPECT_EQ(Count(AnalyticsRecord::Kind::LevelStarted), 0);
    EXPECT_EQ(Count(AnalyticsRecord::Kind::Event, "LevelOperation"), 0);
    int won = 0;
    for (const auto& r : Records())
      if (r.kind == AnalyticsRecord::Kind::LevelCompleted) {
        ++won;
        EXPECT_EQ(r.level, day);
      }
    EXPECT_EQ(won, 1);
    EXPECT_EQ(Count(AnalyticsRecord::Kind::LevelFailed), 0);
  }
};

TEST_F(TimelineDay, TheIntroductionStopsAtFrame450AndOpensTheDaysOwnScreen) {
  for (int level : {Map1Level, Map2Level}) {
    PlayDay(level);
    RunUntilDayTime(7.4);
    EXPECT_EQ(director->state(), engine::PlayState::Playing) << level;
    EXPECT_FALSE(MapUi1::Inst || MapUi2::Inst) << level;
    RunUntilDayTime(9.0);
    EXPECT_DOUBLE_EQ(Frame(), 450.0) << level;
    EXPECT_EQ(director->state(), engine::PlayState::Paused) << level;
    EXPECT_EQ(Calls("ShowSliderUI"), 1) << level;
    engine::Transform* anchor = level == Map1Level ? Map1::Inst->policeCamerPos.Get() : Map2::Inst->policeCamerPos.Get();
    EXPECT_EQ(CameraManager::Inst->transform()->parent(), anchor) << level;
    EXPECT_EQ(static_cast<bool>(MapUi1::Inst), level == Map1Level);
    EXPECT_EQ(static_cast<bool>(MapUi2::Inst), level == Map2Level);
    // No checkpoint queue, no level interface, nothing announced.
    EXPECT_FALSE(Map::Inst);
    EXPECT_FALSE(LevelUI::Inst);
    EXPECT_EQ(Count(AnalyticsRecord::Kind::LevelStarted), 0);
  }
}

TEST_F(TimelineDay, TheSliderScrubsFrames300To600AndNeverReplaysAnEvent) {
  ReachTheCheck(Map1Level);
  struct Case {
    float per;
    float frame;
  };
  // Frames are not rounded; values beyond the slider's ends stay at its ends.
  for (Case c : {Case{0, 300}, Case{0.5f, 450}, Case{1, 600}, Case{0.001f, 300 + 300 * 0.001f}, Case{-0.5f, 300},
                 Case{1.5f, 600}}) {
    Map1::SliderFrame(c.per);
    EXPECT_DOUBLE_EQ(director->time(), static_cast<double>(c.frame / 60.0f)) << c.per;
    EXPECT_EQ(director->state(), engine::PlayState::Paused) << c.per;
  }
  // Dragging back and forth across frame 450 many times: the timeline stays where the slider
  // leaves it and the end of the introduction is never heard again.
  engine::Slider* slider = SliderOf(MapUi1::Inst->gameObject());
  ASSERT_NE(slider, nullptr);
  for (int pass = 0; pass < 3; ++pass)
    for (float v : {0.2f, 0.7f, 0.45f, 0.55f, 0.95f}) {
      slider->SetValue(v);
      Eng().Step();
    }
  slider->SetValue(0.25f);
  Eng().RunSeconds(2);
  EXPECT_DOUBLE_EQ(director->time(), static_cast<double>((300 + 300 * 0.25f) / 60.0f));
  EXPECT_EQ(Calls("ShowSliderUI"), 1);
}

TEST_F(TimelineDay, TheCardAndTheTrunkHintFollowTheSliderBands) {
  ReachTheCheck(Map1Level);
  MapUi1* ui = MapUi1::Inst.Get();
  engine::Slider* slider = SliderOf(ui->gameObject());
  engine::Animator* hint = Map1::Inst->TrunkAnimator.Get();
  ASSERT_TRUE(slider && hint);
  const float outX = ui->vqoutposTransform()->localPosition().x;
  struct Step {
    float value;
    bool cardIn;
    bool hintOn;
  };
  // Bounds belong to their bands; between the bands the hint goes off, at the far end it comes
  // back, and the card bands leave it as it was.
  for (Step s : {Step{0.95f, false, true}, Step{0.7f, false, false}, Step{0.9f, false, true}, Step{0.5f, true, true},
                 Step{0.1001f, false, false}, Step{0.1f, true, false}, Step{0.39f, false, false},
                 Step{0.4f, true, false}, Step{1.0f, false, true}, Step{0.6f, true, true}, Step{0.0f, true, true}}) {
    Drag(slider, s.value);
    const float x = ui->vqbgTransform()->localPosition().x;
    EXPECT_FLOAT_EQ(x, s.cardIn ? 0.0f : outX) << s.value;
    EXPECT_EQ(hint->enabled(), s.hintOn) << s.value;
    EXPECT_EQ(Shown(Map1::Inst->Trunk.Get()), s.hintOn) << s.value;  // the hint's clip brings its arrow back
  }
}

TEST_F(TimelineDay, ChecksKeepTheirStampAndBringTheDecisionButtonsAfterEachSlideIn) {
  ReachTheCheck(Map1Level);
  MapUi1* ui = MapUi1::Inst.Get();
  engine::Slider* slider = SliderOf(ui->gameObject());
  // Face band: the photo can be checked, the plate rests, with no tick before its check.
  EXPECT_TRUE(Shown(ui->vqhead()));
  EXPECT_FALSE(Shown(ui->vqid()));
  EXPECT_TRUE(Shown(ui->vqid2()));
  EXPECT_FALSE(Ticked(ui->vqid2()));
  EXPECT_FALSE(Shown(ui->vqarrest()));
  ui->vqhead_Button()->Press();
  EXPECT_TRUE(ui->IsClick);
  EXPECT_FALSE(Shown(ui->vqhead()));
  EXPECT_TRUE(Shown(ui->vqhead2()));
  Eng().Step();
  EXPECT_TRUE(Ticked(ui->vqhead2()));
  EXPECT_FALSE(Ticked(ui->vqid2()));
  EXPECT_TRUE(Shown(ui->vqarrest()) && Shown(ui->vqrelese()));

  // Out and into the plate band: the buttons wait for the card's slide to end.
  Drag(slider, 0.75f);
  EXPECT_FALSE(Shown(ui->vqarrest()) || Shown(ui->vqrelese()));
  slider->SetValue(0.05f);
  Eng().RunSeconds(0.3f);
  EXPECT_FALSE(Shown(ui->vqarrest()));
  Eng().RunSeconds(0.3f);
  EXPECT_TRUE(Shown(ui->vqarrest()) && Shown(ui->vqrelese()));
  EXPECT_TRUE(Shown(ui->vqid()));
  EXPECT_TRUE(Shown(ui->vqhead2()) && Ticked(ui->vqhead2()));  // the checked photo keeps its tick
  ui->vqid_Button()->Press();
  Eng().Step();

  // Both checked: neither band shows a check button again.
  for (float v : {0.5f, 0.05f}) {
    Drag(slider, v);
    EXPECT_FALSE(Shown(ui->vqhead()) || Shown(ui->vqid())) << v;
    EXPECT_TRUE(Shown(ui->vqhead2()) && Shown(ui->vqid2())) << v;
    EXPECT_TRUE(Ticked(ui->vqhead2()) && Ticked(ui->vqid2())) << v;
  }
}

// What the camera shows at the two card bands, on both scripted days: the driver's face and the
// car's plate stand in the picture above the card, the officer out of the picture (she once stood
// right in front of the camera), and the card's plate is the car's.
TEST_F(TimelineDay, TheCardBandsShowTheDriverAndThePlateAboveTheCardWithTheOfficerOutOfTheWay) {
  for (int level : {Map1Level, Map2Level}) {
    ReachTheCheck(level);
    engine::GameObject* map = game::GameManger::level.Get();
    engine::GameObject* screen = level == Map1Level ? MapUi1::Inst->gameObject() : MapUi2::Inst->gameObject();
    engine::Slider* slider = SliderOf(screen);
    ASSERT_TRUE(map && slider) << level;
    const std::string driver = level == Map1Level ? "carRig/car/model/driverParent/driver" : "offender/seated";
    const auto at = [&](const std::string& path) {
      engine::Transform* t = map->transform()->Find(path);
      EXPECT_NE(t, nullptr) << level << " " << path;
      return t ? engine::Camera::main()->WorldToViewportPoint(t->position()) : engine::Vector3{-1, -1, -1};
    };
    // The card's top edge stands at the screen's middle.
    const auto aboveTheCard = [](engine::Vector3 v) { return v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.5f && v.y < 1; };
    const auto inThePicture = [](engine::Vector3 v) { return v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1; };
    const std::string head = "/model/hips/spine/head";
    struct Band {
      float value;
      std::string sight;
    };
    for (const Band& b : {Band{0.5f, driver + head}, Band{0.05f, "carRig/car/model/IDF"}}) {
      Drag(slider, b.value);
      EXPECT_TRUE(aboveTheCard(at(b.sight))) << level << " " << b.sight;
      EXPECT_FALSE(inThePicture(at("officer" + head))) << level << " at " << b.value;
    }
    engine::Transform* plate = map->transform()->Find("carRig/car/model/IDF");
    ASSERT_NE(plate, nullptr);
    const std::string onTheCar = plate->gameObject()->GetComponent<engine::TextMesh>()->text;
    for (const char* field : {"idPlateText", "idRestText"}) {
      engine::GameObject* text = game::KvUtils::FindGameObjectByNameInAllChildren(screen, field);
      ASSERT_NE(text, nullptr) << field;
      EXPECT_EQ(text->GetComponent<engine::Text>()->text(), onTheCar) << level << " " << field;
    }
  }
}

TEST_F(TimelineDay, ATapOnTheTrunkSendsTheCarOffAndWinsFiveSecondsLater) {
  PlayDay(Map1Level);
  RunUntilDayTime(3);
  Map1* map = Map1::Inst.Get();
  TrunkTap* trunk = Trunk();
  ASSERT_NE(trunk, nullptr);
  trunk->OnMouseUpAsButton();  // the car is still arriving: too early to open the trunk
  EXPECT_FALSE(map->trunkIsClick());
  RunUntilDayTime(8.5);
  EXPECT_FALSE(map->trunkIsClick());
  EXPECT_EQ(Calls("ShowSliderUI"), 1);
  engine::BoxCollider* carCollider = map->carCollider.Get();
  ASSERT_NE(carCollider, nullptr);
  EXPECT_FALSE(carCollider->enabled());  // off until the car leaves, so the trunk takes the tap
  const float carX = map->car->position().x;

  // The player scrubs to the trunk and taps it where the camera shows it.
  Drag(SliderOf(MapUi1::Inst->gameObject()), 1.0f);
  const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(trunk->transform()->position());
  ASSERT_GT(at.z, 0);
  Eng().input().InjectPointerDown({at.x, at.y});
  Eng().Step();
  Eng().input().InjectPointerUp({at.x, at.y});
  Eng().Step();
  ASSERT_TRUE(map->trunkIsClick());
  const double tapAt = Eng().time().time;
  EXPECT_TRUE(map->trunkIsClick());
  EXPECT_FALSE(Shown(MapUi1::Inst->vqSlider()));
  EXPECT_TRUE(Shown(map->smoke1.Get()) && Shown(map->smoke2.Get()));
  // The hint no longer changes once the trunk has been opened.
  const bool hintOn = map->TrunkAnimator->enabled();
  Map1::CloseTrunkEffect();
  Map1::ShowTrunkEffect();
  EXPECT_EQ(map->TrunkAnimator->enabled(), hintOn);
  trunk->OnMouseUpAsButton();  // a second tap starts nothing more

  while (Eng().time().time - tapAt < 2.1) Eng().Step();
  EXPECT_DOUBLE_EQ(Frame(), static_cast<double>(650 / 60.0f) * 60.0);
  EXPECT_EQ(director->state(), engine::PlayState::Paused);
  EXPECT_TRUE(carCollider->enabled());
  EXPECT_EQ(CameraManager::Inst->transform()->parent(), map->transform());

  while (Eng().time().time - tapAt < 4.95) Eng().Step();
  EXPECT_FALSE(GameResult::Inst);
  while (Eng().time().time - tapAt < 5.1) Eng().Step();
  ASSERT_TRUE(GameResult::Inst);
  EXPECT_TRUE(GameResult::Inst->iswin);
  EXPECT_NEAR(map->car->position().x, carX - 60, 1e-3);
  EXPECT_EQ(Calls("ShowSliderUI"), 1);
  ExpectOnlyTheWinNotice(9);
}

TEST_F(TimelineDay, TheSecondDayOffersTheCashAndWinsThreeSecondsAfterTheArrestEnds) {
  ReachTheCheck(Map2Level);
  Map2* map = Map2::Inst.Get();
  MapUi2* ui = MapUi2::Inst.Get();
  engine::Slider* slider = SliderOf(ui->gameObject());
  ASSERT_TRUE(map && ui && slider);

  // Tapped while the card is in: the take button shows at once and stays within the band.
  Trunk()->OnMouseUpAsButton();
  EXPECT_TRUE(Shown(ui->vqtake()));
  Drag(slider, 0.55f);
  EXPECT_TRUE(Shown(ui->vqtake()));
  Drag(slider, 0.7f);
  EXPECT_FALSE(Shown(ui->vqtake()));
  Drag(slider, 0.92f);
  EXPECT_TRUE(Shown(ui->vqtake()));
  ui->vqtake_Button()->Press();
  EXPECT_FALSE(Shown(map->money.Get()));
  EXPECT_FALSE(Shown(ui->vqtake()));
  Drag(slider, 0.7f);
  Drag(slider, 0.95f);
  EXPECT_FALSE(Shown(ui->vqtake()));  // offered once only

  // Check the photo, then arrest once the card is in.
  Drag(slider, 0.5f);
  ui->vqhead_Button()->Press();
  ASSERT_TRUE(Shown(ui->vqarrest()));
  ui->vqarrest_Button()->Press();
  EXPECT_FALSE(Shown(ui->vqbg()) || Shown(ui->vqSlider()) || Shown(ui->vqarrest()) || Shown(ui->vqrelese()));
  EXPECT_EQ(director->state(), engine::PlayState::Playing);
  EXPECT_DOUBLE_EQ(Frame(), static_cast<double>(650 / 60.0f) * 60.0);

  // The timeline plays the finale; each of its events comes once.
  engine::Animator* offender = map->offenderAnimator.Get();
  while (!Calls("ShowGameResult") && Eng().time().time - dayStart < 30) Eng().Step();
  EXPECT_EQ(Calls("CloseOffenderAnimator"), 1);
  EXPECT_EQ(Calls("CameraMove"), 1);
  EXPECT_EQ(Calls("ShowGameResult"), 1);
  EXPECT_FALSE(offender->enabled());
  EXPECT_TRUE(Shown(map->offenderShoukao.Get()));
  const double eventAt = spy->lastAt["ShowGameResult"];
  while (Eng().time().time - eventAt < 2.95) Eng().Step();
  EXPECT_FALSE(GameResult::Inst);
  while (Eng().time().time - eventAt < 3.1) Eng().Step();
  ASSERT_TRUE(GameResult::Inst);
  EXPECT_TRUE(GameResult::Inst->iswin);
  EXPECT_EQ(Calls("ShowSliderUI"), 1);
  EXPECT_TRUE(map->carCollider->enabled());
  ExpectOnlyTheWinNotice(27);
}

TEST_F(TimelineDay, TheScreenClosesWithItsDayAndTheEntriesThenDoNothing) {
  // Where the next day puts the camera when it is the first day played.
  game::GameManger::LevelId = Map1Level + 1;
  game::GameManger::LoadLevel();
  Eng().RunFrames(2);
  const engine::Vector3 expected = CameraManager::Inst->transform()->position();
  const engine::Vector3 expectedAngles = CameraManager::Inst->transform()->eulerAngles();

  ReachTheCheck(Map1Level);
  ASSERT_TRUE(MapUi1::Inst);
  game::GameManger::LevelId = Map1Level + 1;
  game::GameManger::LoadLevel();
  Eng().Step();
  Eng().Step();
  EXPECT_FALSE(Map1::Inst);
  EXPECT_FALSE(MapUi1::Inst);
  // The timeline left the camera at its own shot; the next day starts where it expects.
  EXPECT_LT(glm::distance(CameraManager::Inst->transform()->position(), expected), 1e-3f);
  EXPECT_LT(glm::distance(CameraManager::Inst->transform()->eulerAngles(), expectedAngles), 1e-2f);
  // Nothing left to act on.
  Map1::SliderFrame(0.3f);
  Map1::SetTrunkIsClick();
  Map1::ShowTrunkEffect();
  Map2::SetShoukao();
  Map2::HideMoney();
  MapUi1::HideSilder();
  MapUi2::ShowTakeItButton();
  Eng().Step();
}

}  // namespace
