// Raycasts, overlaps and layers: nearest of several, masks by name, distance limits, triggers,
// colliders switched and resized at run time, and mesh colliders rebuilt from new points.
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine::testing {
namespace {

using QueryTest = PhysicsScene;

// A plain TEST without the fixture, so it resets the table itself at both ends; otherwise the name
// given to layer 20 would stay for later tests.
TEST(LayersTest, NamesAndMasks) {
  Layers::ResetToDefaults();
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::LayerToName(Layers::NameToLayer("HomeRole")), "HomeRole");
  for (const char* name : {"scoundrel", "MaintenanceEngine_Port", "collision", "breakDrop", "HomeRole"})
    EXPECT_GE(Layers::NameToLayer(name), 0) << name;
  EXPECT_EQ(Layers::NameToLayer("nope"), -1);
  EXPECT_EQ(Layers::NameToLayer(""), -1);
  EXPECT_EQ(Layers::LayerToName(40), "");
  // A name that no layer has adds no bit, so the mask equals that of the two known names alone.
  EXPECT_EQ(Layers::GetMask("scoundrel", "collision", "nope"),
            (1u << Layers::NameToLayer("scoundrel")) | (1u << Layers::NameToLayer("collision")));
  EXPECT_TRUE(Layers::SetLayerName(20, "roof"));
  EXPECT_EQ(Layers::NameToLayer("roof"), 20);
  // A mask has 32 bits, so layers run from 0 to 31 and 32 is the first index refused.
  EXPECT_FALSE(Layers::SetLayerName(32, "x"));
  Layers::IgnoreLayerCollision(3, 99);  // out of range: nothing happens
  // 99 is 3 * 32 + 3, so an index wrapped round to 32 layers instead of being refused would show
  // up as the pair 3, 3.
  EXPECT_FALSE(Layers::GetIgnoreLayerCollision(3, 3));
  Layers::ResetToDefaults();
}

TEST_F(QueryTest, NearestHitWithMaskAndDistance) {
  GameObject* near = Box("near", {0, 0, 5});
  GameObject* far = Box("far", {0, 0, 10});
  near->SetLayer(Layers::NameToLayer("scoundrel"));
  far->SetLayer(Layers::NameToLayer("collision"));
  const Ray ray({0, 0, 0}, {0, 0, 1});

  struct Case {
    const char* what;
    uint32_t mask;
    float maxDistance;
    const GameObject* expected;  // null: a miss
    // Measured to the near face, half a unit before the centre: 5 - 0.5 = 4.5 and 10 - 0.5 = 9.5.
    // The limit of 4.4 therefore ends just short of the near box.
    float distance;
  };
  const Case cases[] = {
      {"everything", Layers::kAllLayers, 100, near, 4.5f},
      {"near layer masked out", Layers::GetMask("collision"), 100, far, 9.5f},
      {"only the near layer", Layers::GetMask("scoundrel"), 100, near, 4.5f},
      {"a layer nobody is on", Layers::GetMask("HomeRole"), 100, nullptr, 0},
      {"too short", Layers::kAllLayers, 4.4f, nullptr, 0},
      {"endless", Layers::kAllLayers, std::numeric_limits<float>::infinity(), near, 4.5f},
      {"zero length", Layers::kAllLayers, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto hit = physics().Raycast(ray, c.maxDistance, c.mask);
    ASSERT_EQ(hit.has_value(), c.expected != nullptr);
    // An expected miss is finished here; going on would read an empty optional.
    if (!hit) continue;
    EXPECT_EQ(hit->collider->gameObject(), c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
    // The normal points back towards the ray's origin, against its +z direction.
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit->transform(), c.expected->transform());
  }
  // The list must come nearest first, and the box in front must not hide the one behind it.
  const auto all = physics().RaycastAll(ray, 100, Layers::kAllLayers);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider->gameObject(), near);
  EXPECT_EQ(all[1].collider->gameObject(), far);
}

// The objects stand in a row along the ray at z 3, 5, 7, 8 and 9, so the one that is hit tells
// which of those before it were skipped.
TEST_F(QueryTest, TriggersDisabledCollidersAndIgnoreRaycastLayer) {
  GameObject* zone = Box("zone", {0, 0, 3});
  zone->GetComponent<Collider>()->SetIsTrigger(true);
  GameObject* hidden = Box("hidden", {0, 0, 5});
  hidden->SetLayer(Layers::kIgnoreRaycast);
  GameObject* off = Box("off", {0, 0, 7});
  off->GetComponent<Collider>()->SetEnabled(false);
  GameObject* inactive = Box("inactive", {0, 0, 8});
  inactive->SetActive(false);
  GameObject* wall = Box("wall", {0, 0, 9});
  const Ray ray({0, 0, 0}, {0, 0, 1});

  // With default arguments a trigger counts as a hit, so the zone in front wins.
  EXPECT_EQ(physics().Raycast(ray)->collider->gameObject(), zone);
  // With triggers left out by the last argument, the ray passes the zone, the box on the ignored
  // layer, the disabled collider and the inactive object, and reaches the wall.
  EXPECT_EQ(physics().Raycast(ray, 100, Layers::kDefaultRaycastLayers, false)->collider->gameObject(), wall);
  // The layer is only left out of the default mask: a mask that names it still finds the box.
  EXPECT_EQ(physics().Raycast(ray, 100, Layers::GetMask("Ignore Raycast"))->collider->gameObject(), hidden);

  // Switched on and off at run time, and seen at once by the next query.
  off->GetComponent<Collider>()->SetEnabled(true);
  EXPECT_EQ(physics().Raycast(ray, 100, Layers::kDefaultRaycastLayers, false)->collider->gameObject(), off);
  // No frame runs between the destruction and the query, so the collider must be gone from queries
  // straight away.
  Object::Destroy(off);
  EXPECT_EQ(physics().Raycast(ray, 100, Layers::kDefaultRaycastLayers, false)->collider->gameObject(), wall);
}

TEST_F(QueryTest, ResizedAndMovedCollidersAreQueriedWhereTheyAreNow) {
  GameObject* target = Box("wheel", {0, 0, 10});
  const Ray ray({0, 0, 0}, {0, 0, 1});
  EXPECT_NEAR(physics().Raycast(ray)->distance, 9.5f, 1e-3f);

  // Half of 2.5 is 1.25, so the near face moves to 10 - 1.25 = 8.75. Collider setters are followed
  // by a query with no frame between them.
  target->GetComponent<BoxCollider>()->SetSize({1, 1, 2.5f});
  EXPECT_NEAR(physics().Raycast(ray)->distance, 8.75f, 1e-3f);

  // The centre is an offset from the object: 10 - 1 - 1.25 = 7.75.
  target->GetComponent<BoxCollider>()->SetCenter({0, 0, -1});
  EXPECT_NEAR(physics().Raycast(ray)->distance, 7.75f, 1e-3f);

  target->transform()->SetLocalScale({1, 1, 2});
  // Scale stretches the offset as well as the size: the centre goes back by 2 and the half depth
  // becomes 2.5, which gives 5.5. The transform changes here are queried after one frame, unlike
  // the collider's own setters above.
  engine_->RunFrames(1);
  EXPECT_NEAR(physics().Raycast(ray)->distance, 10 - 2 - 2.5f, 1e-3f);

  target->transform()->SetPosition({0, 0, 20});  // moved like a tween would, seen next frame
  engine_->RunFrames(1);
  EXPECT_NEAR(physics().Raycast(ray)->distance, 20 - 2 - 2.5f, 1e-3f);
}

// A collider that stands still itself is carried by whatever moves above it: a parent moved,
// turned or scaled, a grandparent moved, or a new parent.
TEST_F(QueryTest, CollidersAreQueriedWhereTheirParentsTookThem) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table capture nothing and get the three
    // transforms as arguments.
    void (*change)(Transform& grandparent, Transform& parent, Transform& other);
    // A negative value stands for a miss.
    float distance;  // along +z from the origin to the box (unit box at z 10 before the change)
  };
  // The near face follows from the chain of transforms: 10 + 5 - 0.5 = 14.5 and 10 - 4 - 0.5 =
  // 5.5. Doubling z puts the centre at 20 with a half depth of 1, so 19. A quarter turn about y
  // swings the box onto the x axis, off the ray. The new parent at z 3 keeps the local position,
  // so 3 + 10 - 0.5 = 12.5.
  const Case cases[] = {
      {"parent moved", [](Transform&, Transform& p, Transform&) { p.SetLocalPosition({0, 0, 5}); }, 14.5f},
      {"grandparent moved", [](Transform& g, Transform&, Transform&) { g.SetLocalPosition({0, 0, -4}); }, 5.5f},
      {"parent scaled", [](Transform&, Transform& p, Transform&) { p.SetLocalScale({1, 1, 2}); }, 19.0f},
      {"parent turned away", [](Transform&, Transform& p, Transform&) { p.SetLocalEulerAngles({0, 90, 0}); }, -1},
      {"another parent", [](Transform&, Transform& p, Transform& o) { p.GetChild(0)->SetParent(&o, false); }, 12.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Destroys the old engine before the next is built. Assignment alone would construct the new
    // one while the old still lived, and then run the old destructor last.
    engine_.reset();
    engine_ = std::make_unique<Engine>();
    GameObject* grandparent = GameObject::Create("road");
    GameObject* parent = GameObject::Create("car", grandparent->transform());
    GameObject* other = GameObject::Create("truck");
    other->transform()->SetPosition({0, 0, 3});
    Box("door", {0, 0, 10}, {1, 1, 1}, parent->transform());
    const Ray ray({0, 0, 0}, {0, 0, 1});
    engine_->RunFrames(2);
    // Proves that the box is already in the world at its first place, so the check after the
    // change tests a move and not a first placement.
    ASSERT_NEAR(physics().Raycast(ray)->distance, 9.5f, 1e-3f);
    c.change(*grandparent->transform(), *parent->transform(), *other->transform());
    engine_->RunFrames(1);
    const auto hit = physics().Raycast(ray);
    if (c.distance < 0) {
      EXPECT_FALSE(hit.has_value());
    } else {
      ASSERT_TRUE(hit.has_value());
      EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    }
  }
}

