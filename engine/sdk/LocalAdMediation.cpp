/*
 * Plays an ad network on its own clock. Requests from the game are logged at once, change the
 * state and queue their events; Update moves the rest on. It advances the show, settles due loads,
 * starts the next rewarded load and delivers the queue last, so handlers see the frame's finished
 * state. A show starts in BeginShow and ends in FinishShow or FailShow, which clear show_ and the
 * overlay together. show_ tells whether an ad is on screen, while the loaded and ready flags
 * describe the next ad to play.
 */
#include "engine/sdk/LocalAdMediation.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr std::string_view kSource = "ads";
// A rewarded video asked for without a placement plays under the network's default one.
constexpr std::string_view kDefaultPlacement = "DefaultRewardedVideo";

const char* SizeName(BannerSize size) {
  switch (size) {
    case BannerSize::Banner: return "Banner";
    case BannerSize::Large: return "Large";
    case BannerSize::Rectangle: return "Rectangle";
    case BannerSize::Smart: return "Smart";
  }
  return "?";
}
}  // namespace

// Without a log from the caller it makes its own, so log_ can be used without a null test. The
// overlay's callbacks hold this, which is why the object must stay where it was built.
LocalAdMediation::LocalAdMediation(SdkConfig::Ads config, std::shared_ptr<SdkCallLog> log)
    : config_(std::move(config)), log_(log ? std::move(log) : std::make_shared<SdkCallLog>()) {
  overlay_.onClose_ = [this] { FinishShow(true); };
  overlay_.onClick_ = [this] {
    if (!show_) return;
    if (overlay_.Kind() == AdKind::Interstitial) {
      Post("interstitial.clicked", {}, [this] { events_.interstitial.clicked.Emit(); });
    } else {
      // Copied, because the show may be over and show_ empty by the time the event is delivered.
      AdPlacement placement = show_->placement;
      Post("rewardedVideo.clicked", {placement.name},
           [this, placement] { events_.rewardedVideo.clicked.Emit(placement); });
    }
  };
}

// --- Plumbing ---

AdUnitConfig& LocalAdMediation::Unit(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return config_.banner;
    case AdKind::Interstitial: return config_.interstitial;
    case AdKind::RewardedVideo: return config_.rewardedVideo;
  }
  return config_.interstitial;
}

void LocalAdMediation::Call(std::string_view name, std::vector<std::string> args) {
  log_->Write(SdkCallEntry::Kind::Call, kSource, name, std::move(args), seconds_);
}

// Wraps the log entry and the signal into one callback, so an event appears in the log just before
// its handlers run. seconds_ is read at delivery and gives the time the game heard of the event,
// not the time it was caused.
void LocalAdMediation::Post(std::string name, std::vector<std::string> args, std::function<void()> emit) {
  queue_.Post([this, name = std::move(name), args = std::move(args), emit = std::move(emit)] {
    log_->Write(SdkCallEntry::Kind::Event, kSource, name, args, seconds_);
    emit();
  });
}

// The signal is held by reference until delivery, so it must outlive the queued callback; the
// error is copied.
void LocalAdMediation::PostError(std::string name, Signal<AdError>& signal, AdError error) {
  Post(std::move(name), {std::to_string(error.code), error.message}, [&signal, error] { signal.Emit(error); });
}

// Read when a load fails, not when it starts, so SetLoadError still affects a load under way.
AdError LocalAdMediation::LoadError(AdKind kind) {
  const AdUnitConfig& unit = Unit(kind);
  return {unit.loadErrorCode, unit.loadErrorMessage};
}

void LocalAdMediation::SetFill(AdKind kind, FillSchedule fill) { Unit(kind).fill = std::move(fill); }

void LocalAdMediation::SetLoadError(AdKind kind, int code, std::string message) {
  Unit(kind).loadErrorCode = code;
  Unit(kind).loadErrorMessage = std::move(message);
}

ShowScript& LocalAdMediation::Script(AdKind kind) { return Unit(kind).shows; }

