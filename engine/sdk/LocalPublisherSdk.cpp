/*
 * Stands in for a publisher SDK with local configuration, a call log and analytics sinks. Calls
 * are logged and recorded at once, while completions and events wait in the queue until Update
 * delivers them. Initialize starts the wait for ready; until the ready callback has run, remote
 * values read as their defaults. Level notices and tracked events share Record, which gives them
 * one running index and clock.
 */
#include "engine/sdk/LocalPublisherSdk.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/sdk/JsonLinesAnalyticsSink.h"

namespace engine {

namespace {
constexpr std::string_view kSource = "publisher";
}

LocalPublisherSdk::LocalPublisherSdk(SdkConfig::Publisher config, std::shared_ptr<SdkCallLog> log)
    : config_(std::move(config)),
      log_(log ? std::move(log) : std::make_shared<SdkCallLog>()),
      privacy_(config_.privacyTitle, config_.privacyText) {
  // An empty path means no file is written; records still go to memory.
  if (!config_.analyticsFile.empty()) sinks_.push_back(std::make_unique<JsonLinesAnalyticsSink>(config_.analyticsFile));
  privacy_.OnClosed([this](std::vector<std::function<void()>> completions) {
    Call("ClosePrivacyPage");
    // The completions move into the queue and run after the closed event is logged, at the next
    // delivery instead of inside the close.
    queue_.Post([this, completions = std::move(completions)] {
      Event("privacyPage.closed");
      for (const auto& done : completions) done();
    });
  });
  crossPromo_.OnChange([this](bool active) { Call("SetCrossPromoActive", {active ? "true" : "false"}); });
}

void LocalPublisherSdk::Call(std::string_view name, std::vector<std::string> args) {
  log_->Write(SdkCallEntry::Kind::Call, kSource, name, std::move(args), seconds_);
}

void LocalPublisherSdk::Event(std::string_view name, std::vector<std::string> args) {
  log_->Write(SdkCallEntry::Kind::Event, kSource, name, std::move(args), seconds_);
}

// --- Start-up ---

Connection LocalPublisherSdk::AddReadyListener(std::function<void()> listener) {
  Call("AddReadyListener");
  Connection connection = readySignal_.Connect(std::move(listener));
  // Ready fires once; a late listener still hears it, one frame later, as with a real SDK.
  if (ready_ || readyPosted_) queue_.Post([this, id = connection.Id()] { readySignal_.EmitTo(id); });
  return connection;
}

void LocalPublisherSdk::Initialize() {
  Call("Initialize");
  if (initialized_) {
    Log::Warning("publisher SDK: Initialize called again; ignored");
    return;
  }
  initialized_ = true;
  // The clock may already have run before this call, so the wait is measured from here: Initialize
  // at 2 s with readyAfterSeconds 3 gives ready at 5 s.
  initializedAt_ = seconds_;
}

// Before Initialize this only sets the wait to 0, so ready follows at the first Update after
// Initialize. Afterwards it sets the wait to the time already elapsed and queues ready now.
void LocalPublisherSdk::MakeReadyNow() {
  Call("MakeReadyNow");
  config_.readyAfterSeconds = initialized_ ? seconds_ - initializedAt_ : 0.0;
  if (initialized_) BecomeReady();
}

void LocalPublisherSdk::SetReadyAfter(std::optional<double> seconds) { config_.readyAfterSeconds = seconds; }

void LocalPublisherSdk::BecomeReady() {
  // Update calls this each frame once the wait is over; the flag keeps ready from being queued
  // again.
  if (readyPosted_) return;
  readyPosted_ = true;
  queue_.Post([this] {
    // Set before the signal, so listeners already read the configured remote values.
    ready_ = true;
    Event("ready");
    readySignal_.Emit();
  });
}

void LocalPublisherSdk::Update(float unscaledDeltaSeconds) {
  if (unscaledDeltaSeconds > 0) seconds_ += unscaledDeltaSeconds;
  // Without a readyAfterSeconds value the SDK does not become ready by itself; MakeReadyNow or
  // SetReadyAfter must supply one.
  if (initialized_ && config_.readyAfterSeconds && seconds_ - initializedAt_ >= *config_.readyAfterSeconds)
    BecomeReady();
  queue_.Deliver();
}

// --- Remote configuration ---

int LocalPublisherSdk::GetRemoteInt(std::string_view key, int defaultValue) const {
  if (!ready_) return defaultValue;
  auto it = config_.remoteInts.find(key);
  return it == config_.remoteInts.end() ? defaultValue : it->second;
}

// Strings are searched first, then integers as text, so a remote integer 3 is returned as "3".
std::string LocalPublisherSdk::GetRemoteString(std::string_view key, std::string_view defaultValue) const {
  if (!ready_) return std::string(defaultValue);
  if (auto it = config_.remoteStrings.find(key); it != config_.remoteStrings.end()) return it->second;
  if (auto it = config_.remoteInts.find(key); it != config_.remoteInts.end()) return std::to_string(it->second);
  return std::string(defaultValue);
}

void LocalPublisherSdk::SetRemoteInt(const std::string& key, int value) {
  // A key lives in one map only. A string left behind would hide the new integer from
  // GetRemoteString.
  config_.remoteStrings.erase(key);
  config_.remoteInts[key] = value;
}

void LocalPublisherSdk::SetRemoteString(const std::string& key, const std::string& value) {
  config_.remoteInts.erase(key);
  config_.remoteStrings[key] = value;
}

// --- Level notices and analytics ---

void LocalPublisherSdk::AddSink(std::unique_ptr<AnalyticsSink> sink) {
  if (sink) sinks_.push_back(std::move(sink));
}

// Overwrites any index and time the caller set, so records are numbered in the order they arrive
// here. A sink that returns false does not keep the record from memory or from the other sinks.
void LocalPublisherSdk::Record(AnalyticsRecord record) {
  record.index = nextRecord_++;
  record.seconds = seconds_;
  memory_.Record(record);
  for (const auto& sink : sinks_) sink->Record(record);
}

void LocalPublisherSdk::LevelNotice(AnalyticsRecord::Kind kind, std::string_view call, std::int64_t level,
                                    Completion done, std::string_view levelName) {
  Call(call, {std::to_string(level), std::string(levelName)});
  AnalyticsRecord record;
  record.kind = kind;
  record.level = level;
  record.name = levelName;
  Record(std::move(record));
  // Runs at a later delivery, whether or not the sinks kept the record.
  if (done) queue_.Post(std::move(done));
}

void LocalPublisherSdk::LevelStarted(std::int64_t level, Completion done) {
  LevelNotice(AnalyticsRecord::Kind::LevelStarted, "LevelStarted", level, std::move(done), {});
}

void LocalPublisherSdk::LevelCompleted(std::int64_t level, Completion done, std::string_view levelName) {
  LevelNotice(AnalyticsRecord::Kind::LevelCompleted, "LevelCompleted", level, std::move(done), levelName);
}

void LocalPublisherSdk::LevelFailed(std::int64_t level, Completion done, std::string_view levelName) {
  LevelNotice(AnalyticsRecord::Kind::LevelFailed, "LevelFailed", level, std::move(done), levelName);
}

void LocalPublisherSdk::TrackEvent(std::string_view name, std::string_view custom1, std::string_view custom2,
                                   std::string_view custom3) {
  // Logged before the name is checked, so a dropped event still shows as a call but takes no
  // record index.
  Call("TrackEvent", {std::string(name), std::string(custom1), std::string(custom2), std::string(custom3)});
  if (name.empty()) {
    // A real publisher drops a nameless event; say so rather than keep something unreadable.
    Log::Warning("publisher SDK: analytics event without a name dropped");
    return;
  }
  AnalyticsRecord record;
  record.name = name;
  record.values = {std::string(custom1), std::string(custom2), std::string(custom3)};
  Record(std::move(record));
}

// --- Privacy page ---

void LocalPublisherSdk::OpenPrivacyPage(Completion done) {
  Call("OpenPrivacyPage");
  // Read before Open, which may change it. Opening a page that is already open passes on the
  // completion without a second opened event.
  bool wasOpen = privacy_.IsOpen();
  privacy_.Open(std::move(done));
  if (!wasOpen) queue_.Post([this] { Event("privacyPage.opened"); });
}

}  // namespace engine
