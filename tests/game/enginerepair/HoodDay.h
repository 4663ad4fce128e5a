#pragma once
// A shipped hood day played as a player plays it: the day's start screen tapped, the chosen car
// at the barrier, the slider at the front end and the hood tapped open, so that its props are on
// offer. The pointer is driven through the automation driver, frame by frame, as a finger is.
#include <string>

#include "../breakcar/StandAloneDay.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "game/core/KvSound2D.h"
#include "game/level/scene/Car.h"
#include "game/level/scene/FrontTrunk.h"

class HoodDay : public StandAloneDay {
 protected:
  // Day `levelId` with the queue's car `index` (from 0) brought first, its hood open.
  void OpenHood(int levelId, int index) {
    // The 2D sound player the application object brings, so the games' sounds are heard.
    engine::GameObject::Create("_LibraryOstra_")->AddComponent<game::KvSound2D>();
    map = LoadShippedDay(levelId);
    ASSERT_NE(map, nullptr);
    map->carListIndex = index;
    ASSERT_TRUE(Ok("waitfor click 2"));
    ASSERT_TRUE(Ok("tap click"));
    Wait(8);
    car = game::Map::NowCar();
    ASSERT_NE(car, nullptr);
    carPath = map->gameObject()->name() + "/carListGo/" + car->gameObject()->name();
    ASSERT_TRUE(Ok("slider Canvas/LevelUI//Slider 0"));
    Wait(0.6);
    ASSERT_TRUE(Ok("tap " + carPath + "/hood"));
    Wait(0.85);
    ASSERT_NE(game::FrontTrunk::Inst.Get(), nullptr);
  }

  bool Ok(const std::string& line) {
    const nlohmann::json reply = Driver().Execute(line);
    EXPECT_TRUE(engine::AutomationDriver::IsOk(reply)) << line << ": " << reply.dump();
    return engine::AutomationDriver::IsOk(reply);
  }
  // A node of the car at the barrier, by a path below it ("//red_far" reaches it at any depth).
  std::string Node(const std::string& below) const { return carPath + below; }

  // Times a clip was started since the last `Hush`.
  static int Heard(const std::string& clip) {
    int n = 0;
    for (const auto& p : engine::AudioSystem::Current().nullDevice()->Played())
      if (p.clip.find(clip) != std::string::npos) ++n;
    return n;
  }
  static void Hush() { engine::AudioSystem::Current().nullDevice()->ClearPlayed(); }

  game::Map* map = nullptr;
  game::Car* car = nullptr;
  std::string carPath;
};
