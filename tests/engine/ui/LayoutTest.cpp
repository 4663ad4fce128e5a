#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/resources/Resources.h"
#include "checkpoint/SourcePaths.h"

namespace engine::test {
namespace {

class LayoutTest : public UiFixture {
 protected:
  // Left edges of the children, relative to the group's left edge.
  static std::vector<float> LeftEdges(RectTransform* group) {
    std::vector<float> out;
    const float left = UiService::ScreenRectOf(*group).x;
    for (Transform* t : group->children())
      if (t->gameObject()->activeSelf()) out.push_back(UiService::ScreenRectOf(*dynamic_cast<RectTransform*>(t)).x - left);
    return out;
  }
};

TEST_F(LayoutTest, HorizontalGroupSkipsInactiveChildrenAndClosesTheGap) {
  RectTransform* row = Node("stageGroup", nullptr, {1000, 100});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->spacing = 10;
  group->padding = {20, 0, 0, 0};
  group->childForceExpandWidth = false;
  group->childAlignment = TextAnchor::MiddleLeft;
  std::vector<RectTransform*> items;
  for (int i = 0; i < 4; ++i) items.push_back(Node("stageItem" + std::to_string(i), row, {100, 50}));
  engine_->Step();
  EXPECT_EQ(LeftEdges(row), (std::vector<float>{20, 130, 240, 350}));
  // Vertically centred in the row, sizes untouched (the group does not control them).
  EXPECT_NEAR(UiService::ScreenCenterOf(*items[0]).y, UiService::ScreenCenterOf(*row).y, 1e-3f);
  ExpectNear(items[0]->size(), {100, 50});

  items[1]->gameObject()->SetActive(false);
  engine_->Step();
  EXPECT_EQ(LeftEdges(row), (std::vector<float>{20, 130, 240}));

  // A child that ignores layout keeps its own place.
  items[3]->gameObject()->AddComponent<LayoutElement>()->ignore = true;
  items[3]->SetAnchorMin({0.5f, 0.5f});
  items[3]->SetAnchorMax({0.5f, 0.5f});
  items[3]->SetAnchoredPosition({-400, 0});
  engine_->Step();
  EXPECT_NEAR(UiService::ScreenCenterOf(*items[3]).x, 140, 1e-3f);
  EXPECT_NEAR(UiService::ScreenRectOf(*items[2]).x - UiService::ScreenRectOf(*row).x, 130, 1e-3f);
}

// What a node is to layout is kept between frames; adding, disabling and destroying a group
// must each show in the next layout.
TEST_F(LayoutTest, LayoutRolesFollowGroupsAddedDisabledAndDestroyed) {
  RectTransform* row = Node("row", nullptr, {1000, 100});
  RectTransform* a = Node("a", row, {100, 50}, {-300, 0});
  RectTransform* b = Node("b", row, {100, 50}, {300, 0});
  engine_->Step();
  EXPECT_EQ(LeftEdges(row), (std::vector<float>{150, 750}));

  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->childForceExpandWidth = false;
  group->childAlignment = TextAnchor::MiddleLeft;
  engine_->Step();
  EXPECT_EQ(LeftEdges(row), (std::vector<float>{0, 100}));

  // The group anchored its children to its left edge.
  group->SetEnabled(false);
  a->SetAnchoredPosition({200, a->anchoredPosition().y});
  b->SetSizeDelta({120, 50});  // would mark the group's layout, were it on
  engine_->Step();
  EXPECT_EQ(LeftEdges(row), (std::vector<float>{150, 90}));

  group->SetEnabled(true);
  engine_->Step();
  EXPECT_EQ(LeftEdges(row), (std::vector<float>{0, 100}));

  Object::Destroy(group);
  engine_->Step();
  a->SetAnchoredPosition({200, a->anchoredPosition().y});
  b->SetSizeDelta({100, 50});
  engine_->Step();
  EXPECT_EQ(LeftEdges(row), (std::vector<float>{150, 110}));
}

// A template instanced into a row is laid out by the row, and its own layouts below it run too,
// though its nodes do not mark their layouts one by one while it is built.
TEST_F(LayoutTest, TemplateInstancedIntoARowIsLaidOutWithItsOwnLayouts) {
  Resources::SetRoot(CHECKPOINT_SOURCE_DIR "/tests/engine/ui/fixtures");
  RectTransform* row = Node("row", nullptr, {1000, 100});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->childForceExpandWidth = false;
  group->childAlignment = TextAnchor::MiddleLeft;
  Node("first", row, {100, 50});
  engine_->Step();
  GameObject* item = Resources::Instantiate("UI/TestRowItem", row);
  Resources::SetRoot("");
  ASSERT_NE(item, nullptr);
  engine_->Step();
  EXPECT_EQ(LeftEdges(row), (std::vector<float>{0, 100}));
  auto* badge = dynamic_cast<RectTransform*>(item->transform()->Find("badge"));
  ASSERT_NE(badge, nullptr);
  const float top = UiService::ScreenRectOf(*badge).y + UiService::ScreenRectOf(*badge).height;
  std::vector<float> lineTops;
  for (Transform* t : badge->children()) {
    const Rect r = UiService::ScreenRectOf(*dynamic_cast<RectTransform*>(t));
    lineTops.push_back(top - (r.y + r.height));
  }
  EXPECT_EQ(lineTops, (std::vector<float>{0, 10}));
}

TEST_F(LayoutTest, AlignmentPlacesTheRowAsABlock) {
  RectTransform* row = Node("row", nullptr, {1000, 100});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->childForceExpandWidth = false;
  for (int i = 0; i < 2; ++i) Node("item", row, {100, 100});
  const struct {
    TextAnchor anchor;
    float firstLeft;
  } cases[] = {{TextAnchor::UpperLeft, 0}, {TextAnchor::MiddleCenter, 400}, {TextAnchor::LowerRight, 800}};
  for (const auto& c : cases) {
    group->childAlignment = c.anchor;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_NEAR(LeftEdges(row).at(0), c.firstLeft, 1e-3f) << static_cast<int>(c.anchor);
  }
}

TEST_F(LayoutTest, VerticalGroupControllingSizesSharesTheSpaceByFlexibility) {
  RectTransform* column = Node("column", nullptr, {300, 1000});
  auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->childControlWidth = true;
  group->childControlHeight = true;
  group->childForceExpandHeight = false;
  group->padding = {10, 10, 10, 10};
  group->spacing = 20;
  RectTransform* header = Node("header", column);
  auto* headerSize = header->gameObject()->AddComponent<LayoutElement>();
  headerSize->prefH = 100;
  RectTransform* body = Node("body", column);
  auto* bodySize = body->gameObject()->AddComponent<LayoutElement>();
  bodySize->prefH = 200;
  bodySize->flexH = 1;
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  ExpectNear(header->size(), {280, 100});
  // The body takes what is left: 1000 - 20 padding - 20 spacing - 100.
  ExpectNear(body->size(), {280, 860});
  const Rect col = UiService::ScreenRectOf(*column);
  EXPECT_NEAR(UiService::ScreenRectOf(*header).y + 100, col.y + col.height - 10, 1e-3f);
  EXPECT_NEAR(UiService::ScreenRectOf(*body).y, col.y + 10, 1e-3f);
}

TEST_F(LayoutTest, BubbleGrowsWithItsTextInTheSameFrame) {
  // A speech bubble: a horizontal group with padding and a fitter, holding a text with its own fitter.
  RectTransform* bubble = Node("peapleBubble", nullptr, {10, 10}, {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
  auto* group = bubble->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->padding = {30, 30, 20, 20};
  group->childControlWidth = true;
  group->childControlHeight = true;
  auto* fitter = bubble->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = FitMode::PreferredSize;
  fitter->verticalFit = FitMode::PreferredSize;
  Text* text = NodeWith<Text>("peapleBubbleText", bubble);
  text->SetFontSize(40);
  engine_->Step();

  text->SetText("Good morning, officer!");
  LayoutRebuilder::ForceRebuildLayoutImmediate(bubble);
  const float w = text->preferredWidth();
  EXPECT_GT(w, 100);
  ExpectNear(bubble->size(), {w + 60, text->lineHeight() + 40});
  ExpectNear(text->rectTransform()->size(), {w, text->lineHeight()});
  // The grown bubble keeps its pivot corner where it was.
  ExpectNear(Vector2(bubble->GetWorldCorners()[0]), {540, 960});

  // Changing the text again re-lays the bubble at the end of the frame without being asked.
  text->SetText("Hi");
  engine_->Step();
  EXPECT_NEAR(bubble->size().x, text->preferredWidth() + 60, 1e-3f);
}

TEST_F(LayoutTest, FitterOnAWrappingTextGrowsDownwards) {
  Text* text = NodeWith<Text>("interphoneBubbleText", nullptr, {300, 10});
  text->SetFontSize(30);
  auto* fitter = text->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = FitMode::PreferredSize;
  text->SetText("the car in front has a wanted driver inside");
  engine_->Step();
  const size_t lines = text->LayoutAtWidth(300).lines.size();
  EXPECT_GT(lines, 1u);
  ExpectNear(text->rectTransform()->size(), {300, static_cast<float>(lines) * text->lineHeight()});
  EXPECT_EQ(text->ComputeLayout().lines.size(), lines);  // nothing truncated
}

}  // namespace
}  // namespace engine::test