// The order matters. The clock moves first because the show and the loads compare against it.
// Loads are finished before a new one is started, so even a rewarded load with loadSeconds 0 takes
// until the next Update. Delivery comes last, so events caused in this step reach the game in the
// same Update.
void LocalAdMediation::Update(float unscaledDeltaSeconds) {
  // A negative or NaN delta counts as 0, so the clock does not run backwards.
  const float dt = unscaledDeltaSeconds > 0 ? unscaledDeltaSeconds : 0;
  seconds_ += dt;
  AdvanceShow(dt);
  FinishLoads();
  StartRewardedLoadWhenDue();
  queue_.Deliver();
}

// --- Loading ---

void LocalAdMediation::StartLoad(Load& load, AdKind kind) {
  load.pending = true;
  // A load started at 2.0 s with loadSeconds 1.5 is answered at the first Update at or after 3.5
  // s.
  load.doneAt = seconds_ + Unit(kind).loadSeconds;
}

// The fill schedule is asked when the load is due, not when it was requested: with afterSeconds
// 30, a load begun at 29 s and due at 31 s fills. Pending is cleared first, so one load takes one
// answer from the schedule.
void LocalAdMediation::FinishLoads() {
  if (bannerLoad_.pending && seconds_ >= bannerLoad_.doneAt) {
    bannerLoad_.pending = false;
    if (config_.banner.fill.NextFill(seconds_)) {
      Post("banner.loaded", {}, [this] {
        if (!banner_.requested) return;  // destroyed while the answer was on its way
        banner_.loaded = true;
        events_.banner.loaded.Emit();
      });
    } else {
      PostError("banner.loadFailed", events_.banner.loadFailed, LoadError(AdKind::Banner));
    }
  }
  if (interstitialLoad_.pending && seconds_ >= interstitialLoad_.doneAt) {
    interstitialLoad_.pending = false;
    if (config_.interstitial.fill.NextFill(seconds_)) {
      // Loaded is set now and ready only inside the callback. Between the two, LoadInterstitial
      // knows an answer is already queued and does not start a second load.
      interstitialLoaded_ = true;
      Post("interstitial.ready", {}, [this] {
        interstitialReady_ = true;
        events_.interstitial.ready.Emit();
      });
    } else {
      PostError("interstitial.loadFailed", events_.interstitial.loadFailed, LoadError(AdKind::Interstitial));
    }
  }
  if (rewardedLoad_.pending && seconds_ >= rewardedLoad_.doneAt) {
    rewardedLoad_.pending = false;
    if (config_.rewardedVideo.fill.NextFill(seconds_)) {
      rewardedLoaded_ = true;
      Post("rewardedVideo.loaded", {}, [this] { events_.rewardedVideo.loaded.Emit(); });
      Post("rewardedVideo.available", {}, [this] {
        rewardedAvailable_ = true;
        events_.rewardedVideo.available.Emit();
      });
    } else {
      // Holds back the automatic reload: a failure at 12 s with retrySeconds 5 allows the next
      // load from 17 s.
      rewardedNextLoadAt_ = seconds_ + config_.rewardedVideo.retrySeconds;
      PostError("rewardedVideo.loadFailed", events_.rewardedVideo.loadFailed, LoadError(AdKind::RewardedVideo));
    }
  }
}

// Keeps one rewarded video in stock. It does nothing while one is loaded, loading or playing, or
// before the retry time. That time starts at 0, so the first Update begins the first load without
// a request from the game.
void LocalAdMediation::StartRewardedLoadWhenDue() {
  bool playing = show_ && overlay_.Kind() == AdKind::RewardedVideo;
  if (rewardedLoaded_ || rewardedLoad_.pending || playing || seconds_ < rewardedNextLoadAt_) return;
  StartLoad(rewardedLoad_, AdKind::RewardedVideo);
}

// --- Banner ---

void LocalAdMediation::LoadBanner(BannerSize size, BannerPosition position) {
  Call("LoadBanner", {SizeName(size), position == BannerPosition::Top ? "Top" : "Bottom"});
  // A new request replaces the old banner, as a real network does.
  banner_ = BannerState{true, false, true, size, position, config_.banner.picture};
  // Requesting again while a load is pending restarts its wait.
  StartLoad(bannerLoad_, AdKind::Banner);
}

