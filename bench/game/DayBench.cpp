// How much faster than real time a checkpoint day runs headless: the day's player of
// tests/game/playthrough (taps, drags and holds on what the screen shows, through the automation
// driver) plays one day over the shipped content from a save that has reached it, from the start
// screen to the day's result, every frame stepped at the game's fixed 1/60 s. The launch (the
// engine, the loading screen) is not timed; the player's own looking is, as it is part of a day
// played.
//
//   build/release/bench/game/bench_day                      every kind of day
//   build/release/bench/game/bench_day --benchmark_filter=Day/3
//
// `x_real_time` is simulated seconds per wall second, `x_cpu_time` per second of the processor
// time the day took (the steadier figure on a shared machine); `sim_s` the simulated length of
// the day, `frames` the frames it took.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "../../tests/game/playthrough/Playthrough.h"

namespace {

// Seconds of processor time this thread has used: on a loaded machine the wall clock also counts
// the time other processes had the core.
double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The day's player outside a test run: the fixture is a test only by its base class.
class DayPlayer final : public Playthrough {
 public:
  void TestBody() override {}
};

// One kind of day: a save that has won the days before it, and the day played to its result.
void BM_Day(benchmark::State& state, int day) {
  double simulated = 0, wall = 0, cpu = 0;
  long frames = 0;
  for (auto _ : state) {
    std::optional<DayPlayer> player;
    player.emplace();
    player->LaunchAt(1000 + day);
    if (!player->UI() && !DayTest::ScriptedDay()) {
      state.SkipWithError("the day did not come up");
      return;
    }
    const double simStart = player->Eng().time().unscaledTime;
    const long frameStart = player->Eng().time().frameCount;
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ThreadSeconds();
    const std::optional<bool> won = player->PlayWhateverDay();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    cpu += ThreadSeconds() - cpuStart;
    state.SetIterationTime(seconds);
    if (!won || !*won) {
      state.SkipWithError(won ? "the day was lost" : "the day stalled");
      return;
    }
    simulated += player->Eng().time().unscaledTime - simStart;
    frames += player->Eng().time().frameCount - frameStart;
    wall += seconds;
    player.reset();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["x_real_time"] = wall > 0 ? simulated / wall : 0;
  state.counters["x_cpu_time"] = cpu > 0 ? simulated / cpu : 0;
  state.counters["sim_s"] = simulated / runs;
  state.counters["frames"] = static_cast<double>(frames) / runs;
}

// A day of cars (plate, photo, trunk, contraband), the crusher's stand-alone day, a day of cars
// whose last driver is searched with the lens, and one whose last trunk holds a bomb.
BENCHMARK_CAPTURE(BM_Day, 3_cars, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Day, 6_break_car, 6)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Day, 4_search, 4)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Day, 15_bomb, 15)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // The player's checks report through the test library; nothing here runs as a test.
  ::testing::InitGoogleTest(&argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
