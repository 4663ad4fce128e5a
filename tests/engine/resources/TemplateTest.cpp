// Templates: building an instance, includes with overrides, refusals, scenes.
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "tests/engine/resources/ResourcesTestSupport.h"

namespace engine::testing {
namespace {

GameObject* Child(GameObject* go, std::string_view path) {
  Transform* t = go->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(ResourcesTest, BuildsNodesFieldsReferencesAndWakesInHierarchyOrder) {
  GameObject* booth = Resources::Instantiate("Props/Booth");
  ASSERT_NE(booth, nullptr);
  EXPECT_EQ(booth->name(), "Booth");
  GameObject* window = Child(booth, "window");
  GameObject* glass = Child(booth, "window/glass");
  GameObject* lamp = Child(booth, "lamp");
  GameObject* bulb = Child(booth, "lamp/bulb");
  ASSERT_TRUE(window && glass && lamp && bulb);

  // Node properties, the included lamp's own layer name and tag among them.
  EXPECT_EQ(window->layer(), 3);
  EXPECT_EQ(lamp->layer(), 8);
  EXPECT_EQ(lamp->tag(), "Light");
  EXPECT_EQ(booth->tag(), "Untagged");
  EXPECT_FALSE(glass->activeSelf());
  ExpectNear(lamp->transform()->localPosition(), {0, 2.5f, 0});
  ExpectNear(bulb->transform()->localScale(), {0.5f, 0.5f, 0.5f});

  auto* probe = booth->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->count, 2);
  EXPECT_FLOAT_EQ(probe->speed, 1.5f);
  EXPECT_EQ(probe->target.Get(), glass);
  EXPECT_EQ(probe->peer.Get(), lamp->GetComponent<Probe>());
  ASSERT_EQ(probe->points.size(), 3u);
  EXPECT_EQ(probe->points[0].Get(), window->transform());
  EXPECT_EQ(probe->points[1].Get(), bulb->transform());
  EXPECT_EQ(probe->points[2].Get(), booth->transform());
  // The lamp's "bulb" is relative to the lamp template's root, not to the booth.
  EXPECT_EQ(lamp->GetComponent<Probe>()->target.Get(), bulb);

  // Awake came after every field and reference was set, in hierarchy order; the inactive
  // glass woke but was not enabled.
  EXPECT_TRUE(probe->targetSeenInAwake);
  EXPECT_EQ(probe->peerLabelInAwake, "lamp");
  EXPECT_EQ(Probe::AwakeOrder(), (std::vector<std::string>{"booth", "glass", "lamp"}));
  EXPECT_EQ(probe->enables, 1);
  EXPECT_EQ(glass->GetComponent<Probe>()->enables, 0);

  engine.Step();
  EXPECT_TRUE(probe->started);
  EXPECT_FALSE(glass->GetComponent<Probe>()->started);
}

TEST_F(ResourcesTest, IncludesApplyOverridesAndKeepEachFilesReferenceScope) {
  GameObject* gate = Resources::Instantiate("Props/Gate");
  ASSERT_NE(gate, nullptr);
  GameObject* left = Child(gate, "left");
  GameObject* right = Child(gate, "right");
  ASSERT_TRUE(left && right);

  // Untouched include: as written in its file.
  ASSERT_NE(Child(left, "lamp"), nullptr);
  EXPECT_FALSE(Child(left, "window/glass")->activeSelf());
  EXPECT_EQ(left->GetComponent<Probe>()->label, "booth");

  // Overridden include: renamed, deactivated, fields changed, root moved, a child added.
  EXPECT_EQ(Child(right, "lamp"), nullptr);
  GameObject* light = Child(right, "light");
  ASSERT_NE(light, nullptr);
  EXPECT_FALSE(light->activeSelf());
  EXPECT_TRUE(Child(right, "window/glass")->activeSelf());
  EXPECT_EQ(right->GetComponent<Probe>()->label, "right booth");
  EXPECT_EQ(right->GetComponent<Probe>()->count, 2);
  ExpectNear(right->transform()->localPosition(), {-1, 0, 2});
  ExpectNear(right->transform()->localEulerAngles(), {0, 90, 0});
  auto* lightProbe = light->GetComponent<Probe>();
  EXPECT_EQ(lightProbe->count, 9);
  EXPECT_EQ(lightProbe->label, "lamp");

  // References: an override's and an added child's are relative to the gate; the booth's own
  // and the lamp's own stay inside their instance, even after the rename.
  EXPECT_EQ(lightProbe->target.Get(), left);
  EXPECT_EQ(Child(right, "flag")->GetComponent<Probe>()->target.Get(), gate);
  EXPECT_EQ(right->GetComponent<Probe>()->target.Get(), Child(right, "window/glass"));
  EXPECT_EQ(right->GetComponent<Probe>()->peer.Get(), lightProbe);
  EXPECT_EQ(right->GetComponent<Probe>()->points[1].Get(), Child(right, "light/bulb")->transform());
  EXPECT_EQ(gate->GetComponent<Probe>()->target.Get(), Child(right, "light/bulb"));
  EXPECT_EQ(gate->GetComponent<Probe>()->peer.Get(), right->GetComponent<Probe>());

  // The gate's own lamp include is a separate instance with its own pose.
  GameObject* ownLight = Child(gate, "light");
  ASSERT_NE(ownLight, nullptr);
  EXPECT_NE(ownLight, light);
  ExpectNear(ownLight->transform()->localEulerAngles(), {0, 0, 45});
  EXPECT_EQ(ownLight->GetComponent<Probe>()->target.Get(), Child(ownLight, "bulb"));

  // A second instance shares the loaded template and is independent of the first.
  EXPECT_EQ(Resources::LoadTemplate("Props/Gate"), Resources::LoadTemplate("Props/Gate"));
  GameObject* again = Resources::Instantiate("Props/Gate");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetComponent<Probe>()->peer.Get(), Child(again, "right")->GetComponent<Probe>());
}

TEST_F(ResourcesTest, RefusedTemplatesLeaveNothingAndSayWhere) {
  struct Case {
    const char* path;
    std::vector<std::string> fragments;
  };
  const Case cases[] = {
      {"Bad/BadReference", {"Bad/BadReference.json", "node \"car\"", "field \"target\"", "\"driver/face\" names no node"}},
      {"Bad/UnknownType", {"Bad/UnknownType.json", "node \"car\"", "unknown component type \"NoSuchThing\""}},
      {"Bad/UnknownField", {"Bad/UnknownField.json", "node \"car\"", "Probe", "unknown field \"sped\""}},
      {"Bad/UnknownKey", {"Bad/UnknownKey.json", "unknown key \"postion\""}},
      // Found only while building: the half-built instance must be undone.
      {"Bad/BadValue", {"Bad/BadValue.json", "node \"car/wheel\"", "field \"count\""}},
      {"Bad/WrongComponent", {"Bad/WrongComponent.json", "field \"peer\"", "no such component"}},
      {"Bad/CycleA", {"include cycle: Bad/CycleA -> Bad/CycleB -> Bad/CycleA"}},
      {"Bad/Syntax", {"Bad/Syntax.json", "syntax error at line 4"}},
      {"Bad/OverrideMissing", {"Bad/OverrideMissing.json", "override \"shade\"", "Props/Lamp"}},
      {"Bad/Missing", {"template \"Bad/Missing\" not found"}},
      {"Bad/TooDeep", {"Bad/TooDeep.json", "nest deeper than"}},
      {"Bad/DeepValue", {"Bad/DeepValue.json", "nests deeper than 512 levels"}},
      {"../Props/Booth", {"not a resource path"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const size_t before = LiveObjects();
    LogCapture log;
    EXPECT_EQ(Resources::Instantiate(c.path), nullptr);
    EXPECT_EQ(LiveObjects(), before);
    EXPECT_TRUE(Probe::AwakeOrder().empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    for (const std::string& f : c.fragments) EXPECT_TRUE(log.Contains(f)) << "missing \"" << f << "\" in: " << log.Entries()[0].text;
  }
  // The undone instance is gone for good once the frame ends.
  engine.Step();
  EXPECT_EQ(engine.world().ObjectCount(), 0u);
}

TEST_F(ResourcesTest, KeepsTheTemplatesLocalPlacementUnderAParent) {
  GameObject* holder = GameObject::Create("holder");
  holder->transform()->SetLocalPosition({10, 0, 0});
  holder->transform()->SetLocalEulerAngles({0, 180, 0});
  GameObject* booth = Resources::Instantiate("Props/Booth", holder->transform());
  ASSERT_NE(booth, nullptr);
  EXPECT_EQ(booth->transform()->parent(), holder->transform());
  ExpectNear(booth->transform()->localPosition(), {1, 0, 2});
  ExpectNear(booth->transform()->localEulerAngles(), {0, 90, 0});
  ExpectNear(booth->transform()->position(), {9, 0, -2});
  EXPECT_EQ(engine.world().roots().size(), 1u);

  // A parent destroyed earlier in the frame would take the new instance with it.
  Object::Destroy(holder);
  LogCapture log;
  EXPECT_EQ(Resources::Instantiate("Props/Booth", holder->transform()), nullptr);
  EXPECT_TRUE(log.Contains("holder is destroyed"));
}

// Stands in for the interface module's rect transform, with two of its fields.
class FakeRect : public Transform {
 public:
  using BaseComponent = Transform;
  static const char* TypeNameStatic() { return "RectTransform"; }
  const TypeInfo* Type() const override { return &TypeRegistry::Info<FakeRect>(); }
  static void Describe(TypeBuilder<FakeRect>& t) { t.Field("anchorMin", &FakeRect::anchorMin).Field("sizeDelta", &FakeRect::sizeDelta); }
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};
};

TEST_F(ResourcesTest, RectNodesNeedTheRegisteredRectTransform) {
  if (!TypeRegistry::Find("RectTransform")) {
    LogCapture log;
    EXPECT_EQ(Resources::Instantiate("Ui/Label"), nullptr);
    EXPECT_TRUE(log.Contains("Ui/Label.json: node \"label\""));
    EXPECT_TRUE(log.Contains("RectTransform component type, which is not registered"));
    TypeRegistry::Add<FakeRect>();
  }
  GameObject* root = Resources::Instantiate("Ui/Label");
  ASSERT_NE(root, nullptr);
  auto* rect = dynamic_cast<FakeRect*>(Child(root, "label")->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->anchorMin, Vector2(0, 0));
  EXPECT_EQ(rect->sizeDelta, Vector2(200, 40));
  ExpectNear(rect->localScale(), {2, 2, 2});
  EXPECT_EQ(rect->parent(), root->transform());
}

TEST_F(ResourcesTest, SceneLoadBuildsTheSceneRootsAndKeepsDontDestroyOnLoad) {
  InstallResources();
  GameObject* keeper = GameObject::Create("Keeper");
  keeper->DontDestroyOnLoad();
  Handle<GameObject> old(GameObject::Create("Old"));
  engine.world().LoadScene("Scenes/Checkpoint");
  engine.Step();

  EXPECT_TRUE(old.IsNull());
  std::vector<std::string> roots;
  for (Transform* r : engine.world().roots()) roots.push_back(r->gameObject()->name());
  EXPECT_EQ(roots, (std::vector<std::string>{"Keeper", "Main Camera", "Road"}));
  GameObject* road = GameObject::Find("Road");
  ASSERT_NE(road, nullptr);
  // A reference across scene roots, and an included booth whose references stay its own.
  EXPECT_EQ(road->GetComponent<Probe>()->target.Get(), GameObject::Find("Main Camera"));
  GameObject* booth = GameObject::Find("Road/booth");
  ASSERT_NE(booth, nullptr);
  EXPECT_EQ(booth->GetComponent<Probe>()->target.Get(), Child(booth, "window/glass"));
  EXPECT_EQ(engine.world().sceneName(), "Scenes/Checkpoint");

  // A missing scene says so, and the kept object survives that too.
  LogCapture log;
  engine.world().LoadScene("Scenes/Nowhere");
  engine.Step();
  EXPECT_TRUE(log.Contains("Scenes/Nowhere"));
  EXPECT_EQ(engine.world().roots().size(), 1u);
  EXPECT_EQ(engine.world().roots()[0]->gameObject(), keeper);
}

TEST_F(ResourcesTest, LintListsEveryTemplateAndReportsWithoutWaking) {
  const std::vector<std::string> all = Resources::ListTemplates();
  auto has = [&](const std::string& p) { return std::find(all.begin(), all.end(), p) != all.end(); };
  EXPECT_TRUE(has("Props/Booth"));
  EXPECT_TRUE(has("Scenes/Checkpoint"));
  EXPECT_TRUE(has("Bad/Syntax"));       // unreadable, so the lint must see it
  EXPECT_FALSE(has("Data/Settings"));   // plain data, not a node tree
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
  EXPECT_EQ(Resources::ListTemplates("Props"),
            (std::vector<std::string>{"Props/Booth", "Props/Gate", "Props/Lamp", "Props/Switched"}));

  EXPECT_TRUE(Resources::Lint("Props/Gate").empty());
  const auto errors = Resources::Lint("Bad/BadValue");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("node \"car/wheel\""), std::string::npos) << errors[0];
  EXPECT_TRUE(Probe::AwakeOrder().empty());
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// A component written "enabled": false wakes with the rest but stays switched off.
TEST_F(ResourcesTest, ComponentsCanStartSwitchedOff) {
  GameObject* root = Resources::Instantiate("Props/Switched");
  ASSERT_NE(root, nullptr);
  auto probes = root->GetComponents<Probe>();
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_FALSE(probes[0]->enabled());
  EXPECT_EQ(probes[0]->enables, 0);
  EXPECT_TRUE(probes[1]->enabled());
  EXPECT_EQ(probes[1]->enables, 1);
  EXPECT_EQ(Probe::AwakeOrder().front(), "off");  // it still woke
  engine.Step();
  EXPECT_FALSE(probes[0]->started);
  Probe* lamp = root->transform()->Find("lamp")->gameObject()->GetComponent<Probe>();
  ASSERT_NE(lamp, nullptr);
  EXPECT_FALSE(lamp->enabled());  // switched off through an override
}

}  // namespace
}  // namespace engine::testing
