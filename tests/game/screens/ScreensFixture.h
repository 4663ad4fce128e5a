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

  // Runs frames until the game clock reads `seconds`.
  void RunUntil(double seconds) {
    while (Eng().time().time < seconds - 1e-6) Eng().Step();
  }

  engine::GameObject* canvas = nullptr;
};
