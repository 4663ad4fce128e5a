#pragma once
// The reward and rank screens over the SDK stand-ins: the shipped templates, a "Canvas", the
// scene's runner of delayed calls, the money overlay, and taps made as a finger would make them.
#include <gtest/gtest.h>

#include <optional>

#include "../sdk/GatewayFixture.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQueries.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/KvSound2D.h"
#include "game/progression/MoneyEffectUi.h"

class MetaFixture : public GatewayTest {
 protected:
  MetaFixture() {
    engine::Resources::SetRoot("");
    (void)engine::EventSystem::Current();
    engine::GameObject::Create("DelayDoSomeThing")->AddComponent<game::DelayDoSomeThing>();
    engine::GameObject::Create("_LibraryOstra_")->AddComponent<game::KvSound2D>();
  }

  // Until the SDK has said ready and the game may start.
  void Ready() {
    Eng().RunSeconds(1.1f);
    ASSERT_TRUE(game::QuorvaneHelper::GameCanStart);
  }
  game::MoneyEffectUi* Overlay() {
    game::MoneyEffectUi* ui = game::MoneyEffectUi::Create();
    Eng().Step();
    return ui;
  }

  // Frames until the game clock has run `seconds` more.
  void Run(double seconds) {
    const double until = Eng().time().time + seconds;
    while (Eng().time().time < until - 1e-6) Eng().Step();
  }
};
