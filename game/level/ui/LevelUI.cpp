/*
 * Runs the checkpoint's interface from the start screen to the decision on each driver. Start
 * either waits for the card to be punched or goes on by itself; both ways lead to StartGame, which
 * hands over to Map unless a notice or a mini-game comes first. For each driver SetDriver clears
 * the old state, CarCardShow picks the card, and SliderValueChange moves it and lights the trunks.
 * A decision goes through BeginChoice and SliderToCenter to Map::DoChoose, with `choosing_`
 * keeping the buttons away meanwhile. Delayed steps hold handles, since the screen may be gone
 * when they run.
 */
#include "game/level/ui/LevelUI.h"

#include <charconv>

#include "engine/core/ObjectCloner.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/core/Api.h"
#include "engine/core/Statics.h"
#include "engine/core/GameObject.h"
#include "game/core/CameraManager.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/FunctionSwitch.h"
#include "game/core/GameManger.h"
#include "game/core/LevelTemplate.h"
#include "game/core/StageTemplate.h"
#include "game/core/UserData.h"
#include "game/core/GameSettingUI.h"
#include "game/level/scene/FrontTrunk.h"
#include "game/level/scene/Item.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Peaple.h"
#include "game/level/scene/Role.h"
#include "game/level/scene/Trunk.h"
#include "game/level/ui/NewHelp.h"
#include "game/progression/Home.h"
#include "game/progression/NewOfficerStateUI.h"
#include "game/progression/SkinGroup.h"
#include "game/progression/SkinUI.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

namespace {
const engine::Color kGreen{0.22f, 0.70f, 0.29f, 1};
const engine::Color kRed{0.88f, 0.25f, 0.25f, 1};
const engine::Color kWhite = engine::Color::White();
constexpr const char* kTemplate = "UI/LevelUI";

// Null is accepted here and in SetText, so a node lookup can be passed straight in.
void SetColor(Image* image, const engine::Color& c) {
  if (image) image->SetColor(c);
}
void SetText(Text* text, const std::string& s) {
  if (text) text->SetText(s);
}
// HeadPath(true, 12) gives "Head/Girl/12"; boys and girls are numbered apart, so an id means
// nothing without the sex.
std::string HeadPath(bool girl, int id) { return std::string("Head/") + (girl ? "Girl/" : "Boy/") + std::to_string(id); }
}  // namespace

// These outlive a single screen: what one screen or another part of the game leaves here decides
// which way the next Start goes.
bool LevelUI::IsFirstIn = true;
bool LevelUI::GoHome = false;
int LevelUI::OldRoleSkinId = 0;
bool LevelUI::CheakSignInUI = false;
ENGINE_STATIC(LevelUI::Inst);
ENGINE_STATIC(LevelUI::IsFirstIn);
ENGINE_STATIC(LevelUI::GoHome);
ENGINE_STATIC(LevelUI::OldRoleSkinId);
ENGINE_STATIC(LevelUI::CheakSignInUI);

void LevelUI::Describe(engine::TypeBuilder<LevelUI>& t) {
  t.Field("IsShowWanted", &LevelUI::IsShowWanted)
      .Field("StartGameType", &LevelUI::StartGameType)
      .Field("ShowCarCard", &LevelUI::ShowCarCard)
      .Field("NowDriver", &LevelUI::NowDriver)
      .Method("CardAnimation", &LevelUI::CardAnimation)
      .Method("ClickWanted", &LevelUI::ClickWanted);
}

// ---- creation and closing --------------------------------------------------------------------

LevelUI* LevelUI::Create() {
  // An open screen is handed back, so a second call does not build another one.
  if (LevelUI* open = Inst.Get()) return open;
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  if (canvas && engine::Resources::Exists(kTemplate, engine::ResourceKind::Template)) return ScreenBase::Create();
  // A scene without the screen (the scene's own tests): the entry points still have their target.
  engine::GameObject* go = engine::GameObject::Create("LevelUI", canvas ? canvas->transform() : nullptr);
  LevelUI* ui = go->AddComponent<LevelUI>();
  // Start returns at once for a bare screen, which has no nodes to fill or connect.
  ui->bare_ = true;
  // ScreenBase::Create was not used on this path, so the instance is set by hand.
  Inst = ui;
  return ui;
}

void LevelUI::Close() { ScreenBase::Close(); }

void LevelUI::OnClose() {
  // The slider's slide and the money count carry these two components as their ids, which is how
  // they are found and stopped here.
  if (vqSlider_Slider()) engine::Tweens::Kill(SliderTweenId());
  if (Text* t = vqmoneyValue_Text()) engine::Tweens::Kill(engine::TweenId(t));
}

void LevelUI::SetMaskVisible(bool able) {
  if (LevelUI* ui = Inst.Get()) SetShown(ui->vqmask(), able);
}

void LevelUI::SetVisible(bool able) {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  ui->gameObject()->SetActive(able);
  engine::GameObject* stages = ui->vqstageGroup();
  // The promotion panel goes with the row of stages: it shows only while the interface and that
  // row are both on.
  if (able && stages && stages->activeSelf())
    QuorvaneHelper::OpenCrossPromo();
  else
    QuorvaneHelper::HideCrossPromo();
  // The promotion is over: a later day's queue starts now that the officer stands in his new skin.
  if (able && ui->startAfterRankUp_) {
    // Cleared before the start, so that showing the interface again later does not start the day
    // twice.
    ui->startAfterRankUp_ = false;
    ui->StartGame();
  }
}

void LevelUI::DoUpgrade() {
  if (LevelUI* ui = Inst.Get()) ui->Upgrade();
}

Peaple* LevelUI::Driver() const { return NowDriver.Get(); }

// ---- the start -------------------------------------------------------------------------------

