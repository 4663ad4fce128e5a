/*
 * Checks how a root canvas turns screen pixels into canvas units, how its nodes follow a change of
 * screen size, and in which order graphics of several canvases are drawn. Scale and layout are
 * worked out at a forced canvas update or at the next engine step, so a change is followed by one
 * of these before positions are read. The draw order is read from a newly built draw list each
 * time.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine::test {
namespace {

class CanvasTest : public UiFixture {};

TEST_F(CanvasTest, RootCanvasScalesTheReferenceResolutionToTheScreen) {
  struct Case {
    int w, h;
    float match;
    float scale;
    Vector2 canvasSize;
  } cases[] = {
      {1080, 1920, 0, 1, {1080, 1920}},
      {1080, 2400, 0, 1, {1080, 2400}},     // a tall phone gets a taller canvas
      {540, 960, 0, 0.5f, {1080, 1920}},    // same shape, fewer pixels
      {1080, 2400, 1, 1.25f, {864, 1920}},  // matching the height instead
      {1440, 1920, 0.5f, std::sqrt(1440.0f / 1080.0f), {1440 / std::sqrt(1440.0f / 1080.0f), 1920 / std::sqrt(1440.0f / 1080.0f)}},
  };
  // Match 0 divides the screen width by 1080, match 1 the height by 1920. For 1080x2400 matched by
  // height, 2400 / 1920 = 1.25 and the width becomes 1080 / 1.25 = 864. At 0.5 the ratios 1.333
  // and 1 meet at their geometric mean, about 1.155.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
    Start(c.w, c.h);
    canvas_->matchWidthOrHeight = c.match;
    // The match value was changed after the start, so the canvas must be updated before its scale
    // and size are read.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas_->scaleFactor(), c.scale, 1e-4f);
    ExpectNear(canvasRect()->size(), c.canvasSize, 1e-2f);
    // The canvas covers the screen exactly: its corners are the screen's corners in pixels.
    const auto corners = canvasRect()->GetWorldCorners();
    ExpectNear(Vector2(corners[0]), {0, 0}, 1e-2f);
    ExpectNear(Vector2(corners[2]), {static_cast<float>(c.w), static_cast<float>(c.h)}, 1e-2f);
  }
}

TEST_F(CanvasTest, ResizingTheScreenRelaysTheCanvasAtTheNextFrame) {
  // Anchored to both bottom corners with its pivot on the lower edge, so its centre stays 100
  // units above the bottom at any screen height.
  RectTransform* bottomBar = Node("bar", nullptr, {0, 200}, {0, 0}, {0, 0}, {1, 0}, {0.5f, 0});
  RectTransform* topButton = Node("top", nullptr, {100, 100}, {0, -100}, {0.5f, 1}, {0.5f, 1});
  // 100 units below the top edge: 1920 - 100 = 1820. At a height of 2400 the same offset gives
  // 2300.
  ExpectNear(UiService::ScreenCenterOf(*topButton), {540, 1820});
  engine_->screen().Resize(1080, 2400);
  engine_->Step();
  ExpectNear(UiService::ScreenCenterOf(*topButton), {540, 2300});
  ExpectNear(UiService::ScreenCenterOf(*bottomBar), {540, 100});
  // Half the pixels at the same shape: everything halves.
  engine_->screen().Resize(540, 1200);
  // The scale is now 540 / 1080 = 0.5, so 2300 canvas units land at pixel 1150 and the 100 unit
  // button is 50 pixels wide.
  engine_->Step();
  ExpectNear(UiService::ScreenCenterOf(*topButton), {270, 1150});
  EXPECT_NEAR(UiService::ScreenRectOf(*topButton).width, 50, 1e-3f);
}

TEST_F(CanvasTest, DrawOrderFollowsSortingOrderThenHierarchy) {
  Image* back = NodeWith<Image>("back");
  Image* front = NodeWith<Image>("front");
  RectTransform* popupNode = Node("popup");
  Canvas* popup = popupNode->gameObject()->AddComponent<Canvas>();
  Image* inPopup = NodeWith<Image>("inPopup", popupNode);
  GameObject* other = GameObject::Create("OtherCanvas");
  Canvas* otherCanvas = other->AddComponent<Canvas>();
  otherCanvas->sortingOrder = -1;
  Image* behindAll = NodeWith<Image>("behindAll", otherCanvas->rectTransform());

  auto order = [&] {
    std::vector<std::string> names;
    for (const auto& item : UiService::Current().BuildDrawList()) names.push_back(item.graphic->gameObject()->name());
    return names;
  };
  (void)back;
  (void)front;
  (void)inPopup;
  (void)behindAll;
  // The popup canvas does not override sorting yet, so its image takes its place in the parent's
  // hierarchy, after front.
  EXPECT_EQ(order(), (std::vector<std::string>{"behindAll", "back", "front", "inPopup"}));
  // A nested canvas that overrides sorting draws with its own order, here under everything of its parent.
  popup->overrideSorting = true;
  // Lower than the -1 of the other canvas, so the popup's image moves ahead of behindAll too.
  popup->sortingOrder = -5;
  EXPECT_EQ(order(), (std::vector<std::string>{"inPopup", "behindAll", "back", "front"}));
  // Sibling order only decides within one canvas: back and front swap, while the other two keep
  // their places.
  back->transform()->SetAsLastSibling();
  EXPECT_EQ(order(), (std::vector<std::string>{"inPopup", "behindAll", "front", "back"}));
}

}  // namespace
}  // namespace engine::test
