#pragma once
// The 2D interface of one checkpoint day: the start screen (day title, time-clock card, stage
// row, home, skin, rank and settings buttons) or the top bar of a new day, the wanted notice and
// the entry panels of the stand-alone mini-games, the money counter, the driver's bubble and ID
// card with its checks, the slider that walks the officer along the car, and the decision
// buttons. Its static entry points do nothing while no interface exists.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenId.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "game/core/ButtonSoundEffect.h"
#include "game/core/ED_Void.h"
#include "game/core/ScreenBase.h"
#include "game/level/ui/CheakNewHelp.h"
#include "game/level/ui/LevelUI_Card.h"

namespace game {

class Item;
class Peaple;

using engine::Animator;
using engine::ContentSizeFitter;
using engine::HorizontalLayoutGroup;
using engine::RectMask2D;

class LevelUI : public ScreenBase<LevelUI> {
 public:
  ENGINE_COMPONENT(LevelUI, void)
  static void Describe(engine::TypeBuilder<LevelUI>& t);

  SCREEN_ROOT(LevelUI)
  SCREEN_ROOT_COMPONENT(LevelUI, RectTransform)
  // The start screen.
  SCREEN_NODE(click)
  SCREEN_NODE_COMPONENT(click, Button)
  SCREEN_NODE(punchedCard)
  SCREEN_NODE(cardTop)
  SCREEN_NODE(card)
  SCREEN_NODE(machine)
  SCREEN_NODE(newTap)
  SCREEN_NODE(GameSetting)
  SCREEN_NODE_COMPONENT(GameSetting, Button)
  SCREEN_NODE(levelTop)
  SCREEN_NODE(levelTopText)
  SCREEN_NODE_COMPONENT(levelTopText, Text)
  SCREEN_NODE(LastlevelTop)
  SCREEN_NODE_COMPONENT(LastlevelTop, Animator)
  SCREEN_NODE_COMPONENT(LastlevelTop, CanvasGroup)
  SCREEN_NODE(LastLevelTopText)
  SCREEN_NODE_COMPONENT(LastLevelTopText, Text)
  SCREEN_NODE(stageGroup)
  SCREEN_NODE_COMPONENT(stageGroup, HorizontalLayoutGroup)
  SCREEN_NODE(stageItem)
  SCREEN_NODE_COMPONENT(stageItem, Image)
  SCREEN_NODE(stageItemicon)
  SCREEN_NODE(stageItemmoneyIcon)
  // The money counter and the tip label.
  SCREEN_NODE(moneyBg)
  SCREEN_NODE(moneyicon)
  SCREEN_NODE(moneyValue)
  SCREEN_NODE_COMPONENT(moneyValue, Text)
  SCREEN_NODE(moneyadd)
  SCREEN_NODE_COMPONENT(moneyadd, Text)
  SCREEN_NODE_COMPONENT(moneyadd, Outline)
  SCREEN_NODE(moneyaddTop)
  // The ID card.
  SCREEN_NODE(fakeCard)
  SCREEN_NODE_COMPONENT(fakeCard, Image)
  SCREEN_NODE_COMPONENT(fakeCard, Button)
  SCREEN_NODE_COMPONENT(fakeCard, Animator)
  SCREEN_NODE(fakeCardUnmatch)
  SCREEN_NODE(carCardGroup)
  SCREEN_NODE(carCard)
  SCREEN_NODE_COMPONENT(carCard, LevelUI_Card)
  SCREEN_NODE(id)
  SCREEN_NODE(id2)
  SCREEN_NODE(namebg)
  SCREEN_NODE(head)
  SCREEN_NODE(head2)
  SCREEN_NODE(BoarCard)
  SCREEN_NODE_COMPONENT(BoarCard, LevelUI_Card)
  SCREEN_NODE(UFOCard)
  SCREEN_NODE_COMPONENT(UFOCard, LevelUI_Card)
  SCREEN_NODE(idgroup)
  SCREEN_NODE_COMPONENT(idgroup, Animator)
  SCREEN_NODE(idMatchbg)
  SCREEN_NODE(idText)
  SCREEN_NODE_COMPONENT(idText, Text)
  SCREEN_NODE(idNoMatch)
  SCREEN_NODE(idMatch)
  SCREEN_NODE(idflash)
  SCREEN_NODE(nameGroup)
  SCREEN_NODE(nameText)
  SCREEN_NODE_COMPONENT(nameText, Text)
  SCREEN_NODE(headgroup)
  SCREEN_NODE_COMPONENT(headgroup, Animator)
  SCREEN_NODE(headbg)
  SCREEN_NODE(headPic)
  SCREEN_NODE_COMPONENT(headPic, Image)
  SCREEN_NODE(headNoMatch)
  SCREEN_NODE(headMatch)
  SCREEN_NODE(headflash)
  SCREEN_NODE(headWanted)
  SCREEN_NODE(carCardoutpos)
  // The slider.
  SCREEN_NODE(Slider)
  SCREEN_NODE_COMPONENT(Slider, Slider)
  SCREEN_NODE_COMPONENT(Slider, CheakNewHelp)
  SCREEN_NODE(Background)
  SCREEN_NODE(Fill)
  SCREEN_NODE(Handle)
  // The contraband pop-up.
  SCREEN_NODE(contraband)
  SCREEN_NODE(itemlight)
  SCREEN_NODE(itemPic)
  SCREEN_NODE_COMPONENT(itemPic, Image)
  SCREEN_NODE(itembg)
  SCREEN_NODE(itemName)
  SCREEN_NODE_COMPONENT(itemName, Text)
  // The decision buttons.
  SCREEN_NODE(arrest)
  SCREEN_NODE_COMPONENT(arrest, Button)
  SCREEN_NODE_COMPONENT(arrest, CheakNewHelp)
  SCREEN_NODE(arresticon)
  SCREEN_NODE(relese)
  SCREEN_NODE_COMPONENT(relese, Button)
  SCREEN_NODE(releseicon)
  SCREEN_NODE(search)
  SCREEN_NODE_COMPONENT(search, Button)
  SCREEN_NODE(searchicon)
  SCREEN_NODE(carCut)
  SCREEN_NODE_COMPONENT(carCut, Button)
  SCREEN_NODE(carCuticon)
  // The check banner.
  SCREEN_NODE(cheakGroup)
  SCREEN_NODE_COMPONENT(cheakGroup, Animator)
  SCREEN_NODE(cheakTiao)
  SCREEN_NODE(cheakFinish)
  SCREEN_NODE(gou)
  // The tip on the card.
  SCREEN_NODE(CardMoneyBg)
  SCREEN_NODE_COMPONENT(CardMoneyBg, Button)
  SCREEN_NODE(moneyGroup)
  SCREEN_NODE(money1)
  SCREEN_NODE(money2)
  // The check-target strip.
  SCREEN_NODE(carTarget)
  SCREEN_NODE(carTargetGroup)
  SCREEN_NODE(carTarget_id)
  SCREEN_NODE_COMPONENT(carTarget_id, Image)
  SCREEN_NODE(lineX)
  SCREEN_NODE(carTarget_specialGame)
  SCREEN_NODE_COMPONENT(carTarget_specialGame, Image)
  SCREEN_NODE(carTarget_head)
  SCREEN_NODE_COMPONENT(carTarget_head, Image)
  SCREEN_NODE(carTarget_Trunk)
  SCREEN_NODE_COMPONENT(carTarget_Trunk, Image)
  // The wanted notice.
  SCREEN_NODE(wanted)
  SCREEN_NODE(wantedMask)
  SCREEN_NODE_COMPONENT(wantedMask, Button)
  SCREEN_NODE(wantedbg)
  SCREEN_NODE(wanted_head)
  SCREEN_NODE_COMPONENT(wanted_head, Image)
  SCREEN_NODE(wantedText)
  SCREEN_NODE(wantedTips)
  SCREEN_NODE_COMPONENT(wantedTips, Text)
  SCREEN_NODE(wantedSmall)
  // The entry panels of the stand-alone mini-games.
  SCREEN_NODE(scanCarGame)
  SCREEN_NODE(ScanCarGameMask)
  SCREEN_NODE_COMPONENT(ScanCarGameMask, Button)
  SCREEN_NODE(ScanCarGametIcon)
  SCREEN_NODE(breakCarGame)
  SCREEN_NODE(breakCarGameMask)
  SCREEN_NODE_COMPONENT(breakCarGameMask, Button)
  SCREEN_NODE(breakCarGameIcon)
  SCREEN_NODE(CourtGame)
  SCREEN_NODE(CourtGameMask)
  SCREEN_NODE_COMPONENT(CourtGameMask, Button)
  SCREEN_NODE(CourtGameIcon)
  // The start screen's buttons to the meta screens.
  SCREEN_NODE(upgrade)
  SCREEN_NODE_COMPONENT(upgrade, Button)
  SCREEN_NODE(upgrademask)
  SCREEN_NODE(Flash)
  SCREEN_NODE(upgradeIcon)
  SCREEN_NODE(skin)
  SCREEN_NODE_COMPONENT(skin, Button)
  SCREEN_NODE(skinmask)
  SCREEN_NODE(skinIcon)
  SCREEN_NODE(officerState)
  SCREEN_NODE_COMPONENT(officerState, Button)
  SCREEN_NODE(officerStateIcon)
  // The radio and the bubbles.
  SCREEN_NODE(interphone)
  SCREEN_NODE_COMPONENT(interphone, Animator)
  SCREEN_NODE(interphone1)
  SCREEN_NODE(interphone2)
  SCREEN_NODE(interphone3)
  SCREEN_NODE(interphoneBubble)
  SCREEN_NODE_COMPONENT(interphoneBubble, RectTransform)
  SCREEN_NODE(interphoneBubbleText)
  SCREEN_NODE_COMPONENT(interphoneBubbleText, Text)
  SCREEN_NODE(peapleBubble)
  SCREEN_NODE_COMPONENT(peapleBubble, RectTransform)
  SCREEN_NODE(peapleBubbleText)
  SCREEN_NODE_COMPONENT(peapleBubbleText, Text)
  SCREEN_NODE_COMPONENT(peapleBubbleText, RectTransform)
  SCREEN_NODE(mask)
  SCREEN_NODE(fade)

