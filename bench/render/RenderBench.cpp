// Frame time of the desktop renderer on a full-size (1080x1920) frame: 200 meshes of mixed
// shapes and materials under one camera, and 150 interface nodes (pictures, bars, texts) over
// them, drawn to a window of that size as the game draws. Under Xvfb this is Mesa's software
// renderer; glFinish makes the figure the whole frame.
//
//   xvfb-run -a build/release/bench/render/bench_render      (or just run it: it finds Xvfb)
//   CHECKPOINT_BENCH_SHOT=frame.png ...                       also writes the frame it measured
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "ProcessCpu.h"
#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Called once the Engine exists and before its first Step. Every position, angle, colour and text
// follows from the loop index, with no random numbers, so each run draws the same frame.
void BuildScene(int meshes, int nodes) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 6, -14});
  cam->transform()->SetEulerAngles({20, 0, 0});
  cam->AddComponent<Camera>()->backgroundColor = {0.45f, 0.62f, 0.8f, 1};
  const char* shapes[] = {"Cube", "Sphere", "Cylinder", "Capsule"};
  const Color colors[] = {{0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.6f, 0.9f, 1}, {0.95f, 0.8f, 0.2f, 1}, {0.3f, 0.3f, 0.35f, 1}};
  for (int i = 0; i < meshes; ++i) {
    GameObject* go = GameObject::Create("mesh");
    // Twenty columns, centred on x = 0 from -9.5 to 9.5, with rows 1.5 apart going away from the
    // camera and every second row raised by 1.2. Mesh 45 is column 5 of row 2 and stands at (-4.5,
    // 0, 3).
    go->transform()->SetPosition({static_cast<float>(i % 20) - 9.5f, static_cast<float>((i / 20) % 2) * 1.2f,
                                  static_cast<float>(i / 20) * 1.5f});
    go->transform()->SetEulerAngles({0, static_cast<float>(i * 17 % 360), 0});
    go->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    go->AddComponent<MeshFilter>()->SetMeshName(shapes[i % 4]);
    // One mesh in ten is transparent, 20 of the 200. Their indices are all odd, so among the four
    // shapes only spheres and capsules come out transparent.
    auto m = Material::Create(i % 10 == 9 ? ShadingKind::Transparent : ShadingKind::Lit);
    Color c = colors[i % 4];
    if (i % 10 == 9) c.a = 0.5f;
    m->SetColor(c);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
  }
  GameObject* canvasGo = GameObject::Create("Canvas");
  auto* canvas = canvasGo->AddComponent<Canvas>()->rectTransform();
  Canvas::ForceUpdateCanvases();
  for (int i = 0; i < nodes; ++i) {
    GameObject* go = GameObject::Create("node", canvas);
    auto* rt = go->UseTransform<RectTransform>();
    rt->SetSizeDelta({200, 70});
    // Five columns of 30 rows for 150 nodes. Rows are 60 apart but nodes 70 tall, so neighbouring
    // rows overlap a little and blend. Node 7 lands at (0, -840).
    rt->SetAnchoredPosition({static_cast<float>(i % 5) * 210 - 420, static_cast<float>(i / 5) * 60 - 900});
    switch (i % 3) {
      case 0: {
        auto* img = go->AddComponent<Image>();
        img->SetColor({0.1f, 0.1f, 0.15f, 0.8f});
        break;
      }
      case 1: {
        auto* bar = go->AddComponent<Image>();
        bar->SetColor({0.3f, 0.85f, 0.3f, 1});
        bar->type = ImageType::Filled;
        bar->fillMethod = i % 2 ? FillMethod::Horizontal : FillMethod::Radial360;
        // Runs from 0.1 to about 0.96, so no bar is quite empty or quite full.
        bar->SetFillAmount(static_cast<float>(i % 7) / 7.0f + 0.1f);
        break;
      }
      default: {
        auto* text = go->AddComponent<Text>();
        text->SetText("$" + std::to_string(i * 125));
        text->SetFontSize(40);
        text->alignment = TextAnchor::MiddleCenter;
        break;
      }
    }
  }
  Canvas::ForceUpdateCanvases();
}

void BM_RenderFrame1080x1920(benchmark::State& state) {
  RegisterUiTypes();
  sdl::WindowOptions wo;
  wo.hidden = true;
  wo.vsync = false;
  wo.width = 1080;
  wo.height = 1920;
  if (const char* samples = std::getenv("CHECKPOINT_BENCH_SAMPLES")) {
    // Text that is not a number gives 0 here, as atoi reports no error.
    wo.samples = std::atoi(samples);
    wo.samplesOnSoftware = true;
  }
  std::string error;
  auto window = sdl::SdlWindow::Open(wo, &error);
  if (!window) {
    state.SkipWithError(("no window: " + error + " (run under xvfb-run -a)").c_str());
    return;
  }
  EngineConfig config;  // 1080x1920
  auto engine = std::make_unique<Engine>(config);
  BuildScene(200, 150);
  auto renderer = std::make_unique<sdl::GlRenderer>();
  engine->Step();
  int w = 0, h = 0;
  window->DrawableSize(w, h);
  // This first draw stays outside the timed loop, and the glFinish after it keeps its leftover
  // work out of the first measured frame and out of cpuBefore.
  renderer->RenderToWindow(*engine, w, h);  // uploads meshes, fills the glyph atlas
  glFinish();
  const double cpuBefore = bench::ProcessCpuSeconds();
  for (auto _ : state) {
    renderer->RenderToWindow(*engine, w, h);
    glFinish();
  }
  // Mean processor time per frame: 2.4 s spent over 100 iterations gives 24 ms. It may exceed the
  // frame's wall time when several threads work at once.
  state.counters["process_cpu_ms"] =
      benchmark::Counter((bench::ProcessCpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(state.iterations()));
  state.counters["draw_calls"] = renderer->lastDrawCalls();
  state.counters["triangles"] = static_cast<double>(renderer->lastTriangles());
  if (const char* shot = std::getenv("CHECKPOINT_BENCH_SHOT")) {
    // Drawn after the counters are read, so this extra frame changes none of them.
    renderer->RenderFrame(*engine);
    renderer->SaveScreenshot(shot, &error);
  }
  // Renderer first, then engine, both while the window is still open: `window` is a local declared
  // before them and closes only on return.
  renderer.reset();
  engine.reset();
}
// Wall time decides how many iterations run, since the main thread's own processor time would miss
// work done on other threads.
BENCHMARK(BM_RenderFrame1080x1920)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
