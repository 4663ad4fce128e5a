#include <gtest/gtest.h>

#include <functional>

#include "WindowFixture.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;
using engine::test::PixelUp;

namespace {

// Pixels of about `c` in the screen-space box [x0, x1) x [y0, y1) (origin bottom left).
int CountOf(const sdl::Picture& p, const Color& c, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Color q = PixelUp(p, x, y);
      n += std::abs(q.r - c.r) < 0.15f && std::abs(q.g - c.g) < 0.15f && std::abs(q.b - c.b) < 0.15f;
    }
  return n;
}

class DrawablesTest : public engine::test::WindowFixture {};

// Each drawable that does not come from a mesh filter shows in its colour at the screen's centre
// (the camera looks at the origin from 5 units; one unit there is 166 pixels).
TEST_F(DrawablesTest, SpritesTextParticlesAndPosedFacesDrawWhereTheyStand) {
  const Color magenta{1, 0, 1, 1};
  const struct {
    const char* name;
    std::function<void(GameObject*)> build;
  } cases[] = {
      {"sprite",
       [&](GameObject* go) {
         auto* s = go->AddComponent<SpriteRenderer>();
         s->color = magenta;
         s->size = {0.5f, 0.5f};
       }},
      {"text mesh",
       [&](GameObject* go) {
         auto* t = go->AddComponent<TextMesh>();
         t->text = "\xE2\x96\xA0\xE2\x96\xA0";  // two black squares
         t->characterSize = 3;
         t->color = magenta;
       }},
      {"particles",
       [&](GameObject* go) {
         auto* ps = go->AddComponent<ParticleSystem>();
         ps->playOnAwake = false;
         ps->rateOverTime = 0;
         ps->startSpeed = MinMax(0);
         ps->startLifetime = MinMax(100);
         ps->startSize = MinMax(0.6f);
         ps->shapeRadius = 0;
         ps->startColor = magenta;
         ps->Play();
         ps->Emit(10);
       }},
  };
  for (const auto& c : cases) {
    TearDown();  // a fresh window and engine per case
    SetUp();
    MakeCamera({0, 0, -5}, Color::White());
    c.build(GameObject::Create(c.name));
    const sdl::Picture f = Frame();
    EXPECT_GT(CountOf(f, magenta, 170, 380, 370, 580), 1000) << c.name;
    EXPECT_EQ(CountOf(f, magenta, 0, 0, 100, 100), 0) << c.name;
  }
}

TEST_F(DrawablesTest, BlendShapeWeightsMoveTheDrawnFace) {
  MakeCamera({0, 0, -5}, Color::White());
  auto mesh = std::make_shared<Mesh>(*Mesh::CreatePrimitive(PrimitiveType::Quad));
  mesh->AddBlendShape({"slide", std::vector<Vector3>(static_cast<size_t>(mesh->vertexCount()), Vector3(1.5f, 0, 0))});
  GameObject* go = GameObject::Create("face");
  auto* face = go->AddComponent<SkinnedMeshRenderer>();
  face->SetSharedMesh(mesh);
  auto m = Material::Create(ShadingKind::Unlit);
  m->SetColor({0, 0, 1, 1});
  face->SetSharedMaterial(m);

  const Color blue{0, 0, 1, 1};
  sdl::Picture f = Frame();
  EXPECT_EQ(PixelUp(f, 270, 480).r, 0.0f);
  face->SetBlendShapeWeight(0, 100);  // 1.5 units right: 250 pixels
  f = Frame();
  EXPECT_EQ(PixelUp(f, 270, 480).r, 1.0f) << "left its rest place";
  EXPECT_GT(CountOf(f, blue, 500, 460, 540, 500), 1000);
  face->SetBlendShapeWeight(0, 50);
  EXPECT_EQ(PixelUp(Frame(), 270 + 125, 480).r, 0.0f) << "half way at half weight";
}

}  // namespace
