#pragma once
// A fresh engine with the shipped screen templates, a "Canvas" to open screens under, and taps
// injected through the engine's input as a finger would make them.
#include <gtest/gtest.h>

#include <optional>

#include "../core/GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQueries.h"

class ScreensFixture : public GameFixture {
 protected:
  ScreensFixture() {
    engine::Resources::SetRoot("");
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    (void)engine::EventSystem::Current();
    engine::Canvas::ForceUpdateCanvases();
  }

  // Down on one frame, up on the next, at the node's centre. False when the node has no place
  // on screen (inactive, missing or not an interface node).
  bool Tap(engine::GameObject* node) {
    if (!node || !node->activeInHierarchy()) return false;
    const std::optional<engine::Vector2> at = engine::UiQueries::TapPoint(*node);
    if (!at) return false;
    TapAt(*at);
    return true;
  }
  void TapAt(engine::Vector2 at) {
    Eng().input().InjectPointerDown(at);
    Eng().Step();
    Eng().input().InjectPointerUp(at);
    Eng().Step();
  }
  // Runs frames until the game clock reads `seconds`.
  void RunUntil(double seconds) {
    while (Eng().time().time < seconds - 1e-6) Eng().Step();
  }

  engine::GameObject* canvas = nullptr;
};
