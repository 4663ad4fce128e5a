#include "engine/ui/RectTransform.h"

#include "UiFixture.h"

namespace engine::test {
namespace {

class RectTransformTest : public UiFixture {};

struct PlacementCase {
  const char* what;
  Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  Vector2 expectedCentre;  // screen pixels on the 1080x1920 canvas
  Vector2 expectedSize;
};

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheRectOnTheScreen) {
  const PlacementCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {540, 960}, {200, 100}},
      {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {200, 100}, {110, 1850}, {200, 100}},
      {"bottom-right, pivot centre", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-100, 50}, {200, 100}, {980, 50}, {200, 100}},
      {"stretched full screen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {540, 960}, {1080, 1920}},
      {"stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {540, 960}, {980, 1720}},
      {"top bar stretched across", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}, {540, 1845}, {1080, 150}},
      {"pivot right moves the rect left", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {200, 100}, {440, 960}, {200, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform* rt = Node(c.what, nullptr, c.sizeDelta, c.anchored, c.anchorMin, c.anchorMax, c.pivot);
    ExpectNear(UiService::ScreenCenterOf(*rt), c.expectedCentre);
    ExpectNear(rt->size(), c.expectedSize);
    ExpectNear(rt->anchoredPosition(), c.anchored);
  }
}

TEST_F(RectTransformTest, CornersAreBottomLeftTopLeftTopRightBottomRight) {
  RectTransform* rt = Node("box", nullptr, {200, 100}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
  const auto local = rt->GetLocalCorners();
  ExpectNear(Vector2(local[0]), {0, 0});
  ExpectNear(Vector2(local[2]), {200, 100});
  const auto world = rt->GetWorldCorners();
  ExpectNear(Vector2(world[0]), {0, 0});
  ExpectNear(Vector2(world[1]), {0, 100});
  ExpectNear(Vector2(world[2]), {200, 100});
  ExpectNear(Vector2(world[3]), {200, 0});
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentIsResizedOrItsPivotMoves) {
  RectTransform* panel = Node("panel", nullptr, {400, 400});
  RectTransform* corner = Node("corner", panel, {50, 50}, {0, 0}, {1, 1}, {1, 1}, {1, 1});
  RectTransform* fill = Node("fill", panel, {-20, -20}, {0, 0}, {0, 0}, {1, 1});
  ExpectNear(UiService::ScreenCenterOf(*corner), {540 + 200 - 25, 960 + 200 - 25});
  panel->SetSizeDelta({600, 400});
  ExpectNear(UiService::ScreenCenterOf(*corner), {540 + 300 - 25, 960 + 200 - 25});
  ExpectNear(fill->size(), {580, 380});
  // Moving the pivot moves the panel (its anchored position stays) and its children with it.
  panel->SetPivot({0, 0});
  ExpectNear(UiService::ScreenCenterOf(*fill), {540 + 300, 960 + 200});
  ExpectNear(panel->anchoredPosition(), {0, 0});
}

TEST_F(RectTransformTest, WorldPositionSetFromAnotherNodeRewritesTheAnchoredPosition) {
  // A flight to another node's world position (the money picture to the counter) lands exactly.
  RectTransform* target = Node("moneyicon", nullptr, {80, 80}, {-60, -60}, {1, 1}, {1, 1});
  RectTransform* group = Node("group", nullptr, {300, 300}, {-200, 300});
  RectTransform* flyer = Node("money1", group, {40, 40}, {10, 10});
  flyer->SetPosition(target->position());
  ExpectNear(UiService::ScreenCenterOf(*flyer), UiService::ScreenCenterOf(*target));
  ExpectNear(flyer->anchoredPosition(), Vector2(target->position()) - Vector2(group->position()));
  // And the new anchored position survives the next change of anchors' reference.
  group->SetSizeDelta({500, 500});
  ExpectNear(UiService::ScreenCenterOf(*flyer), UiService::ScreenCenterOf(*target));
}

TEST_F(RectTransformTest, ReparentingKeepsLocalRectValuesOrWorldPlacement) {
  RectTransform* a = Node("a", nullptr, {400, 400}, {-200, 0});
  RectTransform* b = Node("b", nullptr, {400, 400}, {200, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
  RectTransform* item = Node("item", a, {50, 50}, {30, 40});
  const Vector2 before = UiService::ScreenCenterOf(*item);
  item->SetParent(b, true);
  ExpectNear(UiService::ScreenCenterOf(*item), before);
  // b's pivot is its corner, so the anchors' reference point is b's centre.
  const Vector2 underB = item->anchoredPosition();
  ExpectNear(underB, before - Vector2(b->position()) - Vector2(200, 200));
  item->SetParent(a, false);
  ExpectNear(item->anchoredPosition(), underB);
  ExpectNear(UiService::ScreenCenterOf(*item), Vector2(a->position()) + item->anchoredPosition());
}

TEST_F(RectTransformTest, AFreshNodeSitsAtItsAnchorsUnderAnyParentPivot) {
  RectTransform* corner = Node("corner", nullptr, {400, 200}, {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
  auto* fresh = GameObject::Create("fresh", corner)->UseTransform<RectTransform>();
  ExpectNear(fresh->anchoredPosition(), {0, 0});
  ExpectNear(UiService::ScreenCenterOf(*fresh), {540 + 200, 960 + 100});
}

// Rects are kept between reads; every change that moves or resizes one must show at the next
// read, however deep the node sits: a resized grand-parent, changed anchors, a moved pivot, a new
// parent, a parent that becomes a rect, and a new screen size.
TEST_F(RectTransformTest, KeptRectsFollowEveryChangeAboveThem) {
  RectTransform* outer = Node("outer", nullptr, {400, 400});
  RectTransform* middle = Node("middle", outer, {-100, -100}, {0, 0}, {0, 0}, {1, 1});
  RectTransform* inner = Node("inner", middle, {0, 0}, {0, 0}, {0, 0}, {1, 1});
  RectTransform* other = Node("other", nullptr, {50, 60});
  ExpectNear(inner->size(), {300, 300});

  outer->SetSizeDelta({600, 500});
  ExpectNear(inner->size(), {500, 400});
  middle->SetAnchorMax({0.5f, 1});
  ExpectNear(inner->size(), {200, 400});
  middle->SetAnchorMin({0, 0.5f});
  ExpectNear(inner->size(), {200, 150});
  inner->SetPivot({0, 0});
  EXPECT_NEAR(inner->rect().x, 0, 1e-3f);
  inner->SetSizeWithCurrentAnchors(Axis::Horizontal, 80);
  ExpectNear(inner->size(), {80, 150});
  inner->SetInsetAndSizeFromParentEdge(RectEdge::Top, 0, 20);
  ExpectNear(inner->size(), {80, 20});

  inner->SetParent(other, false);
  inner->SetAnchorMin({0, 0});
  inner->SetAnchorMax({1, 1});
  inner->SetSizeDelta({0, 0});
  ExpectNear(inner->size(), {50, 60});
  other->SetSizeDelta({70, 90});
  ExpectNear(inner->size(), {70, 90});

  // Under a plain node the parent's rect is empty; once the node becomes a rect it counts.
  GameObject* plain = GameObject::Create("plain", canvasRect());
  inner->SetParent(plain->transform(), false);
  ExpectNear(inner->size(), {0, 0});
  auto* nowRect = plain->UseTransform<RectTransform>();
  ExpectNear(inner->size(), nowRect->size());
  ExpectNear(inner->size(), {100, 100});

  // A canvas stretched over a new screen size carries its stretched children.
  RectTransform* full = Node("full", nullptr, {0, 0}, {0, 0}, {0, 0}, {1, 1});
  ExpectNear(full->size(), {1080, 1920});
  engine_->screen().Resize(1080, 2400);
  Canvas::ForceUpdateCanvases();
  ExpectNear(full->size(), canvasRect()->size());
  EXPECT_NEAR(full->size().y, 2400, 1e-2f);
}

TEST_F(RectTransformTest, AnchoredPosition3DCarriesDepth) {
  RectTransform* rt = Node("n");
  rt->SetAnchoredPosition3D({5, 6, -7});
  EXPECT_FLOAT_EQ(rt->localPosition().z, -7);
  ExpectNear(rt->anchoredPosition(), {5, 6});
  EXPECT_FLOAT_EQ(rt->anchoredPosition3D().z, -7);
}

}  // namespace
}  // namespace engine::test
