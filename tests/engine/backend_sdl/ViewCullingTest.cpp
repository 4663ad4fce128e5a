/*
 * Checks that a mesh is cut into parts with boxes of their own and that only the parts reaching
 * into the view are drawn. The MeshParts tests need no window: they run Split, OutsideView and
 * InView on made-up strips, boxes and index ranges. The window test then draws a very long road
 * through the renderer and compares both the pixels and the triangle count of the frame just
 * drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "WindowFixture.h"
#include "engine/backend/sdl/GlGeometry.h"
#include "engine/backend/sdl/MeshParts.h"
#include "engine/render/Mesh.h"

using namespace engine;
using engine::sdl::GlVertex;
using engine::sdl::MeshParts;
using engine::test::PixelUp;

namespace {

// A strip of `quads` unit quads along x, from x = 0, in a shuffled order.
void Strip(int quads, std::vector<GlVertex>& vertices, std::vector<std::uint32_t>& indices) {
  for (int q = 0; q < quads; ++q) {
    const auto x = static_cast<float>(q);
    // Quad q owns the four vertices from 4 * q on, which is what the index arithmetic below relies
    // on.
    for (Vector3 p : {Vector3{x, 0, 0}, Vector3{x + 1, 0, 0}, Vector3{x + 1, 1, 0}, Vector3{x, 1, 0}}) vertices.push_back({p});
  }
  for (int k = 0; k < quads; ++k) {
    // With 10 quads the order is 0, 7, 4, 1, 8, 5, 2, 9, 6, 3. A count divisible by 7 would repeat
    // some quads and leave others out.
    const auto b = static_cast<std::uint32_t>(((k * 7) % quads) * 4);  // 7 and the counts below share no factor
    indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
}

// Sorts whole triangles but leaves the corners of each in their order, so two lists compare equal
// when only the order of triangles differs; a triangle whose corners were reordered would not
// match.
std::vector<std::array<std::uint32_t, 3>> Triangles(const std::vector<std::uint32_t>& indices) {
  std::vector<std::array<std::uint32_t, 3>> t;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) t.push_back({indices[i], indices[i + 1], indices[i + 2]});
  std::sort(t.begin(), t.end());
  return t;
}

TEST(MeshPartsTest, SplitKeepsEveryTriangleOnceInBoxedRunsAlongTheLongSide) {
  std::vector<GlVertex> vertices;
  std::vector<std::uint32_t> indices;
  Strip(10, vertices, indices);
  // Taken before Split, which rearranges the index list in place.
  const auto before = Triangles(indices);

  const std::vector<MeshParts::Part> parts = MeshParts::Split(vertices, indices, 6);
  ASSERT_EQ(parts.size(), 4u) << "20 triangles in runs of 6";
  EXPECT_EQ(Triangles(indices), before) << "the same triangles, each once";
  int next = 0;
  // The strip starts at x = 0, so any part's centre lies above this starting value.
  float lastCentre = -1;
  for (const MeshParts::Part& p : parts) {
    EXPECT_EQ(p.firstIndex, next) << "runs follow one another";
    next += p.indexCount;
    for (int i = p.firstIndex; i < p.firstIndex + p.indexCount; ++i) {
      const Vector3 v = vertices[indices[static_cast<size_t>(i)]].position;
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(v, p.bounds.min())) && glm::all(glm::lessThanEqual(v, p.bounds.max())));
    }
    EXPECT_GT(p.bounds.center.x, lastCentre) << "parts lie along x";
    // Cutting without sorting would fail here: the first six triangles as shuffled are quads 0, 7
    // and 4, a stretch from x = 0 to 8.
    EXPECT_LT(p.bounds.size().x, 4.0f) << "each part is a short stretch of the strip";
    lastCentre = p.bounds.center.x;
  }
  // Together with the check that runs follow one another, this shows that the parts cover the
  // whole index list with no gap or overlap.
  EXPECT_EQ(next, static_cast<int>(indices.size()));

  // A mesh of no more than a part stays as it came.
  std::vector<GlVertex> small;
  std::vector<std::uint32_t> smallIndices;
  Strip(3, small, smallIndices);
  // A copy, since Split may write to the list it is given. Three quads are exactly six triangles,
  // the largest mesh that still makes one part, and 18 indices.
  const std::vector<std::uint32_t> kept = smallIndices;
  const auto one = MeshParts::Split(small, smallIndices, 6);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(smallIndices, kept);
  EXPECT_EQ(one[0].indexCount, 18);
  EXPECT_FLOAT_EQ(one[0].bounds.size().x, 3.0f);
}

TEST(MeshPartsTest, OnlyBoxesWhollyBeyondOneSideOfTheViewAreOutside) {
  // An eye at the origin looking down +z, 60 degrees up and down, square, from 0.3 to 100.
  const Matrix4 viewProjection =
      glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 100.0f) * glm::lookAt(Vector3(0), Vector3(0, 0, 1), Vector3(0, 1, 0));
  struct Case {
    const char* what;
    Bounds box;
    bool outside;
  };
  // At depth 10 the view reaches 10 * tan(30°) = 5.77 to each side, so the box centred at x = 6
  // has its centre outside and only its inner side in view. The box around the eye has no corner
  // in view, yet no single side of the view has all its corners beyond it, so it must not count as
  // outside. The long box has corners behind the eye, where clip-space w is negative.
  const Case cases[] = {
      {"straight ahead", Bounds({0, 0, 10}, {1, 1, 1}), false},
      {"behind the eye", Bounds({0, 0, -10}, {1, 1, 1}), true},
      {"off to the side", Bounds({30, 0, 10}, {1, 1, 1}), true},
      {"above the view", Bounds({0, 30, 10}, {1, 1, 1}), true},
      {"past the far plane", Bounds({0, 0, 150}, {1, 1, 1}), true},
      {"across the side edge", Bounds({6, 0, 10}, {2, 1, 1}), false},
      {"around the eye", Bounds({0, 0, 0}, {50, 50, 50}), false},
      {"from behind into the view", Bounds({0, 0, 0}, {1, 1, 20}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(MeshParts::OutsideView(c.box, viewProjection), c.outside) << c.what;

  // Carried by the model matrix: a box moved out of the view is outside.
  const Matrix4 moved = viewProjection * glm::translate(Matrix4(1.0f), Vector3(0, 0, -20));
  // The translation stands on the right, so it applies to the box first: its centre goes from z =
  // 10 to z = -10, behind the eye.
  EXPECT_TRUE(MeshParts::OutsideView(Bounds({0, 0, 10}, {1, 1, 1}), moved));

  // The parts in view, neighbouring ones in one run.
  std::vector<MeshParts::Part> parts;
  // The parts start at indices 0, 30, 60, 90 and 120, and only part 1 is behind the eye. Part 0 is
  // left as a run of its own, and parts 2 to 4 join into one run from 60 with 3 * 30 = 90 indices.
  for (int i = 0; i < 5; ++i) parts.push_back({Bounds({0, 0, i == 1 ? -10.0f : 10.0f}, {1, 1, 1}), i * 30, 30});
  const auto ranges = MeshParts::InView(parts, viewProjection);
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(ranges[0].firstIndex, 0);
  EXPECT_EQ(ranges[0].indexCount, 30);
  EXPECT_EQ(ranges[1].firstIndex, 60);
  EXPECT_EQ(ranges[1].indexCount, 90);
}

class ViewCullingTest : public engine::test::WindowFixture {};

// A road of 8000 triangles running far out of the picture on both sides.
TEST_F(ViewCullingTest, ALongMeshSendsOnlyThePartsInViewAndShowsTheSame) {
  Camera* camera = MakeCamera({0, 0, -5}, Color::White());
  auto mesh = std::make_shared<Mesh>();
  std::vector<Vector3> v;
  std::vector<int> t;
  constexpr int kQuads = 4000;
  for (int q = 0; q < kQuads; ++q) {
    // The road runs from x = -500 to 500. Multiples of 0.25 this size are exact in a float, so
    // each quad ends just where the next begins and no seam can show.
    const float x0 = -500.0f + static_cast<float>(q) * 0.25f, x1 = x0 + 0.25f;
    const int b = static_cast<int>(v.size());
    v.insert(v.end(), {{x0, -0.5f, 0}, {x0, 0.5f, 0}, {x1, 0.5f, 0}, {x1, -0.5f, 0}});
    t.insert(t.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  mesh->SetVertices(v);
  mesh->SetTriangles(t);
  GameObject* go = GameObject::Create("road");
  go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  auto material = Material::Create(ShadingKind::Unlit);
  material->SetColor({1, 0, 0, 1});
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);

  sdl::Picture f = Frame();
  for (int x : {2, 270, 537}) EXPECT_EQ(PixelUp(f, x, 480).g, 0.0f) << "the road across the whole width, x " << x;
  EXPECT_EQ(PixelUp(f, 270, 700).g, 1.0f) << "background above it";
  EXPECT_GT(renderer_->lastTriangles(), 0);
  // The picture is about 3.2 units wide at the road's depth, some 13 quads. The bound of half the
  // road's triangles is loose on purpose of part size: whole parts are sent, including their ends
  // outside the picture.
  EXPECT_LE(renderer_->lastTriangles(), kQuads) << "of its 8000 triangles, only the parts that reach into the view";

  // Turned away, nothing of it is sent.
  camera->transform()->SetEulerAngles({0, 180, 0});
  f = Frame();
  EXPECT_EQ(PixelUp(f, 270, 480).g, 1.0f);
  EXPECT_EQ(renderer_->lastTriangles(), 0);
}

}  // namespace
