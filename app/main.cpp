// checkpoint: the game on a Linux desktop, in a window, or headless for scripts and CI.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/DesktopSession.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/AutomationLoop.h"
#include "engine/automation/VerbError.h"
#include "engine/automation/adapters/ColliderAutomation.h"
#include "engine/automation/adapters/SdkAutomation.h"
#include "engine/automation/adapters/UiAutomation.h"
#include "engine/backend/sdl/MixerAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/SdkServices.h"
#if __has_include("engine/modules/Modules.h")
#include "engine/modules/Modules.h"
// Guards the calls into the modules below, so the program also builds where that header cannot be
// included.
#define CHECKPOINT_HAS_MODULES 1
#endif
#if __has_include("game/GameStart.h")
#include "game/GameStart.h"
#include "game/GameTypes.h"
#include "game/core/ContentCheck.h"
// Without this, StartFirstScene always loads a scene by path and --lint is refused with exit code
// 2.
#define CHECKPOINT_HAS_GAME 1
#endif

namespace {

// The game's own start-up, or a scene asked for by path (with the game's types known). False,
// with `error` saying why, when the scene asked for cannot be loaded: an empty world is no run.
bool StartFirstScene(engine::Engine& engine, const std::string& scene, std::string& error) {
#ifdef CHECKPOINT_HAS_GAME
  if (scene.empty()) {
    game::StartGame(engine);
    return true;
  }
  // Registered before the template is loaded, because only the game's own start-up path has
  // returned by now.
  game::RegisterGameTypes();
#endif
#ifdef CHECKPOINT_HAS_MODULES
  engine::ConnectServices(engine);
#endif
  const std::string path = scene.empty() ? std::string(app::AppOptions::kDefaultScene) : scene;
  // Loaded first as a test: on failure the reason is kept, prefixed with the option and path, and
  // the world is left alone.
  if (!engine::Resources::LoadTemplate(path, &error)) {
    error = "--scene " + path + ": " + error;
    return false;
  }
  engine.world().LoadScene(path);
  return true;
}

// The configuration named by --sdk-config, or nothing with `error` naming the file and the key.
std::optional<engine::SdkConfig> LoadSdkConfig(const std::string& file, bool logOn, std::string& error) {
  // Must exist before the load, since the failure text is put together from the entries it
  // collects.
  engine::LogCapture capture;
  engine::Log::SetEnabled(false);  // the message goes out once, below, even with --log-off
  auto config = engine::SdkConfig::LoadFile(std::filesystem::path(file));
  engine::Log::SetEnabled(logOn);
  if (!config) {
    error = "--sdk-config: ";
    for (const auto& entry : capture.Entries()) error += entry.text;
  }
  return config;
}

// A null desktop means headless, where a screenshot request throws a VerbError instead of writing
// a file. Otherwise the writer keeps the bare pointer, so the session must live for as long as the
// automation loop can call it.
void AttachAutomation(engine::Engine& engine, app::DesktopSession* desktop) {
  auto& driver = engine::AutomationDriver::Of(engine);
  engine::UiAutomation::Attach(driver);
  engine::ColliderAutomation::Attach(driver);
  engine::SdkAutomation::AttachServices(driver, engine);
  if (desktop) {
    driver.SetScreenshotWriter([desktop](const std::string& path) {
      std::string error;
      if (!desktop->SaveScreenshot(path, &error)) throw engine::VerbError(error);
    });
  } else {
    driver.SetScreenshotWriter([](const std::string&) {
      throw engine::VerbError("no screenshots headless: run without --headless (under xvfb-run when there is no display)");
    });
  }
}

int RunHeadless(engine::Engine& engine, const app::AppOptions& o) {
  if (o.automation) {
    AttachAutomation(engine, nullptr);
    // The frame limit is not used here; the automation loop decides when to step and when to end.
    return engine::RunAutomationLoop(engine, std::cin, std::cout);
  }
  // With --frames 3 this steps for frame 0, 1 and 2; with 0 only a quit request ends it.
  for (int frame = 0; !engine.quitRequested() && (o.frames == 0 || frame < o.frames); ++frame) engine.Step();
  return 0;
}

}  // namespace

