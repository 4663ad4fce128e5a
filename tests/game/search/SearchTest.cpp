#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../sdk/GatewayFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/KvSound2D.h"
#include "game/core/LoadingUI.h"
#include "game/minigames/common/SlotRowItem.h"
#include "game/minigames/search/Magnifying.h"
#include "game/minigames/search/SearchItem.h"
#include "game/minigames/search/SearchUI.h"

using namespace game;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60;

// The search over the shipped screen and lens, with a camera looking straight at the lens from
// 2.5 m (so a pixel of finger is a known distance on the lens's plane) and no level: the tests
// put the hidden things under the glass themselves.
class SearchTest : public GatewayTest {
 protected:
  SearchTest() {
    engine::Resources::SetRoot("");
    (void)engine::EventSystem::Current();
    GameObject::Create("DelayDoSomeThing")->AddComponent<DelayDoSomeThing>();
    GameObject::Create("_LibraryOstra_")->AddComponent<KvSound2D>();
    GameObject::Create("UICamera")->AddComponent<engine::Camera>()->SetEnabled(false);
    GameObject* lensGo = engine::Resources::Instantiate("Prefab/Map/Parts/Magnifying");
    lens = lensGo ? lensGo->GetComponent<Magnifying>() : nullptr;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    main = cam->AddComponent<engine::Camera>();
    if (lens) cam->transform()->SetPosition(lens->normalPos - Vector3(0, 0, kDistance));
    Eng().RunSeconds(1.1f);
    // Past the loading screen, as a search always is.
    LoadingUI::Close();
  }

  static constexpr float kDistance = 2.5f;

  SearchUI* Open(int slots) {
    SearchUI* ui = SearchUI::Create();
    SearchUI::SetItem(slots);
    Eng().Step();
    return ui;
  }
  // A hidden thing at a world point, on the lens's plane.
  SearchItem* Thing(Vector3 at, int picId = 1) {
    GameObject* go = GameObject::Create("thing" + std::to_string(picId));
    go->transform()->SetPosition(at);
    SearchItem* item = go->AddComponent<SearchItem>();
    item->picId = picId;
    return item;
  }
  Vector3 GlassCentre() const {
    return {(lens->cheakLeft->position().x + lens->cheakRight->position().x) / 2,
            (lens->cheakBottom->position().y + lens->cheakTop->position().y) / 2, lens->transform()->position().z};
  }
  // World units on the lens's plane per screen pixel (the vertical field of view spans the height).
  float WorldPerPixel() const {
    return 2 * kDistance * std::tan(main->fieldOfView * 0.5f * engine::math::kDeg2Rad) /
           static_cast<float>(engine::Screen::height());
  }
  Vector2 Pixel(Vector3 world) const {
    const Vector3 p = main->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  int Heard(const std::string& clip) {
    int n = 0;
    for (const auto& p : engine::AudioSystem::Current().nullDevice()->Played()) n += p.clip == clip;
    return n;
  }
  std::vector<std::string> Steps(std::uint64_t mark) {
    std::vector<std::string> out;
    for (const auto& r : Pub().Analytics().Since(mark))
      if (r.name == "LevelOperation" && r.values.size() >= 3) out.push_back(r.values[2]);
    return out;
  }
  static GameObject* SlotGo(SearchUI* ui, int i) { return ui->itemList[static_cast<size_t>(i)].go.Get(); }
  static bool Shown(GameObject* g) { return g && g->activeInHierarchy(); }

  Magnifying* lens = nullptr;
  engine::Camera* main = nullptr;
};

// ---- the slot row ------------------------------------------------------------------------------

// Slots are copies of the hidden template in its row; a picture leaves the frame for its flight,
// reaches the slot in 0.35 s at its own scale and lands there once, the question mark gone.
TEST_F(SearchTest, SlotPictureFliesOutsideItsFrameAndLandsOnceAfterThreeAndAHalfTenths) {
  SearchUI* ui = Open(3);
  ASSERT_NE(ui, nullptr);
  ASSERT_EQ(ui->itemList.size(), 3u);
  EXPECT_FALSE(ui->vqitem()->activeSelf());
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Shown(SlotGo(ui, i)));
    EXPECT_EQ(SlotGo(ui, i)->transform()->parent(), ui->vqgroupTransform());
  }
  SlotRowItem& slot = ui->itemList[1];
  const Vector3 ownScale = slot.iconscale;
  int landed = 0;
  slot.FlyIn("Contraband/6", lens->normalPos, [&] { ++landed; });
  engine::Transform* pic = slot.icon->transform();
  EXPECT_TRUE(pic->gameObject()->activeSelf());
  EXPECT_EQ(slot.icon->sprite(), "Contraband/6");
  EXPECT_EQ(pic->parent(), SlotGo(ui, 1)->transform()) << "clipped by its frame on the way";
  Eng().RunFrames(20);
  EXPECT_EQ(landed, 0);
  EXPECT_NEAR(pic->localScale().x, ownScale.x, 1e-4f);
  Eng().RunFrames(2);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(pic->parent(), slot.iconparent.Get());
  EXPECT_LT(glm::length(pic->position() - slot.iconparent->position()), 1e-3f);
  EXPECT_FALSE(slot.wenhao->activeSelf());
  EXPECT_TRUE(Shown(ui->itemList[0].wenhao.Get())) << "the other slots still wait";
  Eng().RunSeconds(1);
  EXPECT_EQ(landed, 1);
}

