#include "engine/ui/EventSystem.h"

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Toggle.h"

namespace engine::test {
namespace {

class EventSystemTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    (void)EventSystem::Current();
  }
  // A button with an image, counting its clicks.
  Button* MakeButton(const std::string& name, RectTransform* parent = nullptr, Vector2 size = {200, 200},
                     Vector2 at = {0, 0}) {
    RectTransform* rt = Node(name, parent, size, at);
    rt->gameObject()->AddComponent<Image>();
    auto* b = rt->gameObject()->AddComponent<Button>();
    b->onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  std::vector<std::string> clicks;
  const Vector2 centre{540, 960};
};

TEST_F(EventSystemTest, ATapClicksAndAReleaseElsewhereDoesNot) {
  Button* b = MakeButton("arrest");
  Tap(centre);
  EXPECT_EQ(clicks, std::vector<std::string>{"arrest"});
  // Pressed, dragged off the button and released there: no click, and the tint is back to normal.
  Press(centre);
  EXPECT_TRUE(b->isPressed());
  EXPECT_EQ(b->GetComponent<Image>()->drawColor(), b->pressedColor);
  MoveTo({900, 200});
  Release({900, 200});
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_FALSE(b->isPressed());
  EXPECT_EQ(b->GetComponent<Image>()->drawColor(), Color::White());
  // Wiggling inside the button still clicks.
  Press(centre);
  MoveTo(centre + Vector2(60, 0));
  Release(centre + Vector2(60, 0));
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(EventSystemTest, TheTopmostOfOverlappingNodesTakesTheTap) {
  MakeButton("under");
  Button* over = MakeButton("over");
  Tap(centre);
  EXPECT_EQ(clicks.back(), "over");
  // Sibling order is hit order.
  over->transform()->SetAsFirstSibling();
  Tap(centre);
  EXPECT_EQ(clicks.back(), "under");
  // A picture that is not a raycast target lets the tap through to what is below.
  Image* picture = NodeWith<Image>("picture", nullptr, {500, 500});
  picture->raycastTarget = false;
  Tap(centre);
  EXPECT_EQ(clicks.back(), "under");
  EXPECT_EQ(clicks.size(), 3u);
  // A full-screen mask on top catches every touch.
  Image* mask = NodeWith<Image>("mask", nullptr, {0, 0});
  mask->rectTransform()->SetAnchorMin({0, 0});
  mask->rectTransform()->SetAnchorMax({1, 1});
  Tap(centre);
  Tap({10, 10});
  EXPECT_EQ(clicks.size(), 3u);
  const auto hits = EventSystem::Current().RaycastAll(centre);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject->name(), "mask");
  EXPECT_EQ(hits[1].gameObject->name(), "under");  // "over" was moved first
  EXPECT_EQ(hits[2].gameObject->name(), "over");
}

TEST_F(EventSystemTest, CanvasGroupsAndInteractableDecideWhatATapDoes) {
  MakeButton("under");
  Button* panelButton = MakeButton("panelButton");
  auto* group = panelButton->gameObject()->AddComponent<CanvasGroup>();

  // Not interactable: the button takes the tap (the one below stays untouched) but does nothing.
  group->interactable = false;
  Tap(centre);
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(panelButton->IsInteractable());
  group->interactable = true;

  // Not blocking raycasts: the tap goes through to the button below.
  group->blocksRaycasts = false;
  Tap(centre);
  EXPECT_EQ(clicks, std::vector<std::string>{"under"});
  group->blocksRaycasts = true;

  // A group that ignores its parents is not blocked by them.
  RectTransform* holder = Node("holder", nullptr, {400, 400});
  holder->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
  Button* inner = MakeButton("inner", holder);
  Tap(centre);
  EXPECT_EQ(clicks.size(), 1u);
  inner->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
  Tap(centre);
  EXPECT_EQ(clicks.back(), "inner");

  // The button's own switch.
  inner->SetInteractable(false);
  Tap(centre);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(EventSystemTest, NestedSortingCanvasDrawsAndHitsAboveItsSiblings) {
  RectTransform* popupNode = Node("popup", nullptr, {400, 400});
  Canvas* popup = popupNode->gameObject()->AddComponent<Canvas>();
  popup->overrideSorting = true;
  popup->sortingOrder = 10;
  MakeButton("inPopup", popupNode);
  MakeButton("laterSibling");  // later in the hierarchy, but on the lower sorting order
  Tap(centre);
  EXPECT_EQ(clicks, std::vector<std::string>{"inPopup"});
  popup->sortingOrder = -10;
  Tap(centre);
  EXPECT_EQ(clicks.back(), "laterSibling");
}

TEST_F(EventSystemTest, MasksClipTouchesToTheirRect) {
  RectTransform* strip = Node("cheakTiao", nullptr, {200, 200});
  strip->gameObject()->AddComponent<RectMask2D>();
  MakeButton("wide", strip, {800, 100});
  Tap(centre + Vector2(300, 0));  // on the button, outside the mask
  EXPECT_TRUE(clicks.empty());
  Tap(centre + Vector2(50, 0));
  EXPECT_EQ(clicks, std::vector<std::string>{"wide"});
  const auto items = UiService::Current().BuildDrawList();
  ASSERT_EQ(items.size(), 1u);
  ASSERT_TRUE(items[0].clipRect.has_value());
  EXPECT_EQ(*items[0].clipRect, (Rect{440, 860, 200, 200}));

  // A stencil mask clips to its graphic; with showMaskGraphic off the graphic only masks.
  RectTransform* shine = Node("upgrademask", nullptr, {100, 100}, {0, 400});
  shine->gameObject()->AddComponent<Image>();
  shine->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  MakeButton("Flash", shine, {400, 100});
  Tap({540 + 150, 1360});
  EXPECT_EQ(clicks.size(), 1u);
  Tap({540 + 30, 1360});
  EXPECT_EQ(clicks.back(), "Flash");
  const auto masked = UiService::Current().BuildDrawList();
  ASSERT_EQ(masked.size(), 3u);
  EXPECT_TRUE(masked[1].isMaskGraphic);
  EXPECT_FALSE(masked[1].visible);
  EXPECT_EQ(masked[2].stencilDepth, 1);
  EXPECT_FALSE(masked[2].clipRect.has_value());
}

TEST_F(EventSystemTest, ListenersAreRemovedOneAtATime) {
  Button* b = MakeButton("relese");
  int mine = 0, theirs = 0;
  const ListenerToken token = b->onClick.AddListener([&] { ++mine; });
  b->onClick.AddListener([&] { ++theirs; });
  Tap(centre);
  EXPECT_TRUE(b->onClick.RemoveListener(token));
  EXPECT_FALSE(b->onClick.RemoveListener(token));
  Tap(centre);
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(theirs, 2);
  // A listener that removes itself and one that closes the screen while the click runs.
  ListenerToken self = 0;
  self = b->onClick.AddListener([&] { b->onClick.RemoveListener(self); });
  b->onClick.AddListener([b] { Object::Destroy(b->gameObject()); });
  Tap(centre);
  engine_->Step();
  EXPECT_EQ(clicks.size(), 3u);
  Tap(centre);  // nothing left to click, nothing breaks
  EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(EventSystemTest, ToggleFlipsOnClickAndTellsItsListeners) {
  RectTransform* rt = Node("voiceToggle", nullptr, {200, 200});
  rt->gameObject()->AddComponent<Image>();
  auto* toggle = rt->gameObject()->AddComponent<Toggle>();
  Image* check = NodeWith<Image>("check", rt, {50, 50});
  toggle->graphic = check;
  toggle->SetIsOnWithoutNotify(false);
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  Tap(centre);
  Tap(centre);
  toggle->SetIsOn(true);
  toggle->SetIsOn(true);  // no change, no event
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(check->enabled());
}

TEST_F(EventSystemTest, PointerOverInterfaceIsThePrimaryTouchOverATarget) {
  MakeButton("GameSetting");
  EventSystem& es = EventSystem::Current();
  Press(centre);
  EXPECT_TRUE(es.IsPointerOverUI());
  Release(centre);
  EXPECT_TRUE(es.IsPointerOverUI());  // the release frame still counts
  engine_->Step();
  EXPECT_FALSE(es.IsPointerOverUI());  // no finger on the screen
  Press({50, 50});
  EXPECT_FALSE(es.IsPointerOverUI());  // a touch of the scene
  Release({50, 50});
  // On the desktop the mouse hovers.
  engine_->input().InjectPointerDown(centre, PointerSource::Mouse);
  engine_->Step();
  engine_->input().InjectPointerUp(centre);
  engine_->Step();
  engine_->Step();
  EXPECT_TRUE(es.IsPointerOverUI());
}

TEST_F(EventSystemTest, DragsGoToTheDragHandlerAndCancelTheClickBelow) {
  RectTransform* area = Node("swipeArea", nullptr, {1000, 1000});
  area->gameObject()->AddComponent<Graphic>();
  auto* listener = area->gameObject()->AddComponent<PointerListener>();
  MakeButton("buttonInArea", area);
  int begins = 0, ends = 0;
  std::vector<Vector2> deltas;
  listener->onBeginDrag.AddListener([&](const PointerEventData&) { ++begins; });
  listener->onDrag.AddListener([&](const PointerEventData& e) { deltas.push_back(e.delta); });
  listener->onEndDrag.AddListener([&](const PointerEventData&) { ++ends; });

  // A small wobble is still a tap of the button.
  Press(centre);
  MoveTo(centre + Vector2(4, 0));
  Release(centre + Vector2(4, 0));
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(begins, 0);

  // A real swipe starts dragging the area and takes the press away from the button.
  Press(centre);
  MoveTo(centre + Vector2(30, 0));
  MoveTo(centre + Vector2(80, 10));
  Release(centre + Vector2(80, 10));
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  ASSERT_EQ(deltas.size(), 2u);
  ExpectNear(deltas[0], {30, 0});
  ExpectNear(deltas[1], {50, 10});
  EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
}  // namespace engine::test
