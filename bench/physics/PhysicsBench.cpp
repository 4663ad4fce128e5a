// Cost of one physics step with a pile of bodies, and of a burst of raycasts (the laser gun and
// the crosshair cast every frame).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

// A floor with `count` boxes and balls stacked in a grid above it, let fall for a second so the
// step measured has real contacts in it.
std::unique_ptr<Engine> PileScene(int count, bool settle) {
  auto e = std::make_unique<Engine>();
  GameObject* floor = GameObject::Create("floor");
  floor->transform()->SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
  for (int i = 0; i < count; ++i) {
    GameObject* go = GameObject::Create("body");
    go->transform()->SetPosition({static_cast<float>(i % 10) * 1.5f - 7, 1.0f + static_cast<float>(i / 100) * 1.2f,
                                  static_cast<float>((i / 10) % 10) * 1.5f - 7});
    if (i % 2)
      go->AddComponent<BoxCollider>();
    else
      go->AddComponent<SphereCollider>();
    go->AddComponent<Rigidbody>();
  }
  if (settle) e->RunSeconds(1);
  return e;
}

void BM_StepWith200Bodies(benchmark::State& state) {
  auto e = PileScene(200, true);
  PhysicsWorld& physics = PhysicsWorld::Current();
  for (auto _ : state) physics.Simulate(0.02f);
  state.counters["bodies"] = 200;
}
BENCHMARK(BM_StepWith200Bodies)->Unit(benchmark::kMicrosecond);

void BM_1000Raycasts(benchmark::State& state) {
  auto e = PileScene(200, true);
  PhysicsWorld& physics = PhysicsWorld::Current();
  physics.SyncTransforms();
  int hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      const float x = static_cast<float>(i % 40) * 0.4f - 8;
      const float z = static_cast<float>(i / 40) * 0.6f - 8;
      hits += physics.Raycast(Ray({x, 10, z}, {0.05f, -1, 0.02f}), 50).has_value();
    }
  }
  benchmark::DoNotOptimize(hits);
  state.counters["rays"] = 1000;
}
BENCHMARK(BM_1000Raycasts)->Unit(benchmark::kMicrosecond);

}  // namespace
