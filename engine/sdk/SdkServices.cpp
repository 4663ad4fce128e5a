#include "engine/sdk/SdkServices.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
std::optional<std::filesystem::path>& ChosenFile() {
  static std::optional<std::filesystem::path> file;
  return file;
}
std::optional<SdkConfig>& ChosenConfig() {
  static std::optional<SdkConfig> config;
  return config;
}

// A configuration set by UseConfig wins over any file. A file that fails to load gives a warning
// and the built-in defaults, so start-up continues.
SdkConfig ResolveConfig() {
  if (ChosenConfig()) return *ChosenConfig();
  const std::filesystem::path file = ChosenFile() ? *ChosenFile() : SdkConfig::DefaultPath();
  if (auto loaded = SdkConfig::LoadFile(file)) return *loaded;
  Log::Warning("SDK stand-ins: using the built-in configuration instead of ", file.string());
  return SdkConfig{};
}
}  // namespace

SdkServices::SdkServices() : log_(std::make_shared<SdkCallLog>()) {
  const SdkConfig config = ResolveConfig();
  publisher_ = std::make_unique<LocalPublisherSdk>(config.publisher, log_);
  ads_ = std::make_unique<LocalAdMediation>(config.ads, log_);
  // Callbacks are delivered at frame update, with real (unscaled) time.
  hook_ = Engine::Current().AddHook(FramePhase::Update, [this] {
    const float dt = Engine::Current().time().unscaledDeltaTime;
    // The publisher is updated before the ads in every frame, which fixes the order of their
    // callbacks.
    publisher_->Update(dt);
    ads_->Update(dt);
  });
}

SdkServices::~SdkServices() {
  // The hook captures `this`, so it must go before the members are destroyed. With no current
  // engine there is nothing to remove it from.
  if (Engine* e = Engine::TryCurrent()) e->RemoveHook(hook_);
}

SdkServices& SdkServices::Current() { return Engine::Current().Service<SdkServices>(); }

void SdkServices::UseConfigFile(std::optional<std::filesystem::path> path) { ChosenFile() = std::move(path); }
void SdkServices::UseConfig(std::optional<SdkConfig> config) { ChosenConfig() = std::move(config); }

}  // namespace engine
