// Screens written as JSON templates: instantiated under the scene's "Canvas", laid out on a
// 1080x1920 and a tall 1080x2400 screen, and driven by taps and drags through the engine's input.
#include <stdexcept>

#include "UiFixture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "checkpoint/SourcePaths.h"

namespace engine::test {
namespace {

class TemplateScreenTest : public UiFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    Start(1080, GetParam());
    (void)EventSystem::Current();
    Resources::SetRoot(CHECKPOINT_SOURCE_DIR "/tests/engine/ui/fixtures");
  }
  void TearDown() override { Resources::SetRoot(""); }

  RectTransform* Rect(GameObject* root, const char* path) {
    Transform* t = root->transform()->Find(path);
    auto* r = dynamic_cast<RectTransform*>(t);
    if (!r) throw std::runtime_error(std::string("no rect node ") + path);  // ends the test with the path
    return r;
  }
  float height() const { return static_cast<float>(GetParam()); }
};

TEST_P(TemplateScreenTest, FixtureScreenLaysOutAndAnswersTapsAndDrags) {
  GameObject* screen = Resources::Instantiate("UI/TestScreen", canvasRect());
  ASSERT_NE(screen, nullptr);
  engine_->Step();

  // The top bar hugs the top edge on any screen height; the button stays at the bottom.
  RectTransform* top = Rect(screen, "levelTop");
  EXPECT_EQ(UiService::ScreenRectOf(*top), (engine::Rect{0, height() - 160, 1080, 160}));
  RectTransform* ok = Rect(screen, "ok");
  ExpectNear(UiService::ScreenCenterOf(*ok), {540, 160});
  const Text* title = Rect(screen, "levelTop/@1004")->gameObject()->GetComponent<Text>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "VICTORY");

  // The row centres its two active items; the inactive one leaves no gap.
  RectTransform* item1 = Rect(screen, "stageGroup/stageItem1");
  RectTransform* item3 = Rect(screen, "stageGroup/stageItem3");
  ExpectNear(UiService::ScreenCenterOf(*item1), {540 - 50, height() - 240});
  ExpectNear(UiService::ScreenCenterOf(*item3), {540 + 50, height() - 240});

  // What the automation driver sees: where to tap, and what a tap there reaches.
  int clicks = 0;
  ok->gameObject()->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  const auto tapAt = UiQueries::TapPoint(*ok->gameObject());
  ASSERT_TRUE(tapAt.has_value());
  EXPECT_EQ(UiQueries::HitAt(*tapAt), ok->gameObject());
  EXPECT_FALSE(UiQueries::TapPoint(*GameObject::Create("prop")).has_value());
  Tap(*tapAt);
  EXPECT_EQ(clicks, 1);

  auto* slider = Rect(screen, "Slider")->gameObject()->GetComponent<Slider>();
  ASSERT_NE(slider, nullptr);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  std::vector<float> heard;
  slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  const Vector2 handle = UiService::ScreenCenterOf(*Rect(screen, "Slider/Handle Slide Area/Handle"));
  ExpectNear(handle, {540, 400});
  Press(handle);
  MoveTo(handle + Vector2(200, 0));
  MoveTo(handle + Vector2(-400, 0));
  Release(handle + Vector2(-400, 0));
  EXPECT_EQ(heard, (std::vector<float>{0.75f, 0}));
  EXPECT_NEAR(UiService::ScreenRectOf(*Rect(screen, "Slider/Fill Area/Fill")).width, 0, 1e-3f);
  EXPECT_TRUE(UiQueries::SetSlider(*slider->gameObject(), 0.3f));
  EXPECT_FLOAT_EQ(heard.back(), 0.3f);
  EXPECT_FALSE(UiQueries::SetSlider(*ok->gameObject(), 0.3f));
}

TEST_P(TemplateScreenTest, ToastScreenStartsHiddenAndNeverTakesTouches) {
  Resources::SetRoot("");  // the game's own assets
  EXPECT_EQ(Resources::Lint("UI/TipsUI"), std::vector<std::string>{});
  GameObject* tips = Resources::Instantiate("UI/TipsUI", canvasRect());
  ASSERT_NE(tips, nullptr);
  RectTransform* bg = Rect(tips, "bg");
  Text* text = Rect(tips, "bg/Text")->gameObject()->GetComponent<Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(bg->gameObject()->activeSelf());
  ASSERT_NE(bg->gameObject()->GetComponent<CanvasGroup>(), nullptr);
  ASSERT_NE(bg->gameObject()->GetComponent<Image>(), nullptr);

  // Shown over a button: the toast is drawn on top, yet the tap reaches the button.
  RectTransform* buttonNode = Node("under", nullptr, {900, 300}, {0, 320});
  buttonNode->gameObject()->AddComponent<Image>();
  int clicks = 0;
  buttonNode->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  bg->gameObject()->SetActive(true);
  bg->gameObject()->GetComponent<CanvasGroup>()->alpha = 1;
  text->SetText("Not enough money");
  engine_->Step();
  ExpectNear(UiService::ScreenCenterOf(*bg), {540, height() / 2 + 320});
  const auto items = UiService::Current().BuildDrawList();
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items.back().graphic.Get(), text);
  // The fade runs through the box's canvas group: half the group alpha, half the drawn alpha.
  bg->gameObject()->GetComponent<CanvasGroup>()->alpha = 0.5f;
  EXPECT_FLOAT_EQ(text->drawColor().a, 0.5f);
  EXPECT_NEAR(bg->gameObject()->GetComponent<Image>()->drawColor().a, 0.5f * 192 / 255.0f, 1e-4f);
  Tap(UiService::ScreenCenterOf(*bg));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(text->ComputeLayout().lines.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, TemplateScreenTest, ::testing::Values(1920, 2400));

}  // namespace
}  // namespace engine::test