void LevelUI::Start() {
  if (bare_) return;
  if (!QuorvaneHelper::GameCanStart) SetMaskVisible(true);
  // GetCardMoney lets this label rise and puts it back here before the next tip.
  if (engine::Transform* add = vqmoneyaddTransform()) vqmoneyaddNomalPos = add->localPosition();
  const int day = GameManger::GetDay();
  SetText(vqlevelTopText_Text(), GameManger::VideoUnlockItemMapId != 0
                                     ? Common::GetString("@1085")
                                     : Common::GetString("@1006") + " " + std::to_string(day));
  SetShown(vqlevelTop(), true);

  const bool rankUp = OldRoleSkinId != 0;
  // The first visit waits for a tap on the card, which leads to CardAnimation; later visits start
  // the day without one.
  if (IsFirstIn) {
    StartGameType = true;
    MainButtonShowLogic();
    SetShown(vqpunchedCard(), true);
    SetShown(vqnewTap(), true);
    SetShown(vqcardTop(), false);
    SetShown(vqstageGroup(), true);
    QuorvaneHelper::OpenCrossPromo();
    BuildStageRow();
    Connect(vqclick_Button(), &LevelUI::CardAnimation);
  } else {
    SetShown(vqclick(), false);
    // On day 5 the old title shows 4; a day entered for an unlocked item shows the base day
    // instead.
    const int previous = GameManger::VideoUnlockItemMapId != 0 ? GameManger::GetBaseDay() : day - 1;
    SetText(vqLastLevelTopText_Text(), Common::GetString("@1006") + " " + std::to_string(previous));
    SetShown(vqLastlevelTop(), true);
    engine::Handle<LevelUI> self(this);
    DelayDoSomeThing::DoThing(
        TitleHideDelay,
        [self] {
          if (LevelUI* ui = self.Get()) SetShown(ui->vqlevelTop(), false);
        },
        engine::Handle<engine::Object>(this));
    // With a promotion pending the ceremony moves the officer and the camera first; the queue
    // starts once it has shown the interface again.
    if (rankUp)
      startAfterRankUp_ = true;
    else
      StartGame();
  }

  // ShowNomalChooseButton moves a lone button to x 0 and needs these places to set the pair apart
  // again.
  if (engine::GameObject* a = vqarrest()) normalArrestPos = a->GetComponent<RectTransform>()->anchoredPosition3D();
  if (engine::GameObject* r = vqrelese()) normalReleasePos = r->GetComponent<RectTransform>()->anchoredPosition3D();
  // SetSliderVisible hides the slider by moving it away and brings it back to this place.
  if (engine::Transform* s = vqSliderTransform()) sliderShowPos = s->localPosition();

  Connect(vqfakeCard_Button(), &LevelUI::CheakFakeCard);
  // The three kinds of card share their handlers, which act on whichever card CarCardShow has put
  // into `card`.
  ConnectCard(vqcarCard_LevelUI_Card());
  ConnectCard(vqBoarCard_LevelUI_Card());
  ConnectCard(vqUFOCard_LevelUI_Card());
  Connect(vqarrest_Button(), &LevelUI::Arrest);
  Connect(vqrelese_Button(), &LevelUI::Relese);
  Connect(vqsearch_Button(), &LevelUI::Search);
  Connect(vqcarCut_Button(), &LevelUI::CarCut);
  Connect(vqCardMoneyBg_Button(), &LevelUI::GetCardMoney);
  Connect(vqupgrade_Button(), &LevelUI::Upgrade);
  Connect(vqskin_Button(), &LevelUI::Skin);
  Connect(vqofficerState_Button(), &LevelUI::OpenOfficerState);
  Connect(vqGameSetting_Button(), &LevelUI::OpenGameSetting);

  // The connection is the interface's own and ends with it.
  Component::Listen(UserData::money.Changed(), &LevelUI::UpdateMoney);
  // `IsFirst` is still set, so this call writes the saved sum at once instead of counting up to
  // it.
  UpdateMoney();
  if (Slider* s = vqSlider_Slider()) {
    engine::Handle<LevelUI> self(this);
    s->onValueChanged.AddListener([self](float v) {
      if (LevelUI* ui = self.Get()) ui->SliderValueChange(v);
    });
  }

  if (rankUp) {
    // The interface goes dark for the promotion, and the return below skips the home and sign-in
    // steps; SetVisible(true) is what later picks the day up again.
    SetVisible(false);
    DelayDoSomeThing::DoThing(0.5f, [] { Map::RoleGrowEffect(); }, engine::Handle<engine::Object>(this));
    HideFade();
    return;
  }
  if (GoHome) {
    CheakSignInUI = true;
    // The request is used up here. If the home is not open, the code falls through to DoNotGoHome,
    // which also takes back the flag set just above.
    GoHome = false;
    if (FunctionSwitch::IsOpenHome()) {
      // Upgrade hides this screen, so the fade is taken away later by a delayed call and not by
      // DoNotGoHome.
      DoUpgrade();
      engine::Handle<LevelUI> self(this);
      DelayDoSomeThing::DoThing(
          StartDelay,
          [self] {
            if (LevelUI* ui = self.Get()) ui->HideFade();
          },
          engine::Handle<engine::Object>(this));
      return;
    }
  }
  DoNotGoHome();
}

void LevelUI::BuildStageRow() {
  engine::GameObject* item = vqstageItem();
  const StageTemplate* stage = GameManger::stageTmp;
  if (!item || !stage) return;
  engine::Transform* row = item->transform()->parent();
  // The last id is included: 1001 to 1007 gives seven entries.
  for (int id = stage->startId; id <= stage->endId; ++id) {
    engine::GameObject* clone = engine::ObjectCloner::Clone(item, row);
    if (!clone) continue;
    clone->transform()->SetLocalPosition({0, 0, 0});
    clone->transform()->SetLocalScale({1, 1, 1});
    clone->SetActive(true);
    if (Image* image = clone->GetComponent<Image>()) {
      // Today is green and days not yet passed are white; a passed day keeps the colour of the
      // template.
      if (id == GameManger::LevelId)
        image->SetColor(kGreen);
      else if (!UserData::LevelIsPass(id))
        image->SetColor(kWhite);
    }
    // The seventh day of each week is pay day.
    if ((id - 1000) % 7 == 0) SetShown(KvUtils::FindGameObjectByName(clone, "stageItemmoneyIcon"), true);
    const LevelTemplate* level = LevelTemplate::Tem(std::to_string(id));
    // A day without a new item, or without a level entry, keeps its normal size and shows no icon.
    if (level && level->NewItemIcon != 0) {
      clone->transform()->SetLocalScale({2, 2, 2});
      if (engine::GameObject* icon = KvUtils::FindGameObjectByName(clone, "stageItemicon")) {
        icon->SetActive(true);
        if (Image* image = icon->GetComponent<Image>()) image->SetSprite("Item/" + std::to_string(level->NewItemIcon));
      }
    }
  }
}

// The listener holds a handle in place of `this`, so a click that comes after the screen is gone
// does nothing.
void LevelUI::Connect(Button* button, void (LevelUI::*handler)()) {
  if (!button) return;
  engine::Handle<LevelUI> self(this);
  button->onClick.AddListener([self, handler] {
    if (LevelUI* ui = self.Get()) (ui->*handler)();
  });
}

void LevelUI::ConnectCard(LevelUI_Card* c) {
  if (!c) return;
  Connect(c->id.Get(), &LevelUI::CheakCarId);
  Connect(c->head.Get(), &LevelUI::CheakHead);
}

