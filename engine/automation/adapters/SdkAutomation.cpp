#include "engine/automation/adapters/SdkAutomation.h"

#include <memory>

#include "engine/automation/AutomationDriver.h"
#include "engine/automation/VerbError.h"
#include "engine/sdk/AnalyticsRecord.h"
#include "engine/sdk/LocalAdMediation.h"
#include "engine/sdk/LocalPublisherSdk.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SdkServices.h"

namespace engine {

namespace {

const char* KindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "banner";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::RewardedVideo: return "rewardedVideo";
  }
  // Covers a value that none of the cases names.
  return "unknown";
}

// A null log gives an empty array, so the event sources can pass on a missing log without a test
// of their own.
nlohmann::json Entries(const SdkCallLog* log, std::uint64_t mark) {
  nlohmann::json out = nlohmann::json::array();
  if (log)
    for (const SdkCallEntry& e : log->Since(mark)) out.push_back(SdkCallLog::ToJson(e));
  return out;
}

}  // namespace

void SdkAutomation::Attach(AutomationDriver& driver, PublisherSource publisher, AdsSource ads) {
  auto needPublisher = [publisher]() -> LocalPublisherSdk& {
    LocalPublisherSdk* p = publisher ? publisher() : nullptr;
    if (!p) throw VerbError("the publisher SDK stand-in is not running");
    return *p;
  };
  auto needAds = [ads]() -> LocalAdMediation& {
    LocalAdMediation* a = ads ? ads() : nullptr;
    if (!a) throw VerbError("the ad-mediation SDK stand-in is not running");
    return *a;
  };
  // The shared log: the publisher's, or the ad mediation's when there is no publisher.
  auto mainLog = [publisher, ads]() -> SdkCallLog* {
    if (LocalPublisherSdk* p = publisher ? publisher() : nullptr) return &p->CallLog();
    if (LocalAdMediation* a = ads ? ads() : nullptr) return &a->CallLog();
    return nullptr;
  };
  auto separateAdsLog = [publisher, ads]() -> SdkCallLog* {
    LocalPublisherSdk* p = publisher ? publisher() : nullptr;
    LocalAdMediation* a = ads ? ads() : nullptr;
    if (!p || !a || &p->CallLog() == &a->CallLog()) return nullptr;
    return &a->CallLog();
  };

  SdkControl control;
  control.makeReady = [needPublisher] { needPublisher().MakeReadyNow(); };
  control.completeAd = [needAds] { return needAds().CompleteCurrentAd(); };
  control.closeAd = [needAds] { return needAds().CloseCurrentAdEarly(); };
  control.failAd = [needAds](int code) { return needAds().FailCurrentAd(code); };
  control.state = [publisher, ads] {
    nlohmann::json out = nlohmann::json::object();
    if (LocalPublisherSdk* p = publisher ? publisher() : nullptr)
      out["publisher"] = {{"initialized", p->IsInitialized()}, {"ready", p->IsReady()}};
    if (LocalAdMediation* a = ads ? ads() : nullptr) {
      const AdOverlay& overlay = a->Overlay();
      // Stays null while no overlay is showing, so "onScreen" is there either way and the
      // overlay's details are read only while an ad is up.
      nlohmann::json ad = nullptr;
      if (overlay.IsShowing())
        ad = {{"kind", KindName(overlay.Kind())}, {"placement", overlay.Placement()}, {"secondsLeft", overlay.SecondsLeft()}};
      out["ads"] = {{"interstitialReady", a->IsInterstitialReady()},
                    {"rewardedVideoAvailable", a->IsRewardedVideoAvailable()},
                    {"bannerOnScreen", a->Banner().OnScreen()},
                    {"onScreen", ad}};
    }
    return out;
  };
  driver.SetSdkControl(std::move(control));

  driver.AddEventSource("analytics", EventSource{
                                         [publisher]() -> std::uint64_t {
                                           LocalPublisherSdk* p = publisher ? publisher() : nullptr;
                                           return p ? p->AnalyticsMark() : 0;
                                         },
                                         [publisher](std::uint64_t mark) {
                                           nlohmann::json out = nlohmann::json::array();
                                           if (LocalPublisherSdk* p = publisher ? publisher() : nullptr)
                                             for (const AnalyticsRecord& r : p->Analytics().Since(mark))
                                               out.push_back(AnalyticsRecord::ToJson(r));
                                           return out;
                                         }});
  driver.AddEventSource("sdk", EventSource{[mainLog]() -> std::uint64_t {
                                             SdkCallLog* log = mainLog();
                                             return log ? log->Mark() : 0;
                                           },
                                           [mainLog](std::uint64_t mark) { return Entries(mainLog(), mark); }});
  driver.AddEventSource("ads", EventSource{[separateAdsLog]() -> std::uint64_t {
                                             SdkCallLog* log = separateAdsLog();
                                             return log ? log->Mark() : 0;
                                           },
                                           [separateAdsLog](std::uint64_t mark) { return Entries(separateAdsLog(), mark); }});
}

// The engine is held by reference, so it must outlive the driver's use of both sources.
void SdkAutomation::AttachServices(AutomationDriver& driver, Engine& engine) {
  Attach(
      driver,
      [&engine]() -> LocalPublisherSdk* {
        SdkServices* s = engine.FindService<SdkServices>();
        return s ? &s->publisher() : nullptr;
      },
      [&engine]() -> LocalAdMediation* {
        SdkServices* s = engine.FindService<SdkServices>();
        return s ? &s->ads() : nullptr;
      });
}

}  // namespace engine
