/*
 * Static calls from the game and SDK events arriving at a component instance meet in the static
 * fields here. A show call takes start and close callbacks, and the ad's progress comes back
 * through the event handlers, which are instance members and so need a live component. Fields
 * without static belong to the instance, so static methods reach them only through an object such
 * as Inst.
 */
#pragma once
// The game's one gateway to the publisher and ad-mediation SDKs: start-up handshake, banner,
// interstitials with their gates and the idle timer, rewarded videos by placement, level notices
// and analytics events. Nearly everything is static, so callers never need the instance.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Connection.h"
#include "game/core/Action.h"
#include "game/core/ED_Void.h"

namespace engine {
struct AdError;
struct AdPlacement;
}  // namespace engine

namespace game {

class QuorvaneHelper : public engine::Component {
 public:
  ENGINE_COMPONENT(QuorvaneHelper, void)
  static void Describe(engine::TypeBuilder<QuorvaneHelper>& t);

  // Values 0 to 4 are interstitial steps, 5 to 10 rewarded and 11 to 14 banner. All three ad event
  // methods accept this one type, so the caller has to pass a value from the matching range. The
  // ranges do not line up by offset: InterstitialAdClick is 4, but 4 + 5 is 9,
  // RewardedVideoGetReward, and the rewarded click is 10.
  enum class VideoType {
    InterstitialAdShow = 0,
    InterstitialAdShowFailed = 1,
    InterstitialAdOpen = 2,
    InterstitialAdClose = 3,
    InterstitialAdClick = 4,
    RewardedVideoShow = 5,
    RewardedVideoShowFailed = 6,
    RewardedVideoOpen = 7,
    RewardedVideoClose = 8,
    RewardedVideoGetReward = 9,
    RewardedVideoClick = 10,
    BannerShow = 11,
    BannerLoaded = 12,
    BannerLoadFailed = 13,
    BannerClick = 14,
  };
  // The number behind other differs by kind of ad: 3 here, 2 for rewarded videos, 1 for banners.
  // Casting between these enums would change the reason.
  enum class InterstitialFailedReason { None = 0, CoolDown = 1, NotReady = 2, other = 3 };
  enum class RewardedVideoFailedReason { None = 0, NotReady = 1, other = 2 };
  enum class BannerLoadFailedReason { None = 0, other = 1 };
  // Values count up from BackTrunkOpen = 0 to Relese = 30. An entry inserted in the middle
  // renumbers those after it: one added before SearchStart moves it from 7 to 8, which matters
  // wherever the number itself is stored or sent.
  enum class CheakType {
    BackTrunkOpen = 0,
    BackTrunkFinish,
    FrontTrunkOpen,
    FrontTrunkFinish,
    CheakHead,
    CheakId,
    CheakFakeCard,
    SearchStart,
    SearchEnd,
    SavePeapleStart,
    SavePeapleEnd,
    CarCutStart,
    CarCutEnd,
    CarFireStart,
    CarFireEnd,
    RefuelStart,
    RefuelEnd,
    MaintenanceEngineStart,
    MaintenanceEngineEnd,
    SnipeStart,
    SnipeEnd,
    RunGameStart,
    RunGameEnd,
    ScanCarGameStart,
    ScanCarGameEnd,
    BreakCarGameStart,
    BreakCarGameEnd,
    CourtGameStart,
    CourtGameEnd,
    Arrest,
    Relese,
  };
  enum class RewardedVideoName {
    None = 0,
    Skip_Level,
    End_Level_Winning,
    Gift_Progression,
    Salary_Multiplier,
    Offline_Earnings,
    Extra_Cash,
    Skin_Store,
    Skin_GameResult,
    Skin_ToolToSkin,
  };

  // Scoped enums do not convert to each other, so the argument's type alone picks the overload,
  // even for None and other, which several of them share.
  static std::string NameOf(VideoType v);
  static std::string NameOf(InterstitialFailedReason v);
  static std::string NameOf(RewardedVideoFailedReason v);
  static std::string NameOf(BannerLoadFailedReason v);
  static std::string NameOf(CheakType v);
  static std::string NameOf(RewardedVideoName v);

  static constexpr float NoThanksButtonShowTime = 1.5f;
  // Without a ready signal the game starts on its own after this long, without ads.
  static constexpr float ReadyTimeOut = 15.0f;

  // Static, so it outlasts the component it refers to; test what Get() returns before using it.
  static engine::Handle<QuorvaneHelper> Inst;
  static bool GameCanStart;
  static bool IsInterstitialPlaying;
  static float InterstitialGapTime;
  // Start of the cool-down, on the game's real-time clock (not the device's wall clock).
  static double InterstitialLastShowTime;
  static ED_Void InterstitialStartCallBack;
  static ED_Void InterstitialCloseCallBack;
  // A list, unlike the single callback slots around it, so many buttons can follow readiness at
  // once. Entries have to be matched by key, since VideoButton removes its entry with a newly
  // built ReadyAction.
  static std::vector<ReadyAction> RewardedVideoReadyCallBack;
  static bool IsRewardedVideoPlaying;
  static ED_Void RewardedVideoStartCallBack;
  static ED_Void RewardedVideoCloseCallBack;
  static ED_Void RewardedVideoFailedCallBack;
  static ED_Void RewardedVideoVideoAdRewarded;
  static RewardedVideoName RewardedVideo_Name;
  static float NoOpTimeGap;
  static float NoOpTime;

