#pragma once
// The publisher SDK of a desktop build: no network. It becomes ready a configured time after
// Initialize (or never, until the automation driver says so), answers remote values from the
// configuration, keeps analytics in memory (and in a JSON-lines file when configured), and
// opens its privacy page as a screen of the engine.
//
// Example:
//   auto config = engine::SdkConfig::LoadFile(engine::SdkConfig::DefaultPath());
//   engine::LocalPublisherSdk sdk(config->publisher);
//   auto ready = sdk.AddReadyListener([] { engine::Log::Info("ready"); });
//   sdk.Initialize();
//   while (!sdk.IsReady()) sdk.Update(1.0f / 60);   // "ready" after about a second
//   sdk.TrackEvent("LevelOperation", "3", "1", "CheakId");
//   sdk.Analytics().Events("LevelOperation");         // the event, with its index
//
// Main thread only.
#include <memory>
#include <optional>
#include <vector>

#include "engine/sdk/CallbackQueue.h"
#include "engine/sdk/CrossPromoWidget.h"
#include "engine/sdk/MemoryAnalyticsSink.h"
#include "engine/sdk/PrivacyPage.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SdkConfig.h"
#include "engine/core/Signal.h"

namespace engine {

class LocalPublisherSdk final : public PublisherSdk {
 public:
  explicit LocalPublisherSdk(SdkConfig::Publisher config = {}, std::shared_ptr<SdkCallLog> log = nullptr);
  LocalPublisherSdk(const LocalPublisherSdk&) = delete;
  LocalPublisherSdk& operator=(const LocalPublisherSdk&) = delete;

  [[nodiscard]] Connection AddReadyListener(std::function<void()> listener) override;
  void Initialize() override;
  bool IsReady() const override { return ready_; }
  int GetRemoteInt(std::string_view key, int defaultValue) const override;
  std::string GetRemoteString(std::string_view key, std::string_view defaultValue) const override;
  void LevelStarted(std::int64_t level, Completion done) override;
  void LevelCompleted(std::int64_t level, Completion done, std::string_view levelName) override;
  void LevelFailed(std::int64_t level, Completion done, std::string_view levelName) override;
  void TrackEvent(std::string_view name, std::string_view custom1, std::string_view custom2,
                  std::string_view custom3) override;
  void OpenPrivacyPage(Completion done) override;
  CrossPromoWidget& CrossPromo() override { return crossPromo_; }
  void Update(float unscaledDeltaSeconds) override;

  // Automation and tests.
  // Ready at the next frame update (at the first one after Initialize when it has not run yet).
  void MakeReadyNow();
  // Seconds from Initialize to ready, or never; counted from Initialize even when set later.
  void SetReadyAfter(std::optional<double> seconds);
  void SetRemoteInt(const std::string& key, int value);
  void SetRemoteString(const std::string& key, const std::string& value);
  // An extra place for every record, after the memory sink (the JSON-lines file, for example).
  void AddSink(std::unique_ptr<AnalyticsSink> sink);

  bool IsInitialized() const { return initialized_; }
  PrivacyPage& Privacy() { return privacy_; }
  const MemoryAnalyticsSink& Analytics() const { return memory_; }
  // The index the next analytics record will get.
  std::uint64_t AnalyticsMark() const { return nextRecord_; }
  SdkCallLog& CallLog() { return *log_; }
  const std::shared_ptr<SdkCallLog>& SharedCallLog() const { return log_; }
  double Seconds() const { return seconds_; }

 private:
  void Call(std::string_view name, std::vector<std::string> args = {});
  void Event(std::string_view name, std::vector<std::string> args = {});
  void Record(AnalyticsRecord record);
  void LevelNotice(AnalyticsRecord::Kind kind, std::string_view call, std::int64_t level, Completion done,
                   std::string_view levelName);
  void BecomeReady();

  SdkConfig::Publisher config_;
  std::shared_ptr<SdkCallLog> log_;
  CallbackQueue queue_;
  Signal<> readySignal_;
  MemoryAnalyticsSink memory_;
  std::vector<std::unique_ptr<AnalyticsSink>> sinks_;
  PrivacyPage privacy_;
  CrossPromoWidget crossPromo_;

  double seconds_ = 0;
  bool initialized_ = false;
  double initializedAt_ = 0;
  bool readyPosted_ = false;
  bool ready_ = false;
  std::uint64_t nextRecord_ = 1;
};

}  // namespace engine
