#pragma once
// The ad-mediation SDK as the game sees it: a banner, interstitials and rewarded videos by
// placement name. Requests return at once; what came of them arrives as events (Events()) at
// a later frame update, on the main thread. A request that cannot be served is always answered
// with a failure event, never with silence.
#include <string_view>

#include "engine/sdk/AdMediationEvents.h"

namespace engine {

enum class BannerSize { Banner, Large, Rectangle, Smart };
enum class BannerPosition { Top, Bottom };

class AdMediation {
 public:
  virtual ~AdMediation() = default;

  AdMediationEvents& Events() { return events_; }

  // Banner: loaded, then shown until hidden or destroyed.
  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  // Interstitials: one is loaded on request and used up by its show.
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  // Rewarded videos load by themselves; availability changes are reported as events.
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(std::string_view placementName) = 0;

  // Delivers the queued events and runs the shown ad; the frame loop calls it once per frame.
  virtual void Update(float unscaledDeltaSeconds) = 0;

 protected:
  AdMediationEvents events_;
};

}  // namespace engine