TEST_F(SearchTest, ScreenClosedDuringAFlightNeverHearsTheLanding) {
  SearchUI* ui = Open(1);
  int landed = 0;
  ui->itemList[0].FlyIn("Contraband/2", lens->normalPos, [&] { ++landed; });
  Eng().RunSeconds(0.1f);
  SearchUI::Close();
  Eng().RunSeconds(0.5f);
  EXPECT_EQ(landed, 0);
}

// ---- the glass ---------------------------------------------------------------------------------

// Inside is the glass's rectangle in world x and y, its bounds included; leaving it drops the
// choice and the time run up.
TEST_F(SearchTest, ThingIsUnderTheGlassWithinItsBoundsIncluded) {
  SearchUI* ui = Open(1);
  const float l = lens->cheakLeft->position().x, r = lens->cheakRight->position().x;
  const float b = lens->cheakBottom->position().y, t = lens->cheakTop->position().y;
  const float z = lens->transform()->position().z, mx = (l + r) / 2, my = (b + t) / 2, e = 1e-3f;
  struct Case {
    const char* what;
    Vector3 at;
    bool inside;
  } cases[] = {
      {"middle", {mx, my, z}, true},         {"left bound", {l, my, z}, true},
      {"right bound", {r, my, z}, true},     {"bottom bound", {mx, b, z}, true},
      {"top bound", {mx, t, z}, true},       {"corner", {l, t, z + 1}, true},
      {"left of it", {l - e, my, z}, false}, {"right of it", {r + e, my, z}, false},
      {"below it", {mx, b - e, z}, false},   {"above it", {mx, t + e, z}, false},
  };
  for (const Case& c : cases) {
    SearchItem* item = Thing(c.at);
    item->time = 0.4f;
    item->CheakInMagnify(lens);
    EXPECT_EQ(item->IsInMagnify, c.inside) << c.what;
    EXPECT_EQ(ui->chooseitem.Get() == item, c.inside) << c.what;
    EXPECT_EQ(Shown(ui->vqprogresss()), c.inside) << c.what;
    item->transform()->SetPosition({r + 1, my, z});
    item->CheakInMagnify(lens);
    EXPECT_FALSE(item->IsInMagnify) << c.what;
    EXPECT_EQ(item->time, 0) << c.what;
    EXPECT_EQ(ui->chooseitem.Get(), nullptr) << c.what;
    EXPECT_FALSE(Shown(ui->vqprogresss())) << c.what;
  }
}

// Exactly the threshold finds nothing; the first time beyond it takes the chosen thing: the
// sound, the thing gone from the driver, its picture on its way to the first slot.
TEST_F(SearchTest, ThresholdIsStrictAndTakesTheChosenThing) {
  SearchUI* ui = Open(2);
  SearchItem* item = Thing(GlassCentre(), 6);
  item->CheakInMagnify(lens);
  SearchUI::SetProgress(0.5f);
  EXPECT_NEAR(ui->vqprogresssmask_RectTransform()->sizeDelta().x, ui->progressWidth * 0.5f, 1e-3f);
  SearchUI::SetProgress(SearchUI::PrgressTime);
  EXPECT_EQ(ui->searchIndex, 0);
  EXPECT_TRUE(item->gameObject()->activeSelf());
  EXPECT_NEAR(ui->vqprogresssmask_RectTransform()->sizeDelta().x, ui->progressWidth, 1e-3f);
  SearchUI::SetProgress(std::nextafter(SearchUI::PrgressTime, 2.0f));
  EXPECT_EQ(ui->searchIndex, 1);
  EXPECT_FALSE(item->gameObject()->activeSelf());
  EXPECT_EQ(ui->chooseitem.Get(), nullptr);
  EXPECT_FALSE(Shown(ui->vqprogresss()));
  EXPECT_EQ(ui->itemList[0].icon->sprite(), "Contraband/6");
  Eng().Step();
  EXPECT_EQ(Heard("Audio/Right"), 1);
  // Past the threshold with nothing chosen: nothing happens.
  SearchUI::SetProgress(3);
  Eng().Step();
  EXPECT_EQ(ui->searchIndex, 1);
  EXPECT_EQ(Heard("Audio/Right"), 1);
}