// A hull made from a model's vertices: the points inside it and on its faces and edges add
// nothing to its shape, whatever their number, and the corners all count.
TEST_F(QueryTest, HullOfManyPointsIsTheHullOfItsCorners) {
  // The eight corners come first; with the tip added, nine points define the hull and 400 more
  // must leave it as it is.
  std::vector<Vector3> points;
  for (float x : {-1.f, 1.f})
    for (float y : {-1.f, 1.f})
      for (float z : {-1.f, 1.f}) points.push_back({x, y, z});
  // A tip on the top face, and a crowd inside and on the faces (before, between and after the
  // corners).
  points.insert(points.begin() + 3, {0, 2, 0});
  // a and b both sweep from -1 to 1. Odd i gives a point strictly inside, at z 0.3; even i gives
  // one on the z 1 face, and some of these repeat a corner, as i = 0 does with (-1, -1, 1).
  for (int i = 0; i < 400; ++i) {
    const float a = static_cast<float>(i % 21) / 10.0f - 1.0f, b = static_cast<float>(i % 17) / 8.0f - 1.0f;
    points.push_back(i % 2 ? Vector3(a * 0.9f, b * 0.9f, 0.3f) : Vector3(a, b, 1.0f));
  }
  GameObject* part = GameObject::Create("car");
  part->transform()->SetPosition({0, 0, 10});
  part->transform()->SetLocalScale({2, 1, 1});
  auto* mesh = part->AddComponent<MeshCollider>();
  mesh->SetConvex(true);
  mesh->SetConvexPoints(points);
  // The front face is at 10 - 1 = 9.
  EXPECT_NEAR(physics().Raycast(Ray({0, 0, 0}, {0, 0, 1}))->distance, 9.0f, 0.02f);
  EXPECT_NEAR(physics().Raycast(Ray({0, 10, 10}, {0, -1, 0}))->distance, 8.0f, 0.02f);  // the tip
  // The x scale of 2 puts the side face at -2, so the ray from -10 travels 8.
  EXPECT_NEAR(physics().Raycast(Ray({-10, 0.5f, 10}, {1, 0, 0}))->distance, 8.0f, 0.02f);  // scaled by 2
  EXPECT_NEAR(physics().Raycast(Ray({0, -10, 10}, {0, 1, 0}))->distance, 9.0f, 0.02f);
}

