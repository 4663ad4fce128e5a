#pragma once
// The running engine's publisher and ad-mediation stand-ins, made on first use from the chosen
// configuration and pumped once a frame, so their callbacks arrive on the main thread at frame
// update, never inside the call that caused them.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/sdk/LocalAdMediation.h"
#include "engine/sdk/LocalPublisherSdk.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SdkConfig.h"

namespace engine {

class SdkServices : public EngineService {
 public:
  SdkServices();
  ~SdkServices() override;

  static SdkServices& Current();
  // The configuration the next engine's stand-ins use: a file (the executable's flag), or a
  // configuration built by a test. Neither: the default file.
  static void UseConfigFile(std::optional<std::filesystem::path> path);
  static void UseConfig(std::optional<SdkConfig> config);

  LocalPublisherSdk& publisher() { return *publisher_; }
  LocalAdMediation& ads() { return *ads_; }
  SdkCallLog& callLog() { return *log_; }

 private:
  std::shared_ptr<SdkCallLog> log_;
  std::unique_ptr<LocalPublisherSdk> publisher_;
  std::unique_ptr<LocalAdMediation> ads_;
  int hook_ = 0;
};

}  // namespace engine