// Two things under the glass: the first tested is chosen and both run up time, with the finger
// off the screen; the first past the second takes the chosen one; the other waits for the next
// test, keeps its time and is taken at its next step. Slots fill in the order things are found.
TEST_F(SearchTest, TwoThingsUnderTheGlassAreFoundOneAfterTheOtherWithTheirOwnTime) {
  SearchUI* ui = Open(2);
  const Vector3 c = GlassCentre();
  SearchItem* late = Thing(c + Vector3(0.05f, 0, 0), 8);
  SearchItem* first = Thing(c, 4);
  first->CheakInMagnify(lens);
  Eng().RunSeconds(0.5f);
  late->CheakInMagnify(lens);
  EXPECT_EQ(ui->chooseitem.Get(), first);
  Eng().RunSeconds(0.5f + 2 * kFrame);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_TRUE(late->gameObject()->activeSelf());
  Eng().RunSeconds(0.6f);
  EXPECT_GT(late->time, SearchUI::PrgressTime);
  EXPECT_TRUE(late->gameObject()->activeSelf()) << "nothing chosen: it waits for the lens";
  late->CheakInMagnify(lens);
  EXPECT_EQ(ui->chooseitem.Get(), late);
  EXPECT_GT(late->time, SearchUI::PrgressTime) << "its time is kept";
  Eng().Step();
  EXPECT_FALSE(late->gameObject()->activeSelf());
  EXPECT_EQ(ui->itemList[0].icon->sprite(), "Contraband/4");
  EXPECT_EQ(ui->itemList[1].icon->sprite(), "Contraband/8");
}

// ---- the end ------------------------------------------------------------------------------------

// The finish waits for the last picture to land and then 1 s: the lens goes back and hides,
// the screen closes, and the start and end steps have been sent.
TEST_F(SearchTest, FinishesOneSecondAfterTheLastLanding) {
  const std::uint64_t mark = Pub().AnalyticsMark();
  Magnifying::SetVisible(true);
  SearchUI* ui = Open(2);
  EXPECT_EQ(Steps(mark), (std::vector<std::string>{"SearchStart"}));
  SearchItem* a = Thing(GlassCentre(), 1);
  SearchItem* b = Thing(GlassCentre() + Vector3(0.02f, 0, 0), 2);
  for (SearchItem* item : {a, b}) {
    item->CheakInMagnify(lens);
    SearchUI::SetProgress(1.5f);
  }
  ASSERT_EQ(ui->searchIndex, 2);
  Eng().RunSeconds(SlotRowItem::FlyTime + SearchUI::FinishDelay - 0.05f);
  EXPECT_TRUE(SearchUI::Inst);
  EXPECT_TRUE(lens->gameObject()->activeSelf());
  Eng().RunSeconds(0.1f);
  EXPECT_FALSE(SearchUI::Inst);
  EXPECT_FALSE(lens->gameObject()->activeSelf());
  EXPECT_EQ(lens->transform()->position(), lens->normalPos);
  EXPECT_EQ(Steps(mark), (std::vector<std::string>{"SearchStart", "SearchEnd"}));
  Eng().RunSeconds(2);
  EXPECT_EQ(Steps(mark), (std::vector<std::string>{"SearchStart", "SearchEnd"})) << "the end runs once";
}

// A driver with nothing on him makes no slot; the search ends by itself instead of waiting for
// a slot that cannot be filled.
TEST_F(SearchTest, SearchWithNothingHiddenEndsByItself) {
  Magnifying::SetVisible(true);
  SearchUI* ui = Open(0);
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->itemList.empty());
  Eng().RunSeconds(SearchUI::FinishDelay + 0.05f);
  EXPECT_FALSE(SearchUI::Inst);
  EXPECT_FALSE(lens->gameObject()->activeSelf());
}

TEST_F(SearchTest, HelpGoesAtTheFirstPress) {
  SearchUI* ui = Open(1);
  ASSERT_TRUE(Shown(ui->vqhelp()));
  Eng().input().InjectPointerDown({100, 100});
  Eng().Step();
  EXPECT_FALSE(Shown(ui->vqhelp()));
  EXPECT_FALSE(Shown(ui->vqtextbg()));
}