TEST_F(QueryTest, ShapesOfEveryKindAreHit) {
  GameObject* ball = GameObject::Create("ball");
  ball->transform()->SetPosition({0, 0, 5});
  ball->AddComponent<SphereCollider>()->SetRadius(1);
  GameObject* pill = GameObject::Create("pill");
  pill->transform()->SetPosition({3, 0, 5});
  auto* capsule = pill->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.5f);
  capsule->SetHeight(3);

  EXPECT_NEAR(physics().Raycast(Ray({0, 0, 0}, {0, 0, 1}))->distance, 4.0f, 1e-3f);
  // The height includes the round caps: 3 units about the centre put the top at y 1.5, and 10 -
  // 1.5 = 8.5.
  EXPECT_NEAR(physics().Raycast(Ray({3, 10, 5}, {0, -1, 0}))->distance, 8.5f, 1e-3f);
  // The ball's surface starts at z 4. This sphere reaches 3.5 + 0.6 = 4.1 and touches it; the next
  // reaches only 3.5.
  EXPECT_EQ(physics().OverlapSphere({0, 0, 3.5f}, 0.6f).size(), 1u);
  EXPECT_TRUE(physics().OverlapSphere({0, 0, 3.0f}, 0.5f).empty());
  // Centred between the two: the ball's surface is 0.5 away and the capsule's is 1 away, both
  // within 2.
  EXPECT_EQ(physics().OverlapSphere({1.5f, 0, 5}, 2).size(), 2u);
}

