/*
 * Stands between the game and the ad and publisher SDKs: it starts them, shows ads on request, and
 * turns their events into game callbacks and analytics. A request stores its callbacks in statics,
 * the SDK is asked to show, and the opened, rewarded, closed or failed event later runs them
 * through CallOnce. Update drives what no event triggers: the start time-out, load retries, the
 * readiness poll and the idle interstitial. The two playing flags link these paths, because they
 * hold back the idle timer and further interstitials. Awake has to subscribe before it initializes
 * the publisher.
 */
#include "game/sdk/QuorvaneHelper.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Statics.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/sdk/SdkServices.h"
#include "engine/time/Time.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/FunctionSwitch.h"
#include "game/core/GameManger.h"
#include "game/core/LoadingUI.h"
#include "game/core/Voice.h"
#include "game/level/scene/Map.h"
#include "game/level/ui/LevelUI.h"
#include "game/sdk/InterstitialTips.h"

namespace game {

using Q = QuorvaneHelper;

engine::Handle<QuorvaneHelper> Q::Inst;
bool Q::GameCanStart = false;
bool Q::IsInterstitialPlaying = false;
// Holds until InitAbTestGroup sets 15 after the ready signal.
float Q::InterstitialGapTime = 20;
double Q::InterstitialLastShowTime = 0;
ED_Void Q::InterstitialStartCallBack;
ED_Void Q::InterstitialCloseCallBack;
std::vector<ReadyAction> Q::RewardedVideoReadyCallBack;
bool Q::IsRewardedVideoPlaying = false;
ED_Void Q::RewardedVideoStartCallBack;
ED_Void Q::RewardedVideoCloseCallBack;
ED_Void Q::RewardedVideoFailedCallBack;
ED_Void Q::RewardedVideoVideoAdRewarded;
Q::RewardedVideoName Q::RewardedVideo_Name = Q::RewardedVideoName::None;
// The idle limit in seconds, replaced by SetNoOpTimeGap once the SDK is ready.
float Q::NoOpTimeGap = 20;
float Q::NoOpTime = 0;
ENGINE_STATIC(QuorvaneHelper::Inst);
ENGINE_STATIC(QuorvaneHelper::GameCanStart);
ENGINE_STATIC(QuorvaneHelper::IsInterstitialPlaying);
ENGINE_STATIC(QuorvaneHelper::InterstitialGapTime);
ENGINE_STATIC(QuorvaneHelper::InterstitialLastShowTime);
ENGINE_STATIC(QuorvaneHelper::InterstitialStartCallBack);
ENGINE_STATIC(QuorvaneHelper::InterstitialCloseCallBack);
ENGINE_STATIC(QuorvaneHelper::RewardedVideoReadyCallBack);
ENGINE_STATIC(QuorvaneHelper::IsRewardedVideoPlaying);
ENGINE_STATIC(QuorvaneHelper::RewardedVideoStartCallBack);
ENGINE_STATIC(QuorvaneHelper::RewardedVideoCloseCallBack);
ENGINE_STATIC(QuorvaneHelper::RewardedVideoFailedCallBack);
ENGINE_STATIC(QuorvaneHelper::RewardedVideoVideoAdRewarded);
ENGINE_STATIC(QuorvaneHelper::RewardedVideo_Name);
ENGINE_STATIC(QuorvaneHelper::NoOpTimeGap);
ENGINE_STATIC(QuorvaneHelper::NoOpTime);

namespace {

constexpr float kRewardPollSeconds = 20;
// Load retries wait 1, 2, 4 seconds and so on up to 64, then stay at 64.
constexpr float kFirstLoadRetry = 1;
constexpr float kLongestLoadRetry = 64;

// The object the current rewarded request's callbacks belong to (none: they always run).
engine::Handle<engine::Object> g_rewardOwner;
// An empty handle alone cannot tell a request that never had an owner from one whose owner is
// gone. This flag keeps the two apart.
bool g_rewardHasOwner = false;
// A video that closed before its reward arrived keeps its reward here, so a late reward pays
// the request it belongs to and never the one asked for after it.
struct LateReward {
  ED_Void reward;
  engine::Handle<engine::Object> owner;
  bool hasOwner = false;
  // True from a close without a reward until that reward is paid, a new video opens, or a show
  // fails.
  bool pending = false;
} g_lateReward;
// The interstitial load is tried again after a failure, waiting longer each time.
float g_loadRetryDelay = 0;
// Seconds until the next load attempt; a negative value means none is waiting.
float g_loadRetryIn = -1;
ENGINE_STATIC(g_rewardOwner);
ENGINE_STATIC(g_rewardHasOwner);
ENGINE_STATIC(g_lateReward);
ENGINE_STATIC(g_loadRetryDelay);
ENGINE_STATIC(g_loadRetryIn);

// True only for a request that named an owner which no longer exists; its callbacks are then
// dropped instead of run.
bool OwnerGone(const engine::Handle<engine::Object>& owner, bool hasOwner) { return hasOwner && !owner; }

// Empties the slot before invoking, so a second event cannot run the callback again, and a
// callback that starts a new request can fill the slot without having it wiped afterwards. A
// dropped callback is discarded, not kept for later.
void CallOnce(ED_Void& cb, bool dropped) {
  ED_Void take = std::move(cb);
  cb = nullptr;
  if (take && !dropped) take.Invoke();
}

engine::LocalAdMediation& Ads() { return engine::SdkServices::Current().ads(); }
engine::LocalPublisherSdk& Publisher() { return engine::SdkServices::Current().publisher(); }
// Unscaled time, so changing the game's time scale does not stretch or shorten the interstitial
// cool-down.
double RealNow() { return engine::Engine::Current().time().unscaledTime; }

}  // namespace

void Q::Describe(engine::TypeBuilder<QuorvaneHelper>& t) {
  t.Field("crossPromo", &Q::crossPromo)
      .Field("IsLocalABTest", &Q::IsLocalABTest)
      .Field("ABGroup", &Q::ABGroup)
      .Field("AbTestGroup", &Q::AbTestGroup)
      .Field("RewardVideoUpdateTime", &Q::RewardVideoUpdateTime)
      .Field("ShowInterstitialTipsTime", &Q::ShowInterstitialTipsTime);
}

// --- names of the enumerations, as the events carry them ----------------------------------------

std::string Q::NameOf(VideoType v) {
  // Indexed by the enumerator's value, so the strings have to stay in the order of the enum, and a
  // new enumerator needs its string at the same position. The same holds for the other NameOf
  // tables. The text is sent as an event name or parameter, so editing a string changes what the
  // analytics receive.
  static const char* names[] = {"InterstitialAdShow", "InterstitialAdShowFailed", "InterstitialAdOpen",
                                "InterstitialAdClose", "InterstitialAdClick",     "RewardedVideoShow",
                                "RewardedVideoShowFailed", "RewardedVideoOpen",   "RewardedVideoClose",
                                "RewardedVideoGetReward", "RewardedVideoClick",   "BannerShow",
                                "BannerLoaded",        "BannerLoadFailed",        "BannerClick"};
  return names[static_cast<int>(v)];
}
std::string Q::NameOf(InterstitialFailedReason v) {
  static const char* names[] = {"None", "CoolDown", "NotReady", "other"};
  return names[static_cast<int>(v)];
}
std::string Q::NameOf(RewardedVideoFailedReason v) {
  static const char* names[] = {"None", "NotReady", "other"};
  return names[static_cast<int>(v)];
}
std::string Q::NameOf(BannerLoadFailedReason v) {
  static const char* names[] = {"None", "other"};
  return names[static_cast<int>(v)];
}
std::string Q::NameOf(CheakType v) {
  static const char* names[] = {
      "BackTrunkOpen",   "BackTrunkFinish",  "FrontTrunkOpen",   "FrontTrunkFinish", "CheakHead",
      "CheakId",         "CheakFakeCard",    "SearchStart",      "SearchEnd",        "SavePeapleStart",
      "SavePeapleEnd",   "CarCutStart",      "CarCutEnd",        "CarFireStart",     "CarFireEnd",
      "RefuelStart",     "RefuelEnd",        "MaintenanceEngineStart", "MaintenanceEngineEnd",
      "SnipeStart",      "SnipeEnd",         "RunGameStart",     "RunGameEnd",       "ScanCarGameStart",
      "ScanCarGameEnd",  "BreakCarGameStart", "BreakCarGameEnd", "CourtGameStart",   "CourtGameEnd",
      "Arrest",          "Relese"};
  return names[static_cast<int>(v)];
}
std::string Q::NameOf(RewardedVideoName v) {
  static const char* names[] = {"None",              "Skip_Level",       "End_Level_Winning", "Gift_Progression",
                                "Salary_Multiplier", "Offline_Earnings", "Extra_Cash",        "Skin_Store",
                                "Skin_GameResult",   "Skin_ToolToSkin"};
  return names[static_cast<int>(v)];
}

// --- creation and the start-up handshake ----------------------------------------------------------

void Q::Awake() {
  Inst = this;
  gameObject()->DontDestroyOnLoad();
  // The SDKs call back only while the gateway lives: its subscriptions end with it.
  auto& publisher = Publisher();
  auto& ev = Ads().Events();
  connections_.push_back(publisher.AddReadyListener(Guard([this] { OnQuorvaneReadyEvent(); })));
  Listen(ev.rewardedVideo.opened, &Q::RewardedVideoOnAdOpenedEvent);
  Listen(ev.rewardedVideo.closed, &Q::RewardedVideoOnAdClosedEvent);
  Listen(ev.rewardedVideo.available, &Q::RewardedVideoOnAdAvailable);
  Listen(ev.rewardedVideo.unavailable, &Q::RewardedVideoOnAdUnavailable);
  Listen(ev.rewardedVideo.showFailed, &Q::RewardedVideoOnAdShowFailedEvent);
  Listen(ev.rewardedVideo.rewarded, &Q::RewardedVideoOnAdRewardedEvent);
  Listen(ev.rewardedVideo.clicked, &Q::RewardedVideoOnAdClickedEvent);
  Listen(ev.interstitial.ready, &Q::InterstitialOnAdReadyEvent);
  Listen(ev.interstitial.loadFailed, &Q::InterstitialOnAdLoadFailed);
  Listen(ev.interstitial.opened, &Q::InterstitialOnAdOpenedEvent);
  Listen(ev.interstitial.clicked, &Q::InterstitialOnAdClickedEvent);
  Listen(ev.interstitial.showSucceeded, &Q::InterstitialOnAdShowSucceededEvent);
  Listen(ev.interstitial.showFailed, &Q::InterstitialOnAdShowFailedEvent);
  Listen(ev.interstitial.closed, &Q::InterstitialOnAdClosedEvent);
  Listen(ev.banner.loaded, &Q::BannerOnAdLoadedEvent);
  Listen(ev.banner.loadFailed, &Q::BannerOnAdLoadFailedEvent);
  Listen(ev.banner.clicked, &Q::BannerOnAdClickedEvent);
  Listen(ev.banner.screenPresented, &Q::BannerOnAdScreenPresentedEvent);
  Listen(ev.banner.screenDismissed, &Q::BannerOnAdScreenDismissedEvent);
  Listen(ev.banner.leftApplication, &Q::BannerOnAdLeftApplicationEvent);
  // The loading screen and the subscriptions come before Initialize, so a ready signal raised
  // during that call already finds its listener and the screen that GameStart closes.
  LoadingUI::Create();
  publisher.Initialize();
}

// Disconnects what connections_ holds, the ready listener among it, so the SDK does not call into
// a destroyed component.
void Q::OnDestroy() {
  for (auto& c : connections_) c.Disconnect();
  connections_.clear();
}

void Q::OnQuorvaneReadyEvent() {
  // A repeated ready signal would load the banner and the interstitial again and restart the
  // cool-down, so only the first one counts.
  if (readySeen_) return;
  readySeen_ = true;
  engine::Log::Info("<color=green>OnQuorvaneReadyEvent</color>");
  LoadBanner();
  InitInterstitial();
  InitAbTestGroup();
  // A ready signal after the time-out still brings the ads; the game has already started.
  if (!GameCanStart) GameStart();
}

void Q::InitAbTestGroup() {
  AbTestGroup = Publisher().GetRemoteInt("GameOpt", 0);
  FunctionSwitch::InitInterstitialNewCD();
  // From here on the gated interstitial needs more than 15 seconds since the last one, instead of
  // the initial 20.
  InterstitialGapTime = 15;
  SetNoOpTimeGap();
  engine::Log::Info("AbTest:", AbTestGroup);
}

void Q::SetNoOpTimeGap() { NoOpTimeGap = FunctionSwitch::GetNoOpTimeGap(); }

// Reached from the ready signal or from the time-out, whichever comes first. GameCanStart keeps
// the other from starting the game a second time.
void Q::GameStart() {
  GameCanStart = true;
  LoadingUI::StartGame();
  LevelUI::SetMaskVisible(false);
}

// --- per frame: ready time-out, load retries, idle timer and readiness poll ----------------------

void Q::Update() {
  const float dt = engine::Time::deltaTime();
  if (!GameCanStart && !readySeen_) {
    // Counted in unscaled time, so a paused time scale cannot hold the player on the loading
    // screen.
    readyWait_ += engine::Time::unscaledDeltaTime();
    if (readyWait_ >= ReadyTimeOut) {
      engine::Log::Warning("QuorvaneHelper: the SDK is not ready after ", ReadyTimeOut,
                           " s; the game starts without ads until it is");
      GameStart();
    }
  }
  // The countdown drops below zero in the frame it fires, and that also switches it off. One
  // failure therefore leads to one new load; the next failure sets the timer again.
  if (g_loadRetryIn >= 0) {
    g_loadRetryIn -= engine::Time::unscaledDeltaTime();
    if (g_loadRetryIn < 0) Ads().LoadInterstitial();
  }

  if (engine::Input::GetMouseButtonDown(0)) ResetNoOpTime();
  RewardVideoUpdateTime += dt;
  if (RewardVideoUpdateTime >= kRewardPollSeconds) {
    // Subtracting the period keeps the remainder: 20.3 becomes 0.3, so the polls do not drift
    // later with every round.
    RewardVideoUpdateTime -= kRewardPollSeconds;
    CallReadyListeners(RewardedVideoIsReady());
  }
  // The idle time stands still while an ad plays. The retry countdown and the readiness poll above
  // keep running.
  if (IsInterstitialPlaying || IsRewardedVideoPlaying) return;
  NoOpTime += dt;
  // With a gap of 20 and a lead of 3, the badge is asked for in each frame from 17 on; ShowTips
  // ignores the repeats while it is showing.
  if (NoOpTime >= NoOpTimeGap - ShowInterstitialTipsTime && FunctionSwitch::CanPlayInitInterstitial())
    InterstitialTips::ShowTips(ShowInterstitialTipsTime);
  if (NoOpTime >= NoOpTimeGap) {
    InterstitialTips::HideTips();
    // Reset before the attempt, so a refused interstitial waits a whole new gap instead of being
    // tried again in the next frame. This path skips the cool-down, since the idle gap already
    // spaces it.
    NoOpTime = 0;
    JustShowInterstitial(nullptr, nullptr);
  }
}

// --- level notices and analytics -------------------------------------------------------------------

void Q::LevelStart() { Publisher().LevelStarted(GameManger::GetDay(), [] {}); }

void Q::LevelEnd(bool IsWin) {
  if (IsWin)
    Publisher().LevelCompleted(GameManger::GetDay(), [] {}, "");
  else
    Publisher().LevelFailed(GameManger::GetDay(), [] {}, "");
}

void Q::TrackEvent(const std::string& eventName) { Publisher().TrackEvent(eventName, "", "", ""); }

// The publisher's event takes exactly three parameters. Missing ones go out as empty strings and
// those after the third are ignored: {"4", "2"} is sent as "4", "2" and "".
void Q::TrackEvent(const std::string& eventName, std::initializer_list<std::string> param) {
  std::string c[3];
  int i = 0;
  for (const std::string& p : param)
    if (i < 3) c[i++] = p;
  Publisher().TrackEvent(eventName, c[0], c[1], c[2]);
}

void Q::LevelOperationEvent(CheakType cheak) {
  // Outside a level there is no Map, and the event then carries car index 0.
  const int carIndex = Map::Inst ? Map::Inst->GetCarIndex() : 0;
  TrackEvent("LevelOperation", {std::to_string(GameManger::GetDay()), std::to_string(carIndex), NameOf(cheak)});
}

void Q::BuyPeopleSkin(int id) { TrackEvent("BuyPeopleSkin", {std::to_string(id)}); }
void Q::UsePeopleSkin(int id) { TrackEvent("UsePeopleSkin", {std::to_string(id)}); }
void Q::HomeToolUnlock(int roomId, int id) { TrackEvent("HomeToolUnlock", {std::to_string(roomId), std::to_string(id)}); }
void Q::RoomUnlock(int id) { TrackEvent("RoomUnlock", {std::to_string(id)}); }

// The reason decides the parameters. None sends the day alone, other adds the server's code, and
// the remaining reasons add their name: day 5 with CoolDown sends "5" and "CoolDown".
// FailedServerCode matters only for other.
void Q::InterstitialEvent(VideoType type, int day, InterstitialFailedReason reason, int FailedServerCode) {
  const std::string d = std::to_string(day);
  if (reason == InterstitialFailedReason::None)
    TrackEvent(NameOf(type), {d});
  else if (reason == InterstitialFailedReason::other)
    TrackEvent(NameOf(type), {d, std::to_string(FailedServerCode)});
  else
    TrackEvent(NameOf(type), {d, NameOf(reason)});
}

void Q::RewardedVideoEvent(VideoType type, int day, RewardedVideoFailedReason reason, int FailedServerCode) {
  // The placement is read from the static, not passed in, so RewardedVideo_Name has to be set
  // before this call.
  const std::string placement = NameOf(RewardedVideo_Name);
  const std::string d = std::to_string(day);
  if (reason == RewardedVideoFailedReason::None)
    TrackEvent(NameOf(type), {placement, d});
  else if (reason == RewardedVideoFailedReason::other)
    TrackEvent(NameOf(type), {placement, d, std::to_string(FailedServerCode)});
  else
    TrackEvent(NameOf(type), {placement, d, NameOf(reason)});
}

void Q::BannerEvent(VideoType type, BannerLoadFailedReason reason, int FailedServerCode) {
  if (reason == BannerLoadFailedReason::None)
    TrackEvent(NameOf(type));
  else if (reason == BannerLoadFailedReason::other)
    TrackEvent(NameOf(type), {std::to_string(FailedServerCode)});
  else
    TrackEvent(NameOf(type), {NameOf(reason)});
}

// --- banner, privacy, cross promotion --------------------------------------------------------------

void Q::LoadBanner() {
  Ads().LoadBanner(engine::BannerSize::Smart, engine::BannerPosition::Bottom);
  BannerEvent(VideoType::BannerShow, BannerLoadFailedReason::None, 0);
}
void Q::SetBannerVisible(bool able) {
  if (able)
    Ads().DisplayBanner();
  else
    Ads().HideBanner();
}
void Q::DestroyBanner() { Ads().DestroyBanner(); }

void Q::BannerOnAdLoadedEvent() {
  engine::Log::Info("<color=green>BannerAdLoadedEvent</color>");
  BannerEvent(VideoType::BannerLoaded, BannerLoadFailedReason::None, 0);
}
void Q::BannerOnAdLoadFailedEvent(const engine::AdError& error) {
  engine::Log::Info("<color=green>BannerAdLoadFailedEvent:", error.ToString(), "</color>");
  BannerEvent(VideoType::BannerLoadFailed, BannerLoadFailedReason::other, error.code);
}
void Q::BannerOnAdClickedEvent() {
  engine::Log::Info("<color=green>BannerAdClickedEvent</color>");
  BannerEvent(VideoType::BannerClick, BannerLoadFailedReason::None, 0);
}
void Q::BannerOnAdScreenPresentedEvent() { engine::Log::Info("<color=green>BannerAdScreenPresentedEvent</color>"); }
void Q::BannerOnAdScreenDismissedEvent() { engine::Log::Info("<color=green>BannerAdScreenDismissedEvent</color>"); }
void Q::BannerOnAdLeftApplicationEvent() { engine::Log::Info("<color=green>BannerAdLeftApplicationEvent</color>"); }

void Q::SetCrossPromoActive(bool active) {
  // Without a live gateway neither the publisher's widget nor the scene object is touched.
  QuorvaneHelper* q = Inst.Get();
  if (!q) return;
  // The publisher draws its own widget; a scene object named in the template follows it.
  Publisher().CrossPromo().SetActive(active);
  if (engine::GameObject* w = q->crossPromo.Get()) w->SetActive(active);
}
void Q::OpenCrossPromo() { SetCrossPromoActive(true); }
void Q::HideCrossPromo() { SetCrossPromoActive(false); }
void Q::OpenGDPR() { Publisher().OpenPrivacyPage([] {}); }

int Q::GetAbGroup() {
  QuorvaneHelper* q = Inst.Get();
  if (!q) return 0;
  // The local switch lets the group set in the template replace the remote one. Without a gateway
  // the group is 0.
  return q->IsLocalABTest ? q->ABGroup : q->AbTestGroup;
}

// --- shared by both ad kinds ------------------------------------------------------------------------

void Q::VideoStartThing() { Voice::PauseGlobalVoice(); }
void Q::VideoCloseThing() { Voice::ResumeGlobalVoice(); }

// Clearing the timer and hiding the badge belong together: a badge left up would go on counting
// towards an ad that is no longer due.
void Q::ResetNoOpTime() {
  NoOpTime = 0;
  InterstitialTips::HideTips();
}

void Q::ResetInterstitialTime() { InterstitialLastShowTime = RealNow(); }

// --- interstitials ----------------------------------------------------------------------------------

void Q::InitInterstitial() {
  Ads().LoadInterstitial();
  // The cool-down starts here even though nothing has been shown, so the first gated interstitial
  // also has to wait out the gap.
  ResetInterstitialTime();
}

// The variant for ordinary breaks in play, which respects the cool-down; JustShowInterstitial
// differs only in skipping it.
bool Q::ShowInterstitial(ED_Void StartCallBack, ED_Void CloseCallBack) {
  return ShowInterstitialGated(true, std::move(StartCallBack), std::move(CloseCallBack));
}

bool Q::JustShowInterstitial(ED_Void StartCallBack, ED_Void CloseCallBack) {
  return ShowInterstitialGated(false, std::move(StartCallBack), std::move(CloseCallBack));
}

// Returns true once the SDK has been asked to show. On false neither callback is stored or run, so
// the caller has to carry on by itself. The first two refusals are silent, while cool-down and
// not-ready are reported as events.
bool Q::ShowInterstitialGated(bool coolDown, ED_Void start, ED_Void close) {
  if (!FunctionSwitch::CanPlayInitInterstitial()) return false;
  if (IsRewardedVideoPlaying || IsInterstitialPlaying) return false;
  const int day = GameManger::GetDay();
  // The comparison is strict: with a gap of 15, exactly 15 seconds after the last ad is still
  // refused.
  if (coolDown && !(RealNow() - InterstitialLastShowTime > InterstitialGapTime)) {
    InterstitialEvent(VideoType::InterstitialAdShowFailed, day, InterstitialFailedReason::CoolDown, 0);
    return false;
  }
  if (!Ads().IsInterstitialReady()) {
    InterstitialEvent(VideoType::InterstitialAdShowFailed, day, InterstitialFailedReason::NotReady, 0);
    return false;
  }
  // Stored before the show call, because the SDK may raise the opened or failed event from inside
  // it.
  InterstitialStartCallBack = std::move(start);
  InterstitialCloseCallBack = std::move(close);
  Ads().ShowInterstitial();
  InterstitialEvent(VideoType::InterstitialAdShow, day, InterstitialFailedReason::None, 0);
  return true;
}

void Q::RateUs() { engine::Log::Info("<color=red>RateUs</color>"); }

void Q::LoadInterstitialAfterFailure() {
  // Waiting longer after each failure keeps a network without fill from being asked every frame.
  g_loadRetryDelay = g_loadRetryDelay <= 0 ? kFirstLoadRetry : std::min(g_loadRetryDelay * 2, kLongestLoadRetry);
  g_loadRetryIn = g_loadRetryDelay;
}

void Q::InterstitialOnAdReadyEvent() {
  engine::Log::Info("<color=green>InterstitialAdReadyEvent</color>");
  // A successful load ends the series, so the next failure starts again at one second.
  g_loadRetryDelay = 0;
}

void Q::InterstitialOnAdLoadFailed(const engine::AdError& error) {
  engine::Log::Info("<color=green>InterstitialAdLoadFailedEvent:", error.ToString(), "</color>");
  LoadInterstitialAfterFailure();
}

void Q::InterstitialOnAdOpenedEvent() {
  engine::Log::Info("<color=green>InterstitialAdOpenedEvent</color>");
  // The flag goes up before the start callback, so code run from there already sees an ad playing
  // and a further interstitial request is refused.
  IsInterstitialPlaying = true;
  CallOnce(InterstitialStartCallBack, false);
  VideoStartThing();
  InterstitialEvent(VideoType::InterstitialAdOpen, GameManger::GetDay(), InterstitialFailedReason::None, 0);
}

void Q::InterstitialOnAdClickedEvent() {
  engine::Log::Info("<color=green>InterstitialAdClickedEvent</color>");
  InterstitialEvent(VideoType::InterstitialAdClick, GameManger::GetDay(), InterstitialFailedReason::None, 0);
}

void Q::InterstitialOnAdShowSucceededEvent() { engine::Log::Info("<color=green>InterstitialAdShowSucceededEvent</color>"); }

void Q::InterstitialOnAdShowFailedEvent(const engine::AdError& error) {
  engine::Log::Info("<color=green>InterstitialAdShowFailedEvent:", error.ToString(), "</color>");
  ResetNoOpTime();
  // A failure after the ad opened must not leave the game silent.
  const bool wasOpen = IsInterstitialPlaying;
  IsInterstitialPlaying = false;
  // The close callback runs on failure as well, so a caller waiting for the ad to end continues
  // either way. Its start callback may not have run in that case.
  CallOnce(InterstitialCloseCallBack, false);
  if (wasOpen) VideoCloseThing();
  // A failed show uses up the loaded interstitial; without a new load no interstitial would
  // ever show again this run.
  if (!Ads().IsInterstitialReady()) Ads().LoadInterstitial();
  InterstitialEvent(VideoType::InterstitialAdShowFailed, GameManger::GetDay(), InterstitialFailedReason::other,
                    error.code);
}

void Q::InterstitialOnAdClosedEvent() {
  engine::Log::Info("<color=green>InterstitialAdClosedEvent</color>");
  ResetNoOpTime();
  // Lowered before the close callback, which therefore runs with no interstitial marked as
  // playing.
  IsInterstitialPlaying = false;
  // A shown interstitial is used up, so the next one is requested right away to have time to load.
  Ads().LoadInterstitial();
  CallOnce(InterstitialCloseCallBack, false);
  // The cool-down is measured from the moment the ad closes, not from when it was requested, so a
  // long ad does not use up part of the gap.
  ResetInterstitialTime();
  VideoCloseThing();
  InterstitialEvent(VideoType::InterstitialAdClose, GameManger::GetDay(), InterstitialFailedReason::None, 0);
}

// --- rewarded videos --------------------------------------------------------------------------------

bool Q::ShowRewardedVideo(RewardedVideoName VideoName, ED_Void RewardedCallBack, ED_Void StartCallBack,
                          ED_Void CloseCallBack, ED_Void FaildCallBack, engine::Handle<engine::Object> owner) {
  if (!RewardedVideoIsReady()) {
    // The refusal is reported under the placement asked for, but the placement of the request
    // still in flight keeps its name for that request's later events.
    const RewardedVideoName before = RewardedVideo_Name;
    RewardedVideo_Name = VideoName;
    RewardedVideoEvent(VideoType::RewardedVideoShowFailed, GameManger::GetDay(), RewardedVideoFailedReason::NotReady, 0);
    RewardedVideo_Name = before;
    return false;
  }
  // From here the request is accepted and replaces the callbacks of the previous one. They are in
  // place before the show call, in case the SDK answers during it. On a refusal above, none of the
  // passed callbacks run, and the false result is the only notice to the caller.
  RewardedVideo_Name = VideoName;
  RewardedVideoVideoAdRewarded = std::move(RewardedCallBack);
  RewardedVideoStartCallBack = std::move(StartCallBack);
  RewardedVideoCloseCallBack = std::move(CloseCallBack);
  RewardedVideoFailedCallBack = std::move(FaildCallBack);
  // Without a live owner the request counts as ownerless and its callbacks run unconditionally.
  // With one, they are dropped as soon as that object is gone, so they do not reach into a closed
  // screen.
  g_rewardHasOwner = static_cast<bool>(owner);
  g_rewardOwner = owner;
  Ads().ShowRewardedVideo(NameOf(VideoName));
  RewardedVideoEvent(VideoType::RewardedVideoShow, GameManger::GetDay(), RewardedVideoFailedReason::None, 0);
  return true;
}

bool Q::RewardedVideoIsReady() {
  // Checked first because it may be asked while no engine exists; the answer is then false and the
  // ad service is left alone.
  engine::Engine* e = engine::Engine::TryCurrent();
  return e && Ads().IsRewardedVideoAvailable();
}

void Q::AddRewardedVideoReadyCallBack(ReadyAction ation) { RewardedVideoReadyCallBack.push_back(std::move(ation)); }

void Q::RemoveRewardedVideoReadyCallBack(const ReadyAction& ation) {
  // Removes one equal entry, so a listener that was added twice has to be removed twice. An
  // unknown one is ignored.
  auto it = std::find(RewardedVideoReadyCallBack.begin(), RewardedVideoReadyCallBack.end(), ation);
  if (it != RewardedVideoReadyCallBack.end()) RewardedVideoReadyCallBack.erase(it);
}

void Q::CallReadyListeners(bool ready) {
  // Works on a copy, since a listener may add or remove entries while it is called, which would
  // invalidate the loop. One removed during the round is still called this time.
  const std::vector<ReadyAction> listeners = RewardedVideoReadyCallBack;
  for (const ReadyAction& l : listeners) l.Call(ready);
}

void Q::RewardedVideoOnAdOpenedEvent() {
  engine::Log::Info("<color=green>RewardedVideoAdOpenedEvent2</color>");
  IsRewardedVideoPlaying = true;
  g_lateReward = {};  // a new video is on screen: an older video's reward can no longer come
  CallOnce(RewardedVideoStartCallBack, OwnerGone(g_rewardOwner, g_rewardHasOwner));
  VideoStartThing();
  RewardedVideoEvent(VideoType::RewardedVideoOpen, GameManger::GetDay(), RewardedVideoFailedReason::None, 0);
}

// The reward can arrive on either side of the close. While the video plays, the current request is
// paid; after the close, the parked one is. If neither applies no callback runs, but the event is
// still sent.
void Q::RewardedVideoOnAdRewardedEvent(const engine::AdPlacement& placement) {
  engine::Log::Info("<color=green>RewardedVideoAdRewardedEvent5:", placement.ToString(), "</color>");
  if (IsRewardedVideoPlaying) {
    CallOnce(RewardedVideoVideoAdRewarded, OwnerGone(g_rewardOwner, g_rewardHasOwner));
  } else if (g_lateReward.pending) {
    // The video closed before its reward arrived: pay that video's own request.
    ED_Void late = std::move(g_lateReward.reward);
    const bool dropped = OwnerGone(g_lateReward.owner, g_lateReward.hasOwner);
    // The parked entry is cleared before paying, so a second reward event finds nothing pending.
    g_lateReward = {};
    CallOnce(late, dropped);
  }
  RewardedVideoEvent(VideoType::RewardedVideoGetReward, GameManger::GetDay(), RewardedVideoFailedReason::None, 0);
}

// Closing does not mean the reward is lost. If the video had opened and its reward callback is
// still unused, the callback moves to g_lateReward together with its owner. If the reward came
// first, CallOnce has already emptied the slot and nothing is parked.
void Q::RewardedVideoOnAdClosedEvent() {
  engine::Log::Info("<color=green>RewardedVideoAdClosedEvent4</color>");
  ResetNoOpTime();
  const bool wasOpen = IsRewardedVideoPlaying;
  IsRewardedVideoPlaying = false;
  // A rewarded video restarts the interstitial cool-down too, so a gated interstitial does not
  // follow directly after it.
  ResetInterstitialTime();
  CallOnce(RewardedVideoCloseCallBack, OwnerGone(g_rewardOwner, g_rewardHasOwner));
  // A video that ran to its close can no longer fail to show, so this callback is discarded unrun.
  RewardedVideoFailedCallBack = nullptr;
  if (wasOpen && RewardedVideoVideoAdRewarded) {
    g_lateReward.reward = std::move(RewardedVideoVideoAdRewarded);
    g_lateReward.owner = g_rewardOwner;
    g_lateReward.hasOwner = g_rewardHasOwner;
    g_lateReward.pending = true;
    RewardedVideoVideoAdRewarded = nullptr;
  }
  VideoCloseThing();
  RewardedVideoEvent(VideoType::RewardedVideoClose, GameManger::GetDay(), RewardedVideoFailedReason::None, 0);
}

void Q::RewardedVideoOnAdShowFailedEvent(const engine::AdError& error) {
  engine::Log::Info("<color=green>RewardedVideoAdShowFailedEvent:", error.ToString(), "</color>");
  ResetNoOpTime();
  const bool wasOpen = IsRewardedVideoPlaying;
  IsRewardedVideoPlaying = false;
  // Worked out once before either callback, so both get the same answer even if the first one
  // destroys the owner.
  const bool dropped = OwnerGone(g_rewardOwner, g_rewardHasOwner);
  // The failure callback comes first and the close callback follows, so cleanup placed in the
  // latter runs on this path as well. The reward is dropped, including one parked from an earlier
  // video.
  CallOnce(RewardedVideoFailedCallBack, dropped);
  CallOnce(RewardedVideoCloseCallBack, dropped);
  RewardedVideoVideoAdRewarded = nullptr;
  g_lateReward = {};
  // The sound was paused only if the video had opened, so it is resumed only then.
  if (wasOpen) VideoCloseThing();
  RewardedVideoEvent(VideoType::RewardedVideoShowFailed, GameManger::GetDay(), RewardedVideoFailedReason::other,
                     error.code);
}

void Q::RewardedVideoOnAdClickedEvent(const engine::AdPlacement& placement) {
  engine::Log::Info("<color=green>RewardedVideoAdClickedEvent:", placement.ToString(), "</color>");
  RewardedVideoEvent(VideoType::RewardedVideoClick, GameManger::GetDay(), RewardedVideoFailedReason::None, 0);
}

void Q::RewardedVideoOnAdAvailable() {
  engine::Log::Info("<color=red>RewardedVideoAvailabilityChangedEvent:True</color>");
  // Tells the listeners at once; the poll in Update repeats the state every 20 seconds for those
  // that registered after the change.
  CallReadyListeners(true);
}

void Q::RewardedVideoOnAdUnavailable() {
  engine::Log::Info("<color=red>RewardedVideoAvailabilityChangedEvent:False</color>");
  CallReadyListeners(false);
}

}  // namespace game
