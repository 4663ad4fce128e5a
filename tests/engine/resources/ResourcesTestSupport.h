/*
 * Shares between tests a component whose fields can be filled by name and a fixture with an
 * engine, an asset root and layer names. SetUp registers the component and sets the process-wide
 * state, and TearDown resets the root and the layer names. A test instantiates a template, then
 * compares the component's fields with what it noted on waking.
 */
#pragma once
// Test components and the fixture that points the asset root at tests/engine/resources/fixtures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/LayerNames.h"
#include "engine/resources/Resources.h"
#include "checkpoint/SourcePaths.h"
#include "engine/resources/Template.h"

namespace engine::testing {

// Records what it saw when it woke, so tests can tell the order of the instantiation passes.
class Probe : public Component {
  ENGINE_COMPONENT(Probe, void)
  static void Describe(TypeBuilder<Probe>& t) {
    t.Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("target", &Probe::target)
        .Field("peer", &Probe::peer)
        .Field("points", &Probe::points);
  }

  int count = 0;
  float speed = 0;
  std::string label;
  Handle<GameObject> target;
  Handle<Probe> peer;
  std::vector<Handle<Transform>> points;

  bool targetSeenInAwake = false;
  std::string peerLabelInAwake;
  int enables = 0;
  bool started = false;

  // One list serves all probes and outlives each test, so SetUp must clear it before a test reads
  // the order.
  static std::vector<std::string>& AwakeOrder() {
    static std::vector<std::string> order;
    return order;
  }

 protected:
  void Awake() override {
    targetSeenInAwake = static_cast<bool>(target);
    // The peer's label is copied at this moment, so it shows whether the peer's fields were filled
    // before this probe woke.
    if (peer) peerLabelInAwake = peer->label;
    AwakeOrder().push_back(label);
  }
  void OnEnable() override { ++enables; }
  void Start() override { started = true; }
};

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeRegistry::Add<Probe>();
    Probe::AwakeOrder().clear();
    Resources::SetRoot(CHECKPOINT_SOURCE_DIR "/tests/engine/resources/fixtures");
    LayerNames::Set([](std::string_view name) -> std::optional<int> {
      if (name == "Car") return 8;
      if (name == "Default") return 0;
      return std::nullopt;
    });
  }
  void TearDown() override {
    LayerNames::Set({});
    Resources::SetRoot("");
  }

  size_t LiveObjects() { return engine.world().AllObjects().size(); }

  Engine engine;
};

}  // namespace engine::testing
