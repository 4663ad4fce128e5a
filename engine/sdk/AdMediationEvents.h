#pragma once
// Everything the ad-mediation SDK reports, one signal per event. Connect handlers once at start;
// the SDK emits only from its frame update, on the main thread.
#include "engine/sdk/AdError.h"
#include "engine/sdk/AdPlacement.h"
#include "engine/core/Signal.h"

namespace engine {

struct AdMediationEvents {
  struct Banner {
    Signal<> loaded;
    Signal<AdError> loadFailed;
    Signal<> clicked;
    Signal<> screenPresented;
    Signal<> screenDismissed;
    Signal<> leftApplication;
  };
  struct Interstitial {
    Signal<> ready;  // loaded
    Signal<AdError> loadFailed;
    Signal<> opened;  // displayed
    Signal<> clicked;
    Signal<> showSucceeded;
    Signal<AdError> showFailed;  // display failed
    Signal<> closed;             // hidden
  };
  struct RewardedVideo {
    Signal<> loaded;
    Signal<AdError> loadFailed;
    Signal<> opened;  // displayed
    Signal<> closed;  // hidden
    Signal<> available;
    Signal<> unavailable;
    Signal<AdError> showFailed;  // display failed
    Signal<AdPlacement> rewarded;
    Signal<AdPlacement> clicked;
  };

  Banner banner;
  Interstitial interstitial;
  RewardedVideo rewardedVideo;
};

}  // namespace engine
