#include <gtest/gtest.h>

#include "WindowFixture.h"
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
};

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
}

}  // namespace
