// What the interface pays per screen: instancing every shipped screen template ("UI/...") under a
// screen-space canvas and destroying it again, and destroying many objects at once (which must
// grow in step with their number).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "checkpoint/SourcePaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/modules/Modules.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "game/GameTypes.h"

namespace {

namespace fs = std::filesystem;

// An engine over a throw-away save folder with the game's types and a root canvas, as the game
// scene has.
class ScreenWorld {
 public:
  ScreenWorld() {
    std::random_device rd;
    saveDir_ = fs::temp_directory_path() / ("checkpoint-bench-" + std::to_string(rd()));
    engine::Prefs::SetDirectory(saveDir_);
    engine::Resources::SetRoot(CHECKPOINT_ASSETS_DIR);
    game::RegisterGameTypes();
    engine_ = std::make_unique<engine::Engine>();
    engine::ConnectServices(*engine_);
    canvas_ = engine::GameObject::Create("Canvas");
    canvas_->AddComponent<engine::Canvas>();
    engine_->Step();
  }
  ~ScreenWorld() {
    engine_.reset();
    engine::Prefs::SetDirectory(std::nullopt);
    engine::Resources::SetRoot("");
    std::error_code ec;
    fs::remove_all(saveDir_, ec);
  }
  engine::Engine& eng() { return *engine_; }
  engine::Transform* canvas() { return canvas_->transform(); }

 private:
  fs::path saveDir_;
  std::unique_ptr<engine::Engine> engine_;
  engine::GameObject* canvas_ = nullptr;
};

void InstantiateScreen(benchmark::State& state, const std::string& path) {
  ScreenWorld world;
  const auto tpl = engine::Resources::LoadTemplate(path);
  if (!tpl) {
    state.SkipWithError("the screen template did not load");
    return;
  }
  for (auto _ : state) {
    engine::GameObject* go = engine::Resources::Instantiate(*tpl, world.canvas());
    benchmark::DoNotOptimize(go);
    engine::Object::Destroy(go);
    world.eng().world().FlushDestroyed();
  }
  state.counters["nodes"] = static_cast<double>(tpl->nodes().size());
}

// N objects: half of them scene roots, half children of one parent, each destroyed on its own
// and all freed in one end-of-frame step.
void BM_DestroyObjects(benchmark::State& state) {
  ScreenWorld world;
  const int n = static_cast<int>(state.range(0));
  std::vector<engine::GameObject*> made;
  made.reserve(static_cast<size_t>(n));
  for (auto _ : state) {
    state.PauseTiming();
    made.clear();
    engine::GameObject* parent = engine::GameObject::Create("parent");
    for (int i = 0; i < n / 2; ++i) made.push_back(engine::GameObject::Create("root"));
    for (int i = 0; i < n - n / 2; ++i) made.push_back(engine::GameObject::Create("child", parent->transform()));
    state.ResumeTiming();
    for (engine::GameObject* go : made) engine::Object::Destroy(go);
    world.eng().world().FlushDestroyed();
    state.PauseTiming();
    engine::Object::Destroy(parent);
    world.eng().world().FlushDestroyed();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DestroyObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // One benchmark per shipped screen template.
  engine::Resources::SetRoot(CHECKPOINT_ASSETS_DIR);
  for (const std::string& path : engine::Resources::ListTemplates("UI")) {
    if (path.find('/', 3) != std::string::npos) continue;  // parts kept below a screen's folder
    benchmark::RegisterBenchmark(("BM_InstantiateScreen/" + path).c_str(), InstantiateScreen, path)
        ->Unit(benchmark::kMicrosecond);
  }
  engine::Resources::SetRoot("");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