// ---- the lens -----------------------------------------------------------------------------------

// The lens runs 1.5 times as far as the finger, every frame of the drag; a drag to the view's
// edge leaves the lens's edge exactly on it.
TEST_F(SearchTest, LensRunsOneAndAHalfTimesTheFingerAndStopsAtTheViewsEdge) {
  Magnifying::SetVisible(true);
  Eng().Step();
  const Vector3 start = lens->transform()->position();
  const Vector2 at = Pixel(start);
  Eng().input().InjectPointerDown(at);
  Eng().Step();
  EXPECT_TRUE(lens->IsChoose);
  for (int i = 1; i <= 10; ++i) {
    Eng().input().InjectPointerMove(at + Vector2(-4.0f * i, 2.0f * i));
    Eng().Step();
  }
  const Vector3 moved = lens->transform()->position() - start;
  EXPECT_NEAR(moved.x, -1.5f * 40 * WorldPerPixel(), 1e-3f);
  EXPECT_NEAR(moved.y, 1.5f * 20 * WorldPerPixel(), 1e-3f);
  EXPECT_NEAR(moved.z, 0, 1e-5f);
  // On to the right far beyond the view: the right marker ends on the view's right edge.
  Eng().input().InjectPointerMove({static_cast<float>(engine::Screen::width()) * 3, at.y});
  Eng().Step();
  EXPECT_NEAR(lens->right->position().x, lens->rightMiddlePos.x, 1e-4f);
  Eng().input().InjectPointerUp({static_cast<float>(engine::Screen::width()) * 3, at.y});
  Eng().Step();
  EXPECT_FALSE(lens->IsChoose);
  const Vector3 rest = lens->transform()->position();
  Eng().input().InjectPointerMove({0, 0});
  Eng().Step();
  EXPECT_EQ(lens->transform()->position(), rest) << "no drag without a press";
}

TEST_F(SearchTest, PressOnTheInterfaceDoesNotGrabTheLens) {
  Magnifying::SetVisible(true);
  Eng().Step();
  GameObject* button = GameObject::Create("button");
  button->UseTransform<engine::RectTransform>();
  button->transform()->SetParent(GameObject::Find("Canvas")->transform(), false);
  button->AddComponent<engine::Image>();
  engine::Canvas::ForceUpdateCanvases();
  const Vector2 middle{static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2};
  const Vector3 rest = lens->transform()->position();
  Eng().input().InjectPointerDown(middle);
  Eng().Step();
  Eng().input().InjectPointerMove(middle + Vector2(200, 0));
  Eng().Step();
  EXPECT_FALSE(lens->IsChoose);
  EXPECT_EQ(lens->transform()->position(), rest);
}

// The lens camera draws through the glass what the main camera sees there: a point on the glass
// comes out at the same pixel in both.
TEST_F(SearchTest, LensCameraLinesTheTwinUpWithTheDriver) {
  Magnifying::SetVisible(true);
  main->transform()->SetEulerAngles({6, 4, 0});
  Eng().Step();
  engine::Camera* cam = lens->lensCamera.Get();
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(cam->isActiveAndEnabled());
  const float z = lens->transform()->position().z + 0.3f;
  for (Vector3 p : {GlassCentre(), Vector3(lens->cheakLeft->position().x, lens->cheakTop->position().y, z),
                    Vector3(lens->cheakRight->position().x, lens->cheakBottom->position().y, z)}) {
    const Vector3 a = main->WorldToScreenPoint(p), b = cam->WorldToScreenPoint(p);
    EXPECT_NEAR(a.x, b.x, 3) << p.x << "," << p.y;
    EXPECT_NEAR(a.y, b.y, 3) << p.x << "," << p.y;
  }
}

// The lens is the level's: once its level is gone the statics reach nothing, and the next
// level's lens is the one shown.
TEST_F(SearchTest, LensOfAGoneLevelIsNotReached) {
  EXPECT_EQ(Magnifying::Inst.Get(), lens);
  engine::Object::Destroy(lens->gameObject());
  EXPECT_FALSE(Magnifying::Inst);
  Magnifying::SetVisible(true);
  Eng().Step();
  GameObject* next = engine::Resources::Instantiate("Prefab/Map/Parts/Magnifying");
  ASSERT_NE(next, nullptr);
  Eng().Step();
  EXPECT_EQ(Magnifying::Inst.Get(), next->GetComponent<Magnifying>());
  Magnifying::SetVisible(true);
  EXPECT_TRUE(next->activeSelf());
}

}  // namespace
