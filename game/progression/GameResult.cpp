/*
 * Books the day's outcome and then steps through the result panels. Start tries an interstitial,
 * and UILogic builds the screen once, storing a normal win's level, rank and tool progress before
 * its first panel shows. Buttons and finished effects mostly lead back to Home, which sends a win
 * to Next and a loss to Replay. The fields filled by PassBaseLevelThings decide which panels
 * follow: salary and NextOfficer are pending work, cleared once their panel is done, so
 * DoNextLevel can be entered repeatedly until nothing is left and the level flow takes over.
 */
#include "game/progression/GameResult.h"

#include <charconv>
#include <sstream>

#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Api.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/FunctionSwitch.h"
#include "game/core/GameManger.h"
#include "game/core/ItemUnlockTemplate.h"
#include "game/core/LevelTemplate.h"
#include "game/core/OfficerStateTemplate.h"
#include "game/core/UserData.h"
#include "game/level/scene/Map.h"
#include "game/level/ui/LevelUI.h"
#include "game/progression/GameResultI_Taking.h"
#include "game/progression/MoneyEffectUi.h"
#include "game/progression/SkinGroup.h"
#include "game/progression/SkinUI.h"

namespace game {

using Video = QuorvaneHelper::RewardedVideoName;

void GameResult::Describe(engine::TypeBuilder<GameResult>& t) {
  t.Field("iswin", &GameResult::iswin)
      .Field("salary", &GameResult::salary)
      .Field("MoneyMultiply", &GameResult::MoneyMultiply)
      .Field("IsShowUnlockUi", &GameResult::IsShowUnlockUi)
      .Method("Home", &GameResult::Home)
      .Method("Replay", &GameResult::Replay)
      .Method("Skip", &GameResult::Skip);
}

GameResult* GameResult::Create(bool iswin) {
  if (GameResult* open = Inst.Get()) return open;
  GameResult* screen = ScreenBase<GameResult>::Create();
  if (!screen) {
    // Without the screen the day's verdict must still be recorded and the flow still run, so the
    // day is never stuck on a missing canvas.
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::GameObject* go = engine::GameObject::Create("GameResult", canvas ? canvas->transform() : nullptr);
    screen = go->AddComponent<GameResult>();
    Inst = screen;
  }
  // The verdict has to be in place before the first frame, because Start reports it and UILogic
  // chooses the panel and the booking by it.
  screen->iswin = iswin;
  return screen;
}

// ---- first frame and the flow ----------------------------------------------------------------

void GameResult::Start() {
  LevelUI::Close();
  QuorvaneHelper::LevelEnd(iswin);
  // Whether the day just played was a bonus map is a property of the loaded map, not of what is
  // pending now: a map granted after the last hand-back is still waiting its turn.
  IsVideoUnlockItemMap = GameManger::MapVideoUnlockItemMapId != 0;
  // A true result means the callback will build the screen later; on false there is nothing to
  // wait for and it is built at once.
  if (!PlayInterstitial(Guard([this] { UILogic(); }))) UILogic();
}

// Returns whether the callback was handed to an interstitial. Days 4 and 20 ask for a rating
// instead and return false, so the caller goes straight on; day 3 uses a different call from the
// ordinary days.
bool GameResult::PlayInterstitial(ED_Void callback) {
  const int day = GameManger::GetDay();
  if (day == 3) return QuorvaneHelper::JustShowInterstitial(nullptr, std::move(callback));
  if (day == 4 || day == 20) {
    QuorvaneHelper::RateUs();
    return false;
  }
  return QuorvaneHelper::ShowInterstitial(nullptr, std::move(callback));
}

void GameResult::UILogic() {
  // The ad's callback and the direct call in Start both lead here. Without this latch a second
  // arrival would book the level and the tool progress twice.
  if (built_) return;
  built_ = true;
  if (!iswin) {
    Common::PlaySoundEffect("Common:Failed");
    SetShown(vqfail(), true);
    Bind(vqreplay(), &GameResult::Replay);
    RevealLater(&GameResult::vqreplay);
    Bind(vqSkip(), &GameResult::Skip);
    Bind(vqhome(), &GameResult::Home);
    return;
  }
  Common::PlaySoundEffect("Common:Victory");
  Text* labels[] = {vqmoneyMultiplyPlaneText1_Text(), vqmoneyMultiplyPlaneText2_Text(),
                    vqmoneyMultiplyPlaneText3_Text(), vqmoneyMultiplyPlaneText4_Text(),
                    vqmoneyMultiplyPlaneText5_Text()};
  // The labels count from 0 and the segments from 1, so label 0 shows the multiplier of segment 1
  // and label 4 that of segment 5.
  for (int i = 0; i < 5; ++i)
    if (labels[i]) labels[i]->SetText("x " + std::to_string(MultiplyOfSegment(i + 1)));
  UserData::money.AddAction(MoneyListener(), true);
  listening_ = true;
  if (IsVideoUnlockItemMap) {
    // The bonus map books nothing; its win ends the pending map.
    UserData::AccelerateSuccessLoadMapId.SetValue(0);
    // Home tests this id for zero, so clearing it here lets the tap on next or home decide about
    // the home screen again.
    GameManger::VideoUnlockItemMapId = 0;
  } else {
    PassBaseLevelThings();
  }
  SetShown(vqwin(), true);
  SetShown(vqmoneyGroup(), true);
  SetShown(vqmoneyBg(), true);
  if (Text* add = vqaddmoneyText_Text()) add->SetText("+" + std::to_string(Map::GetMoney()));
  Bind(vqnext(), &GameResult::Home);
  RevealLater(&GameResult::vqCollect);
  MoneyMultiplyText = Common::GetString("@1078");
  MoneyMultiplyPlaneMove();
  Bind(vqCollect(), &GameResult::MoneyMultiplyColletct);
  Bind(vqmoneyMultiply(), &GameResult::MoneyMultiplyVideo);
  Bind(vqhome(), &GameResult::Home);
}

// Books a won or skipped normal day: the finished level, the week's salary, at most one promotion
// and one step of tool progress. What it leaves in the fields later selects the panels.
void GameResult::PassBaseLevelThings() {
  UserData::FinishLevel(GameManger::LevelId + 1);
  const int rank = UserData::officerStateLevel.GetInt();
  // Days 7, 14, 21 and so on set a salary; on other days it stays 0, which DoNextLevel reads as no
  // salary panel.
  if (const OfficerStateTemplate* row = OfficerStateTemplate::Tem(rank)) {
    // The salary is the one of the rank held during the week, before any promotion of today.
    if (GameManger::GetDay() % 7 == 0) salary = row->salary;
    if (!UserData::IsMAXOfficerStateLevel(rank)) {
      NextOfficer = OfficerStateTemplate::Tem(rank + 1);
      // NextOfficer survives only if the promotion is due, and then doubles as the request for the
      // new skin's panel. With needLevel 10, LevelId 9 clears it and LevelId 10 promotes. The rank
      // itself is stored right away, whatever the player later answers about the skin.
      if (NextOfficer && GameManger::LevelId < NextOfficer->needLevel) NextOfficer = nullptr;
      if (NextOfficer) UserData::officerStateLevel.SetValue(rank + 1);
    }
  }
  // Leaving here keeps itemTmp null, which Next takes to mean that there is no tool bar to show
  // today.
  if (!GameManger::levelTmp || !GameManger::levelTmp->NewitemPorgressGrow) return;
  const int item = UserData::unlockItem.GetInt();
  NowItemId = item;
  itemTmp = ItemUnlockTemplate::Tem(item);
  // A count of zero or less would make the division below meaningless, so such a row is treated as
  // no tool at all.
  if (!itemTmp || itemTmp->unlockLvNum <= 0) {
    itemTmp = nullptr;
    return;
  }
  itemPorgress = UserData::unlockItemProgress.GetFloat();
  // Each win adds an equal share: with unlockLvNum 4 a win adds 0.25, so 0.5 becomes 0.75 and the
  // next win reaches 1 and completes the tool.
  newProgress = itemPorgress + 1.0f / static_cast<float>(itemTmp->unlockLvNum);
  if (newProgress >= 1.0f) {
    newProgress = 1.0f;
    UserData::IsShowGameResultSkin.SetValue(0);
    UserData::unlockItem.SetValue(item + 1);
    // The stored progress restarts at 0 for the following tool, while newProgress stays 1 on this
    // screen so the bar can still fill up. NowItemId and itemTmp likewise keep naming the tool
    // just finished.
    UserData::unlockItemProgress.SetValue(0.0f);
    IsShowUnlockUi = true;
  } else {
    UserData::unlockItemProgress.SetValue(newProgress);
  }
}

void GameResult::Home() {
  // While a bonus map is pending both flags keep their values, since AccelerateSuccess has set
  // them to false so that the map starts directly.
  if (GameManger::VideoUnlockItemMapId == 0) LevelUI::GoHome = LevelUI::IsFirstIn = FunctionSwitch::IsOpenHome();
  if (iswin)
    Next();
  else
    Replay();
}

void GameResult::Next() {
  engine::GameObject* moneyGroup = vqmoneyGroup();
  // The visible money group marks the first pass. It is hidden here, so a later call, after the
  // tool bar or a skin offer, falls through to the talk and the remaining panels instead of
  // showing the same one again.
  if (moneyGroup && moneyGroup->activeSelf()) {
    SetShown(moneyGroup, false);
    SetShown(vqmoneyBg(), false);
    SetShown(vqnext(), false);
    if (!IsVideoUnlockItemMap) {
      const int id = UserData::GetGameResultSkinId();
      if (itemTmp) {
        // The skin offer replaces the tool bar only in the middle of a tool, with no promotion
        // today and the shown flag still 0. A step from 0.25 to 0.5 qualifies; one from 0 to 0.25
        // or from 0.75 to 1 shows the bar. ShowViodeSkin sets the flag, and completing a tool by
        // wins resets it.
        if (id != 0 && itemPorgress != 0 && newProgress != 1 && !NextOfficer &&
            UserData::IsShowGameResultSkin.GetInt() == 0)
          ShowViodeSkin(id);
        else
          ShowItemGroup();
        return;
      }
      // Without a tool in progress the offer depends on the day alone: days 3, 6, 9 and so on,
      // provided there is a skin id.
      if (id != 0 && GameManger::GetDay() % 3 == 0) {
        ShowViodeSkin(id);
        return;
      }
    }
  }
  AfterMoneyGroupLogic();
}

void GameResult::AfterMoneyGroupLogic() {
  // The chief talks once a screen: the rank's skin panel after the talk comes back this way, and
  // a second talk there would lead to the panel and its talk again, with no way to the next day.
  if (!IsShowUnlockUi || !itemTmp || itemTmp->unlockTakeCode == 0 || talkShown) {
    DoNextLevel();
    return;
  }
  talkShown = true;
  SetShown(vqwin(), false);
  SetShown(vqunlockTaking(), true);
  SetShown(vqhome(), false);
  std::vector<std::string> lines;
  std::stringstream talk(Common::GetString(itemTmp->unlockTakeCode));
  // The text holds one bubble per part between bars. "a|b" gives bubbles at 0 and 1 seconds with a
  // gap of 1, and the tool icon follows at 2 seconds, when both have moved offY down.
  for (std::string line; std::getline(talk, line, '|');) lines.push_back(line);
  // An empty text yields no line from getline; one blank bubble keeps the talk's timing and layout
  // going.
  if (lines.empty()) lines.emplace_back();
  for (size_t i = 0; i < lines.size(); ++i) CreateBossTake(static_cast<float>(i) * TakeGap, lines[i]);
  Later(static_cast<float>(lines.size()) * TakeGap, [](GameResult& s) { s.ShowTalkTool(); });
}

// Salary comes first, then the new rank's skin, then the next level. Each panel returns before the
// next check, and its answer clears the field that opened it; a field left set would open the same
// panel again.
void GameResult::DoNextLevel() {
  if (salary != 0) {
    SetShown(vqmoneyGroup(), false);
    SetShown(vqunlockTaking(), false);
    SetShown(vqitemGroup(), false);
    SetShown(vqToolToSkin(), false);
    SetShown(vqhome(), false);
    SetShown(vqnext(), false);
    SetShown(vqmoneyBg(), true);
    SetShown(vqweekMoney(), true);
    if (Text* value = vqweekMoneyValue_Text()) value->SetText("$" + std::to_string(salary));
    Bind(vqclam(), &GameResult::ClamMoney);
    SetShown(vqweekCollect(), false);
    // Both the claim button and the plain collect button lead to ClamMoney; the plain one stays
    // hidden until its delay has passed.
    Bind(vqweekCollect(), &GameResult::ClamMoney);
    Bind(vqweekCollectVideo(), &GameResult::WeekCollectVideo);
    RevealLater(&GameResult::vqweekCollect);
    return;
  }
  if (NextOfficer) {
    SetShown(vqmoneyGroup(), false);
    SetShown(vqmoneyBg(), false);
    SetShown(vqunlockTaking(), false);
    SetShown(vqitemGroup(), false);
    SetShown(vqToolToSkin(), false);
    SetShown(vqhome(), false);
    SetShown(vqnext(), false);
    SetShown(vqweekMoney(), false);
    SetShown(vqNewSkin(), true);
    if (Image* img = vqNewSkinImg_Image()) img->SetSprite("RoleSkin/" + std::to_string(NextOfficer->skinId));
    PopIn(vqNewSkinImg());
    SetShown(vqNewSkinViode(), true);
    Bind(vqNewSkinViode(), &GameResult::NewSkinViode);
    RevealLater(&GameResult::vqNewSkinNoThank, &GameResult::NewSkinNoThank);
    return;
  }
  GameManger::NextLevel();
  Close();
}

void GameResult::Replay() { DoReplay(); }

void GameResult::DoReplay() {
  // The skip offer is withdrawn before the replay starts, so its video reward is not still being
  // listened for when the day begins again.
  StopListening(vqSkip());
  SetInteractable(vqSkip(), false);
  SetShown(vqreplay(), false);
  GameManger::Replay();
  Close();
}

void GameResult::Skip() { OfferVideo(Video::Skip_Level, &GameResult::vqSkip, &GameResult::vqreplay, &GameResult::SkipVideoSuccess); }

// A skip counts as a win: it makes the same bookings as UILogic but passes over the panels and
// goes directly to the next level. A promotion is therefore stored without its skin offer.
void GameResult::SkipVideoSuccess() {
  TakeVideoReward(&GameResult::vqSkip, &GameResult::vqreplay);
  if (IsVideoUnlockItemMap) {
    UserData::AccelerateSuccessLoadMapId.SetValue(0);
    GameManger::VideoUnlockItemMapId = 0;
  } else {
    PassBaseLevelThings();
    // A skipped day has no salary panel: the week's pay goes straight into the balance.
    if (salary > 0) UserData::money.AddValue(salary);
  }
  LevelUI::GoHome = LevelUI::IsFirstIn = true;
  GameManger::NextLevel();
  Close();
}

// ---- money panel and the wheel ---------------------------------------------------------------

int GameResult::SegmentOfAngle(float a) {
  // The bands run from the left edge of the sweep to the right without gaps: 25 is segment 1, 24.9
  // is segment 2, -9.5 is segment 3 and -9.6 is segment 4. Whatever matches no band, such as -40,
  // is segment 5.
  if (a >= 25 && a <= 40) return 1;
  if (a >= 9 && a < 25) return 2;
  if (a >= -9.5f && a < 9) return 3;
  if (a >= -27 && a < -9.5f) return 4;
  return 5;
}

int GameResult::MultiplyOfSegment(int segment) {
  // The middle segment pays the highest setting, its neighbours the middle one, and the outer
  // segments 1 and 5 the lowest through the default.
  switch (segment) {
    case 3:
      return FunctionSwitch::GetGameResultMoneyMultiplyMax();
    case 2:
    case 4:
      return FunctionSwitch::GetGameResultMoneyMultiplyMiddle();
    default:
      return FunctionSwitch::GetGameResultMoneyMultiplyMin();
  }
}

void GameResult::MoneyMultiplyPlaneMove() {
  const float from = nowAngle;
  const float t = pointGroupRotationTarget;
  // The target flips before the tween starts, because the end callback reads it as the new resting
  // angle. The first sweep goes from 0 to -40, the next from -40 to 40, and so on, one second
  // each, until something kills the tween by its id.
  pointGroupRotationTarget = -t;
  Api::ValueToValue(
      from, -t, 1.0f, 0, Guard([this](float a) { UpdateMoneyMultiply(a); }),
      Guard([this] {
        nowAngle = pointGroupRotationTarget;
        MoneyMultiplyPlaneMove();
      }),
      engine::Ease::Linear, false, kSweepId)
      .SetTarget(this);
}

void GameResult::UpdateMoneyMultiply(float angle) {
  pointGroupRotation.z = angle;
  if (engine::Transform* pivot = vqpointGroupTransform()) pivot->SetLocalEulerAngles(pointGroupRotation);
  static constexpr NodeGetter kPlanes[] = {&GameResult::vqmoneyMultiplyPlane1, &GameResult::vqmoneyMultiplyPlane2,
                                           &GameResult::vqmoneyMultiplyPlane3, &GameResult::vqmoneyMultiplyPlane4,
                                           &GameResult::vqmoneyMultiplyPlane5};
  const int segment = SegmentOfAngle(angle);
  engine::GameObject* plane = (this->*kPlanes[segment - 1])();
  choosemoneyMultiplyPlane = plane;
  MoneyMultiply = MultiplyOfSegment(segment);
  // This runs on each step of the sweep, but the highlight and the texts change only when the
  // pointer enters another segment. MoneyMultiply is already up to date by then.
  if (plane == moneyMultiplyPlaneLight.Get()) return;
  // The pointed segment is marked by hiding its plane, so the one hidden before has to be shown
  // again first. On the first call there is no earlier plane and SetShown ignores the null.
  SetShown(moneyMultiplyPlaneLight.Get(), true);
  SetShown(plane, false);
  moneyMultiplyPlaneLight = plane;
  if (Text* text = vqmoneyMultiplyText_Text())
    text->SetText(Common::Format(MoneyMultiplyText, {std::to_string(MoneyMultiply)}));
  if (Text* value = vqmoneyMultiplyValue_Text()) value->SetText("+" + std::to_string(Map::GetMoney() * MoneyMultiply));
}

// The first call writes the balance directly; later ones count up or down to it over a second.
void GameResult::UpdateMoney() {
  Text* value = vqmoneyValue_Text();
  const int balance = UserData::money.GetInt();
  if (IsFirst) {
    if (value) value->SetText(std::to_string(balance));
    IsFirst = false;
    return;
  }
  if (!value) return;
  const std::string& shown = value->text();
  int from = 0;
  // The count starts from the number on the label: "120" with a balance of 150 runs from 120 to
  // 150. Text that is not a number leaves the start at 0.
  std::from_chars(shown.data(), shown.data() + shown.size(), from);
  engine::Handle<Text> label(value);
  Api::ValueToValue(
      from, balance, 1.0f, 0,
      [label](int v) {
        if (Text* t = label.Get()) t->SetText(std::to_string(v));
      },
      nullptr, engine::Ease::Linear, true, "")
      .SetTarget(this);
}

void GameResult::MoneyMultiplyColletct() { DoMoneyMultiplyColletct(); }

void GameResult::DoMoneyMultiplyColletct() {
  // The sweep restarts itself forever, so it has to be killed before the money effect, or the
  // wheel would keep turning behind it.
  engine::Tweens::Kill(kSweepId);
  StopListening(vqmoneyMultiply());
  SetInteractable(vqmoneyMultiply(), false);
  SetShown(vqCollect(), false);
  MoneyEffectUi::Play(Map::GetMoney(), Guard([this] { Home(); }));
}

void GameResult::MoneyMultiplyVideo() {
  // Stopping the wheel fixes MoneyMultiply at the tapped segment, and the reward uses that value
  // after the video. A day's money of 100 at multiplier 3 plays the effect with 300.
  engine::Tweens::Kill(kSweepId);
  OfferVideo(Video::End_Level_Winning, &GameResult::vqmoneyMultiply, &GameResult::vqCollect,
             &GameResult::MoneyMultiplyVideoSuccess);
}

void GameResult::MoneyMultiplyVideoSuccess() {
  TakeVideoReward(&GameResult::vqmoneyMultiply, &GameResult::vqCollect);
  MoneyEffectUi::Play(Map::GetMoney() * MoneyMultiply, Guard([this] { Home(); }));
}

// ---- tool progress, acceleration and the chief's talk ----------------------------------------

std::string GameResult::WholePercent(float fraction) {
  // The cast cuts off instead of rounding, so 0.999 shows as 99% and 100% appears only for a full
  // bar.
  return std::to_string(static_cast<int>(fraction * 100.0f)) + "%";
}

void GameResult::ShowProgress(float value) {
  if (Image* fill = vqitem2_Image()) fill->SetFillAmount(value);
  if (Text* text = vqitemProGressText_Text()) text->SetText(WholePercent(value));
}

void GameResult::ShowItemGroup() {
  if (!itemTmp) return;
  SetShown(vqitemGroup(), true);
  SetShown(vqAccelerate(), false);
  SetShown(vqAccelerateNoThanks(), false);
  if (Image* bg = vqitem1_Image()) bg->SetSprite("Item/" + itemTmp->key + "_bg");
  if (Image* tool = vqitem2_Image()) tool->SetSprite("Item/" + itemTmp->key);
  if (Text* name = vqitemname_Text()) name->SetText(Common::GetString(itemTmp->nameKey));
  ShowProgress(itemPorgress);
  Common::PlaySoundEffect("Common:BAR");
  // The bar moves from the progress before this win to the one after it, and the end callback then
  // decides between the next button and the acceleration offer. At 0.75 the offer's text names the
  // missing 25%.
  Api::ValueToValue(
      itemPorgress, newProgress, 0.5f, 0, Guard([this](float v) { ShowProgress(v); }),
      Guard([this] {
        // A finished tool, and the first tool at any step, are never offered for acceleration.
        if (newProgress >= 1 || NowItemId == 1) {
          SetShown(vqnext(), true);
          return;
        }
        if (Text* text = vqAccelerateText_Text())
          text->SetText(Common::GetString("@1079") + " " + WholePercent(1.0f - newProgress));
        SetShown(vqAccelerate(), true);
        Bind(vqAccelerate(), &GameResult::Accelerate);
        Bind(vqAccelerateNoThanks(), &GameResult::AccelerateNoThanks);
        RevealLater(&GameResult::vqAccelerateNoThanks);
      }),
      engine::Ease::Linear, true, "")
      .SetTarget(this);
}

void GameResult::Accelerate() {
  OfferVideo(Video::Gift_Progression, &GameResult::vqAccelerate, &GameResult::vqAccelerateNoThanks,
             &GameResult::AccelerateSuccess);
}

void GameResult::AccelerateSuccess() {
  TakeVideoReward(&GameResult::vqAccelerate, &GameResult::vqAccelerateNoThanks);
  // NowItemId still names the tool being filled, so adding one makes the following tool current.
  // itemTmp is left alone, because the talk and the map id belong to the tool just completed.
  NowItemId += 1;
  UserData::unlockItem.SetValue(NowItemId);
  UserData::unlockItemProgress.SetValue(0.0f);
  IsShowUnlockUi = true;
  Common::PlaySoundEffect("Common:BAR");
  const int mapId = itemTmp ? itemTmp->unlockMapId : 0;
  // No target: the bonus map is granted even when the screen closes during the bar.
  Api::ValueToValue(
      newProgress, 1.0f, 0.5f, 0, Guard([this](float v) { ShowProgress(v); }),
      [mapId, next = Guard([this] { Next(); })]() mutable {
        UserData::AccelerateSuccessLoadMapId.SetValue(mapId);
        GameManger::VideoUnlockItemMapId = mapId;
        // The bonus map starts at once, without the home and the start screen.
        if (mapId != 0) LevelUI::GoHome = LevelUI::IsFirstIn = false;
        // Next comes last, since it may go through to the next level, and the pending map and the
        // start flags have to be set by then.
        next();
      },
      engine::Ease::Linear, true, "");
}

void GameResult::AccelerateNoThanks() {
  StopListening(vqAccelerate());
  SetInteractable(vqAccelerate(), false);
  SetShown(vqAccelerateNoThanks(), false);
  Next();
}

void GameResult::CreateBossTake(float time, const std::string& takeStr) {
  Later(time, [takeStr](GameResult& s) {
    GameResultI_Taking bubble(s.vqboss(), takeStr, s.offY);
    // Each bubble is placed from offY and then moves it to its own bottom edge, so the next one
    // starts below it. The bubbles must be created in order for that.
    if (engine::Transform* edge = bubble.bottom.Get()) s.offY = edge->position().y;
  });
}

void GameResult::ShowTalkTool() {
  engine::GameObject* icon = vqBossicon();
  SetShown(icon, true);
  if (Image* item = vqBossiconItem_Image(); item && itemTmp) item->SetSprite("Item/" + itemTmp->key);
  if (icon) {
    const engine::Vector3 at = icon->transform()->position();
    icon->transform()->SetPosition({at.x, offY - 2, at.z});
  }
  // Read after the move, so that the reply hangs below the icon's new place. With offY at -3 the
  // icon goes to -5, and its bottom edge becomes the start for the reply.
  if (engine::Transform* edge = vqBossiconbottomTransform()) offY = edge->position().y;
  Later(1.0f, [](GameResult& s) { s.ShowTalkReply(); });
}

void GameResult::ShowTalkReply() {
  engine::GameObject* me = vqme();
  SetShown(me, true);
  if (Text* text = vqmeText_Text()) text->SetText(Common::GetString("@1032"));
  if (me) {
    const engine::Vector3 at = me->transform()->position();
    me->transform()->SetPosition({at.x, offY - 1, at.z});
  }
  Later(2.0f, [](GameResult& s) {
    SetShown(s.vqgetit(), true);
    s.Bind(s.vqgetit(), &GameResult::DoNextLevel);
  });
}

// ---- salary, the new rank's skin and the tool-to-skin offer ------------------------------------

void GameResult::SalaryPaid() {
  // Zeroing the salary is what lets DoNextLevel get past the salary panel; it happens after the
  // effect, which still needed the amount.
  salary = 0;
  DoNextLevel();
}

void GameResult::ClamMoney() {
  StopListening(vqweekCollectVideo());
  SetInteractable(vqweekCollectVideo(), false);
  SetShown(vqweekCollect(), false);
  SetShown(vqclam(), false);
  MoneyEffectUi::Play(salary, Guard([this] { SalaryPaid(); }));
}

void GameResult::WeekCollectVideo() {
  OfferVideo(Video::Salary_Multiplier, &GameResult::vqweekCollectVideo, &GameResult::vqweekCollect,
             &GameResult::WeekCollectVideoSuccess);
}

void GameResult::WeekCollectVideoSuccess() {
  TakeVideoReward(&GameResult::vqweekCollectVideo, &GameResult::vqweekCollect);
  MoneyEffectUi::Play(2 * salary, Guard([this] { SalaryPaid(); }));
}

void GameResult::NewSkinViode() {
  OfferVideo(Video::Skin_GameResult, &GameResult::vqNewSkinViode, &GameResult::vqNewSkinNoThank,
             &GameResult::NewSkinViodeSuccess);
}

void GameResult::NewSkinViodeSuccess() {
  TakeVideoReward(&GameResult::vqNewSkinViode, &GameResult::vqNewSkinNoThank);
  AddSkin();
  // AddSkin reads NextOfficer, so it is cleared only afterwards. With it null, the way through
  // Home and Next reaches the level change instead of this panel.
  NextOfficer = nullptr;
  Home();
}

void GameResult::AddSkin() {
  if (!NextOfficer) return;
  const int s = NextOfficer->skinId;
  UserData::AddPeopleSkin(s);
  SkinGroup::GoIndex(SkinGroup::GetIndexById(s));
  SkinGroup::BuySkin(s, false);
  // The next day opens with the rank-up ceremony from the skin worn until now.
  LevelUI::OldRoleSkinId = UserData::PeopleSkinId.GetInt();
  // The worn skin may change only after the old id has been saved above; in the other order the
  // ceremony would start from the new skin.
  UserData::PeopleSkinId.SetValue(s);
  SkinUI::Close();
}

void GameResult::NewSkinNoThank() {
  // Declining gives up the skin only: the promotion was already stored in PassBaseLevelThings.
  NextOfficer = nullptr;
  Home();
}

void GameResult::ClamSkin() { NewSkinNoThank(); }

void GameResult::ShowViodeSkin(int id) {
  // The reward step takes no arguments, so the offered id is kept here for ToolToSkinViodeSuccess.
  videoSkinId = id;
  UserData::IsShowGameResultSkin.SetValue(1);
  UserData::SetGameResultSkinId(id);
  SetShown(vqmoneyGroup(), false);
  SetShown(vqmoneyBg(), false);
  SetShown(vqunlockTaking(), false);
  SetShown(vqitemGroup(), false);
  SetShown(vqhome(), false);
  SetShown(vqnext(), false);
  SetShown(vqweekMoney(), false);
  SetShown(vqToolToSkin(), true);
  if (Image* img = vqToolToSkinImg_Image()) img->SetSprite("RoleSkin/" + std::to_string(id));
  PopIn(vqToolToSkinImg());
  SetShown(vqToolToSkinViode(), true);
  Bind(vqToolToSkinViode(), &GameResult::ToolToSkinViode);
  RevealLater(&GameResult::vqToolToSkinNoThank, &GameResult::ToolToSkinNoThank);
}

void GameResult::ToolToSkinViode() {
  OfferVideo(Video::Skin_ToolToSkin, &GameResult::vqToolToSkinViode, &GameResult::vqToolToSkinNoThank,
             &GameResult::ToolToSkinViodeSuccess);
}

void GameResult::ToolToSkinViodeSuccess() {
  TakeVideoReward(&GameResult::vqToolToSkinViode, &GameResult::vqToolToSkinNoThank);
  const int s = videoSkinId;
  UserData::AddPeopleSkin(s);
  SkinGroup::GoIndex(SkinGroup::GetIndexById(s));
  SkinGroup::BuySkin(s, false);
  SkinGroup::UseSkin(s);
  UserData::PeopleSkinId.SetValue(s);
  SkinUI::Close();
  Home();
}

// The money group is already hidden, so this goes on to the talk or the next level.
void GameResult::ToolToSkinNoThank() { Home(); }

// ---- shared pieces ---------------------------------------------------------------------------

void GameResult::Bind(engine::GameObject* node, Step step) {
  Button* button = node ? node->GetComponent<Button>() : nullptr;
  if (!button) return;
  // The earlier entry for this button goes before the new one is added, so the list holds one
  // connection per button. DoNextLevel and similar steps can thus bind their panel again each time
  // they open it.
  std::erase_if(bindings_, [button](const Binding& b) { return b.button.Get() == button; });
  bindings_.push_back({engine::Handle<engine::Button>(button),
                       button->onClick.Connect(Guard([this, step] { (this->*step)(); }))});
}

void GameResult::SetShown(engine::GameObject* node, bool shown) {
  // Missing nodes are skipped, so the flow also runs on a screen that lacks parts of its layout.
  if (node) node->SetActive(shown);
}

void GameResult::SetInteractable(engine::GameObject* node, bool on) {
  if (!node) return;
  if (Button* button = node->GetComponent<Button>()) button->SetInteractable(on);
}

void GameResult::StopListening(engine::GameObject* node) {
  if (!node) return;
  if (VideoButton* video = node->GetComponent<VideoButton>()) video->RemoveRewardedVideoListen();
}

void GameResult::Later(float seconds, std::function<void(GameResult&)> fn) {
  DelayDoSomeThing::DoThing(seconds, Guard([this, fn = std::move(fn)] { fn(*this); }),
                            engine::Handle<engine::Object>(this));
}

void GameResult::RevealLater(NodeGetter plain, Step bindTo) {
  // The node is looked up when the delay ends, not when it is scheduled, and is bound before it is
  // shown, so the first tap already has its step.
  Later(QuorvaneHelper::NoThanksButtonShowTime, [plain, bindTo](GameResult& s) {
    engine::GameObject* node = (s.*plain)();
    if (bindTo) s.Bind(node, bindTo);
    SetShown(node, true);
  });
}

// The reward step runs on success, while the other callbacks bring the plain choice back so the
// player can still move on. The nodes are passed as getters and fetched when a callback runs.
void GameResult::OfferVideo(Video placement, NodeGetter video, NodeGetter plain, Step reward) {
  const bool taken = QuorvaneHelper::ShowRewardedVideo(
      placement, Guard([this, reward] { (this->*reward)(); }),
      Guard([this, plain] { SetShown((this->*plain)(), true); }), nullptr,
      Guard([this, video, plain] {
        SetInteractable((this->*video)(), false);
        SetShown((this->*plain)(), true);
      }),
      engine::Handle<engine::Object>(this));
  // Without a started video the two lines below are left out, so the plain choice is not hidden
  // with nothing to bring it back.
  if (!taken) return;
  SetInteractable((this->*video)(), false);
  SetShown((this->*plain)(), false);
}

// The reward steps call this before granting anything: it closes both choices and ends the
// listening, so one offer is not answered twice.
void GameResult::TakeVideoReward(NodeGetter video, NodeGetter plain) {
  SetInteractable((this->*video)(), false);
  SetShown((this->*plain)(), false);
  StopListening((this->*video)());
}

void GameResult::PopIn(engine::GameObject* node) {
  if (!node) return;
  engine::Transform* t = node->transform();
  // Starting from zero makes the picture grow in; OutBack overshoots full size a little before
  // settling.
  t->SetLocalScale({0, 0, 0});
  engine::Tweens::Scale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
}

Action GameResult::MoneyListener() {
  // The owner and the name form the key, so the action built anew in StopMoneyListener matches the
  // one added in UILogic.
  return Action::Keyed(this, "UpdateMoney", Guard([this] { UpdateMoney(); }));
}

void GameResult::StopMoneyListener() {
  // Closing and destroying both come here, and the flag makes the second call, or a close before
  // UILogic ran, do nothing.
  if (!listening_) return;
  listening_ = false;
  UserData::money.RemoveAction(MoneyListener());
}

void GameResult::OnClose() {
  StopMoneyListener();
  engine::Tweens::Kill(kSweepId);
}

// Covers a screen destroyed without a regular close; the balance outlives the screen and must not
// keep its listener.
void GameResult::OnDestroy() { StopMoneyListener(); }

}  // namespace game
