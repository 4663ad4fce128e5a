/*
 * Covers two scene helpers: the smoke effect that is moved onto a piece of furniture, and the test
 * for a finger resting on the interface. The smoke test wires its own EffectManager and effect
 * object, then goes through the static call. The pointer test injects input and steps a frame
 * after each change before it asks.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ClickIsOverUI.h"
#include "game/core/EffectManager.h"

using namespace game;

namespace {

class EffectsTest : public GameFixture {};

TEST_F(EffectsTest, FurnitureSmokeSitsAboveItsTargetWithItsScale) {
  auto* effects = engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
  auto* smoke = engine::GameObject::Create("HomeSmoke");
  smoke->SetActive(false);
  effects->HomeSmoke = smoke;
  auto* sofa = engine::GameObject::Create("sofa");
  sofa->transform()->SetPosition({2, 0, 3});
  sofa->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
  EffectManager::ShowHomeSmoke(sofa->transform());
  EXPECT_TRUE(smoke->activeSelf());
  // The smoke takes the target's position raised by 0.5 in y. The offset is not multiplied by the
  // target's scale of 1.5, which would give 0.75.
  EXPECT_EQ(smoke->transform()->position(), engine::Vector3(2, 0.5f, 3));
  EXPECT_EQ(smoke->transform()->localScale(), engine::Vector3(1.5f));
  EXPECT_EQ(EffectManager::GetToushi(), nullptr);  // none set in this scene
}

TEST_F(EffectsTest, OnlyATouchOverAPanelCounts) {
  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* panel = engine::GameObject::Create("panel", canvas->transform());
  panel->UseTransform<engine::RectTransform>()->SetSizeDelta({400, 400});
  panel->AddComponent<engine::Image>();
  Eng().Step();
  const engine::Vector2 centre{540, 960};
  Eng().input().InjectPointerDown(centre, engine::PointerSource::Mouse);
  Eng().Step();
  EXPECT_FALSE(ClickIsOverUI::IsPointerOverUIObject());  // a mouse button is not a touch
  Eng().input().InjectPointerUp(centre);
  Eng().Step();
  Eng().input().InjectPointerDown(centre, engine::PointerSource::Touch);
  Eng().Step();
  EXPECT_TRUE(ClickIsOverUI::IsPointerOverUIObject());
  // The finger stays down and only moves off the panel, so the answer follows its present position
  // and not the place where the press began.
  Eng().input().InjectPointerMove({10, 10});
  Eng().Step();
  EXPECT_FALSE(ClickIsOverUI::IsPointerOverUIObject());
}

}  // namespace
