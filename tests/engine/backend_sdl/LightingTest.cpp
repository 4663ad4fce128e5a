#include <gtest/gtest.h>

#include <cmath>

#include "WindowFixture.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"

using namespace engine;
using engine::test::PixelUp;

namespace {

::testing::AssertionResult Near(const Color& c, const Color& want, float tolerance = 0.06f) {
  if (std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance && std::abs(c.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << c.r << ", " << c.g << ", " << c.b << ") want (" << want.r << ", " << want.g
                                       << ", " << want.b << ")";
}

class LightingTest : public engine::test::WindowFixture {
 protected:
  Color Centre(const sdl::Picture& p) { return PixelUp(p, kWidth / 2, kHeight / 2); }
  // A sun shining straight down.
  Light* MakeLight() {
    GameObject* go = GameObject::Create("Sun");
    go->transform()->SetEulerAngles({90, 0, 0});
    return go->AddComponent<Light>();
  }
};

TEST_F(LightingTest, SceneLightShadesByHemisphereFogsTheFarAndPaintsTheSky) {
  MakeCamera({0, 0, -5}, Color::White());
  Light* light = MakeLight();
  light->color = Color::White();
  light->intensity = 0.5f;
  light->ambientSky = {0.5f, 0, 0, 1};
  light->ambientGround = {0, 0, 0.5f, 1};
  light->fogColor = {0, 1, 0, 1};
  light->fogStart = 10;
  light->fogEnd = 50;
  light->skyTop = {0, 0, 1, 1};
  light->skyBottom = {1, 1, 0, 1};
  MakeMesh("Cube", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, ShadingKind::Lit, Color::White());
  MakeMesh("Plane", {0, -1.5f, 0}, {0, 0, 0}, {1, 1, 1}, ShadingKind::Lit, Color::White());
  MakeMesh("Cube", {15, 0, 95}, {0, 0, 0}, {10, 10, 10}, ShadingKind::Unlit, {1, 0, 0, 1});
  const sdl::Picture frame = Frame();

  struct Probe {
    const char* what;
    int x, y;
    Color want;
  };
  const Probe probes[] = {
      // A face turned sideways: half sky, half ground ambient, no sun.
      {"cube's front face", kWidth / 2, kHeight / 2, {0.25f, 0, 0.25f, 1}},
      // A face turned up: all sky ambient plus the sun.
      {"floor", kWidth / 2, 20, {1, 0.5f, 0.5f, 1}},
      {"far cube in the fog", 394, kHeight / 2, {0, 1, 0, 1}},
      {"sky at the horizon", 30, kHeight / 2, {1, 1, 0, 1}},
      {"sky overhead", 30, kHeight - 10, {0.05f, 0.05f, 0.95f, 1}},
  };
  for (const Probe& p : probes) EXPECT_TRUE(Near(PixelUp(frame, p.x, p.y), p.want, 0.08f)) << p.what;

  // Fog off: the far cube shows its own red; the sky off: the camera's background.
  light->fogEnd = light->fogStart;
  light->sky = false;
  const sdl::Picture clear = Frame();
  EXPECT_TRUE(Near(PixelUp(clear, 394, kHeight / 2), {1, 0, 0, 1})) << "far cube without fog";
  EXPECT_TRUE(Near(PixelUp(clear, 30, kHeight / 2), Color::White())) << "background without sky";

  // Without a light the fixed sun of old, from above and behind the camera.
  light->SetEnabled(false);
  EXPECT_TRUE(Near(Centre(Frame()), {0.73f, 0.73f, 0.73f, 1})) << "fixed light";
}

// The sky is drawn above the horizon only (below it the gradient is the bottom colour the
// camera cleared to), and a mesh that reaches past where the fog begins is fogged at its far end.
TEST_F(LightingTest, SkyGradientStopsAtTheHorizonAndFogFollowsAMeshIntoTheDistance) {
  Camera* camera = MakeCamera({0, 2, -5}, Color::White());
  camera->transform()->SetEulerAngles({-20, 0, 0});  // tipped up: the horizon below the middle
  Light* light = MakeLight();
  light->skyTop = {0, 0, 1, 1};
  light->skyBottom = {1, 1, 0, 1};
  light->fogColor = {0, 1, 0, 1};
  light->fogStart = 10;
  light->fogEnd = 40;
  // A narrow unlit red strip along the view below the eye, from 5 to 95 units in front of it.
  MakeMesh("Cube", {-1, 0, 50}, {0, 0, 0}, {0.5f, 0.5f, 90}, ShadingKind::Unlit, {1, 0, 0, 1});
  const sdl::Picture f = Frame();

  // The horizon sits where the view looks level: 20 degrees below the middle of a 60-degree view.
  const int horizon = kHeight / 2 - static_cast<int>(std::tan(glm::radians(20.0f)) / std::tan(glm::radians(30.0f)) * kHeight / 2);
  EXPECT_TRUE(Near(PixelUp(f, kWidth - 20, horizon - 40), {1, 1, 0, 1}, 0.02f)) << "below the horizon: the bottom colour";
  EXPECT_TRUE(Near(PixelUp(f, kWidth - 20, horizon + 4), {1, 1, 0, 1}, 0.04f)) << "just above it, still about the bottom colour";
  const Color high = PixelUp(f, kWidth - 20, kHeight - 10);
  EXPECT_LT(high.r, 0.6f) << "toward the top colour higher up";
  EXPECT_GT(high.b, 0.4f);

  // The strip's near end is its own red; toward the horizon it fades to the fog's green.
  int red = 0, fogged = 0;
  for (int y = 0; y < horizon; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Color c = PixelUp(f, x, y);
      if (c.r > 0.95f && c.g < 0.05f) ++red;
      if (c.g > 0.6f && c.r < 0.4f && c.b < 0.2f) ++fogged;
    }
  EXPECT_GT(red, 200) << "the near end unfogged";
  EXPECT_GT(fogged, 20) << "the far end in the fog";
}

TEST_F(LightingTest, BlobShadowDarkensTheGroundUnderItsObjectWhileTheLightCastsShadows) {
  Camera* camera = MakeCamera({0, 10, 0}, Color::White());
  camera->transform()->SetEulerAngles({90, 0, 0});
  Light* light = MakeLight();
  light->sky = false;
  light->fogEnd = 0;
  light->shadowStrength = 1;
  MakeMesh("Plane", {0, 0, 0}, {0, 0, 0}, {2, 1, 2}, ShadingKind::Lit, Color::White());
  MeshRenderer* box = MakeMesh("Cube", {0, 0.5f, 0}, {0, 0, 0}, {1, 1, 1}, ShadingKind::Unlit, {1, 0, 0, 1});
  GameObject* car = GameObject::Create("car");
  box->transform()->SetParent(car->transform());
  car->AddComponent<BlobShadow>()->scale = 3;  // a blob 3 units across around a 1 unit box

  // One unit is 83 pixels at the floor (depth 10): 1.1 units off the box's centre lies under
  // the blob, 5 units off is open floor.
  const int near = kWidth / 2 + 91, far = kWidth / 2 + 230;
  const sdl::Picture shaded = Frame();
  const float under = PixelUp(shaded, near, kHeight / 2).r, open = PixelUp(shaded, far, kHeight / 2).r;
  EXPECT_LT(under, open - 0.15f) << "under " << under << " open " << open;
  EXPECT_TRUE(Near(Centre(shaded), {1, 0, 0, 1})) << "the box stands over its blob";

  light->shadows = false;
  EXPECT_NEAR(PixelUp(Frame(), near, kHeight / 2).r, open, 0.02f);
}

TEST_F(LightingTest, ClosedMeshesHideTheirBackFacesAndOpenOnesShowBoth) {
  MakeCamera({0, 0, 0}, Color::White());
  // The camera stands inside a big cube: only its inner (back) faces are in view.
  MeshRenderer* room = MakeMesh("Cube", {0, 0, 0}, {0, 0, 0}, {20, 20, 20}, ShadingKind::Unlit, {1, 0, 0, 1});
  EXPECT_TRUE(Near(Centre(Frame()), Color::White())) << "a closed cube is culled from inside";

  room->GetComponent<MeshFilter>()->mesh()->SetClosed(false);
  EXPECT_TRUE(Near(Centre(Frame()), {1, 0, 0, 1})) << "an open mesh is two-sided";

  // Seen from outside, a mirrored closed cube still shows its front faces.
  room->gameObject()->transform()->SetPosition({0, 0, 5});
  room->gameObject()->transform()->SetLocalScale({-1, 1, 1});
  room->GetComponent<MeshFilter>()->mesh()->SetClosed(true);
  EXPECT_TRUE(Near(Centre(Frame()), {1, 0, 0, 1})) << "mirrored";
  room->gameObject()->transform()->SetLocalScale({1, 1, 1});
  EXPECT_TRUE(Near(Centre(Frame()), {1, 0, 0, 1})) << "plain";
}

TEST_F(LightingTest, VertexColoursMultiplyTheMaterialColour) {
  MakeCamera({0, 0, -5}, Color::White());
  MeshRenderer* cube = MakeMesh("Cube", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, ShadingKind::Unlit, {1, 0.5f, 1, 1});
  auto mesh = cube->GetComponent<MeshFilter>()->mesh();
  mesh->SetColors(std::vector<Color>(static_cast<size_t>(mesh->vertexCount()), Color{0, 1, 1, 1}));
  EXPECT_TRUE(Near(Centre(Frame()), {0, 0.5f, 1, 1}));
  // An edit of the drawn mesh reaches the screen on the next frame.
  mesh->SetColors(std::vector<Color>(static_cast<size_t>(mesh->vertexCount()), Color{1, 1, 0, 1}));
  EXPECT_TRUE(Near(Centre(Frame()), {1, 0.5f, 0, 1}));
}

}  // namespace
