/*
 * Tests what a camera is given to draw and the geometry reported by lines, outlines and text. The
 * first test builds a scene of boxes at different depths and compares the order of the list made
 * by RenderService with the expected one. The others set up a component, change its settings and
 * read back positions, widths or bounds without drawing anything.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/RenderService.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {

class RenderListTest : public ::testing::Test {
 protected:
  // Puts a cube on the z axis, so z is also its distance from a camera left at the origin, looking
  // along +z.
  MeshRenderer* Box(const char* name, float z, std::shared_ptr<Material> m) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({0, 0, z});
    go->AddComponent<MeshFilter>()->SetMeshName("Cube");
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::move(m));
    return r;
  }
  Engine engine_;
};

TEST_F(RenderListTest, OpaqueNearToFarThenTransparentFarToNearAndOnlyWhatTheCameraSees) {
  auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
  auto opaque = Material::Create(ShadingKind::Lit);
  auto glass = Material::Create(ShadingKind::Transparent);
  auto xray = Material::Create(ShadingKind::XRay);
  MeshRenderer* farSolid = Box("farSolid", 20, opaque);
  MeshRenderer* nearSolid = Box("nearSolid", 5, opaque);
  MeshRenderer* nearGlass = Box("nearGlass", 4, glass);
  MeshRenderer* farGlass = Box("farGlass", 30, glass);
  MeshRenderer* twin = Box("twin", 6, xray);
  MeshRenderer* hidden = Box("hidden", 7, opaque);
  hidden->SetEnabled(false);
  MeshRenderer* uiLayer = Box("ui", 7, opaque);
  uiLayer->gameObject()->SetLayer(5);
  // Clears bit 5 and keeps the others, so the box on layer 5 is left out of this camera's list.
  cam->cullingMask = ~(1u << 5);

  std::vector<Renderer*> order;
  for (const RenderItem& i : RenderService::Get().BuildRenderList(*cam)) order.push_back(i.renderer);
  // Opaque boxes run from 5 to 20, transparent ones from 30 to 4. The twin comes last in spite of
  // its depth of 6, because the x-ray queue is higher than the transparent one and the queue is
  // compared before the distance.
  const std::vector<Renderer*> expected{nearSolid, farSolid, farGlass, nearGlass, twin};
  EXPECT_EQ(order, expected);
}

TEST_F(RenderListTest, LinePointsInLocalSpaceFollowTheObject) {
  GameObject* go = GameObject::Create("laser");
  go->transform()->SetPosition({1, 2, 3});
  go->transform()->SetEulerAngles({0, 90, 0});
  auto* line = go->AddComponent<LineRenderer>();
  line->useWorldSpace = false;
  line->SetPositions({{0, 0, 0}, {0, 0, 2}});
  const auto world = line->WorldPositions();
  // A yaw of 90 turns the local point (0, 0, 2) into (2, 0, 0); adding the position (1, 2, 3)
  // gives (3, 2, 3).
  EXPECT_NEAR(world[1].x, 3, 1e-5f);
  EXPECT_NEAR(world[1].z, 3, 1e-5f);
  EXPECT_NEAR(line->bounds().size().x, 2, 1e-5f);

  line->useWorldSpace = true;
  line->SetPosition(1, {0, 0, 100});
  EXPECT_EQ(line->WorldPositions()[1], Vector3(0, 0, 100));
  LogCapture log;
  // Two points have indices 0 and 1. Writing to index 2 logs a message and does not lengthen the
  // line.
  line->SetPosition(2, {1, 1, 1});
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_TRUE(log.Contains("out of range"));
  // The ring of a pad: a renderer without a material still hands one out for its properties.
  auto ring = line->material();
  ASSERT_NE(ring, nullptr);
  ring->SetFloat("_Arc2", 360);
  EXPECT_EQ(line->material(), ring);
  EXPECT_EQ(ring->kind(), ShadingKind::Transparent);
  line->startWidth = 0.2f;
  line->endWidth = 0.0f;
  // The width runs linearly from 0.2 to 0, so halfway along it is 0.1.
  EXPECT_NEAR(line->WidthAt(0.5f), 0.1f, 1e-6f);
}

TEST_F(RenderListTest, OutlineCoversTheRenderersBelowAndTextMeasuresItsBlock) {
  GameObject* door = GameObject::Create("door");
  door->AddComponent<MeshFilter>()->SetMeshName("Cube");
  door->AddComponent<MeshRenderer>();
  GameObject* handle = GameObject::Create("handle", door->transform());
  handle->AddComponent<MeshFilter>()->SetMeshName("Sphere");
  handle->AddComponent<MeshRenderer>();
  auto* outline = door->AddComponent<OutlineHighlight>();
  // The outline counts the door's own renderer and that of its child handle.
  EXPECT_EQ(outline->Renderers().size(), 2u);
  EXPECT_TRUE(outline->visible());
  outline->SetEnabled(false);
  EXPECT_FALSE(outline->visible());

  auto* plate = GameObject::Create("IDF")->AddComponent<TextMesh>();
  plate->text = "AB123";
  plate->anchor = TextMeshAnchor::MiddleCenter;
  const Bounds b = plate->localBounds();
  // The width is one advance per character, five for this text. The anchor only shifts the block:
  // centred it lies evenly around x = 0, anchored left it starts there.
  EXPECT_NEAR(b.size().x, 5 * TextMesh::kAdvance, 1e-6f);
  EXPECT_NEAR(b.center.x, 0, 1e-6f);
  plate->anchor = TextMeshAnchor::MiddleLeft;
  EXPECT_NEAR(plate->localBounds().min().x, 0, 1e-6f);
}

}  // namespace
