/*
 * Clones a two-level tree whose components refer to each other and to an object outside, then
 * checks where each copied reference leads. A reference to something inside the tree must move to
 * its counterpart in the copy, while one to the outside keeps its target. Linker's described
 * fields carry those references, and its Awake records whether the target was filled in by then.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectCloner.h"
#include "engine/core/TypeBuilder.h"

using namespace engine;

namespace {

class Linker : public Component {
 public:
  ENGINE_COMPONENT(Linker, void)
  static void Describe(TypeBuilder<Linker>& t) {
    // A plain value, an object handle, a component handle and a list of handles, so that
    // references are followed in each of these forms.
    t.Field("count", &Linker::count).Field("target", &Linker::target).Field("peer", &Linker::peer).Field("all", &Linker::all);
  }
  int count = 0;
  Handle<GameObject> target;
  Handle<Linker> peer;
  std::vector<Handle<Transform>> all;
  bool sawTargetInAwake = false;

 protected:
  void Awake() override { sawTargetInAwake = static_cast<bool>(target); }
};

TEST(ObjectClonerTest, CopyPointsInsideReferencesAtItsOwnNodes) {
  Engine engine;
  GameObject* outside = GameObject::Create("outside");
  GameObject* root = GameObject::Create("item");
  root->transform()->SetPosition({3, 0, 0});
  GameObject* child = GameObject::Create("light", root->transform());
  child->SetActive(false);
  auto* a = root->AddComponent<Linker>();
  auto* b = child->AddComponent<Linker>();
  a->count = 7;
  a->target = child;
  a->peer = b;
  // One entry inside the tree and one outside, so the list must be handled entry by entry.
  a->all = {child->transform(), outside->transform()};
  b->target = outside;

  GameObject* copy = ObjectCloner::Clone(root, nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform()->position(), Vector3(3, 0, 0));
  GameObject* copyChild = copy->transform()->Find("light")->gameObject();
  EXPECT_FALSE(copyChild->activeSelf());
  auto* ca = copy->GetComponent<Linker>();
  auto* cb = copyChild->GetComponent<Linker>();
  ASSERT_TRUE(ca && cb);
  EXPECT_EQ(ca->count, 7);
  EXPECT_EQ(ca->target.Get(), copyChild);
  EXPECT_EQ(ca->peer.Get(), cb);
  EXPECT_EQ(ca->all[0].Get(), copyChild->transform());
  EXPECT_EQ(ca->all[1].Get(), outside->transform());  // outside the copy: kept as it was
  EXPECT_EQ(cb->target.Get(), outside);
  EXPECT_TRUE(ca->sawTargetInAwake);  // references were in place before Awake
  EXPECT_EQ(a->target.Get(), child);  // the original is untouched
}

}  // namespace
