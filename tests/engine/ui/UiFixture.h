#pragma once
// The smallest interface scene for tests: an engine with a screen, one root canvas, nodes placed
// by anchors, and taps and drags injected through the engine's input.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/UiService.h"

namespace engine::test {

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override { Start(1080, 1920); }

  void Start(int width, int height) {
    RegisterUiTypes();
    engine_.reset();
    EngineConfig config;
    config.screenWidth = width;
    config.screenHeight = height;
    engine_ = std::make_unique<Engine>(config);
    GameObject* go = GameObject::Create("Canvas");
    canvas_ = go->AddComponent<Canvas>();
    Canvas::ForceUpdateCanvases();
  }

  RectTransform* canvasRect() const { return canvas_->rectTransform(); }

  // A node under `parent` (the canvas when null).
  RectTransform* Node(const std::string& name, RectTransform* parent = nullptr, Vector2 size = {100, 100},
                      Vector2 anchored = {0, 0}, Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f},
                      Vector2 pivot = {0.5f, 0.5f}) {
    GameObject* go = GameObject::Create(name, parent ? parent : canvasRect());
    auto* rt = go->UseTransform<RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchored);
    return rt;
  }

  template <class T>
  T* NodeWith(const std::string& name, RectTransform* parent = nullptr, Vector2 size = {100, 100}, Vector2 anchored = {0, 0}) {
    return Node(name, parent, size, anchored)->gameObject()->AddComponent<T>();
  }

  // Pointer down, moves, up: one frame each, as a finger would.
  void Tap(Vector2 pixel) {
    engine_->input().InjectPointerDown(pixel);
    engine_->Step();
    engine_->input().InjectPointerUp(pixel);
    engine_->Step();
  }
  void Press(Vector2 pixel) {
    engine_->input().InjectPointerDown(pixel);
    engine_->Step();
  }
  void MoveTo(Vector2 pixel) {
    engine_->input().InjectPointerMove(pixel);
    engine_->Step();
  }
  void Release(Vector2 pixel) {
    engine_->input().InjectPointerUp(pixel);
    engine_->Step();
  }

  std::unique_ptr<Engine> engine_;
  Canvas* canvas_ = nullptr;
};

inline void ExpectNear(Vector2 actual, Vector2 expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
}

}  // namespace engine::test