void LocalAdMediation::DisplayBanner() {
  Call("DisplayBanner");
  if (!banner_.requested) {
    Log::Warning("ads: DisplayBanner without a banner; call LoadBanner first");
    return;
  }
  // Allowed before the load has filled; the banner then appears once it is loaded.
  banner_.visible = true;
}

void LocalAdMediation::HideBanner() {
  Call("HideBanner");
  banner_.visible = false;
}

void LocalAdMediation::DestroyBanner() {
  Call("DestroyBanner");
  banner_ = BannerState{};
  // Drops the unanswered load, so it neither posts an event nor uses up a step of a fill pattern.
  bannerLoad_.pending = false;
}

bool LocalAdMediation::ClickBanner() {
  if (!banner_.OnScreen()) return false;
  Call("ClickBanner");
  Post("banner.clicked", {}, [this] { events_.banner.clicked.Emit(); });
  return true;
}

// --- Interstitial ---

void LocalAdMediation::LoadInterstitial() {
  Call("LoadInterstitial");
  // The answer to the earlier request is on its way.
  if (interstitialLoad_.pending || (interstitialLoaded_ && !interstitialReady_)) return;
  // An interstitial still in stock is announced again without a new load, so a caller waiting for
  // the event gets its answer.
  if (interstitialReady_) {
    Post("interstitial.ready", {}, [this] { events_.interstitial.ready.Emit(); });
    return;
  }
  StartLoad(interstitialLoad_, AdKind::Interstitial);
}

void LocalAdMediation::ShowInterstitial() {
  Call("ShowInterstitial");
  if (show_) {
    PostError("interstitial.showFailed", events_.interstitial.showFailed, {kAdOnScreen, "Another ad is on screen"});
    return;
  }
  // Tests ready rather than loaded, so an ad whose ready event has not been delivered is refused
  // as well.
  if (!interstitialReady_) {
    PostError("interstitial.showFailed", events_.interstitial.showFailed, {kNothingToShow, "No interstitial loaded"});
    return;
  }
  interstitialLoaded_ = interstitialReady_ = false;  // an interstitial plays once
  BeginShow(AdKind::Interstitial, {});
}

// --- Rewarded video ---

void LocalAdMediation::ShowRewardedVideo(std::string_view placementName) {
  Call("ShowRewardedVideo", {std::string(placementName)});
  if (show_) {
    PostError("rewardedVideo.showFailed", events_.rewardedVideo.showFailed, {kAdOnScreen, "Another ad is on screen"});
    return;
  }
  if (!rewardedAvailable_) {
    PostError("rewardedVideo.showFailed", events_.rewardedVideo.showFailed, {kNothingToShow, "No video available"});
    return;
  }
  // Both flags fall together. Clearing loaded lets the next video load, though not before this
  // show has ended.
  rewardedLoaded_ = rewardedAvailable_ = false;
  AdPlacement placement;
  placement.name = placementName.empty() ? std::string(kDefaultPlacement) : std::string(placementName);
  BeginShow(AdKind::RewardedVideo, std::move(placement));
}

// --- The ad on screen ---

void LocalAdMediation::BeginShow(AdKind kind, AdPlacement placement) {
  const AdUnitConfig& unit = Unit(kind);
  ShowOutcome outcome = Script(kind).Next();
  bool rewarded = kind == AdKind::RewardedVideo;
  if (outcome.kind == ShowOutcome::Kind::DisplayFailed) {
    FailShow(kind, {outcome.errorCode, "Display failed"});
    return;
  }
  double duration = unit.showSeconds;
  // A scripted time replaces the length of the show, except for an early close, where it is the
  // moment of closing. With showSeconds 30 and an early close, no time given closes at 15 s and a
  // time of 4 closes at 4 s, both under a 30 s countdown.
  if (outcome.seconds && outcome.kind != ShowOutcome::Kind::ClosedEarly) duration = *outcome.seconds;
  Show show{outcome, placement, seconds_ + outcome.seconds.value_or(duration / 2)};
  show_ = show;
  overlay_.Begin(kind, rewarded ? placement.name : std::string(), static_cast<float>(duration));
  if (rewarded) {
    Post("rewardedVideo.opened", {placement.name}, [this] { events_.rewardedVideo.opened.Emit(); });
    Post("rewardedVideo.unavailable", {}, [this] { events_.rewardedVideo.unavailable.Emit(); });
  } else {
    Post("interstitial.opened", {}, [this] { events_.interstitial.opened.Emit(); });
    Post("interstitial.showSucceeded", {}, [this] { events_.interstitial.showSucceeded.Emit(); });
  }
}

