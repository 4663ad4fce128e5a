/*
 * Drives a Slider by simulated touches and by direct calls, and checks that its value, handle,
 * fill and listeners stay in step. The fixture builds the node tree, wires it to the slider and
 * records each notified value in a list that the tests count. Screen x maps linearly to the value
 * over the 600-pixel track.
 */
#include "engine/ui/Slider.h"

#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine::test {
namespace {

// The level's slider: a 600-wide track with a fill area and a handle area inside it.
class SliderTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    (void)EventSystem::Current();
    RectTransform* root = Node("Slider", nullptr, {600, 60});
    NodeWith<Image>("Background", root, {600, 60});
    // Anchored from corner to corner with no size delta, this area is as wide as the track, so a
    // value of 0.25 makes a 150-pixel fill.
    RectTransform* fillArea = Node("Fill Area", root, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    fill = NodeWith<Image>("Fill", fillArea, {0, 0})->rectTransform();
    RectTransform* handleArea = Node("Handle Slide Area", root, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    handle = NodeWith<Image>("Handle", handleArea, {60, 60})->rectTransform();
    slider = root->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->targetGraphic = root->gameObject()->GetComponentInChildren<Image>();
    slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
  }
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> heard;
  // Screen x of the track's left end: the 600-wide root is centred on the 1080-wide canvas.
  const float left = 540 - 300;
};

TEST_F(SliderTest, PressJumpsAndDragFollowsTheFinger) {
  Press({left + 150, 960});
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  ExpectNear(UiService::ScreenCenterOf(*handle), {left + 150, 960});
  EXPECT_NEAR(fill->size().x, 150, 1e-3f);
  MoveTo({left + 450, 970});
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  MoveTo({left + 900, 700});  // far past the end, and off the slider: still dragging
  EXPECT_FLOAT_EQ(slider->value(), 1);
  Release({left + 900, 700});
  MoveTo({left, 960});  // moves after the release do nothing
  EXPECT_FLOAT_EQ(slider->value(), 1);
  // One call each for 0.25, 0.75 and 1; the release and the later move add none.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_FLOAT_EQ(heard.back(), 1);
}

TEST_F(SliderTest, GrabbingTheHandleDoesNotJump) {
  slider->SetValue(0.5f);
  // Setting 0.5 notified the listener too, so the list is emptied to count only the drag.
  heard.clear();
  Press({540 + 20, 960});  // on the handle, right of its centre
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  // The drag keeps the 20-pixel grab offset, so only the 60 pixels moved count: 60 / 600 adds 0.1.
  MoveTo({540 + 20 + 60, 960});
  EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
  Release({540 + 80, 960});
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SliderTest, ValueSetByCodeTellsTheListenersUnlessAskedNotTo) {
  // A tween walking the slider: every step is heard, so the officer walks along.
  for (float v : {0.1f, 0.2f, 0.2f, 0.3f}) slider->SetValue(v);
  // The repeated 0.2 changes nothing and is not notified.
  EXPECT_EQ(heard, (std::vector<float>{0.1f, 0.2f, 0.3f}));
  slider->SetValueWithoutNotify(0.9f);
  EXPECT_EQ(heard.size(), 3u);
  // The silent set still moves the handle: 0.9 * 600 = 540.
  ExpectNear(UiService::ScreenCenterOf(*handle), {left + 540, 960});
  slider->SetValue(-3);
  EXPECT_FLOAT_EQ(slider->value(), 0);
  slider->SetWholeNumbers(true);
  slider->SetMaxValue(10);
  // With whole numbers on, 6.6 rounds to 7, which is 0.7 of the range 0 to 10 and sits 420 pixels
  // along the track.
  slider->SetValue(6.6f);
  EXPECT_FLOAT_EQ(slider->value(), 7);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
  ExpectNear(slider->ScreenPointOfValue(7), {left + 420, 960});
  EXPECT_FLOAT_EQ(slider->ValueAtScreenPoint({left + 420, 960}), 7);
}

TEST_F(SliderTest, DirectionsAndANonInteractableSlider) {
  slider->SetDirection(SliderDirection::RightToLeft);
  // Measured from the right end, this press is 450 of 600 pixels along, hence 0.75.
  Press({left + 150, 960});
  Release({left + 150, 960});
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  EXPECT_NEAR(UiService::ScreenRectOf(*fill).x, left + 150, 1e-3f);  // the fill grows from the right
  slider->SetInteractable(false);
  // An accepted press here would give about 0.17, so an unchanged value shows it was ignored.
  Press({left + 500, 960});
  MoveTo({left + 550, 960});
  Release({left + 550, 960});
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
