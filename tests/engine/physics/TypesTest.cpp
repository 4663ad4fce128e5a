// The physics components as templates see them: created by type name, fields set from JSON.
#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine::testing {
namespace {

using TypesTest = PhysicsScene;

// Sets a field the way a template does, through the type's field list. The ASSERT returns only
// from this helper: an unknown field fails the test and skips the write, but the caller carries
// on.
void Set(Component& c, const char* field, const nlohmann::json& value) {
  const FieldInfo* f = nullptr;
  for (const FieldInfo* candidate : c.Type()->AllFields())
    if (candidate->name == field) f = candidate;
  ASSERT_NE(f, nullptr) << field;
  f->set(c, value, nullptr);
}

TEST_F(TypesTest, ComponentsComeFromTypeNamesWithTheirFields) {
  // Must come before the lookups below, which expect the types to be registered.
  RegisterPhysicsTypes();
  for (const char* name : {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "CharacterController",
                           "Rigidbody"}) {
    const TypeInfo* type = TypeRegistry::Find(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_TRUE(type->create) << name;
  }
  EXPECT_FALSE(TypeRegistry::Find("Collider")->create);  // abstract

  GameObject* go = GameObject::Create("wheel");
  go->transform()->SetPosition({0, 0, 10});
  Component* box = go->AddComponent(*TypeRegistry::Find("BoxCollider"));
  ASSERT_NE(box, nullptr);
  Set(*box, "size", nlohmann::json::array({1, 1, 2.5}));
  Set(*box, "center", nlohmann::json::array({0, 0, 1}));
  // The size and the centre both show in one distance: 10 + 1 - 2.5 / 2 = 9.75.
  EXPECT_NEAR(physics().Raycast(Ray({0, 0, 0}, {0, 0, 1}))->distance, 9.75f, 1e-3f);
  Set(*box, "isTrigger", true);
  // The box is the only object on the ray, so once it is a trigger and triggers are left out,
  // nothing is hit.
  EXPECT_FALSE(physics().Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100, Layers::kAllLayers, false).has_value());

  Component* body = go->AddComponent(*TypeRegistry::Find("Rigidbody"));
  // 96 is 32 + 64, two flags in one number, which the check below reads as the Y and Z rotation
  // freezes.
  Set(*body, "constraints", 96);
  Set(*body, "isKinematic", true);
  auto* rb = dynamic_cast<Rigidbody*>(body);
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotationY | RigidbodyConstraints::FreezeRotationZ);
  EXPECT_TRUE(rb->isKinematic());
}

}  // namespace
}  // namespace engine::testing