TEST_F(QueryTest, MeshColliderRebuiltFromNewPoints) {
  GameObject* part = GameObject::Create("car");
  part->transform()->SetPosition({0, 0, 10});
  auto* mesh = part->AddComponent<MeshCollider>();
  const Ray ray({0, 0, 0}, {0, 0, 1});
  EXPECT_FALSE(physics().Raycast(ray).has_value());  // no points yet, nothing to hit

  std::vector<Vector3> cube;
  for (float x : {-1.f, 1.f})
    for (float y : {-1.f, 1.f})
      for (float z : {-1.f, 1.f}) cube.push_back({x, y, z});
  mesh->SetConvex(true);
  mesh->SetConvexPoints(cube);
  EXPECT_NEAR(physics().Raycast(ray)->distance, 9.0f, 0.02f);

  // A dent: the front face pushed in by half a unit.
  for (Vector3& v : cube)
    if (v.z < 0) v.z = -0.5f;
  // Giving points again replaces the earlier hull. Were the old one still there, the ray would
  // stop at 9 and not at 9.5.
  mesh->SetConvexPoints(cube);
  EXPECT_NEAR(physics().Raycast(ray)->distance, 9.5f, 0.02f);

  // As triangles (two facing the ray), static.
  mesh->SetConvex(false);
  // Four corners make two triangles at the object's own z. The third triangle names vertex 9,
  // which does not exist, so 6 of the 9 indices remain.
  mesh->SetMesh({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 2, 0, 2, 3, 0, 9, 1});
  EXPECT_NEAR(physics().Raycast(ray)->distance, 10.0f, 1e-3f);
  EXPECT_EQ(mesh->triangles().size(), 6u);  // the one with a bad index is dropped
}

TEST_F(QueryTest, ConvexMeshFallsOnceItHasABody) {
  Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  GameObject* part = GameObject::Create("door");
  part->transform()->SetPosition({0, 2, 0});
  part->SetLayer(Layers::NameToLayer("breakDrop"));
  auto* mesh = part->AddComponent<MeshCollider>();
  std::vector<Vector3> cube;
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f})
      for (float z : {-0.5f, 0.5f}) cube.push_back({x, y, z});
  // Here the points come before the convex flag and in the rebuild test after it, so both orders
  // have to work.
  mesh->SetConvexPoints(cube);
  mesh->SetConvex(true);
  Body(part);
  engine_->RunSeconds(2);
  // The floor's top is at -0.5 + 0.5 = 0, and the cube's half height of 0.5 keeps its centre at
  // 0.5 once it rests.
  EXPECT_NEAR(part->transform()->position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace engine::testing