void LevelUI::HideFade() { SetShown(vqfade(), false); }

void LevelUI::DoNotGoHome() {
  CheakSignInUI = false;
  UserData::OpenSignInUI();
  HideFade();
}

// Start and SkinClose both come here, so that the conditions for these three buttons are kept in
// one place.
void LevelUI::MainButtonShowLogic() {
  SetShown(vqupgrade(), FunctionSwitch::IsOpenHome());
  SetShown(vqofficerState(), UserData::LevelIsPass(1008));
  SetShown(vqskin(), FunctionSwitch::CanShowSkin());
}

void LevelUI::CardAnimation() {
  SetShown(vqofficerState(), false);
  SetShown(vqupgrade(), false);
  SetShown(vqskin(), false);
  // Later screens now take the other branch of Start and do not ask for the card again.
  IsFirstIn = false;
  // With the tap area hidden, a second tap cannot start a second DelayStart.
  SetShown(vqclick(), false);
  StartRoutine(DelayStart());
}

engine::Routine LevelUI::DelayStart() {
  co_await engine::Wait(StartDelay);
  SetShown(vqlevelTop(), false);
  StartGame();
}

void LevelUI::StartGame() {
  QuorvaneHelper::LevelStart();
  SetShown(vqGameSetting(), false);
  SetShown(vqpunchedCard(), false);
  SetShown(vqstageGroup(), false);
  QuorvaneHelper::HideCrossPromo();
  // The order is a ranking: a wanted person comes before the three mini-games, and the first match
  // returns, so one panel is shown at most.
  if (const int wantedHead = Map::GetWantedHeadId(); wantedHead != 0) {
    SetShown(vqwanted(), true);
    SetText(vqwantedTips_Text(), Common::GetString("@" + std::to_string(Map::GetWantedTipsKey())));
    if (Image* photo = vqwanted_head_Image()) photo->SetSprite(HeadPath(Map::WantedIsGirl(), wantedHead));
    Connect(vqwantedMask_Button(), &LevelUI::ClickWanted);
    // Map is not started yet; ClickWanted does that once the notice has been tapped.
    return;
  }
  if (Map::IsScanCarGame()) {
    EntryPanel(vqscanCarGame(), vqScanCarGameMask_Button(), &LevelUI::ClickScanCarGame);
    return;
  }
  if (Map::IsBreakCarGame()) {
    EntryPanel(vqbreakCarGame(), vqbreakCarGameMask_Button(), &LevelUI::ClickBreakCarGame);
    return;
  }
  if (Map::IsCourtGame()) {
    EntryPanel(vqCourtGame(), vqCourtGameMask_Button(), &LevelUI::ClickCourtGame);
    return;
  }
  // Reached only on a day without a notice or a mini-game, which begins with no further tap.
  Map::StartGame(StartGameType);
}

void LevelUI::EntryPanel(engine::GameObject* panel, Button* button, void (LevelUI::*handler)()) {
  Connect(button, handler);
  SetShown(panel, true);
  Common::PlaySoundEffect("Common:Bell");
}

void LevelUI::ClickWanted() {
  // From now on SetCarTargetVisible shows the notice together with the strip of check marks.
  IsShowWanted = true;
  SetShown(vqwantedMask(), false);
  SetShown(vqwantedTips(), false);
  engine::Transform* notice = vqwantedbgTransform();
  engine::Transform* corner = vqwantedSmallTransform();
  // The notice shrinks and moves onto the corner node, taking both its size and its place from
  // there.
  if (notice && corner) {
    engine::Tweens::Scale(notice, corner->localScale(), 0.5f);
    engine::Tweens::Move(notice, corner->position(), 0.5f);
  }
  // The day starts at once, while the notice is still on its way to the corner.
  Map::StartGame(StartGameType);
}

void LevelUI::ClickScanCarGame() {
  SetShown(vqscanCarGame(), false);
  // The mini-game is loaded in place of the day's queue: Map::StartGame is not called on this
  // path, nor on the two below.
  GameManger::LoadScanCarGame(Map::GetScanCarGameId());
}

void LevelUI::ClickBreakCarGame() {
  SetShown(vqbreakCarGame(), false);
  GameManger::LoadBreakCarGame();
}

void LevelUI::ClickCourtGame() {
  SetShown(vqCourtGame(), false);
  GameManger::LoadCourtGame();
}

// ---- money -----------------------------------------------------------------------------------

void LevelUI::UpdateMoney() {
  Text* text = vqmoneyValue_Text();
  const int saved = UserData::money.GetInt();
  // The first value, or a screen without the counter, is written directly; SetText ignores a
  // missing text.
  if (IsFirst || !text) {
    IsFirst = false;
    SetText(text, std::to_string(saved));
    return;
  }
  int shown = 0;
  // The count starts from what is on display: "120" with 150 saved runs from 120 to 150. The end
  // of the parse is tested too, because from_chars would read "1.2K" as 1 and stop.
  const std::string& s = text->text();
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), shown);
  // A counter that does not read as a number starts again from the saved value.
  if (ec != std::errc() || end != s.data() + s.size()) shown = saved;
  CountMoney(shown, saved, MoneyCountTime);
}

void LevelUI::CountMoney(int from, int to, float time) {
  Text* text = vqmoneyValue_Text();
  if (!text) return;
  // One count at a time: a new one stops the running count and goes on from what it shows.
  const engine::TweenId id(text);
  // The id comes from the text itself, so UpdateMoney, GetCardMoney and OnClose all reach the same
  // count.
  engine::Tweens::Kill(id);
  engine::Handle<Text> target(text);
  Api::ValueToValue(from, to, time, 0, [target](int v) {
    if (Text* t = target.Get()) t->SetText(std::to_string(v));
  }).SetId(id);
}

// ---- start-screen buttons --------------------------------------------------------------------

void LevelUI::Upgrade() {
  Home::ComeHome();
  SetVisible(false);
}

// Whatever is hidden here has to come back in SkinClose, so the two lists must be changed
// together.
void LevelUI::Skin() {
  SetShown(vqmoneyBg(), false);
  SetShown(vqclick(), false);
  SetShown(vqGameSetting(), false);
  SetShown(vqpunchedCard(), false);
  SetShown(vqlevelTop(), false);
  SetShown(vqstageGroup(), false);
  QuorvaneHelper::HideCrossPromo();
  SetShown(vqinterphone(), false);
  SetShown(vqskin(), false);
  SetShown(vqupgrade(), false);
  SetShown(vqofficerState(), false);
  Map::GoSkinCamera();
  SkinUI::Create(false);
  SkinGroup::ShowSkin(false);
}