// Exit code 2 means the options or what they name cannot be used, 1 that the window, renderer or a
// screenshot failed or lint found faults. Settings with a global effect (log, content root, save
// folder, SDK configuration) are applied before the engine is built.
int main(int argc, char** argv) {
  std::string error;
  const auto options = app::AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), &error);
  if (!options) {
    std::cerr << "checkpoint: " << error << "\n" << app::AppOptions::Usage();
    return 2;
  }
  const app::AppOptions& o = *options;
  if (o.help) {
    std::cout << app::AppOptions::Usage();
    return 0;
  }
  if (o.logOff) engine::Log::SetEnabled(false);
  if (!o.assets.empty()) {
    std::error_code ec;
    // The error_code overload does not throw, so a path that cannot be examined also counts as no
    // folder.
    if (!std::filesystem::is_directory(o.assets, ec)) {
      std::cerr << "checkpoint: no content folder " << o.assets << "\n";
      return 2;
    }
    // Made absolute so a later change of working directory does not move the content root. It
    // comes before the lint step, which therefore checks this folder.
    engine::Resources::SetRoot(std::filesystem::absolute(o.assets).string());
  }
  if (o.lint) {
#ifdef CHECKPOINT_HAS_GAME
    const std::vector<std::string> faults = game::ContentCheck::Run();
    // Faults go to stdout and the summary to stderr, so a script reading stdout gets nothing but
    // faults.
    for (const std::string& fault : faults) std::cout << fault << "\n";
    std::cerr << "checkpoint: " << faults.size() << (faults.size() == 1 ? " fault" : " faults") << " in "
              << engine::Resources::Root() << "\n";
    return faults.empty() ? 0 : 1;
#else
    std::cerr << "checkpoint: --lint needs the game\n";
    return 2;
#endif
  }
  if (!o.dataDir.empty()) engine::Prefs::SetDirectory(std::filesystem::path(o.dataDir));
  if (!o.sdkConfig.empty()) {
    auto sdkConfig = LoadSdkConfig(o.sdkConfig, !o.logOff, error);
    if (!sdkConfig) {
      std::cerr << "checkpoint: " << error << "\n";
      return 2;
    }
    engine::SdkServices::UseConfig(std::move(*sdkConfig));
  }
#ifdef CHECKPOINT_HAS_MODULES
  engine::RegisterAllModules();
#endif

  engine::EngineConfig config;
  // Without --seed, the engine configuration keeps its own default.
  if (o.seed) config.seed = *o.seed;

  // Declared outside the block that holds the engine, so the window is destroyed after the session
  // and the engine that use it.
  std::unique_ptr<engine::sdl::SdlWindow> window;
  if (!o.headless) {
    engine::sdl::WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.fullscreen = o.fullscreen;
    wo.vsync = o.vsync;
    window = engine::sdl::SdlWindow::Open(wo, &error);
    if (!window) {
      std::cerr << "checkpoint: " << error << "\n"
                << "checkpoint: no window can be opened here; run with --headless to play without a display\n";
      return 1;
    }
    // Set only when there is a window, which is how a headless run stays without a sound card.
    engine::AudioSystem::UseDeviceFactory([] { return engine::sdl::MixerAudioDevice::OpenOrNull(); });
    // The window steps in real time; automation steps at the fixed rate so its runs repeat.
    config.fixedStep = o.automation;
    int dw = 1, dh = 1;
    window->DrawableSize(dw, dh);
    // The screen size comes from the real drawable, since full screen or a high-density display
    // can differ from the size asked for.
    engine::sdl::SdlEventMapper::UprightFrame(dw, dh, config.screenWidth, config.screenHeight);
  } else if (o.sizeGiven) {
    config.screenWidth = o.width;
    config.screenHeight = o.height;
  }

  int code = 0;
  bool refused = false;  // the scene asked for cannot be loaded
  {
    engine::Engine engine(config);
    if (o.headless) {
      refused = !StartFirstScene(engine, o.scene, error);
      if (!refused) code = RunHeadless(engine, o);
    } else {
      try {
        // Built before the first scene starts, so the scene begins with the window's screen size
        // and dpi and its first step is already drawn.
        app::DesktopSession desktop(engine, *window);
        if (!StartFirstScene(engine, o.scene, error)) {
          refused = true;
        } else if (o.automation) {
          AttachAutomation(engine, &desktop);
          // The automation loop steps the engine itself and Run is not used, so without this hook
          // the window's events would not be read.
          desktop.PumpAfterEachFrame();
          code = engine::RunAutomationLoop(engine, std::cin, std::cout);
        } else {
          code = desktop.Run(o.frames, o.screenshot, o.ScreenshotFrame());
        }
      } catch (const std::exception& e) {
        std::cerr << "checkpoint: the renderer cannot start: " << e.what() << "\n";
        code = 1;
      }
    }
  }
  // Reached once the engine is gone; clears the factory that the windowed branch may have set.
  engine::AudioSystem::UseDeviceFactory(nullptr);
  // Reported here, after the engine is torn down, because code is still 0 when a scene was
  // refused.
  if (refused) {
    std::cerr << "checkpoint: " << error << "\n";
    return 2;
  }
  return code;
}
