// Cost of one engine frame with 1,000 running move tweens in a scene of 5,000 objects.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

void BM_FrameWithThousandMoves(benchmark::State& state) {
  Engine engine;
  const int objects = 5000;
  const int tweens = static_cast<int>(state.range(0));
  std::vector<Transform*> all;
  all.reserve(objects);
  for (int i = 0; i < objects; ++i) all.push_back(GameObject::Create("obj")->transform());
  // Endless yoyo moves, so the count stays the same however long the benchmark runs.
  for (int i = 0; i < tweens; ++i)
    Tweens::Move(all[static_cast<size_t>(i * (objects / tweens))], {static_cast<float>(i), 1, 2}, 1)
        .SetLoops(-1, LoopType::Yoyo)
        .SetId(all[static_cast<size_t>(i * (objects / tweens))]);
  for (auto _ : state) engine.Step();
  state.counters["tweens"] = static_cast<double>(Tweens::Count());
  state.SetItemsProcessed(state.iterations() * tweens);
}
BENCHMARK(BM_FrameWithThousandMoves)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The camera's pattern under load: kill a transform's tweens and start a new move, per call.
void BM_KillThenMove(benchmark::State& state) {
  Engine engine;
  std::vector<Transform*> all;
  for (int i = 0; i < 1000; ++i) {
    all.push_back(GameObject::Create("obj")->transform());
    Tweens::Move(all.back(), {1, 1, 1}, 1).SetLoops(-1).SetId(all.back());
  }
  size_t i = 0;
  for (auto _ : state) {
    Transform* t = all[i++ % all.size()];
    Tweens::Kill(t);
    Tweens::Move(t, {2, 2, 2}, 1).SetLoops(-1).SetId(t);
    if (i % 1000 == 0) engine.Step();  // frees the killed records
  }
}
BENCHMARK(BM_KillThenMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