void LevelUI::SkinClose() {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  SetShown(ui->vqmoneyBg(), true);
  SetShown(ui->vqclick(), true);
  SetShown(ui->vqGameSetting(), true);
  SetShown(ui->vqpunchedCard(), true);
  SetShown(ui->vqlevelTop(), true);
  SetShown(ui->vqstageGroup(), true);
  QuorvaneHelper::OpenCrossPromo();
  SetShown(ui->vqinterphone(), true);
  // The skin, upgrade and officer buttons have conditions of their own, so they are not simply
  // switched on like the rest.
  ui->MainButtonShowLogic();
}

void LevelUI::OpenOfficerState() { NewOfficerStateUI::Create(); }

void LevelUI::OpenGameSetting() { GameSettingUI::Create(); }

// ---- the driver, the bubble and the card -----------------------------------------------------

void LevelUI::SetDriver(Peaple* p) {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  ui->NowDriver = p;
  // A new driver waits for a decision of his own.
  ui->choosing_ = false;
  // The card of the driver before is not this driver's: a driver without one has none.
  ui->card = nullptr;
  // Called after `NowDriver` is set, because it asks the new driver about his special game.
  ui->ShowCarTarget();
  // A driver with head id 0 leaves the old photo and texts in place; DriverHasCard keeps that card
  // from sliding in unless it is a forged one.
  if (p && p->headId != 0) {
    if (Image* photo = ui->vqheadPic_Image()) photo->SetSprite(HeadPath(p->IsGirl, p->headId));
    SetText(ui->vqnameText_Text(), Common::GetString("@" + std::to_string(p->nameKey)));
    SetText(ui->vqidText_Text(), p->carId);
  }
  // Both result animations are put back, so the verdict on the driver before does not stay on
  // view.
  PlayState(ui->vqidgroup_Animator(), "none");
  PlayState(ui->vqheadgroup_Animator(), "none");
  SetShown(ui->vqidMatch(), false);
  SetShown(ui->vqheadMatch(), false);
}

void LevelUI::ShowCarTarget() {
  SetCarTargetVisible(true);
  // White means not yet checked; the checks turn a mark green when passed and red when something
  // is wrong.
  SetColor(vqcarTarget_id_Image(), kWhite);
  SetColor(vqcarTarget_specialGame_Image(), kWhite);
  SetColor(vqcarTarget_head_Image(), kWhite);
  SetColor(vqcarTarget_Trunk_Image(), kWhite);
  Peaple* p = NowDriver.Get();
  SetShown(vqcarTarget_specialGame(), p && p->HasSpecialGame());
}

void LevelUI::Dialogue(int key, float time, bool IsCheakOver) {
  if (LevelUI* ui = Inst.Get()) ui->ShowDialogue(key, time, IsCheakOver);
}

void LevelUI::ShowDialogue(int key, float time, bool IsCheakOver) {
  // The line belongs to the driver at the window now, even if the bubble outlives his turn; a
  // new line stops the one before, whose speaker would otherwise be told twice.
  if (dialogue_) DelayDoSomeThing::StopDoThing(dialogue_);
  // Before any driver was set here, the line falls to the one in Peaple::Driver.
  engine::Handle<Peaple> speaker = NowDriver ? NowDriver : Peaple::Driver;
  SetShown(vqpeapleBubble(), true);
  if (RectTransform* bubble = vqpeapleBubble_RectTransform()) {
    // The bubble hangs at a point of the car, turned from world to interface position; without
    // that point it stays where it was.
    if (engine::Transform* anchor = Map::GetCarBubble()) {
      engine::Camera* cam = nullptr;
      if (engine::GameObject* c = engine::GameObject::Find("UICamera")) cam = c->GetComponent<engine::Camera>();
      bubble->SetAnchoredPosition(Api::GetUGUIPosByWorldPos(cam, vqLevelUITransform(), anchor->position()));
    }
  }
  SetText(vqpeapleBubbleText_Text(), Common::GetString("@" + std::to_string(key)));
  Api::UIRefresh(vqpeapleBubble_RectTransform());
  Api::UIRefresh(vqpeapleBubbleText_RectTransform());
  // The wait runs on the scene-wide runner, so a hidden interface does not stall the driver.
  engine::Handle<LevelUI> self(this);
  auto done = [self, speaker, IsCheakOver] {
    if (LevelUI* ui = self.Get()) {
      ui->dialogue_ = {};
      SetShown(ui->vqpeapleBubble(), false);
    }
    // The driver is told last: if he answers with a new line, `dialogue_` is already empty and the
    // new bubble is not hidden by this step.
    if (Peaple* p = speaker.Get()) p->DoDialogue(IsCheakOver);
  };
  dialogue_ = DelayDoSomeThing::DoThing(time, done, engine::Handle<engine::Object>(this));
}

// A forged card counts even when the driver has no head id.
bool LevelUI::DriverHasCard() const {
  const Peaple* p = NowDriver.Get();
  return p && (p->headId != 0 || p->IsFakeCard);
}

engine::Transform* LevelUI::MovingCard() const {
  const Peaple* p = NowDriver.Get();
  // The node lookups are not const, hence the cast; nothing is changed through it.
  auto* self = const_cast<LevelUI*>(this);
  return p && p->IsFakeCard ? self->vqfakeCardTransform() : self->vqcarCardGroupTransform();
}

void LevelUI::CarCardShow() {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  Peaple* p = ui->NowDriver.Get();
  if (!p) return;
  // Every slide of a card uses this transform as its id, even when the forged card is the one
  // moving, so one Kill stops either.
  if (engine::Transform* t = ui->vqcarCardTransform()) engine::Tweens::Kill(engine::TweenId(t));
  SetShown(ui->vqcarCard(), false);
  SetShown(ui->vqBoarCard(), false);
  SetShown(ui->vqUFOCard(), false);
  // On this path `card` stays empty as SetDriver left it, so the number and photo checks do
  // nothing for a forged card.
  if (p->IsFakeCard) {
    SetShown(ui->vqcarCardGroup(), false);
    SetShown(ui->vqfakeCard(), true);
    // A new forged card can be tapped again.
    if (Button* b = ui->vqfakeCard_Button()) b->SetInteractable(true);
    if (Animator* a = ui->vqfakeCard_Animator()) a->SetEnabled(false);
    SetShown(ui->vqfakeCardUnmatch(), false);
  } else {
    // The boar's card goes before the UFO's if both flags are set; any other driver gets the
    // ordinary one.
    engine::GameObject* variant = p->IsBoar ? ui->vqBoarCard() : p->IsUFO ? ui->vqUFOCard() : ui->vqcarCard();
    ui->card = variant ? variant->GetComponent<LevelUI_Card>() : nullptr;
    SetShown(ui->vqcarCardGroup(), true);
    SetShown(ui->vqfakeCard(), false);
    SetShown(variant, true);
    if (LevelUI_Card* c = ui->card.Get()) c->ResetButton();
  }
  engine::Transform* moving = ui->MovingCard();
  engine::Transform* out = ui->vqcarCardoutposTransform();
  // The card is put outside first so that it slides in from there; if `ShowCarCard` is off,
  // CarCardMoveIn returns and it stays outside.
  if (moving && out) moving->SetLocalPosition(out->localPosition());
  ui->CarCardMoveIn();
}