  // Template data. `crossPromo`, when set, is a scene object shown and hidden together with the
  // publisher's cross-promotion widget.
  engine::Handle<engine::GameObject> crossPromo;
  bool IsLocalABTest = false;
  int ABGroup = 0;
  int AbTestGroup = 0;
  float RewardVideoUpdateTime = 0;
  float ShowInterstitialTipsTime = 3;

  // Level notices and analytics.
  static void LevelStart();
  static void LevelEnd(bool IsWin);
  static void TrackEvent(const std::string& eventName);
  // The list's strings live only until the calling statement ends, so anything kept for later must
  // be copied out of param.
  static void TrackEvent(const std::string& eventName, std::initializer_list<std::string> param);
  static void LevelOperationEvent(CheakType cheak);
  static void BuyPeopleSkin(int id);
  static void UsePeopleSkin(int id);
  static void HomeToolUnlock(int roomId, int id);
  static void RoomUnlock(int id);
  static void InterstitialEvent(VideoType type, int day, InterstitialFailedReason reason, int FailedServerCode);
  static void RewardedVideoEvent(VideoType type, int day, RewardedVideoFailedReason reason, int FailedServerCode);
  static void BannerEvent(VideoType type, BannerLoadFailedReason reason, int FailedServerCode);

  // Banner, privacy page, cross promotion, A/B group.
  static void LoadBanner();
  static void SetBannerVisible(bool able);
  static void DestroyBanner();
  static void OpenCrossPromo();
  static void HideCrossPromo();
  static void OpenGDPR();
  static int GetAbGroup();

  // Shared by both kinds of full-screen ad.
  static void VideoStartThing();
  static void VideoCloseThing();
  static void ResetNoOpTime();
  static void ResetInterstitialTime();
  void SetNoOpTimeGap();

  // Interstitials.
  static bool ShowInterstitial(ED_Void StartCallBack, ED_Void CloseCallBack);
  static bool JustShowInterstitial(ED_Void StartCallBack, ED_Void CloseCallBack);
  static void RateUs();

  // Rewarded videos. `owner`, when given, is the object the callbacks belong to: once it is
  // destroyed, its reward and callbacks are dropped.
  static bool ShowRewardedVideo(RewardedVideoName VideoName, ED_Void RewardedCallBack, ED_Void StartCallBack = nullptr,
                                ED_Void CloseCallBack = nullptr, ED_Void FaildCallBack = nullptr,
                                engine::Handle<engine::Object> owner = nullptr);
  static bool RewardedVideoIsReady();
  static void AddRewardedVideoReadyCallBack(ReadyAction ation);
  // Can be called for an entry already removed: VideoButton removes on request and again in
  // OnDestroy, so a missing key has to be harmless.
  static void RemoveRewardedVideoReadyCallBack(const ReadyAction& ation);


 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnQuorvaneReadyEvent();
  static void InitInterstitial();
  void InitAbTestGroup();
  void GameStart();
  static bool ShowInterstitialGated(bool coolDown, ED_Void start, ED_Void close);
  static void LoadInterstitialAfterFailure();
  static void CallReadyListeners(bool ready);
  static void SetCrossPromoActive(bool active);

  void BannerOnAdLoadedEvent();
  void BannerOnAdLoadFailedEvent(const engine::AdError& error);
  void BannerOnAdClickedEvent();
  void BannerOnAdScreenPresentedEvent();
  void BannerOnAdScreenDismissedEvent();
  void BannerOnAdLeftApplicationEvent();
  void InterstitialOnAdReadyEvent();
  void InterstitialOnAdLoadFailed(const engine::AdError& error);
  void InterstitialOnAdOpenedEvent();
  void InterstitialOnAdClickedEvent();
  void InterstitialOnAdShowSucceededEvent();
  void InterstitialOnAdShowFailedEvent(const engine::AdError& error);
  void InterstitialOnAdClosedEvent();
  void RewardedVideoOnAdOpenedEvent();
  // Closing and earning the reward arrive as separate events with separate callback slots, so a
  // close alone does not prove a reward.
  void RewardedVideoOnAdClosedEvent();
  void RewardedVideoOnAdAvailable();
  void RewardedVideoOnAdUnavailable();
  void RewardedVideoOnAdShowFailedEvent(const engine::AdError& error);
  void RewardedVideoOnAdRewardedEvent(const engine::AdPlacement& placement);
  void RewardedVideoOnAdClickedEvent(const engine::AdPlacement& placement);

  // The handlers run on this object, so a subscription that outlived it would call into a
  // destroyed component.
  std::vector<engine::Connection> connections_;
  float readyWait_ = 0;
  bool readySeen_ = false;
};

}  // namespace game