  // Carried from one level to the next (the result screen and the scene controller also write them).
  static bool IsFirstIn;
  static bool GoHome;
  static int OldRoleSkinId;
  static bool CheakSignInUI;

  // The slider's bands (bounds included).
  static constexpr float PlateBandMax = 0.1f;
  static constexpr float FaceBandMin = 0.4f;
  static constexpr float FaceBandMax = 0.6f;
  static constexpr float TrunkBandMin = 0.8f;
  static constexpr float CardMoveTime = 0.5f;
  static constexpr float TitleHideDelay = 1.5f;
  static constexpr float StartDelay = 0.1f;
  static constexpr float MoneyCountTime = 1.0f;
  static constexpr float InterphoneTime = 2.0f;
  static constexpr float ContrabandGrowTime = 0.5f;
  static constexpr int chooseRightStartIndex = 101001;
  static constexpr int chooseRightEndIndex = 101003;
  static constexpr int chooseWrongStartIndex = 102003;
  static constexpr int chooseWrongEndIndex = 102005;

  engine::Vector3 sliderShowPos{0, 0, 0};
  engine::Vector3 sliderHidePos{10000, 0, 0};
  engine::Vector3 normalArrestPos{0, 0, 0};
  engine::Vector3 normalReleasePos{0, 0, 0};
  bool IsShowWanted = false;
  bool IsFirst = true;
  bool StartGameType = false;
  engine::Handle<Peaple> NowDriver;
  engine::Handle<LevelUI_Card> card;
  bool ShowCarCard = true;
  engine::Vector3 vqmoneyaddNomalPos{0, 0, 0};