bool LevelUI::IsCheakCarId() {
  LevelUI* ui = Inst.Get();
  if (!ui) return false;
  const LevelUI_Card* c = ui->card.Get();
  // No card, or a forged one, counts as a number not checked.
  return c && c->IdChecked();
}

void LevelUI::CheakCarId() {
  LevelUI_Card* c = card.Get();
  Peaple* p = NowDriver.Get();
  if (!c || !p) return;
  if (Button* b = c->id.Get()) {
    if (!b->interactable()) return;
    // A button that is no longer interactable doubles as the record of a finished check: it
    // refuses a second tap, and CarCardMoveIn reads it to choose what to show.
    b->SetInteractable(false);
    b->gameObject()->SetActive(false);
  }
  SetShown(vqidflash(), false);
  SetShown(c->id2.Get(), true);
  if (Animator* a = vqidgroup_Animator()) a->SetEnabled(true);
  // One mismatch is enough for a decision, so the buttons come at once; a match is only reported
  // to Map, which keeps track of the car's checks.
  if (p->CarIdIsDifferent) {
    SetColor(vqcarTarget_id_Image(), kRed);
    PlayState(vqidgroup_Animator(), "noMatch");
    ShowNomalChooseButton();
    Common::PlaySoundEffect("Common:Wrong");
  } else {
    SetColor(vqcarTarget_id_Image(), kGreen);
    PlayState(vqidgroup_Animator(), "match");
    Map::CheakMatchNumber();
    Common::PlaySoundEffect("Common:Right");
  }
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::CheakId);
}

void LevelUI::CheakHead() {
  LevelUI_Card* c = card.Get();
  Peaple* p = NowDriver.Get();
  if (!c || !p) return;
  if (Button* b = c->head.Get()) {
    if (!b->interactable()) return;
    b->SetInteractable(false);
    b->gameObject()->SetActive(false);
  }
  SetShown(vqheadflash(), false);
  SetShown(c->head2.Get(), true);
  if (Animator* a = vqheadgroup_Animator()) a->SetEnabled(true);
  // Both parts are needed: head 12 of the girls and head 12 of the boys are two different people.
  const bool wanted = p->headId == Map::GetWantedHeadId() && p->IsGirl == Map::WantedIsGirl();
  if (p->HeadIdIsDifferent || wanted) {
    SetColor(vqcarTarget_head_Image(), kRed);
    // If the photo does not match and the person is wanted as well, the mismatch is what is shown.
    PlayState(vqheadgroup_Animator(), p->HeadIdIsDifferent ? "noMatch" : "wanted");
    ShowNomalChooseButton();
    Common::PlaySoundEffect("Common:Wrong");
  } else {
    SetColor(vqcarTarget_head_Image(), kGreen);
    PlayState(vqheadgroup_Animator(), "match");
    Map::CheakMatchNumber();
    Common::PlaySoundEffect("Common:Right");
  }
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::CheakHead);
}

void LevelUI::CheakFakeCard() {
  Button* b = vqfakeCard_Button();
  // The card answers one tap; CarCardShow makes it interactable again for the next forged one.
  if (b && !b->interactable()) return;
  if (b) b->SetInteractable(false);
  if (Animator* a = vqfakeCard_Animator()) a->SetEnabled(true);
  ShowNomalChooseButton();
  Common::PlaySoundEffect("Common:Wrong");
  // A forged card settles both questions, so the photo and the number turn red together.
  SetColor(vqcarTarget_head_Image(), kRed);
  SetColor(vqcarTarget_id_Image(), kRed);
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::CheakFakeCard);
}

void LevelUI::GetCardMoney() {
  Peaple* p = NowDriver.Get();
  Button* button = vqCardMoneyBg_Button();
  // No driver, no tip or a tip already tapped: nothing happens. The button becomes usable again in
  // UpdateTipButton.
  if (!p || p->CardHasMoneyValue == 0 || (button && !button->interactable())) return;
  if (button) button->SetInteractable(false);
  Common::PlaySoundEffect("Common:Money");
  // The tip is taken at the tap, so it cannot be offered or taken again while it flies.
  const int amount = p->CardHasMoneyValue;
  p->CardHasMoneyValue = 0;
  engine::Transform* group = vqmoneyGroupTransform();
  engine::Transform* coin = vqmoneyiconTransform();
  engine::Handle<LevelUI> self(this);
  // Runs when the notes reach the coin, or at once if there is nothing to fly.
  auto landed = [self, amount] {
    LevelUI* ui = self.Get();
    if (!ui) return;
    if (engine::Transform* add = ui->vqmoneyaddTransform()) {
      // The last tip left the label at the top of its rise.
      add->SetLocalPosition(ui->vqmoneyaddNomalPos);
      SetShown(add->gameObject(), true);
      if (Text* t = ui->vqmoneyadd_Text()) {
        t->SetText("+" + std::to_string(amount));
        engine::Color c = t->color();
        // The last fade ended at alpha 0, so the label has to be made opaque before it can fade
        // again.
        c.a = 1;
        t->SetColor(c);
        engine::Handle<Text> label(t);
        engine::Tweens::Alpha([label] { return label ? label->color() : engine::Color{}; },
                              [label](engine::Color col) {
                                if (Text* l = label.Get()) l->SetColor(col);
                              },
                              0, 0.5f)
            .SetUnscaled();
      }
      // Without a top node the label rises nowhere, yet the tween still runs, since the money
      // count waits for its end.
      const float top = ui->vqmoneyaddTopTransform() ? ui->vqmoneyaddTopTransform()->localPosition().y : add->localPosition().y;
      engine::Tweens::LocalMoveY(add, top, 0.5f).OnComplete([self, amount] {
        LevelUI* u = self.Get();
        if (!u) return;
        SetShown(u->vqmoneyadd(), false);
        const int saved = UserData::money.GetInt();
        // This moves the display only: with 100 saved and a tip of 20 it counts from 100 to 120,
        // and UserData::money is not written here.
        u->CountMoney(saved, saved + amount, 0.5f);
      });
    }
    SetShown(ui->vqCardMoneyBg(), false);
    // The notes go back onto the card for the next tip.
    if (engine::Transform* g = ui->vqmoneyGroupTransform()) {
      g->SetLocalPosition({0, 0, 0});
      g->SetLocalScale({1, 1, 1});
    }
    Map::AddMoney(amount);
  };
  // Without the notes or the coin there is no flight to wait for, but the tip still has to be
  // paid.
  if (!group || !coin) {
    landed();
    return;
  }
  engine::Tweens::Scale(group, 0.0f, 0.5f).SetEase(engine::Ease::Linear);
  // Only the move carries `landed`; the scale beside it takes the same half second, so the tip is
  // paid once.
  engine::Tweens::Move(group, coin->position(), 0.5f).SetEase(engine::Ease::Linear).OnComplete(landed);
}

