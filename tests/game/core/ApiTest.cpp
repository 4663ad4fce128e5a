/*
 * Pins down the numbers that the Api helpers give: values run over time, curve points, folded
 * angles and interface positions, along with the pulse of RadialCamera. The timed tests start a
 * run, advance the engine and compare what the callbacks received, so their tolerances allow for
 * whole frames. The time scale is shared engine state, and the test that stops it sets it back
 * before going on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RadialBlur.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Api.h"
#include "game/core/CameraManager.h"
#include "game/core/RadialCamera.h"

using namespace game;
using engine::Vector3;

namespace {

class ApiTest : public GameFixture {};

TEST_F(ApiTest, IntValuesAreWholeNumbersRoundedHalfToEven) {
  std::vector<int> seen;
  int done = 0;
  // 0 to 5 over 2 s at 1/60 s: the linear value 2.5 comes at t = 1 s and is handed over as 2.
  Api::ValueToValue(0, 5, 2.0f, 0, [&](int v) { seen.push_back(v); }, [&] { ++done; });
  // The extra 0.1 s carries the run past its end, so the last value and the finish call are both
  // in.
  Eng().RunSeconds(2.1f);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 5);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(seen[59], 2);  // frame 60: exactly 2.5
  // Together with 2.5 giving 2, this rules out the other roundings: half up would give 3 for 2.5,
  // and cutting off would give 3 for 3.5.
  EXPECT_EQ(engine::Tweens::Round(3.5, engine::IntRounding::HalfToEven), 4);
}

TEST_F(ApiTest, UnscaledByDefaultDelayOnlyAboveZeroAndKilledById) {
  // With time stopped, only a run on unscaled time can advance; the final false in the second call
  // ties that one to scaled time.
  engine::Time::SetTimeScale(0);
  float unscaled = 0, scaled = 0;
  Api::ValueToValue(0.0f, 1.0f, 1.0f, 0, [&](float v) { unscaled = v; });
  Api::ValueToValue(0.0f, 1.0f, 1.0f, 0, [&](float v) { scaled = v; }, nullptr, engine::Ease::Linear, false);
  Eng().RunSeconds(0.5f);
  EXPECT_NEAR(unscaled, 0.5f, 0.02f);
  EXPECT_EQ(scaled, 0);
  engine::Time::SetTimeScale(1);
  // The runs go from 0 to 1, so -1 can only mean that no value has been handed over yet.
  float delayed = -1, negative = -1;
  Api::ValueToValue(0.0f, 1.0f, 1.0f, 0.5f, [&](float v) { delayed = v; });
  Api::ValueToValue(0.0f, 1.0f, 1.0f, -3, [&](float v) { negative = v; });
  Eng().RunSeconds(0.25f);
  EXPECT_EQ(delayed, -1);  // still waiting
  EXPECT_NEAR(negative, 0.25f, 0.02f);
  int finished = 0;
  float bar = 0;
  Api::ValueToValue(0.0f, 1.0f, 1.0f, 0, [&](float v) { bar = v; }, [&] { ++finished; }, engine::Ease::Linear, true,
                    "LoadingUIProgress");
  Eng().RunSeconds(0.3f);
  // Killing by id leaves the value where it was, near 0.3, and skips the finish callback.
  engine::Tweens::Kill("LoadingUIProgress");
  const float stopped = bar;
  Eng().RunSeconds(1);
  EXPECT_EQ(bar, stopped);
  EXPECT_EQ(finished, 0);
}

TEST_F(ApiTest, BezierPointsAndFoldedAngles) {
  // Four steps give five points, both ends included. At the middle the control point weighs a
  // half, so y is 0.5 * 4 = 2.
  const auto pts = Api::CreatTwoBezierCurve({0, 0, 0}, {4, 0, 0}, {2, 4, 0}, 4);
  ASSERT_EQ(pts.size(), 5u);
  EXPECT_EQ(pts.front(), Vector3(0, 0, 0));
  EXPECT_NEAR(pts[2].y, 2, 1e-4f);  // halfway up the arc
  EXPECT_EQ(pts.back(), Vector3(4, 0, 0));
  // The control point lies midway in x, and its y is the given 3, not 3 above the midpoint's
  // height of 1.
  const auto arc = Api::CreatBezierCurveFromTwoPoint({0, 0, 0}, {4, 2, 0}, 3, 10);
  EXPECT_EQ(arc.size(), 11u);
  EXPECT_EQ(arc, Api::CreatTwoBezierCurve({0, 0, 0}, {4, 2, 0}, {2, 3, 0}, 10));
  EXPECT_EQ(Api::Angle_Min({1, 0, 0}, {1, 0, 0}), 0);
  EXPECT_EQ(Api::Angle_Min({1, 0, 0}, {0, -1, 0}), 90);
  // The true angle is about 174.29 degrees; above 90 it is folded to 180 - 174.29 = 5.71.
  EXPECT_NEAR(Api::Angle_Min({1, 0, 0}, {-1, 0.1f, 0}), 5.71f, 0.01f);
  // The positive x direction reads as 360, not 0, and straight down as 270.
  EXPECT_EQ(Api::DirFromX({1, 0, 0}), 360);
  EXPECT_NEAR(Api::DirFromX({0, -1, 0}), 270, 1e-3f);
}

TEST_F(ApiTest, InterfacePositionOverAPointBehindTheCameraStaysAtZero) {
  auto* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  Eng().Step();
  auto* parent = canvas->transform();
  const engine::Vector2 ahead = Api::GetUGUIPosByWorldPos(nullptr, parent, {1, 0, 10});
  EXPECT_GT(ahead.x, 0);
  // Dividing by a negative depth would mirror the point to the other side of the screen, so a
  // point behind the camera gives zero instead.
  EXPECT_EQ(Api::GetUGUIPosByWorldPos(nullptr, parent, {1, 0, -10}), engine::Vector2(0, 0));
}

TEST_F(ApiTest, RadialBlurPulsesOnceAndSwitchesOff) {
  auto* main = engine::GameObject::Create("Main Camera");
  main->SetTag("MainCamera");
  main->AddComponent<engine::Camera>()->fieldOfView = 60;
  main->AddComponent<CameraManager>();
  auto* blurObject = engine::GameObject::Create("RadialCamera");
  // Kept off until all its components are on, so RadialCamera has the camera and the blur beside
  // it when it becomes active.
  blurObject->SetActive(false);
  auto* blurCamera = blurObject->AddComponent<engine::Camera>();
  auto* blur = blurObject->AddComponent<engine::RadialBlur>();
  blurObject->AddComponent<RadialCamera>();
  blurObject->SetActive(true);
  EXPECT_EQ(blurCamera->fieldOfView, 60);
  EXPECT_NEAR(blurCamera->nearClipPlane, 0.1f, 1e-6f);
  // The radius is at -0.5 after 0.75 s and back at 0 after 1 s; two more frames leave room for the
  // object to switch itself off.
  Eng().RunSeconds(0.75f);
  EXPECT_NEAR(blur->radius, -0.5f, 0.01f);
  Eng().RunSeconds(0.25f);
  EXPECT_NEAR(blur->radius, 0, 0.01f);
  Eng().RunFrames(2);
  EXPECT_FALSE(blurObject->activeSelf());
}

}  // namespace
