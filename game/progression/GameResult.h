#pragma once
// The result screen that ends every day. A won day is booked (level, salary, promotion, tool
// progress) and walks the player through its panels: money and multiplier wheel, tool progress or
// a skin offer, the chief's talk, salary, the new rank's skin; a lost day offers a replay or a skip
// by video. It always ends by handing over to the level flow and closing itself.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "game/core/Action.h"
#include "game/core/ScreenBase.h"
#include "game/sdk/QuorvaneHelper.h"
#include "game/sdk/VideoButton.h"

namespace game {

class ItemUnlockTemplate;
class OfficerStateTemplate;

class GameResult : public ScreenBase<GameResult> {
 public:
  ENGINE_COMPONENT(GameResult, void)
  static void Describe(engine::TypeBuilder<GameResult>& t);

  SCREEN_ROOT(GameResult)
  SCREEN_ROOT_COMPONENT(GameResult, RectTransform)
  // Fail panel and the shared buttons.
  SCREEN_NODE(fail)
  SCREEN_NODE(Skip)
  SCREEN_NODE_COMPONENT(Skip, Button)
  SCREEN_NODE_COMPONENT(Skip, VideoButton)
  SCREEN_NODE(replay)
  SCREEN_NODE_COMPONENT(replay, Button)
  SCREEN_NODE(win)
  SCREEN_NODE(next)
  SCREEN_NODE_COMPONENT(next, Button)
  SCREEN_NODE(home)
  SCREEN_NODE_COMPONENT(home, Button)
  // Money panel and the wheel.
  SCREEN_NODE(moneyGroup)
  SCREEN_NODE(addmoneyText)
  SCREEN_NODE_COMPONENT(addmoneyText, Text)
  SCREEN_NODE(moneyMultiply)
  SCREEN_NODE_COMPONENT(moneyMultiply, Button)
  SCREEN_NODE_COMPONENT(moneyMultiply, VideoButton)
  SCREEN_NODE(moneyMultiplyText)
  SCREEN_NODE_COMPONENT(moneyMultiplyText, Text)
  SCREEN_NODE(moneyMultiplyValue)
  SCREEN_NODE_COMPONENT(moneyMultiplyValue, Text)
  SCREEN_NODE(Collect)
  SCREEN_NODE_COMPONENT(Collect, Button)
  SCREEN_NODE(moneyMultiplyPlaneText1)
  SCREEN_NODE_COMPONENT(moneyMultiplyPlaneText1, Text)
  SCREEN_NODE(moneyMultiplyPlaneText2)
  SCREEN_NODE_COMPONENT(moneyMultiplyPlaneText2, Text)
  SCREEN_NODE(moneyMultiplyPlaneText3)
  SCREEN_NODE_COMPONENT(moneyMultiplyPlaneText3, Text)
  SCREEN_NODE(moneyMultiplyPlaneText4)
  SCREEN_NODE_COMPONENT(moneyMultiplyPlaneText4, Text)
  SCREEN_NODE(moneyMultiplyPlaneText5)
  SCREEN_NODE_COMPONENT(moneyMultiplyPlaneText5, Text)
  SCREEN_NODE(moneyMultiplyPlane1)
  SCREEN_NODE(moneyMultiplyPlane2)
  SCREEN_NODE(moneyMultiplyPlane3)
  SCREEN_NODE(moneyMultiplyPlane4)
  SCREEN_NODE(moneyMultiplyPlane5)
  SCREEN_NODE(pointGroup)
  SCREEN_NODE(moneyBg)
  SCREEN_NODE(moneyValue)
  SCREEN_NODE_COMPONENT(moneyValue, Text)
  // Tool progress, acceleration and the chief's talk.
  SCREEN_NODE(itemGroup)
  SCREEN_NODE(item1)
  SCREEN_NODE_COMPONENT(item1, Image)
  SCREEN_NODE(item2)
  SCREEN_NODE_COMPONENT(item2, Image)
  SCREEN_NODE(itemProGressText)
  SCREEN_NODE_COMPONENT(itemProGressText, Text)
  SCREEN_NODE(itemname)
  SCREEN_NODE_COMPONENT(itemname, Text)
  SCREEN_NODE(Accelerate)
  SCREEN_NODE_COMPONENT(Accelerate, Button)
  SCREEN_NODE_COMPONENT(Accelerate, VideoButton)
  SCREEN_NODE(AccelerateText)
  SCREEN_NODE_COMPONENT(AccelerateText, Text)
  SCREEN_NODE(AccelerateNoThanks)
  SCREEN_NODE_COMPONENT(AccelerateNoThanks, Button)
  SCREEN_NODE(unlockTaking)
  SCREEN_NODE(boss)
  SCREEN_NODE(Bossicon)
  SCREEN_NODE(BossiconItem)
  SCREEN_NODE_COMPONENT(BossiconItem, Image)
  SCREEN_NODE(Bossiconbottom)
  SCREEN_NODE(me)
  SCREEN_NODE(meText)
  SCREEN_NODE_COMPONENT(meText, Text)
  SCREEN_NODE(getit)
  SCREEN_NODE_COMPONENT(getit, Button)
  // Salary, new rank skin, tool-to-skin offer.
  SCREEN_NODE(weekMoney)
  SCREEN_NODE(weekMoneyValue)
  SCREEN_NODE_COMPONENT(weekMoneyValue, Text)
  SCREEN_NODE(clam)
  SCREEN_NODE_COMPONENT(clam, Button)
  SCREEN_NODE(weekCollectVideo)
  SCREEN_NODE_COMPONENT(weekCollectVideo, Button)
  SCREEN_NODE_COMPONENT(weekCollectVideo, VideoButton)
  SCREEN_NODE(weekCollect)
  SCREEN_NODE_COMPONENT(weekCollect, Button)
  SCREEN_NODE(NewSkin)
  SCREEN_NODE(NewSkinImg)
  SCREEN_NODE_COMPONENT(NewSkinImg, Image)
  SCREEN_NODE(NewSkinViode)
  SCREEN_NODE_COMPONENT(NewSkinViode, Button)
  SCREEN_NODE_COMPONENT(NewSkinViode, VideoButton)
  SCREEN_NODE(NewSkinNoThank)
  SCREEN_NODE_COMPONENT(NewSkinNoThank, Button)
  SCREEN_NODE(ToolToSkin)
  SCREEN_NODE(ToolToSkinImg)
  SCREEN_NODE_COMPONENT(ToolToSkinImg, Image)
  SCREEN_NODE(ToolToSkinViode)
  SCREEN_NODE_COMPONENT(ToolToSkinViode, Button)
  SCREEN_NODE_COMPONENT(ToolToSkinViode, VideoButton)
  SCREEN_NODE(ToolToSkinNoThank)
  SCREEN_NODE_COMPONENT(ToolToSkinNoThank, Button)

