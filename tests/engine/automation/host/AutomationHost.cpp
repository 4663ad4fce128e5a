// A tiny game behind the automation loop, for the protocol test:
//   automation_host --data DIR [--seed N] < script
// The scene is the automation tests' own; the SDK stand-ins run with their built-in settings.
#include <cstdlib>
#include <iostream>
#include <string>

#include "AutomationTestScene.h"
#include "engine/automation/AutomationLoop.h"
#include "engine/automation/adapters/SdkAutomation.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/SdkServices.h"

int main(int argc, char** argv) {
  engine::EngineConfig config;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--data") {
      engine::Prefs::SetDirectory(std::filesystem::path(argv[i + 1]));
    } else if (flag == "--seed") {
      config.seed = std::strtoull(argv[i + 1], nullptr, 10);
    } else {
      std::cerr << "usage: automation_host --data DIR [--seed N]\n";
      return 2;
    }
  }
  engine::SdkServices::UseConfig(engine::SdkConfig{});
  engine::Engine engine(config);
  testscene::Build();
  auto& driver = engine::AutomationDriver::Of(engine);
  testscene::Wire(driver);
  testscene::RegisterCommands(driver);
  engine.Service<engine::SdkServices>().publisher().Initialize();
  engine::SdkAutomation::AttachServices(driver, engine);
  return engine::RunAutomationLoop(engine, std::cin, std::cout);
}
