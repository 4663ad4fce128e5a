#pragma once
// A fresh engine with the 2D sound player on an application-like object, the headless audio
// device to listen to, and a device clock that stands still until a test moves it.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../core/GameFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/ManualClock.h"
#include "game/core/KvSound2D.h"

class SoundFixture : public GameFixture {
 protected:
  SoundFixture() { UseManualClock(); }

  void UseManualClock() {
    clock = std::make_shared<engine::ManualClock>(std::chrono::system_clock::time_point(std::chrono::hours(500000)));
    engine::Device::Current().SetClock(clock);
  }
  game::KvSound2D* MakePlayer() {
    return engine::GameObject::Create("_LibraryOstra_")->AddComponent<game::KvSound2D>();
  }
  engine::NullAudioDevice& Heard() { return *engine::AudioSystem::Current().nullDevice(); }
  std::vector<std::string> PlayedClips() {
    std::vector<std::string> out;
    for (const auto& r : Heard().Played()) out.push_back(r.clip);
    return out;
  }
  void AdvanceClock(int ms) { clock->Advance(std::chrono::milliseconds(ms)); }

  std::shared_ptr<engine::ManualClock> clock;
};