// ---- the slider and the card's movement ------------------------------------------------------

bool LevelUI::InBand(float v, float lo, float hi) { return v >= lo && v <= hi; }

// Runs on each change of the slider and sorts its value into bands: face or plate bring the card
// in, and everything else sends it out.
void LevelUI::SliderValueChange(float value) {
  const bool face = InBand(value, FaceBandMin, FaceBandMax);
  const bool plate = InBand(value, 0, PlateBandMax);
  const bool hasCard = DriverHasCard();
  if (face || plate) {
    if (hasCard) CarCardMoveIn();
    // At the face and the plate the rear trunk is dark; the front one glows at the plate alone.
    Trunk::SetOutlieVisible(false);
    FrontTrunk::SetOutlieVisible(plate);
  } else {
    if (hasCard) CarCardMoveOut();
    FrontTrunk::SetOutlieVisible(false);
    // Past the card's bands but below TrunkBandMin neither trunk glows.
    Trunk::SetOutlieVisible(value >= TrunkBandMin);
  }
  Map::SliderChange(value);
}

void LevelUI::CarCardMoveIn() {
  // SetCarCardEnable switches this off during a decision, so a slider on its way to the middle
  // cannot pull the card back in.
  if (!ShowCarCard) return;
  Peaple* p = NowDriver.Get();
  if (!p) return;
  const engine::TweenId id(vqcarCardTransform());
  // The slider can turn back in the middle of a slide, so the old one is stopped before the new
  // one starts from where the card is.
  engine::Tweens::Kill(id);
  if (Animator* a = vqfakeCard_Animator()) a->SetEnabled(false);
  SetShown(vqSlider(), true);
  engine::Handle<LevelUI> self(this);
  // The tip is offered only when the card has arrived, so it cannot be tapped on the way.
  auto tip = [self] {
    if (LevelUI* ui = self.Get()) ui->UpdateTipButton();
  };
  // A forged card is tapped as a whole and has no fields to offer, so the rest is skipped.
  if (p->IsFakeCard) {
    if (engine::Transform* f = vqfakeCardTransform()) engine::Tweens::LocalMoveX(f, 0, CardMoveTime).SetId(id).OnComplete(tip);
    return;
  }
  if (engine::Transform* g = vqcarCardGroupTransform()) engine::Tweens::LocalMoveX(g, 0, CardMoveTime).SetId(id).OnComplete(tip);
  LevelUI_Card* c = card.Get();
  Slider* slider = vqSlider_Slider();
  if (!c || !slider) return;
  const float v = slider->value();
  // The flashing hints belong to the tutorial's second level and stay off everywhere else.
  const bool tutorial = GameManger::LevelId == 1002;
  engine::Button* idButton = c->id.Get();
  engine::Button* headButton = c->head.Get();
  // Shows a field that may be checked now: its button while still unchecked, its plain picture
  // once that button has been used up.
  auto offer = [&](engine::Button* b, engine::GameObject* rest, engine::GameObject* flash) {
    const bool open = b && b->interactable();
    SetShown(b ? b->gameObject() : nullptr, open);
    SetShown(rest, !open);
    SetShown(flash, open && tutorial);
  };
  // Shows the other field as a plain picture. Its button keeps its interactable state, so an
  // unchecked field is offered again when its band returns.
  auto rest = [&](engine::Button* b, engine::GameObject* restGo, engine::GameObject* flash) {
    SetShown(flash, false);
    SetShown(b ? b->gameObject() : nullptr, false);
    SetShown(restGo, true);
  };
  // At the face the photo is offered and the number rests; at the plate it is the other way round.
  // Outside both bands the fields stay as they were.
  if (InBand(v, FaceBandMin, FaceBandMax)) {
    offer(headButton, c->head2.Get(), vqheadflash());
    rest(idButton, c->id2.Get(), vqidflash());
  } else if (InBand(v, 0, PlateBandMax)) {
    rest(headButton, c->head2.Get(), vqheadflash());
    offer(idButton, c->id2.Get(), vqidflash());
  }
}

void LevelUI::UpdateTipButton() {
  Peaple* p = NowDriver.Get();
  // A tip that was taken has been set to 0, so it is not offered again when the card returns.
  const bool tip = p && p->CardHasMoneyValue != 0;
  SetShown(vqCardMoneyBg(), tip);
  if (tip)
    if (Button* b = vqCardMoneyBg_Button()) b->SetInteractable(true);
}

void LevelUI::CarCardMoveOut() {
  if (!ShowCarCard) return;
  Peaple* p = NowDriver.Get();
  const engine::TweenId id(vqcarCardTransform());
  engine::Tweens::Kill(id);
  engine::Transform* out = vqcarCardoutposTransform();
  // Without a driver the ordinary group is the one moved out.
  engine::Transform* moving = p && p->IsFakeCard ? vqfakeCardTransform() : vqcarCardGroupTransform();
  if (moving && out) engine::Tweens::LocalMoveX(moving, out->localPosition().x, CardMoveTime).SetId(id);
  // The tip disappears at once and does not wait for the slide; UpdateTipButton brings it back
  // with the card.
  SetShown(vqCardMoneyBg(), false);
}

void LevelUI::SetSliderVisible(bool able) {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  engine::GameObject* s = ui->vqSlider();
  if (!s) return;
  if (able) {
    s->SetActive(true);
    s->transform()->SetLocalPosition(ui->sliderShowPos);
  } else {
    // Hidden means moved away, not switched off: the object stays active while a decision still
    // slides it to the middle.
    s->transform()->SetLocalPosition(ui->sliderHidePos);
  }
}

void LevelUI::SetCarCardEnable(bool able) {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  // The order matters: CarCardMoveOut returns early once `ShowCarCard` is off, and the card would
  // stay in view.
  if (!able) ui->CarCardMoveOut();
  ui->ShowCarCard = able;
}