void LocalAdMediation::AdvanceShow(float seconds) {
  if (!show_) return;
  overlay_.Advance(seconds);
  // With autoClose off the show stays until the overlay's close button or one of the automation
  // calls ends it.
  if (!config_.autoClose) return;
  if (show_->outcome.kind == ShowOutcome::Kind::ClosedEarly) {
    if (seconds_ >= show_->closeEarlyAt) FinishShow(false);
  } else if (overlay_.CloseAvailable()) {
    FinishShow(true);
  }
}

// Ends the show once: show_ is copied and reset first, so a second call returns at the test above.
// The copy supplies the placement and the outcome that decide the events.
void LocalAdMediation::FinishShow(bool rewarded) {
  if (!show_) return;
  Show show = *show_;
  show_.reset();
  AdKind kind = overlay_.Kind();
  overlay_.End();
  if (kind == AdKind::Interstitial) {
    Post("interstitial.closed", {}, [this] { events_.interstitial.closed.Emit(); });
    return;
  }
  const AdPlacement placement = show.placement;
  auto postReward = [&] {
    Post("rewardedVideo.rewarded", {placement.name},
         [this, placement] { events_.rewardedVideo.rewarded.Emit(placement); });
  };
  // Some networks report the reward after the close; this outcome swaps the two events so a game
  // can be tried with both orders. A show ended without a reward posts only the close.
  bool rewardAfterClose = show.outcome.kind == ShowOutcome::Kind::RewardAfterClose;
  if (rewarded && !rewardAfterClose) postReward();
  Post("rewardedVideo.closed", {placement.name}, [this] { events_.rewardedVideo.closed.Emit(); });
  if (rewarded && rewardAfterClose) postReward();
  // The next video may load at once. If Update ended the show, the load starts later in that same
  // Update.
  rewardedNextLoadAt_ = seconds_;
}

// Serves a show that never opened and one broken off midway. wasShowing must be read before the
// reset, because a show that opened has already posted its unavailable event in BeginShow.
void LocalAdMediation::FailShow(AdKind kind, AdError error) {
  bool wasShowing = show_.has_value();
  show_.reset();
  overlay_.End();
  if (kind == AdKind::Interstitial) {
    PostError("interstitial.showFailed", events_.interstitial.showFailed, std::move(error));
    return;
  }
  PostError("rewardedVideo.showFailed", events_.rewardedVideo.showFailed, std::move(error));
  // The failed video is gone; the available one was already used up when the show began.
  if (!wasShowing) Post("rewardedVideo.unavailable", {}, [this] { events_.rewardedVideo.unavailable.Emit(); });
  rewardedNextLoadAt_ = seconds_;
}

// Does not wait for the countdown. The reward is granted even if the scripted outcome was an early
// close.
bool LocalAdMediation::CompleteCurrentAd() {
  if (!show_) return false;
  Call("CompleteCurrentAd");
  FinishShow(true);
  return true;
}

bool LocalAdMediation::CloseCurrentAdEarly() {
  if (!show_) return false;
  Call("CloseCurrentAdEarly");
  FinishShow(false);
  return true;
}

bool LocalAdMediation::FailCurrentAd(int errorCode) {
  if (!show_) return false;
  Call("FailCurrentAd", {std::to_string(errorCode)});
  FailShow(overlay_.Kind(), {errorCode, "Display failed"});
  return true;
}

}  // namespace engine
