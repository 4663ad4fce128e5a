/*
 * Tests how materials and meshes are shared, copied, parsed from JSON and edited, mostly through
 * the renderers and filters that hold them. A shared getter hands back the object in common use,
 * while material(), materials() and mesh() give the component a copy of its own, so edits must
 * show on one side only. Assets loaded by path or primitive name come from static caches, which
 * the fixture empties after each test. JSON text goes either straight to a parser or through a
 * temporary file, so that errors can be checked for the file name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace engine;

namespace {

// Holds the engine that the created objects live in, and gives the tests a place to write asset
// files.
class RenderFixture : public ::testing::Test {
 protected:
  // The caches are static and would outlive this test's engine. Google Test calls TearDown before
  // it destroys the fixture's members, so the cached assets are dropped while engine_ still
  // exists.
  void TearDown() override {
    Material::ClearCache();
    Mesh::ClearCache();
  }
  // Writes text under a directory named after the process id, so test processes running side by
  // side do not overwrite each other's files. The stream is a temporary, closed at the end of its
  // statement, so the content is on disk before the path is returned. Writing the same name twice
  // replaces the first file.
  std::string WriteFile(const std::string& name, const std::string& text) {
    const auto dir = std::filesystem::temp_directory_path() / ("render_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / name;
    std::ofstream(path) << text;
    return path.string();
  }
  // Declared without arguments, so each test starts on a fresh engine with the default
  // configuration.
  Engine engine_;
};

TEST_F(RenderFixture, SharedMaterialsStaySharedUntilARendererAsksForItsOwn) {
  auto shared = Material::Create(ShadingKind::Lit, "Car");
  shared->SetColor(Color::Red());
  auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  // The first call copies the shared material into the slot; later calls must return that same
  // copy, or properties set through one call would be lost to the next.
  auto own = a->material();
  ASSERT_NE(own, shared);
  EXPECT_EQ(a->material(), own) << "the copy is made once";
  own->SetColor(Color::Green());
  own->SetFloat("_Arc2", 0.25f);
  EXPECT_EQ(shared->color(), Color::Red());
  // The float was set on the copy alone, so the source must not even know the name.
  EXPECT_FALSE(shared->HasFloat("_Arc2"));
  EXPECT_EQ(b->sharedMaterial(), shared);

  // The x-ray twin: every slot swapped to one shared see-through material.
  auto xray = Material::Create(ShadingKind::XRay, "Toushi");
  b->SetSharedMaterials({xray, xray, xray});
  EXPECT_EQ(b->materialCount(), 3);
  EXPECT_EQ(b->sharedMaterials()[2], xray);
  // Copies are made per slot and not per distinct material: three slots holding one material end
  // up with three separate ones.
  const auto copies = b->materials();
  EXPECT_NE(copies[0], xray);
  EXPECT_NE(copies[0], copies[1]);
}

// Walks one material through kind changes with and without a queue set by hand. The default
// follows the kind, 2000 for Lit and 3000 for Transparent; a queue of 3500 survives the change
// back to Lit, and -1 drops it so that Lit's 2000 returns.
TEST_F(RenderFixture, RenderQueueFollowsTheKindUnlessSetByHand) {
  Material m(ShadingKind::Lit);
  EXPECT_EQ(m.renderQueue(), 2000);
  m.SetKind(ShadingKind::Transparent);
  EXPECT_EQ(m.renderQueue(), 3000);
  m.SetRenderQueue(3500);
  m.SetKind(ShadingKind::Lit);
  EXPECT_EQ(m.renderQueue(), 3500);
  m.SetRenderQueue(-1);
  EXPECT_EQ(m.renderQueue(), 2000);
  EXPECT_GT(Material::DefaultQueue(ShadingKind::XRay), Material::DefaultQueue(ShadingKind::Transparent));
}

TEST_F(RenderFixture, MaterialAssetsLoadOnceAndBadOnesNameTheFile) {
  const std::string path =
      WriteFile("locked.json", R"({"kind": "unlit", "color": "#808080", "floats": {"_Arc2": 0.5}, "renderQueue": 2450})");
  auto m = Material::Load(path);
  EXPECT_EQ(m->kind(), ShadingKind::Unlit);
  // Hex 80 is 128, so the channel is 128 / 255, about 0.502, and not exactly one half.
  EXPECT_NEAR(m->color().r, 128.0f / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(m->GetFloat("_Arc2"), 0.5f);
  EXPECT_EQ(m->renderQueue(), 2450);
  // Compares pointers: a second load of the same path must give the cached object, not an equal
  // one.
  EXPECT_EQ(Material::Load(path), m);

  const std::string bad = WriteFile("bad.json", R"({"kind": "glass"})");
  try {
    Material::Load(bad);
    FAIL() << "an unknown kind must be refused";
  } catch (const std::runtime_error& e) {
    // The message has to carry both the file and the refused value, since whoever reads it must
    // find the mistake among many assets.
    EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("glass"), std::string::npos) << e.what();
  }
  EXPECT_THROW(Material::Load("/no/such/material.json"), std::runtime_error);

  // Through the registered field, as templates write it.
  auto* r = GameObject::Create("r")->AddComponent<MeshRenderer>();
  const FieldInfo* f = r->Type()->FindField("materials");
  ASSERT_NE(f, nullptr);
  // A string element is a path to load, an object element is a material written inline. The
  // doubled braces make the JSON library build an object with the key "kind"; single braces would
  // give an array of two strings.
  f->set(*r, nlohmann::json::array({path, {{"kind", "xray"}}}), nullptr);
  ASSERT_EQ(r->materialCount(), 2);
  EXPECT_EQ(r->sharedMaterials()[0], m);
  EXPECT_EQ(r->sharedMaterials()[1]->kind(), ShadingKind::XRay);
  // Reading the field back gives the path again, so a material loaded from a file is written as a
  // reference to it.
  EXPECT_EQ(f->get(*r)[0], path);
}

TEST_F(RenderFixture, PrimitivesHaveTheirUnitSizes) {
  struct Case {
    PrimitiveType type;
    Vector3 size;
  };
  // Cylinder and capsule are two units high, a plane lies flat with no height and a quad has no
  // depth.
  const Case cases[] = {{PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},
                        {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Capsule, {1, 2, 1}},
                        {PrimitiveType::Plane, {10, 0, 10}},  {PrimitiveType::Quad, {1, 1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(PrimitiveName(c.type));
    auto m = Mesh::CreatePrimitive(c.type);
    const Vector3 s = m->bounds().size();
    EXPECT_NEAR(s.x, c.size.x, 1e-4f);
    EXPECT_NEAR(s.y, c.size.y, 1e-4f);
    EXPECT_NEAR(s.z, c.size.z, 1e-4f);
    EXPECT_EQ(m->triangles().size() % 3, 0u);
    // An index equal to the vertex count is already past the end, hence strictly less.
    for (int i : m->triangles()) ASSERT_LT(i, m->vertexCount());
    EXPECT_EQ(m->normals().size(), m->vertices().size());
  }
}

TEST_F(RenderFixture, ClosedPrimitivesWindEveryTriangleOutward) {
  for (PrimitiveType type : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule}) {
    SCOPED_TRACE(PrimitiveName(type));
    auto m = Mesh::CreatePrimitive(type);
    EXPECT_TRUE(m->closed());
    const auto& v = m->vertices();
    const auto& t = m->triangles();
    int inward = 0;
    for (size_t i = 0; i < t.size(); i += 3) {
      const Vector3 a = v[static_cast<size_t>(t[i])], b = v[static_cast<size_t>(t[i + 1])], c = v[static_cast<size_t>(t[i + 2])];
      // The cross product follows the winding order a, b, c, so swapping two corners flips its
      // sign. On the cube face at z = 0.5 a normal (0, 0, 1) gives a dot product of 0.5 with the
      // face's centre, while the reversed winding gives -0.5 and is counted as inward.
      const Vector3 n = glm::cross(b - a, c - a);
      if (glm::length(n) < 1e-7f) continue;  // the collapsed triangles at a pole
      // Every closed primitive is convex around the origin: the face normal points away from it.
      if (glm::dot(n, (a + b + c) / 3.0f) <= 0) ++inward;
    }
    EXPECT_EQ(inward, 0) << "of " << t.size() / 3 << " triangles";
  }
  EXPECT_FALSE(Mesh::CreatePrimitive(PrimitiveType::Plane)->closed());
  EXPECT_FALSE(Mesh::CreatePrimitive(PrimitiveType::Quad)->closed());
}

TEST_F(RenderFixture, MeshFilesCarryVertexColoursAndTheClosedFlag) {
  auto m = Mesh::FromJson(nlohmann::json::parse(R"({
    "vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1,2],
    "colors": [[1,0,0],[0,1,0,0.5],[0.2,0.4,0.6]], "closed": true})"),
                          "tri");
  ASSERT_EQ(m->colors().size(), 3u);
  // Three parts mean an opaque colour, with alpha filled in as 1; a fourth part, as in the next
  // entry, is the alpha.
  EXPECT_EQ(m->colors()[0], Color(1, 0, 0, 1));
  EXPECT_EQ(m->colors()[1], Color(0, 1, 0, 0.5f));
  EXPECT_TRUE(m->closed());
  // A copy (what a filter hands out for editing) keeps both, under a revision of its own; every
  // edit of what the renderer uploads moves the revision on.
  Mesh copy = *m;
  EXPECT_EQ(copy.colors(), m->colors());
  EXPECT_TRUE(copy.closed());
  EXPECT_NE(copy.revision(), m->revision());
  std::uint64_t seen = copy.revision();
  // Reports whether the revision changed since the previous call and then remembers the new one,
  // so each check below covers just the edit before it.
  auto moved = [&] {
    const bool changed = copy.revision() != seen;
    seen = copy.revision();
    return changed;
  };
  copy.SetColors({{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}});
  EXPECT_TRUE(moved()) << "colours";
  copy.SetTriangles({0, 2, 1});
  EXPECT_TRUE(moved()) << "triangles";
  copy.RecalculateNormals();
  EXPECT_TRUE(moved()) << "normals";
  copy.SetUV({{0, 0}, {1, 0}, {0, 1}});
  EXPECT_TRUE(moved()) << "uv";
  copy.SetClosed(false);
  EXPECT_FALSE(moved()) << "the closed flag is read at each draw, not uploaded";
  // Colours of another length go with a vertex change, as normals do.
  copy.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  EXPECT_TRUE(copy.colors().empty());

  auto plain = Mesh::FromJson(nlohmann::json::parse(R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1,2]})"), "p");
  EXPECT_TRUE(plain->colors().empty());
  EXPECT_FALSE(plain->closed());

  struct Bad {
    const char* colors;
    const char* says;
  };
  // The mesh has three vertices, so a list of two colours is too short. A colour needs three or
  // four parts, each from 0 to 1, and the messages count from zero: "colour 2" is the third entry.
  const Bad bad[] = {{R"([[1,0,0],[0,1,0]])", "one colour per vertex"},
                     {R"([[1,0,0],[0,1,0],[0,0]])", "colour 2 is not"},
                     {R"([[1,0,0],[0,1,0],[0,0,1,1,1]])", "colour 2 is not"},
                     {R"([[1,0,0],[2,1,0],[0,0,1]])", "colour 1 has a part outside 0..1"},
                     {R"([[1,0,0],[0,1,0],[0,-0.1,1]])", "colour 2 has a part outside 0..1"},
                     {R"("red")", "one colour per vertex"}};
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.colors);
    const std::string path =
        WriteFile("bad_colors.json", std::string(R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1,2], "colors": )") +
                                         b.colors + "}");
    // All cases write to the same file name, so a mesh cached under that path must not answer for
    // the next case.
    Mesh::ClearCache();
    try {
      Mesh::Load(path);
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(b.says), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("bad_colors.json"), std::string::npos) << e.what();
    }
  }
}

TEST_F(RenderFixture, EditedVerticesStayOnTheObjectsOwnMeshAndMoveItsBounds) {
  GameObject* go = GameObject::Create("panel");
  go->transform()->SetPosition({10, 0, 0});
  auto* filter = go->AddComponent<MeshFilter>();
  filter->SetMeshName("Cube");
  auto* renderer = go->AddComponent<MeshRenderer>();
  // Taken before mesh() is called, to have the common cube at hand for the comparisons.
  const auto shared = filter->sharedMesh();

  auto own = filter->mesh();
  ASSERT_NE(own, shared);
  std::vector<Vector3> v = own->vertices();
  for (Vector3& p : v) p.y *= 3;
  own->SetVertices(v);
  // The renderer's bounds come from the mesh's bounds moved by the transform: a height of 1 times
  // 3 gives 3, and the centre stays at the object's x of 10.
  own->RecalculateBounds();
  EXPECT_NEAR(renderer->bounds().size().y, 3, 1e-4f);
  EXPECT_NEAR(renderer->bounds().center.x, 10, 1e-4f);
  EXPECT_NEAR(shared->bounds().size().y, 1, 1e-4f) << "the shared cube is untouched";
  EXPECT_EQ(Mesh::Load("Cube"), shared);

  // Two indices do not make a triangle, and 999 lies past the cube's last vertex; both are refused
  // with an exception.
  EXPECT_THROW(own->SetTriangles({0, 1}), std::invalid_argument);
  EXPECT_THROW(own->SetTriangles({0, 1, 999}), std::invalid_argument);
  // Fewer vertices than the triangles use: the triangles go rather than read past the end.
  own->SetVertices({{0, 0, 0}, {1, 0, 0}});
  EXPECT_TRUE(own->triangles().empty());
}

TEST_F(RenderFixture, BlendShapesMoveVerticesByWeightPercent) {
  auto mesh = Mesh::FromJson(nlohmann::json::parse(R"({
    "vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1,2],
    "blendShapes": [{"name": "smile", "deltas": [[0,0,0],[0,1,0],[0,0,0]]},
                    {"name": "angry", "deltas": [[0,0,2],[0,0,0],[0,0,0]]}]})"),
                               "face");
  auto* face = GameObject::Create("face")->AddComponent<SkinnedMeshRenderer>();
  face->SetSharedMesh(mesh);
  ASSERT_EQ(face->blendShapeCount(), 2);
  EXPECT_EQ(mesh->GetBlendShapeIndex("angry"), 1);
  EXPECT_EQ(mesh->GetBlendShapeIndex("sad"), -1);

  // A weight is a percentage of the shape's delta. Half of smile's 1 on y puts vertex 1 at 0.5,
  // and all of angry's 2 on z puts vertex 0 at 2.
  face->SetBlendShapeWeight(0, 50);
  face->SetBlendShapeWeight(1, 100);
  const auto v = face->BakedVertices();
  EXPECT_NEAR(v[1].y, 0.5f, 1e-6f);
  EXPECT_NEAR(v[0].z, 2.0f, 1e-6f);
  // The base triangle is flat at z = 0, so a maximum of 2 shows that the bounds take the weighted
  // shapes into account.
  EXPECT_NEAR(face->localBounds().max().z, 2.0f, 1e-6f);
  EXPECT_EQ(mesh->vertices()[1].y, 0) << "baking never edits the shared mesh";

  LogCapture log;
  // A bad weight index is logged and otherwise ignored, and reads back as 0, whereas a shape whose
  // delta count differs from the vertex count throws.
  face->SetBlendShapeWeight(7, 10);
  EXPECT_TRUE(log.Contains("out of range"));
  EXPECT_EQ(face->GetBlendShapeWeight(7), 0);
  EXPECT_THROW(mesh->AddBlendShape({"short", {{0, 0, 0}}}), std::invalid_argument);
}

}  // namespace
