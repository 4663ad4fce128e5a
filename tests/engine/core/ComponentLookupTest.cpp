#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

using namespace engine;

namespace {

// Components found by their registered description: a look-up for a type answers its
// subclasses too, never its base or a sibling, and skips what is being destroyed.
class Shape : public Component {
 public:
  ENGINE_COMPONENT(Shape, void)
  static void Describe(TypeBuilder<Shape>&) {}
};
class Circle : public Shape {
 public:
  ENGINE_COMPONENT(Circle, Shape)
  static void Describe(TypeBuilder<Circle>&) {}
};
class Square : public Shape {
 public:
  ENGINE_COMPONENT(Square, Shape)
  static void Describe(TypeBuilder<Square>&) {}
};
// A subclass without a description of its own: it reports its base's, and is found by class.
class Ring : public Circle {};
// Looked up only, never registered.
class Unlisted : public Component {
 public:
  ENGINE_COMPONENT(Unlisted, void)
  static void Describe(TypeBuilder<Unlisted>&) {}
};

class ComponentLookupTest : public ::testing::Test {
 protected:
  Engine engine;
};

TEST_F(ComponentLookupTest, FindsByTypeAndSubtypeInOrder) {
  GameObject* go = GameObject::Create("shapes");
  auto* square = go->AddComponent<Square>();
  auto* circle = go->AddComponent<Circle>();
  auto* ring = go->AddComponent<Ring>();
  GameObject* plain = GameObject::Create("plain");
  plain->AddComponent<Shape>();

  EXPECT_EQ(go->GetComponent<Shape>(), square);
  EXPECT_EQ(go->GetComponent<Circle>(), circle);
  EXPECT_EQ(go->GetComponent<Square>(), square);
  EXPECT_EQ(go->GetComponent<Ring>(), ring);
  EXPECT_EQ(go->GetComponents<Circle>(), (std::vector<Circle*>{circle, ring}));
  EXPECT_EQ(go->GetComponents<Shape>().size(), 3u);
  EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
  EXPECT_EQ(plain->GetComponent<Circle>(), nullptr);
  EXPECT_EQ(plain->GetComponent<Square>(), nullptr);
  EXPECT_EQ(go->GetComponent<Unlisted>(), nullptr);
  EXPECT_EQ(TypeRegistry::Find("Unlisted"), nullptr);  // a look-up registers nothing

  Object::Destroy(square);
  EXPECT_EQ(go->GetComponent<Shape>(), circle);
  EXPECT_EQ(go->GetComponent<Square>(), nullptr);
  Object::Destroy(go);
  EXPECT_EQ(go->GetComponent<Circle>(), nullptr);
  engine.Step();
}

}  // namespace
