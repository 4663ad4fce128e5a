/*
 * Exercises the life of objects and components in a world stepped frame by frame: creation,
 * activation, updates, searches, destruction and scene loads. Small components record the calls
 * they receive in journals or counters owned by the test, and the expectations compare those
 * records with the order or number wanted. Some effects are immediate, such as Awake on adding or
 * null handles after Destroy, while others wait for Step, such as Start, OnDestroy and scene
 * loading, so state is often checked on both sides of a step. The last two tests do without the
 * shared fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

using namespace engine;

namespace {

// Records every lifecycle call into a shared journal.
class Probe : public Component {
 public:
  // The journal is borrowed and must outlive the component, which still writes to it in OnDestroy.
  explicit Probe(std::vector<std::string>* journal, std::string tag = "p") : journal_(journal), tag_(std::move(tag)) {}
  int updates = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    ++updates;
    Note("Update");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { journal_->push_back(tag_ + ":" + what); }
  std::vector<std::string>* journal_;
  std::string tag_;
};

// Registered types that keep some of Component's empty frame calls and give others their own,
// each counting the calls it gets.
struct Calls {
  int starts = 0, updates = 0, lateUpdates = 0;
};
class Still : public Component {
  ENGINE_COMPONENT(Still, void)
  static void Describe(TypeBuilder<Still>&) {}
  // Null until the test sets it after AddComponent, so only calls made from the first step on may
  // use it.
  Calls* calls = nullptr;
};
class OnlyStart : public Still {
  ENGINE_COMPONENT(OnlyStart, Still)
  static void Describe(TypeBuilder<OnlyStart>&) {}

 protected:
  void Start() override { ++calls->starts; }
};
class OnlyLate : public Still {
  ENGINE_COMPONENT(OnlyLate, Still)
  static void Describe(TypeBuilder<OnlyLate>&) {}

 protected:
  void LateUpdate() override { ++calls->lateUpdates; }
};
// Below a type with its own Update, and without a registration of its own.
class Heir : public OnlyLate {
 protected:
  void Update() override { ++calls->updates; }
};
// Without a registration of its own, below a type that has no frame calls.
class Unregistered : public Still {
 protected:
  void Start() override { ++calls->starts; }
  void Update() override { ++calls->updates; }
};

class SceneTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
  Engine engine;
};

TEST_F(SceneTest, LifecycleRunsInOrderAndOnce) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Probe>(&journal);
  // Both ran inside AddComponent, before any frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
  engine.Step();
  engine.Step();
  // Start comes once, just before the first Update, and the second frame adds an Update alone.
  EXPECT_EQ(journal, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:Update"}));
  journal.clear();
  go->SetActive(false);
  engine.Step();
  go->SetActive(true);
  // The step taken while inactive adds nothing, and coming back runs OnEnable without a second
  // Awake.
  EXPECT_EQ(journal, (std::vector<std::string>{"p:OnDisable", "p:OnEnable"}));
  journal.clear();
  Object::Destroy(go);
  engine.Step();
  // The object is destroyed before the step, so it gets no Update in its last frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}));
}

TEST_F(SceneTest, EveryFrameCallAClassGivesItselfIsCalled) {
  // One set of counters per class, so a call that goes missing for one type cannot be hidden by
  // another.
  Calls start, late, heir, unregistered, still;
  GameObject* go = GameObject::Create("a");
  go->AddComponent<OnlyStart>()->calls = &start;
  go->AddComponent<OnlyLate>()->calls = &late;
  go->AddComponent<Heir>()->calls = &heir;
  go->AddComponent<Unregistered>()->calls = &unregistered;
  go->AddComponent<Still>()->calls = &still;
  engine.RunFrames(3);
  EXPECT_EQ(start.starts, 1);
  EXPECT_EQ(late.lateUpdates, 3);
  // Heir gets both its own Update and the LateUpdate it inherits from OnlyLate.
  EXPECT_EQ(heir.updates, 3);
  EXPECT_EQ(heir.lateUpdates, 3);
  EXPECT_EQ(unregistered.starts, 1);
  EXPECT_EQ(unregistered.updates, 3);
  // Switched off and on again, each goes on being called.
  go->SetActive(false);
  engine.RunFrames(2);
  go->SetActive(true);
  engine.RunFrames(1);
  // Three frames before the switch and one after; the two inactive frames add none.
  EXPECT_EQ(late.lateUpdates, 4);
  EXPECT_EQ(unregistered.updates, 4);
}

TEST_F(SceneTest, InactiveParentStopsChildUpdatesAndDisablesChildren) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  auto* probe = child->AddComponent<Probe>(&journal, "c");
  engine.Step();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  engine.RunFrames(3);
  // The single update dates from the step before the parent went inactive.
  EXPECT_EQ(probe->updates, 1);
  EXPECT_EQ(journal.back(), "c:OnDisable");
}

// Whether an object is active in the hierarchy, against its definition (it and every object
// above it active), as flags and parents change; and an OnEnable already sees the objects below
// its own in their new state.
class Looker : public Component {
 public:
  GameObject* watched = nullptr;
  std::vector<bool> seen;

 protected:
  void OnEnable() override { seen.push_back(watched->activeInHierarchy()); }
};

TEST_F(SceneTest, ActivityInTheHierarchyFollowsFlagsAndParents) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root->transform());
  GameObject* leaf = GameObject::Create("leaf", mid->transform());
  GameObject* shelf = GameObject::Create("shelf");
  shelf->SetActive(false);
  GameObject* made = nullptr;
  std::vector<GameObject*> all{root, mid, leaf, shelf};
  // Works the definition out afresh by climbing to the root, as the yardstick for the engine's own
  // answer.
  auto byWalk = [](const GameObject* go) {
    for (const Transform* t = go->transform(); t; t = t->parent())
      if (!t->gameObject()->activeSelf()) return false;
    return true;
  };
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The changes build on one another and must run in this order: made stays null until the fifth
  // case creates it, and the last one moves it. When they are done, root is off and made sits
  // directly under it.
  const Case cases[] = {
      {"root off", [&] { root->SetActive(false); }},
      {"mid off, root on",
       [&] {
         mid->SetActive(false);
         root->SetActive(true);
       }},
      {"mid on", [&] { mid->SetActive(true); }},
      {"leaf under the inactive shelf", [&] { leaf->transform()->SetParent(shelf->transform()); }},
      {"made under the shelf", [&] { all.push_back(made = GameObject::Create("made", shelf->transform())); }},
      {"shelf on", [&] { shelf->SetActive(true); }},
      {"shelf under mid, root off",
       [&] {
         shelf->transform()->SetParent(mid->transform());
         root->SetActive(false);
       }},
      {"mid to the scene root", [&] { mid->transform()->SetParent(nullptr); }},
      {"made under root", [&] { made->transform()->SetParent(root->transform()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    // The list is read again for each case, so made is checked from the moment it is created.
    for (GameObject* go : all) EXPECT_EQ(go->activeInHierarchy(), byWalk(go)) << go->name();
  }

  // Root is inactive here, so adding the component does not enable it yet; that leaves time to set
  // watched, which OnEnable dereferences.
  auto* looker = root->AddComponent<Looker>();
  looker->watched = made;
  root->SetActive(true);
  // Exactly one entry, and true: made, below root, was already active when root's component was
  // enabled.
  EXPECT_EQ(looker->seen, std::vector<bool>{true});
}

TEST_F(SceneTest, DestroyedObjectTestsNullAtOnceAndIsFreedAtEndOfFrame) {
  GameObject* go = GameObject::Create("doomed");
  GameObject* child = GameObject::Create("child", go->transform());
  auto* probe = child->AddComponent<Probe>(&journal);
  Handle<GameObject> h(go);
  Handle<Probe> hp(probe);
  Object::Destroy(go);
  EXPECT_TRUE(h.IsNull());
  EXPECT_TRUE(hp.IsNull());                        // components below die with it
  EXPECT_EQ(GameObject::Find("doomed"), nullptr);  // gone from searches at once
  EXPECT_EQ(journal.back(), "p:OnEnable");         // OnDestroy waits for the end of the frame
  engine.Step();
  EXPECT_EQ(journal.back(), "p:OnDestroy");
  EXPECT_EQ(engine.world().ObjectCount(), 0u);
  // A new object reusing the slot does not revive the old handle.
  GameObject* fresh = GameObject::Create("fresh");
  EXPECT_TRUE(h.IsNull());
  EXPECT_EQ(Handle<GameObject>(fresh).Get(), fresh);
}

// Many objects destroyed in one frame, some roots, some siblings, some under a dying parent:
// the survivors keep their order and nothing is left behind.
TEST_F(SceneTest, DestroyingManyObjectsKeepsTheSurvivorsInOrder) {
  GameObject* parent = GameObject::Create("parent");
  std::vector<GameObject*> roots, kids;
  for (int i = 0; i < 6; ++i) roots.push_back(GameObject::Create("r" + std::to_string(i)));
  for (int i = 0; i < 6; ++i) kids.push_back(GameObject::Create("k" + std::to_string(i), parent->transform()));
  GameObject::Create("grandchild", kids[2]->transform());
  // Takes out the first, the last and two neighbours of each six, leaving 1 and 4; grandchild goes
  // down with k2.
  for (int i : {0, 2, 3, 5}) {
    Object::Destroy(roots[static_cast<size_t>(i)]);
    Object::Destroy(kids[static_cast<size_t>(i)]);
  }
  Object::Destroy(kids[3]);  // twice in one frame
  engine.Step();
  std::vector<std::string> rootNames, kidNames;
  for (Transform* t : engine.world().roots()) rootNames.push_back(t->gameObject()->name());
  for (Transform* t : parent->transform()->children()) kidNames.push_back(t->gameObject()->name());
  EXPECT_EQ(rootNames, (std::vector<std::string>{"parent", "r1", "r4"}));
  EXPECT_EQ(kidNames, (std::vector<std::string>{"k1", "k4"}));
  // Five remain: parent, r1, r4, k1 and k4, so the repeated Destroy of k3 was not counted twice.
  EXPECT_EQ(engine.world().ObjectCount(), 5u);
  // Positions close up after the removals: k1 moves from 1 to 0, and k4 from 4 to 1.
  EXPECT_EQ(kids[1]->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(kids[4]->transform()->GetSiblingIndex(), 1);
}

// Destroy callbacks that build under or move a dying object cannot leave anything pointing at
// freed memory: what is made under a dying object goes with it, and a dying object stays put.
class Rebuilder : public Component {
 public:
  // Where the dying object tries to go; null means it makes no attempt.
  GameObject* moveTo = nullptr;

 protected:
  void OnDestroy() override {
    GameObject::Create("late", transform());
    if (moveTo) transform()->SetParent(moveTo->transform());
  }
};

TEST_F(SceneTest, DestroyCallbacksCannotKeepADyingTreeAlive) {
  GameObject* keeper = GameObject::Create("keeper");
  GameObject* doomed = GameObject::Create("doomed");
  GameObject* child = GameObject::Create("child", doomed->transform());
  // Child and root of the dying tree both get a Rebuilder, so the move is tried from each level.
  child->AddComponent<Rebuilder>()->moveTo = keeper;
  doomed->AddComponent<Rebuilder>()->moveTo = keeper;
  Object::Destroy(doomed);
  engine.Step();
  EXPECT_EQ(keeper->transform()->childCount(), 0);
  // Only keeper is left: doomed and child are gone, with whatever their callbacks made.
  EXPECT_EQ(engine.world().ObjectCount(), 1u);
  ASSERT_EQ(engine.world().roots().size(), 1u);
  EXPECT_EQ(engine.world().roots()[0], keeper->transform());
}

TEST_F(SceneTest, DestroyingAComponentKeepsTheObject) {
  GameObject* go = GameObject::Create("a");
  auto* probe = go->AddComponent<Probe>(&journal);
  Object::Destroy(probe);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  engine.Step();
  EXPECT_EQ(journal.back(), "p:OnDestroy");
  EXPECT_TRUE(Handle<GameObject>(go));
  // The remaining component is the object's Transform.
  EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(SceneTest, FindAndComponentSearchFollowHierarchyOrder) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root->transform());
  GameObject* b = GameObject::Create("b", root->transform());
  GameObject* a1 = GameObject::Create("x", a->transform());
  GameObject* b1 = GameObject::Create("x", b->transform());
  auto* pa = a1->AddComponent<Probe>(&journal, "a1");
  auto* pb = b1->AddComponent<Probe>(&journal, "b1");
  // Two objects are named x: a bare name gives the first in hierarchy order, and a path picks out
  // one branch.
  EXPECT_EQ(GameObject::Find("x"), a1);
  EXPECT_EQ(GameObject::Find("root/b/x"), b1);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), pa);
  a->SetActive(false);
  // The first x still has its own flag on; it is skipped because its parent is off.
  EXPECT_EQ(GameObject::Find("x"), b1);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), pb);
  // Passing true includes inactive objects, so the probe under the inactive branch comes first
  // again.
  EXPECT_EQ(root->GetComponentInChildren<Probe>(true), pa);
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(true), (std::vector<Probe*>{pa, pb}));
  // The search upwards begins at the object itself, so it finds its own Transform and not the
  // parent's.
  EXPECT_EQ(b1->GetComponentInParent<Transform>(), b1->transform());
  b->transform()->SetAsFirstSibling();
  // The order follows the siblings' present places, not the order of creation.
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(true), (std::vector<Probe*>{pb, pa}));
}

TEST_F(SceneTest, ComponentAddedDuringUpdateStartsNextFrame) {
  // Adds a Probe from inside its own Update, while the frame is under way; the spawned flag limits
  // it to one.
  struct Spawner : Component {
    std::vector<std::string>* j;
    explicit Spawner(std::vector<std::string>* jj) : j(jj) {}
    void Update() override {
      if (!spawned) gameObject()->AddComponent<Probe>(j, "late");
      spawned = true;
    }
    bool spawned = false;
  };
  GameObject* go = GameObject::Create("s");
  go->AddComponent<Spawner>(&journal);
  engine.Step();
  // Awake and OnEnable ran during the add, but neither Start nor Update came in that same frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"late:Awake", "late:OnEnable"}));
  engine.Step();
  EXPECT_EQ(journal.back(), "late:Update");
}

TEST_F(SceneTest, SceneLoadKeepsOnlyObjectsMarkedToSurvive) {
  GameObject* kept = GameObject::Create("kept");
  kept->DontDestroyOnLoad();
  GameObject::Create("dropped");
  std::string loaded;
  World::SetSceneLoader([&](const std::string& path) {
    loaded = path;
    GameObject::Create("fromScene");
    return true;
  });
  engine.world().LoadScene("Game/Scenes/Test");
  EXPECT_NE(GameObject::Find("dropped"), nullptr);  // loads take effect at the end of the frame
  engine.Step();
  EXPECT_EQ(loaded, "Game/Scenes/Test");
  EXPECT_NE(GameObject::Find("kept"), nullptr);
  EXPECT_EQ(GameObject::Find("dropped"), nullptr);
  // What the loader creates is not swept away with the old scene's objects.
  EXPECT_NE(GameObject::Find("fromScene"), nullptr);
  // The loader is set statically and refers to the local string, so it must not stay set after the
  // test.
  World::SetSceneLoader(nullptr);
}

TEST(EngineRestart, HandlesFromAnEarlierEngineAnswerNull) {
  Handle<GameObject> h;
  {
    Engine first;
    h = GameObject::Create("old");
    EXPECT_TRUE(h);
  }
  // The first engine is gone by now; a handle kept from it must not match an object of the second.
  Engine second;
  GameObject::Create("new");
  EXPECT_TRUE(h.IsNull());
}

TEST(LogTest, CaptureSeesLinesEvenWhenLoggingIsOff) {
  LogCapture capture;
  Log::SetEnabled(false);
  Log::Info("not found SoundEffect key:", "Common:X");
  Log::SetEnabled(true);
  // The two arguments are joined with nothing between them.
  EXPECT_TRUE(capture.Contains("not found SoundEffect key:Common:X"));
  EXPECT_EQ(capture.Entries().size(), 1u);
}

}  // namespace