void LevelUI::CarCardShowAndMoveIn() {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  // Set first, because CarCardMoveIn does nothing while it is off.
  ui->ShowCarCard = true;
  ui->CarCardMoveIn();
}

void LevelUI::CheakAndMoveSlider() {
  LevelUI* ui = Inst.Get();
  // The slider runs to its far end by itself only when the driver's number was already checked.
  if (ui && IsCheakCarId()) ui->MoveSlider(1);
}

void LevelUI::ShowTrunk2SliderHelp() {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  engine::GameObject* s = ui->vqSlider();
  if (!s) return;
  for (CheakNewHelp* step : s->GetComponents<CheakNewHelp>())
    if (step->helpSign == 8) {
      // The step is handed over directly, past the tests for level and saved progress in
      // CheakNewHelp::Start.
      NewHelp::SetFinger(step);
      return;
    }
}

engine::TweenId LevelUI::SliderTweenId() const {
  return engine::TweenId(const_cast<LevelUI*>(this)->vqSlider_Slider());
}

void LevelUI::TweenSlider(float to, float time, float delay, ED_Void done) {
  Slider* slider = vqSlider_Slider();
  // Without a slider `done` is not called, which is why SliderToCenter tests for the slider
  // itself.
  if (!slider) return;
  const engine::TweenId id = SliderTweenId();
  // One slide at a time: a new one stops the last and begins at the value reached so far.
  engine::Tweens::Kill(id);
  engine::Handle<Slider> target(slider);
  Api::ValueToValue(slider->value(), to, time, delay,
                    [target](float v) {
                      if (Slider* s = target.Get()) s->SetValue(v);
                    },
                    std::move(done))
      .SetId(id);
}

void LevelUI::MoveSlider(float value, ED_Void callBack) { TweenSlider(value, 1.0f, 0.5f, std::move(callBack)); }

// ---- decision buttons and the check-target strip ---------------------------------------------

void LevelUI::ShowNomalChooseButton() {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  Peaple* p = ui->NowDriver.Get();
  // While a decision is carried out nothing brings its buttons back (a trunk that closes, a
  // check that ends during the walk to the window).
  if (!p || ui->choosing_) return;
  auto place = [](engine::GameObject* go, const engine::Vector3& at) {
    if (go)
      if (auto* r = go->GetComponent<RectTransform>()) r->SetAnchoredPosition3D(at);
  };
  // The flags are ranked cut, search, release, arrest, and the first one set wins: OnlySearch
  // together with OnlyRelease shows the search button alone. With none set, arrest and release
  // appear as a pair.
  const bool cut = p->OnlyCarCut;
  const bool search = !cut && p->OnlySearch;
  const bool release = !cut && !search && p->OnlyRelease;
  const bool arrest = !cut && !search && !release && p->OnlyArrest;
  const bool both = !cut && !search && !release && !arrest;
  SetShown(ui->vqcarCut(), cut);
  SetShown(ui->vqsearch(), search);
  SetShown(ui->vqrelese(), release || both);
  SetShown(ui->vqarrest(), arrest || both);
  // A lone button goes to the middle at x 0 and keeps its height.
  if (release) place(ui->vqrelese(), {0, ui->normalReleasePos.y, 0});
  if (arrest) place(ui->vqarrest(), {0, ui->normalArrestPos.y, 0});
  if (both) {
    // An earlier driver may have left one of them in the middle, so the pair is put back in its
    // places.
    place(ui->vqarrest(), ui->normalArrestPos);
    place(ui->vqrelese(), ui->normalReleasePos);
  }
}

void LevelUI::CloseNomalChooseButton() {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  SetShown(ui->vqarrest(), false);
  SetShown(ui->vqrelese(), false);
  SetShown(ui->vqsearch(), false);
  SetShown(ui->vqcarCut(), false);
}

bool LevelUI::ChooseButtonIsShow() {
  LevelUI* ui = Inst.Get();
  if (!ui) return false;
  // Trunk asks this just before it hides the buttons, to know whether to bring them back.
  for (engine::GameObject* b : {ui->vqarrest(), ui->vqrelese(), ui->vqsearch(), ui->vqcarCut()})
    if (b && b->activeSelf()) return true;
  return false;
}

void LevelUI::SliderToCenter(int choosetype) {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  // Search and car cut hand the car to a mini-game that brings the buttons back when it ends.
  engine::Handle<LevelUI> self(ui);
  auto choose = [self, choosetype] {
    // Cleared before DoChoose, since ShowNomalChooseButton refuses as long as it is set. After an
    // arrest or a release it stays set until SetDriver.
    if (LevelUI* u = self.Get())
      if (choosetype == Map::search || choosetype == Map::carCut) u->choosing_ = false;
    // Stands outside the test for the screen, so the choice is carried out even if the interface
    // has gone.
    Map::DoChoose(choosetype);
  };
  Slider* slider = ui->vqSlider_Slider();
  // The slide ends on 0.5; a slider already there, or no slider at all, needs no wait.
  if (!slider || slider->value() == 0.5f) {
    choose();
    return;
  }
  ui->TweenSlider(0.5f, 0.5f, 0, choose);
}

bool LevelUI::BeginChoice(int choosetype, bool showOfficer) {
  // A false result tells Arrest and Relese not to report an operation, so a double tap is counted
  // once.
  if (choosing_ || !NowDriver) return false;
  choosing_ = true;
  if (showOfficer) {
    Role::SetVisible(true);
    CameraManager::CheakGoCenter();
  }
  SetSliderVisible(false);
  // Done before the slider moves, because its changes would otherwise bring the card in again.
  SetCarCardEnable(false);
  CloseContraband();
  // The trunk closes first: closing it asks for the buttons it had hidden, which the decision
  // then hides for good.
  Trunk::FinishAction();
  SliderToCenter(choosetype);
  CloseNomalChooseButton();
  return true;
}

void LevelUI::Arrest() {
  if (BeginChoice(Map::arrest, true)) QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::Arrest);
}

void LevelUI::Relese() {
  if (BeginChoice(Map::relese, true)) QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::Relese);
}

void LevelUI::Search() {
  // Tested here as well as in BeginChoice, because the next line would already have changed the
  // driver by then.
  if (choosing_) return;
  // The search is used up: when the buttons return, the next flag in the ranking decides, or the
  // pair appears if none is set.
  if (Peaple* p = NowDriver.Get()) p->OnlySearch = false;
  BeginChoice(Map::search, false);
}

void LevelUI::CarCut() {
  if (choosing_) return;
  // As with the search, the cut is offered once and the buttons after the mini-game follow the
  // other flags.
  if (Peaple* p = NowDriver.Get()) p->OnlyCarCut = false;
  BeginChoice(Map::carCut, false);
}