  // Opens the result screen when none is open; otherwise returns the open one unchanged, so the
  // first verdict of a day stands.
  static GameResult* Create(bool iswin);

  static constexpr float TakeGap = 1.0f;
  static constexpr const char* kSweepId = "MoneyMultiplyPlaneMove";

  bool iswin = false;
  const ItemUnlockTemplate* itemTmp = nullptr;
  float itemPorgress = 0;
  float newProgress = 0;
  bool IsShowUnlockUi = false;
  bool talkShown = false;  // the chief's talk has begun on this screen
  int salary = 0;
  const OfficerStateTemplate* NextOfficer = nullptr;
  bool IsVideoUnlockItemMap = false;
  float pointGroupRotationTarget = 40;
  float nowAngle = 0;
  engine::Vector3 pointGroupRotation{0, 0, 0};
  engine::Handle<engine::GameObject> moneyMultiplyPlaneLight;
  engine::Handle<engine::GameObject> choosemoneyMultiplyPlane;
  int MoneyMultiply = 0;
  std::string MoneyMultiplyText;
  bool IsFirst = true;
  int videoSkinId = 0;
  float offY = 0;
  int NowItemId = 0;

  // Flow (public so tests and the automation driver can walk a screen without taps).
  bool PlayInterstitial(ED_Void callback);
  void UILogic();
  void PassBaseLevelThings();
  void Home();
  void Next();
  void AfterMoneyGroupLogic();
  void DoNextLevel();
  void Replay();
  void DoReplay();
  void Skip();
  void SkipVideoSuccess();
  // Money panel.
  void MoneyMultiplyPlaneMove();
  void UpdateMoneyMultiply(float angle);
  void UpdateMoney();
  void MoneyMultiplyColletct();
  void DoMoneyMultiplyColletct();
  void MoneyMultiplyVideo();
  void MoneyMultiplyVideoSuccess();
  // Tool progress and the chief's talk.
  void ShowItemGroup();
  void Accelerate();
  void AccelerateSuccess();
  void AccelerateNoThanks();
  void CreateBossTake(float time, const std::string& takeStr);
  // Salary and skins.
  void ClamMoney();
  void WeekCollectVideo();
  void WeekCollectVideoSuccess();
  void NewSkinViode();
  void NewSkinViodeSuccess();
  void AddSkin();
  void NewSkinNoThank();
  void ClamSkin();
  void ShowViodeSkin(int id);
  void ToolToSkinViode();
  void ToolToSkinViodeSuccess();
  void ToolToSkinNoThank();

  // The multiplier segment (1 to 5) of a pointer angle; each band includes its lower bound.
  static int SegmentOfAngle(float angle);
  static int MultiplyOfSegment(int segment);

 protected:
  void Start() override;
  void OnClose() override;
  void OnDestroy() override;

 private:
  using NodeGetter = engine::GameObject* (GameResult::*)();
  using Step = void (GameResult::*)();

  // Binds a button once: a second bind of the same button replaces the first, so a panel opened
  // again never answers one tap twice.
  void Bind(engine::GameObject* node, Step step);
  static void SetShown(engine::GameObject* node, bool shown);
  static void SetInteractable(engine::GameObject* node, bool on);
  static void StopListening(engine::GameObject* node);
  // Runs `fn` on this screen after `seconds` of game time, unless the screen has closed by then.
  void Later(float seconds, std::function<void(GameResult&)> fn);
  // Shows the plain choice after its delay, binding it first when `bindTo` is given.
  void RevealLater(NodeGetter plain, Step bindTo = nullptr);
  // The shared shape of the screen's video offers against their plain choice.
  void OfferVideo(QuorvaneHelper::RewardedVideoName placement, NodeGetter video, NodeGetter plain, Step reward);
  void TakeVideoReward(NodeGetter video, NodeGetter plain);
  void ShowProgress(float value);
  void PopIn(engine::GameObject* node);
  void ShowTalkTool();
  void ShowTalkReply();
  Action MoneyListener();
  void StopMoneyListener();
  void SalaryPaid();
  static std::string WholePercent(float fraction);

  struct Binding {
    engine::Handle<engine::Button> button;
    engine::Connection connection;
  };
  std::vector<Binding> bindings_;
  bool listening_ = false;
  bool built_ = false;
};

}  // namespace game
