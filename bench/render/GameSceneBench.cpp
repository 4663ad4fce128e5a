// Frame time of the desktop renderer on the game's own screens at full size (1080x1920): a
// checkpoint day (the first environment with a car, its driver and the officer at the barrier,
// from the model kit where it is there), the result screen over that day, and the home. The game
// starts as a player's would, over a fresh save folder, and steps at the fixed 1/60 s until each
// screen stands; then the same frame is drawn again and again, to the window as the game shows
// it (glFinish makes the figure the whole frame). Under Xvfb this is Mesa's software renderer.
//
//   build/release/bench/render/bench_game_scenes               (starts itself under Xvfb)
//   CHECKPOINT_BENCH_SHOTS=dir ...                             also writes each measured frame
//   CHECKPOINT_BENCH_SAMPLES=4 ...                             multisampled, even on llvmpipe
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "ProcessCpu.h"
#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/BlobShadow.h"
#include "engine/resources/Resources.h"
#include "game/core/GameManger.h"
#include "game/GameStart.h"
#include "game/core/KvUtils.h"
#include "game/progression/GameResult.h"
#include "game/sdk/QuorvaneHelper.h"
#include "game/progression/Home.h"

namespace {

using namespace engine;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// A model of the kit at a place, when the kit has it.
void Place(const char* templateName, Vector3 position, float yaw) {
  if (!Resources::Exists(templateName, ResourceKind::Template)) return;
  GameObject* go = game::KvUtils::Instantiate(templateName, nullptr);
  if (!go) return;
  go->transform()->SetPosition(position);
  go->transform()->SetEulerAngles({0, yaw, 0});
}

// The checkpoint at work: a car stopped at the barrier with its driver, the officer beside it,
// placed from the kit when the day has not brought its own yet (the kit's cars and people carry
// blob shadows).
void StageCheckpoint() {
  for (GameObject* go : Engine::Current().world().AllObjects(false))
    if (go->GetComponent<BlobShadow>()) return;
  Place("Models/Cars/sedan/sedan", {0, 0, 4}, 180);
  Place("Models/People/Boy/Boy1", {1.2f, 0, 2.6f}, 200);
  Place("Models/People/Officer/womanRole1", {-1.6f, 0, 1.2f}, 60);
}

// The window as the game opens it, or with the multisampling CHECKPOINT_BENCH_SAMPLES asks for
// (on a software rasteriser too).
void ChooseSamples(sdl::WindowOptions& wo) {
  if (const char* s = std::getenv("CHECKPOINT_BENCH_SAMPLES")) {
    wo.samples = std::atoi(s);
    wo.samplesOnSoftware = true;
  }
}

class GameSession {
 public:
  bool Open(benchmark::State& state) {
    std::random_device rd;
    saveDir_ = std::filesystem::temp_directory_path() / ("checkpoint-bench-" + std::to_string(rd()));
    Prefs::SetDirectory(saveDir_);
    sdl::WindowOptions wo;
    wo.hidden = true;
    wo.vsync = false;
    wo.width = kWidth;
    wo.height = kHeight;
    ChooseSamples(wo);
    std::string error;
    window_ = sdl::SdlWindow::Open(wo, &error);
    if (!window_) {
      state.SkipWithError(("no window: " + error + " (run under xvfb-run -a)").c_str());
      return false;
    }
    EngineConfig config;
    config.screenWidth = kWidth;
    config.screenHeight = kHeight;
    engine_ = std::make_unique<Engine>(config);
    renderer_ = std::make_unique<sdl::GlRenderer>();
    game::StartGame(*engine_);
    // Past the loading screen into the first day.
    engine_->RunSeconds(8.0f);
    if (!game::GameManger::Scene.Get()) {
      std::string roots;
      for (Transform* t : engine_->world().roots()) roots += " " + t->gameObject()->name();
      state.SkipWithError(("the first day did not load; scene roots:" + roots).c_str());
      return false;
    }
    return true;
  }

  ~GameSession() {
    renderer_.reset();
    engine_.reset();
    window_.reset();
    Prefs::SetDirectory(std::nullopt);
    std::error_code ec;
    std::filesystem::remove_all(saveDir_, ec);
  }

  void Measure(benchmark::State& state, const char* name) {
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    renderer_->RenderToWindow(*engine_, w, h);  // uploads meshes, fills the glyph atlas
    glFinish();
    const double cpuBefore = bench::ProcessCpuSeconds();
    for (auto _ : state) {
      renderer_->RenderToWindow(*engine_, w, h);
      glFinish();
    }
    // All threads of the process (the rasteriser's too): what the frame costs whatever the load.
    state.counters["process_cpu_ms"] =
        benchmark::Counter((bench::ProcessCpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(state.iterations()));
    state.counters["draw_calls"] = renderer_->lastDrawCalls();
    state.counters["triangles"] = static_cast<double>(renderer_->lastTriangles());
    if (const char* dir = std::getenv("CHECKPOINT_BENCH_SHOTS")) {
      // The measured frame, then the same screen at the desktop window's size.
      std::string error;
      renderer_->RenderFrame(*engine_);
      renderer_->SaveScreenshot((std::filesystem::path(dir) / (std::string(name) + "_1080x1920.png")).string(), &error);
      engine_->screen().Resize(kWidth / 2, kHeight / 2);
      engine_->Step();
      renderer_->RenderFrame(*engine_);
      renderer_->SaveScreenshot((std::filesystem::path(dir) / (std::string(name) + "_540x960.png")).string(), &error);
    }
  }

  Engine& engine() { return *engine_; }

 private:
  std::filesystem::path saveDir_;
  std::unique_ptr<sdl::SdlWindow> window_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<sdl::GlRenderer> renderer_;
};

void BM_CheckpointDay(benchmark::State& state) {
  GameSession s;
  if (!s.Open(state)) return;
  StageCheckpoint();
  s.engine().RunSeconds(0.5f);
  s.Measure(state, "checkpoint_day");
}

void BM_ResultScreen(benchmark::State& state) {
  GameSession s;
  if (!s.Open(state)) return;
  StageCheckpoint();
  game::GameResult::Create(true);
  // The wheel turning and the panels in.
  s.engine().RunSeconds(1.5f);
  s.Measure(state, "result_screen");
}

void BM_Home(benchmark::State& state) {
  GameSession s;
  if (!s.Open(state)) return;
  game::Home::ComeHome();
  s.engine().RunSeconds(2.0f);
  s.Measure(state, "home");
}

// A fixed count, so each screen is set up once (the game takes seconds to get there).
BENCHMARK(BM_CheckpointDay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);
BENCHMARK(BM_ResultScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);
BENCHMARK(BM_Home)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);

}  // namespace
