// The cost of building a 120-node template (a map-sized screen) and of loading it from disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace {

namespace fs = std::filesystem;

// The component each template node carries. `next` is written in the JSON as a path and held here
// as a handle, so building a node includes resolving a reference.
class Marker : public engine::Component {
  ENGINE_COMPONENT(Marker, void)
  static void Describe(engine::TypeBuilder<Marker>& t) {
    t.Field("count", &Marker::count).Field("label", &Marker::label).Field("next", &Marker::next);
  }
  int count = 0;
  std::string label;
  engine::Handle<engine::GameObject> next;
};

// A root, 17 branches and 6 leaves on each: 120 nodes, each with a component, a reference
// between siblings and a pose.
fs::path WriteTemplate() {
  // The process id keeps two benches running at once out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("checkpoint_bench_resources_" + std::to_string(::getpid()));
  fs::create_directories(root / "Bench");
  nlohmann::json branches = nlohmann::json::array();
  for (int b = 0; b < 17; ++b) {
    nlohmann::json leaves = nlohmann::json::array();
    // The references form a ring within the branch: leaf 5 points to (5 + 1) % 6, leaf 0. Branches
    // do the same, 16 pointing back to 0.
    for (int l = 0; l < 6; ++l)
      leaves.push_back({{"name", "leaf" + std::to_string(l)},
                        {"position", {l, 0, b}},
                        {"components", {{{"type", "Marker"}, {"count", l}, {"label", "leaf"},
                                         {"next", "branch" + std::to_string(b) + "/leaf" + std::to_string((l + 1) % 6)}}}}});
    branches.push_back({{"name", "branch" + std::to_string(b)},
                        {"rotation", {0, 10 * b, 0}},
                        {"components", {{{"type", "Marker"}, {"count", b}, {"next", "branch" + std::to_string((b + 1) % 17)}}}},
                        {"children", leaves}});
  }
  const nlohmann::json tpl = {{"name", "Big"}, {"components", {{{"type", "Marker"}, {"label", "root"}}}}, {"children", branches}};
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before anyone loads it.
  std::ofstream(root / "Bench/Big.json") << tpl.dump(1);
  return root;
}

// Writes the template, then registers its component type and points Resources at the folder; the
// destructor undoes the root and deletes the files. Declare it before the Engine, so that it
// outlives it.
struct Fixture {
  Fixture() : root(WriteTemplate()) {
    engine::TypeRegistry::Add<Marker>();
    engine::Resources::SetRoot(root.string());
  }
  ~Fixture() {
    engine::Resources::SetRoot("");
    fs::remove_all(root);
  }
  fs::path root;
};

void BM_Instantiate120Nodes(benchmark::State& state) {
  Fixture fixture;
  engine::Engine engine;
  const auto tpl = engine::Resources::LoadTemplate("Bench/Big");
  // 1 root + 17 branches + 17 * 6 leaves = 120, the number the items figure below relies on.
  if (!tpl || tpl->nodes().size() != 120) {
    state.SkipWithError("the bench template did not load");
    return;
  }
  for (auto _ : state) {
    engine::GameObject* go = engine::Resources::Instantiate(*tpl);
    benchmark::DoNotOptimize(go);
    // Only building is timed. The copy is destroyed and flushed on each pass, so the world does
    // not grow with the iteration count.
    state.PauseTiming();
    engine::Object::Destroy(go);
    engine.world().FlushDestroyed();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 120);
}
BENCHMARK(BM_Instantiate120Nodes)->Unit(benchmark::kMicrosecond);

void BM_Load120NodesFromDisk(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) {
    // Without this a template kept from the pass before could stand in for the disk read.
    engine::Resources::ClearCache();
    benchmark::DoNotOptimize(engine::Resources::LoadTemplate("Bench/Big"));
  }
}
BENCHMARK(BM_Load120NodesFromDisk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