// ---- the radio -------------------------------------------------------------------------------

void LevelUI::ChooseRightInterphon() {
  if (!Inst) return;
  // The text key is drawn at random from the range for right decisions; ChooseWrongInterphon has a
  // range of its own and adds a sound.
  ShowInterphone(engine::Random::RangeInt(chooseRightStartIndex, chooseRightEndIndex), true);
}

void LevelUI::ChooseWrongInterphon() {
  if (!Inst) return;
  Common::PlaySoundEffect("Common:Wrong");
  ShowInterphone(engine::Random::RangeInt(chooseWrongStartIndex, chooseWrongEndIndex), false);
}

void LevelUI::ShowInterphone(int key, bool IsRight) {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  SetShown(ui->vqinterphoneBubble(), true);
  if (Text* t = ui->vqinterphoneBubbleText_Text()) {
    t->SetText(Common::GetString("@" + std::to_string(key)));
    t->SetColor(IsRight ? kGreen : kRed);
  }
  Api::UIRefresh(ui->vqinterphoneBubble_RectTransform());
  if (Animator* a = ui->vqinterphone_Animator()) a->SetEnabled(true);
  // Each message stays its full 2 s: the hide of an earlier one is called off.
  if (ui->interphone_) ui->StopRoutine(ui->interphone_);
  ui->interphone_ = ui->StartRoutine(ui->HideInterphone());
}

engine::Routine LevelUI::HideInterphone() {
  co_await engine::Wait(InterphoneTime);
  // Forgets the finished routine, so the next message does not try to stop it.
  interphone_ = {};
  // The animator goes off before the three nodes are hidden, so it cannot show them again.
  if (Animator* a = vqinterphone_Animator()) a->SetEnabled(false);
  SetShown(vqinterphone1(), false);
  SetShown(vqinterphone2(), false);
  SetShown(vqinterphone3(), false);
  SetShown(vqinterphoneBubble(), false);
}

// ---- contraband and passed checks ------------------------------------------------------------

void LevelUI::ShowContraband(const Item* item) {
  // A missing item shows nothing; the overload with plain ids does the work.
  if (item) ShowContraband(item->PicId, item->nameKey);
}

void LevelUI::ShowContraband(int PicId, int nameKey) {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  Common::PlaySoundEffect("Common:Wrong");
  // Turns red as soon as the find is made, before the picture has grown.
  SetColor(ui->vqcarTarget_Trunk_Image(), kRed);
  SetShown(ui->vqcontraband(), true);
  engine::Handle<LevelUI> self(ui);
  // The light, the background and the name wait for the picture to reach full size, or appear at
  // once if there is no picture.
  auto grown = [self, nameKey] {
    LevelUI* u = self.Get();
    if (!u) return;
    SetShown(u->vqitemlight(), true);
    SetShown(u->vqitembg(), true);
    SetText(u->vqitemName_Text(), Common::GetString("@" + std::to_string(nameKey)));
    u->StartRoutine(u->DoShowNomalChooseButton());
  };
  engine::Transform* pic = ui->vqitemPicTransform();
  if (!pic) {
    grown();
    return;
  }
  if (Image* image = ui->vqitemPic_Image()) image->SetSprite("Contraband/" + std::to_string(PicId));
  // Reset to nothing first, because the last find left it at full size.
  pic->SetLocalScale({0, 0, 0});
  engine::Tweens::Scale(pic, 1.0f, ContrabandGrowTime).OnComplete(grown);
}

engine::Routine LevelUI::DoShowNomalChooseButton() {
  co_await engine::Wait(1.0f);
  // The second has passed by now, but a decision taken meanwhile still wins: the call below checks
  // `choosing_` itself.
  ShowNomalChooseButton();
}

void LevelUI::CloseContraband() {
  LevelUI* ui = Inst.Get();
  engine::GameObject* popup = ui ? ui->vqcontraband() : nullptr;
  // A popup that is not open is left alone, so each decision can call this without knowing whether
  // anything was found.
  if (!popup || !popup->activeSelf()) return;
  SetShown(ui->vqitemlight(), false);
  SetShown(ui->vqitembg(), false);
  SetShown(popup, false);
}

// Marks a trunk as passed, `IsFront` choosing between the front and the rear, and leaves the rest
// to HideCheakFinish a second later.
void LevelUI::ShowCheakFinish(bool IsFront) {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  SetColor(IsFront ? ui->vqcarTarget_specialGame_Image() : ui->vqcarTarget_Trunk_Image(), kGreen);
  SetCarTargetVisible(true);
  Common::PlaySoundEffect("Common:Right");
  SetShown(ui->vqcheakGroup(), true);
  ui->StartRoutine(ui->HideCheakFinish(IsFront));
}

engine::Routine LevelUI::HideCheakFinish(bool IsFront) {
  co_await engine::Wait(1.0f);
  // The passed sign stays for one second; after it come the count of checks and the closing of the
  // trunk.
  SetShown(vqcheakGroup(), false);
  // A check that completes the car's checks opens the buttons; otherwise the walk goes on.
  if (!Map::CheakMatchNumber()) SetSliderVisible(true);
  // A trunk with nothing wrong is shut here. For the rear one the call does nothing if a decision
  // has shut it in the meantime.
  if (IsFront)
    FrontTrunk::FinishAction();
  else
    Trunk::FinishAction();
}

void LevelUI::SetCarTargetVisible(bool able) {
  LevelUI* ui = Inst.Get();
  if (!ui) return;
  SetShown(ui->vqcarTarget(), able);
  // The notice appears only after it was tapped on this screen, and it goes away with the strip.
  SetShown(ui->vqwantedbg(), able && ui->IsShowWanted);
}

void LevelUI::SetTrunkTarget(const engine::Color& color) {
  if (LevelUI* ui = Inst.Get()) SetColor(ui->vqcarTarget_Trunk_Image(), color);
}

void LevelUI::SetSpecialTarget(const engine::Color& color) {
  if (LevelUI* ui = Inst.Get()) SetColor(ui->vqcarTarget_specialGame_Image(), color);
}


// ---- helpers ---------------------------------------------------------------------------------

void LevelUI::SetShown(engine::GameObject* go, bool on) {
  // Missing nodes are skipped, which lets the callers pass each lookup without a test.
  if (go) go->SetActive(on);
}

void LevelUI::PlayState(Animator* animator, const std::string& state) {
  // A screen without this animator skips the animation, while the colours and sounds of a check go
  // on as usual.
  if (animator) animator->Play(state, 0, 0);
}

}  // namespace game
