#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RadialBlur.h"
#include "engine/render/RenderService.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  Engine engine_;  // 1080 x 1920 portrait screen
  Camera* MakeCamera(Vector3 pos, Vector3 euler, const char* name = "Cam") {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->transform()->SetEulerAngles(euler);
    auto* cam = go->AddComponent<Camera>();
    cam->fieldOfView = 60;
    return cam;
  }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 0.05f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Hand-computed with fov 60 (tan 30 = 0.57735), aspect 1080/1920 = 0.5625. At depth 10 the view is
// 11.547 high and 6.495 wide, so one world unit is 166.28 px vertically and horizontally.
TEST_F(CameraTest, WorldToScreenMatchesHandComputedValuesForTheEulerConvention) {
  struct Case {
    const char* what;
    Vector3 camPos, camEuler, world, screen;
  };
  const float kPx = 960.0f / (10 * 0.57735027f);  // pixels per unit at depth 10
  const Case cases[] = {
      {"straight ahead", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {540, 960, 10}},
      {"right edge", {0, 0, 0}, {0, 0, 0}, {3.2475953f, 0, 10}, {1080, 960, 10}},
      {"up 2", {0, 0, 0}, {0, 0, 0}, {0, 2, 10}, {540, 960 + 2 * kPx, 10}},
      {"offset camera", {1, 1, -5}, {0, 0, 0}, {1, 1, 5}, {540, 960, 10}},
      // Yaw 90: forward is +X, right is -Z.
      {"yaw 90 ahead", {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {540, 960, 10}},
      {"yaw 90 right", {0, 0, 0}, {0, 90, 0}, {10, 0, -1}, {540 + kPx, 960, 10}},
      // Pitch 90 from above looks straight down; screen up is world +Z.
      {"pitch 90 down", {0, 10, 0}, {90, 0, 0}, {0, 0, 0}, {540, 960, 10}},
      {"pitch 90 screen up", {0, 10, 0}, {90, 0, 0}, {0, 0, 1}, {540, 960 + kPx, 10}},
      // Roll 90: screen up is world -X, screen right is world +Y.
      {"roll 90", {0, 0, 0}, {0, 0, 90}, {0, 1, 10}, {540 + kPx, 960, 10}},
      // Z, then X, then Y: pitch 30 then yaw 90 looks along (0.866, -0.5, 0). The other order
      // would look along +X and put this point below the centre.
      {"pitch then yaw", {0, 0, 0}, {30, 90, 0}, {8.660254f, -5, 0}, {540, 960, 10}},
      {"behind", {0, 0, 0}, {0, 0, 0}, {0, 0, -4}, {540, 960, -4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Camera* cam = MakeCamera(c.camPos, c.camEuler);
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
    Object::Destroy(cam->gameObject());
    engine_.Step();
  }
}

TEST_F(CameraTest, ScreenAndViewportConversionsInvertProjection) {
  Camera* cam = MakeCamera({2, 3, -4}, {20, 35, 10});
  const Vector3 points[] = {{0, 0, 5}, {4, 1, 8}, {-3, 6, 12}, {10, -2, 30}};
  for (const Vector3& p : points) {
    const Vector3 s = cam->WorldToScreenPoint(p);
    ASSERT_GT(s.z, 0);
    ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f);
    ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p, 1e-3f);
    // A ray through the point's pixel passes through the point.
    const Ray ray = cam->ScreenPointToRay({s.x, s.y});
    const Vector3 toPoint = p - ray.origin;
    const float along = glm::dot(toPoint, ray.direction);
    ExpectNear(ray.GetPoint(along), p, 1e-3f);
    EXPECT_GT(along, 0);
    // The matrices the renderer uses agree with the helpers.
    const Vector4 clip = cam->viewProjectionMatrix() * Vector4(p, 1);
    const Vector3 vp = cam->WorldToViewportPoint(p);
    EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f, vp.x, 1e-4f);
    EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f, vp.y, 1e-4f);
    EXPECT_GT(clip.z / clip.w, -1);
    EXPECT_LT(clip.z / clip.w, 1);
  }
  // The ray starts on the near plane, at the centre for the centre pixel.
  const Ray centre = cam->ScreenPointToRay({540, 960});
  ExpectNear(centre.origin, cam->transform()->position() + cam->transform()->forward() * cam->nearClipPlane, 1e-4f);
  ExpectNear(centre.direction, cam->transform()->forward(), 1e-4f);
}

TEST_F(CameraTest, OrthographicAndViewportRect) {
  Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  cam->orthographic = true;
  cam->orthographicSize = 5;
  ExpectNear(cam->WorldToScreenPoint({0, 5, 0}), {540, 1920, 10});
  ExpectNear(cam->WorldToScreenPoint({5 * 0.5625f, 0, 3}), {1080, 960, 13});
  const Ray r = cam->ScreenPointToRay({0, 0});
  ExpectNear(r.direction, {0, 0, 1}, 1e-5f);
  // A camera drawing into the right half: its own aspect and pixel origin.
  cam->orthographic = false;
  cam->rect = {0.5f, 0, 0.5f, 1};
  EXPECT_NEAR(cam->aspect(), 540.0f / 1920.0f, 1e-6f);
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {810, 960, 10});
}

TEST_F(CameraTest, MainCameraIsTheEnabledTaggedOneAndCamerasSortByDepth) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* ui = MakeCamera({0, 0, 0}, {0, 0, 0}, "UICamera");
  ui->depth = 5;
  Camera* first = MakeCamera({0, 0, 0}, {0, 0, 0}, "Main");
  first->gameObject()->SetTag("MainCamera");
  first->depth = 0;
  Camera* blur = MakeCamera({0, 0, 0}, {0, 0, 0}, "RadialCamera");
  blur->depth = 1;
  blur->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), first);

  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), blur);
  first->SetEnabled(true);
  blur->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), first);

  blur->gameObject()->SetActive(true);
  const std::vector<Camera*> order = Camera::allCameras();
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], first);
  EXPECT_EQ(order[1], blur);
  EXPECT_EQ(order[2], ui);

  // The blur pulse lives on the second camera and only works while its object is shown.
  auto* radial = blur->gameObject()->AddComponent<RadialBlur>();
  EXPECT_EQ(radial->camera(), blur);
  EXPECT_FALSE(radial->active());
  radial->radius = -0.5f;
  EXPECT_TRUE(radial->active());
  blur->gameObject()->SetActive(false);
  EXPECT_FALSE(radial->active());
  blur->gameObject()->SetActive(true);

  Object::Destroy(first->gameObject());
  EXPECT_EQ(Camera::main(), blur);
  engine_.Step();
  EXPECT_EQ(Camera::allCameras().size(), 2u);
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
  Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
  engine_.screen().Resize(1080, 2340);
  EXPECT_NEAR(cam->aspect(), 1080.0f / 2340.0f, 1e-6f);
  ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {540, 1170, 10});
}

}  // namespace