  // The open interface, or a new one under "Canvas". Without the screen template (a bare test
  // scene) the interface is an empty object that keeps the entry points working and shows nothing.
  static LevelUI* Create();
  static void Close();
  static void SetMaskVisible(bool able);
  static void SetVisible(bool able);
  static void DoUpgrade();
  // The skin screen closed at the checkpoint: the start screen comes back.
  static void SkinClose();

  // The driver at the window, the bubble and the card.
  static void SetDriver(Peaple* p);
  static void Dialogue(int key, float time, bool IsCheakOver);
  static void CarCardShow();
  static bool IsCheakCarId();

  // The slider and the card's movement.
  static void SetSliderVisible(bool able);
  static void SetCarCardEnable(bool able);
  static void CarCardShowAndMoveIn();
  static void CheakAndMoveSlider();
  static void ShowTrunk2SliderHelp();

  // Decisions and their feedback.
  static void ShowNomalChooseButton();
  static void CloseNomalChooseButton();
  static bool ChooseButtonIsShow();
  static void SliderToCenter(int choosetype);
  static void ChooseRightInterphon();
  static void ChooseWrongInterphon();
  // The radio's bubble with the text of "@" and `key`, green for a right decision, red otherwise.
  static void ShowInterphone(int key, bool IsRight);
  // A forbidden object found: its picture "Contraband/<PicId>" and its name "@<nameKey>"; the
  // decision buttons follow 1 s after the picture has grown.
  static void ShowContraband(int PicId, int nameKey);
  static void ShowContraband(const Item* item);
  static void CloseContraband();
  static void SetCarTargetVisible(bool able);
  static void SetTrunkTarget(const engine::Color& color);
  static void SetSpecialTarget(const engine::Color& color);
  static void ShowCheakFinish(bool IsFront);

