#pragma once
// The ad-mediation SDK of a desktop build: no network, scripted fill and outcomes.
//
// Loads take `loadSeconds` of the SDK's own time and then fill or fail by the kind's
// FillSchedule (a failure carries the configured error code). Interstitials load on request;
// rewarded videos load by themselves, again after each show and `retrySeconds` after a failed
// load, and report availability changes. A show plays the next scripted ShowOutcome on the
// AdOverlay: opened, the countdown, then (rewarded) the reward and the close. A show with
// nothing ready, or while another ad is on screen, is answered with a display failure.
//
// Example:
//   engine::LocalAdMediation ads(config->ads);
//   auto opened = ads.Events().rewardedVideo.opened.Connect([] { /* mute the game */ });
//   auto reward = ads.Events().rewardedVideo.rewarded.Connect([](const engine::AdPlacement& p) {
//     engine::Log::Info("reward for ", p.name);
//   });
//   while (!ads.IsRewardedVideoAvailable()) ads.Update(1.0f / 60);
//   ads.ShowRewardedVideo("Skip_Level");        // events follow at the next updates
//
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdOverlay.h"
#include "engine/sdk/CallbackQueue.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SdkConfig.h"

namespace engine {

struct BannerState {
  bool requested = false;  // asked for and not destroyed
  bool loaded = false;
  bool visible = false;    // wanted on screen; drawn only once loaded
  BannerSize size = BannerSize::Smart;
  BannerPosition position = BannerPosition::Bottom;
  std::string picture;     // what a window draws in its place (the configured picture), may be empty

  bool OnScreen() const { return requested && loaded && visible; }
};

class LocalAdMediation final : public AdMediation {
 public:
  // Error codes of the local network (a load failure uses the configured code).
  static constexpr int kNothingToShow = 1020;
  static constexpr int kAdOnScreen = 1021;

  explicit LocalAdMediation(SdkConfig::Ads config = {}, std::shared_ptr<SdkCallLog> log = nullptr);
  LocalAdMediation(const LocalAdMediation&) = delete;
  LocalAdMediation& operator=(const LocalAdMediation&) = delete;

  void LoadBanner(BannerSize size, BannerPosition position) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialReady_; }
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
  void ShowRewardedVideo(std::string_view placementName) override;
  void Update(float unscaledDeltaSeconds) override;

  // What a renderer draws.
  AdOverlay& Overlay() { return overlay_; }
  const AdOverlay& Overlay() const { return overlay_; }
  const BannerState& Banner() const { return banner_; }

  // Automation and tests.
  void SetFill(AdKind kind, FillSchedule fill);
  void SetLoadError(AdKind kind, int code, std::string message);
  // The outcomes of the next shows of an interstitial or a rewarded video.
  ShowScript& Script(AdKind kind);
  // Headless: the shown ad closes itself when its time is up. Off, someone must press Close().
  void SetAutoClose(bool autoClose) { config_.autoClose = autoClose; }
  // End the ad on screen now: watched to the end (with its reward), closed before the end (no
  // reward), or failed with an error. False when nothing is on screen.
  bool CompleteCurrentAd();
  bool CloseCurrentAdEarly();
  bool FailCurrentAd(int errorCode);
  // A tap on the banner; false when none is on screen.
  bool ClickBanner();

  SdkCallLog& CallLog() { return *log_; }
  const std::shared_ptr<SdkCallLog>& SharedCallLog() const { return log_; }
  double Seconds() const { return seconds_; }

 private:
  struct Load {
    bool pending = false;
    double doneAt = 0;
  };
  struct Show {
    ShowOutcome outcome;
    AdPlacement placement;
    double closeEarlyAt = 0;  // headless, for a scripted early close
  };
  AdUnitConfig& Unit(AdKind kind);
  void Call(std::string_view name, std::vector<std::string> args = {});
  // Queues an event: written to the call log and emitted at the next delivery.
  void Post(std::string name, std::vector<std::string> args, std::function<void()> emit);
  void PostError(std::string name, Signal<AdError>& signal, AdError error);
  void StartLoad(Load& load, AdKind kind);
  void FinishLoads();
  void StartRewardedLoadWhenDue();
  void AdvanceShow(float seconds);
  void BeginShow(AdKind kind, AdPlacement placement);
  void FinishShow(bool rewarded);
  void FailShow(AdKind kind, AdError error);
  AdError LoadError(AdKind kind);

  SdkConfig::Ads config_;
  std::shared_ptr<SdkCallLog> log_;
  CallbackQueue queue_;
  AdOverlay overlay_;
  std::optional<Show> show_;
  double seconds_ = 0;

  BannerState banner_;
  Load bannerLoad_;
  // "Loaded" turns true when a load fills; "ready"/"available" when the game hears of it, so
  // the queries never run ahead of the events.
  Load interstitialLoad_;
  bool interstitialLoaded_ = false;
  bool interstitialReady_ = false;
  Load rewardedLoad_;
  bool rewardedLoaded_ = false;
  bool rewardedAvailable_ = false;
  double rewardedNextLoadAt_ = 0;
};

}  // namespace engine
