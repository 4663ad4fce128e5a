#pragma once
// The two cutting games inside their days, played as a player plays them: swipes of the pointer
// in screen pixels and taps on what is on screen, through the automation driver.
#include <string>

#include "../day/DayFixture.h"
#include "Swipes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"

class CutDayTest : public DayTest {
 protected:
  // The day of `level` started with car `carIndex` (from 0) of its queue the next to come.
  void ToCar(int level, int carIndex) {
    LaunchAt(level);
    ASSERT_TRUE(ToTheStartScreen());
    ASSERT_TRUE(game::Map::Inst);
    game::Map::Inst->carListIndex = carIndex;
    ASSERT_TRUE(StartDay());
    ASSERT_TRUE(AtTheWindow());
    Wait(0.6);  // the card slides in
  }

  static engine::Vector2 ScreenOf(const engine::Vector3& world) { return cut_test::ScreenOf(world); }
  static engine::Vector2 ScreenOf(engine::GameObject* uiNode) { return cut_test::ScreenOf(uiNode); }
  static engine::Vector2 Turned(engine::Vector2 dir, float degrees) { return cut_test::Turned(dir, degrees); }
  void Swipe(engine::Vector2 middle, engine::Vector2 dir, float length = 360) { cut_test::Swipe(Driver(), middle, dir, length); }
  void Press(engine::Vector2 at) { Driver().Press(at); }
  int Heard(const std::string& clip) {
    int n = 0;
    for (const auto& p : engine::AudioSystem::Current().nullDevice()->Played())
      if (p.clip == clip) ++n;
    return n;
  }
  static void ExpectPos(const engine::Vector3& at, const engine::Vector3& want) {
    EXPECT_LT(glm::distance(at, want), 0.05f) << "at (" << at.x << ", " << at.y << ", " << at.z << "), want (" << want.x
                                              << ", " << want.y << ", " << want.z << ")";
  }
  static bool IsRed(const engine::Color& c) { return c.r > 0.9f && c.g < 0.1f; }
  static bool IsGreen(const engine::Color& c) { return c.g > 0.9f && c.r < 0.1f; }
};