  Peaple* Driver() const;

  // Button handlers and the steps of the day's start.
  void HideFade();
  void DoNotGoHome();
  void UpdateMoney();
  void MainButtonShowLogic();
  void CardAnimation();
  void StartGame();
  void ClickWanted();
  void ClickScanCarGame();
  void ClickBreakCarGame();
  void ClickCourtGame();
  void Upgrade();
  void Skin();
  void OpenOfficerState();
  void OpenGameSetting();
  void Arrest();
  void Relese();
  void Search();
  void CarCut();
  void CheakCarId();
  void CheakHead();
  void CheakFakeCard();
  void GetCardMoney();
  void ShowCarTarget();
  void SliderValueChange(float value);
  void CarCardMoveIn();
  void CarCardMoveOut();
  void MoveSlider(float value, ED_Void callBack = nullptr);

  // The one id of every tween that moves the slider's value, so a new move (or a drag) stops the
  // one under way.
  engine::TweenId SliderTweenId() const;
  bool IsBare() const { return bare_; }
  // A decision has been tapped for the car at the barrier and is being carried out.
  bool IsChoosing() const { return choosing_; }

 protected:
  void Start() override;
  void OnClose() override;

 private:
  void ShowDialogue(int key, float time, bool IsCheakOver);
  engine::Routine DelayStart();
  void BuildStageRow();
  void Connect(Button* button, void (LevelUI::*handler)());
  void ConnectCard(LevelUI_Card* c);
  void EntryPanel(engine::GameObject* panel, Button* button, void (LevelUI::*handler)());
  void CountMoney(int from, int to, float time);
  void TweenSlider(float to, float time, float delay, ED_Void done);
  void UpdateTipButton();
  // The steps every decision shares once its button is tapped (false: the tap is dropped).
  bool BeginChoice(int choosetype, bool showOfficer);
  engine::Routine DoShowNomalChooseButton();
  engine::Routine HideInterphone();
  engine::Routine HideCheakFinish(bool IsFront);
  static bool InBand(float v, float lo, float hi);
  static void SetShown(engine::GameObject* go, bool on);
  static void PlayState(Animator* animator, const std::string& state);
  bool DriverHasCard() const;
  engine::Transform* MovingCard() const;

  bool bare_ = false;
  // A later day that opens with a promotion waits for the ceremony before its queue starts.
  bool startAfterRankUp_ = false;
  engine::RoutineHandle dialogue_;
  // From a decision's tap until the next driver (or, for search and car cut, until the walk to
  // the window ends): further taps and requests to show the buttons are dropped, so a decision
  // is carried out and paid once.
  bool choosing_ = false;
  engine::RoutineHandle interphone_;
};

}  // namespace game
