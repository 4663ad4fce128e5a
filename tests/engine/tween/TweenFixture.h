#pragma once
// The smallest scene a tween needs: a headless engine at 60 steps a second and objects to move.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace tween_test {

using namespace engine;

inline void ExpectVec(const Vector3& actual, const Vector3& expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

class TweenTest : public ::testing::Test {
 protected:
  Transform* MakeObject(const std::string& name = "obj", const Vector3& position = Vector3(0)) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    return go->transform();
  }
  // Frames at 1/60 s; `seconds` is rounded to whole frames.
  void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  void RunFrames(int frames) { engine.RunFrames(frames); }

  Engine engine;
};

}  // namespace tween_test
