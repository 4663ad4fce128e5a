#pragma once
// A shipped day with its interface, driven up to the rear trunk of one car: the car at the
// barrier, the officer behind it, the trunk tapped open. The games that come out of the trunk
// then run on their own frames.
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "../scene/SceneFixture.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "game/level/scene/Trunk.h"
#include "game/level/ui/LevelUI.h"

class TrunkGameTest : public ShippedSceneTest {
 protected:
  TrunkGameTest() { engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>(); }

  // Day `map`'s car at queue place `car` (from 0) at the barrier, its trunk not yet opened.
  game::Map* AtTheTrunk(const std::string& map, int car) {
    game::Map* m = Load(map, [car](game::Map& d) { d.carListIndex = car; });
    if (!m) return nullptr;
    // Straight to the queue: the start screen's tap target goes as the start tap takes it away.
    if (game::LevelUI* ui = game::LevelUI::Inst.Get()) ui->vqclick()->SetActive(false);
    game::Map::StartGame(true);
    Run(game::Map::CarMoveTime + 1.5f);
    return m;
  }
  // A template made of `j` alone, as the content check reads it (null with the refusal logged).
  std::shared_ptr<const engine::Template> Parse(const nlohmann::json& j) {
    const std::string file = ::testing::TempDir() + "trunkgames_fixture.json";
    std::ofstream(file) << j.dump();
    engine::TemplateLoader loader({[file](const std::string&) { return std::optional<std::string>(file); },
                                   [](const std::string&) { return std::shared_ptr<const engine::Template>(); },
                                   [](const std::shared_ptr<const engine::Template>&) {}});
    std::string error;
    auto tpl = loader.Load("Test/Fixture", &error);
    EXPECT_TRUE(tpl) << error;
    std::remove(file.c_str());
    return tpl;
  }

  // The tap on the glowing door; returns once the door has turned open.
  void OpenTrunk() {
    game::Trunk* t = game::Trunk::Inst.Get();
    ASSERT_NE(t, nullptr);
    game::Trunk::SetOutlieVisible(true);
    t->OnMouseUpAsButton();
    Run(game::Trunk::kDoorTime + 0.02f);
    ASSERT_TRUE(game::Trunk::IsOpen());
  }
};
