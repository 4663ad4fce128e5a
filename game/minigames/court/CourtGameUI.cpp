/*
 * Shows the court's speech bubble and answer buttons and follows the player's choices to a
 * verdict. A click passes through Click to IsOverButton, which either brings up the next pair
 * after a pause or plays the right or wrong mark and calls CourtGame for the ending. The static
 * calls work on Inst and do nothing without it. The bubble has one timer, TalkIE, so one line is
 * up at a time.
 */
#include "game/minigames/court/CourtGameUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/core/Api.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/UserData.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Peaple.h"
#include "game/minigames/court/CourtGame.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

namespace {
// Accepts null, so a node the screen lacks is skipped.
void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
}  // namespace

void CourtGameUI::Awake() {
  if (engine::GameObject* cam = engine::GameObject::Find("UICamera")) uiCamera = cam->GetComponent<engine::Camera>();
  // Each side has a red and a green button in the same role; ShowOn shows one of them, and both
  // lead to the same handler.
  for (Button* b : {vqchooseRed1_Button(), vqchooseGreen1_Button()})
    if (b) Listen(b->onClick, &CourtGameUI::ClickButton1);
  for (Button* b : {vqchooseRed2_Button(), vqchooseGreen2_Button()})
    if (b) Listen(b->onClick, &CourtGameUI::ClickButton2);
}

void CourtGameUI::ShowTalk(engine::Transform* target, int key, float time, ED_Void finish) {
  CourtGameUI* ui = Inst.Get();
  if (!ui) return;
  // A new line replaces the one up, whose finish never comes.
  StopTalk();
  SetShown(ui->vqBubble(), true);
  if (Text* text = ui->vqBubbleText_Text()) text->SetText(Common::GetString(key));
  if (RectTransform* bubble = ui->vqBubble_RectTransform(); bubble && target)
    bubble->SetAnchoredPosition(Api::GetUGUIPosByWorldPos(ui->uiCamera.Get(), ui->transform(), target->position()));
  // Refreshed after SetText, so the layout is worked out for the new string.
  if (RectTransform* text = ui->vqBubbleText_RectTransform()) Api::UIRefresh(text);
  ui->TalkIE = DelayDoSomeThing::DoThing(
      time,
      ui->Guard([ui, finish] {
        // Cleared and hidden before `finish` runs: `finish` may call ShowTalk, whose new timer and
        // bubble would otherwise be wiped out here.
        ui->TalkIE = {};
        SetShown(ui->vqBubble(), false);
        if (finish) finish.Invoke();
      }),
      engine::Handle<engine::Object>(ui));
}

// Stops the timer but leaves the bubble on screen, and the stopped line's `finish` is not called.
void CourtGameUI::StopTalk() {
  CourtGameUI* ui = Inst.Get();
  if (!ui) return;
  DelayDoSomeThing::StopDoThing(ui->TalkIE);
  ui->TalkIE = {};
}

// A null answer leaves its side hidden.
void CourtGameUI::ShowButton(const Map_CourtGameItem* first, const Map_CourtGameItem* second) {
  CourtGameUI* ui = Inst.Get();
  if (!ui) return;
  ui->CloseAllButton();
  ui->ShowButton1(first);
  ui->ShowButton2(second);
}

void CourtGameUI::ShowRight() {
  CourtGameUI* ui = Inst.Get();
  if (!ui) return;
  SetShown(ui->vqright(), true);
  Common::PlaySoundEffect("Common:Right");
}

void CourtGameUI::ShowWrong() {
  CourtGameUI* ui = Inst.Get();
  if (!ui) return;
  SetShown(ui->vqwrong(), true);
  Common::PlaySoundEffect("Common:Wrong");
  Map::AddMoney(UserData::CourtGameWrongChooseMoney);
}

void CourtGameUI::CloseAllButton() {
  for (engine::GameObject* go : {vqchoose1Text(), vqchoose2Text(), vqchooseGreen1(), vqchooseGreen2(), vqchooseRed1(),
                                 vqchooseRed2()})
    SetShown(go, false);
  // With the choices empty, a click that arrives between two pairs is ignored by Click.
  choose1.reset();
  choose2.reset();
}

// A wrong final answer shows red; continuing and right answers show green.
void CourtGameUI::ShowOn(engine::GameObject* green, engine::GameObject* red, engine::GameObject* label, Text* text,
                         const Map_CourtGameItem& item) {
  SetShown(label, true);
  if (text) text->SetText(Common::GetString(item.Key));
  SetShown(item.choose1 != 0 ? green : red, true);
}

void CourtGameUI::ShowButton1(const Map_CourtGameItem* item) {
  if (!item) return;
  choose1 = *item;
  ShowOn(vqchooseGreen1(), vqchooseRed1(), vqchoose1Text(), vqchoose1Text_Text(), *item);
}

void CourtGameUI::ShowButton2(const Map_CourtGameItem* item) {
  if (!item) return;
  choose2 = *item;
  ShowOn(vqchooseGreen2(), vqchooseRed2(), vqchoose2Text(), vqchoose2Text_Text(), *item);
}

void CourtGameUI::ClickButton1() { Click(choose1); }
void CourtGameUI::ClickButton2() { Click(choose2); }

// Taken by value because CloseAllButton resets choose1 and choose2 before the answer is used; a
// reference would be empty by then.
void CourtGameUI::Click(std::optional<Map_CourtGameItem> item) {
  if (!item) return;
  // Key 0 means no reply, and the line already up runs on.
  if (item->talkKey != 0) {
    if (Peaple* driver = Peaple::Driver.Get()) driver->TakeEffect();
    ShowTalk(CourtGame::GetDriverTalkPos(), item->talkKey, static_cast<float>(item->talkTime), nullptr);
  }
  CloseAllButton();
  IsOverButton(*item);
}

// choose1 decides: 0 is a wrong end, 1 a right end, anything else a key. With choose1 = 12 and
// choose2 = 13, answers 12 and 13 come up after NextPairTime; if only 13 exists, the second button
// comes up alone.
void CourtGameUI::IsOverButton(const Map_CourtGameItem& item) {
  // Any value but 0 and 1 names the next pair, negative keys included.
  if (static_cast<unsigned>(item.choose1) > 1u) {
    const Map_CourtGameItem* next1 = Map::GetCourtGameItem(item.choose1);
    const Map_CourtGameItem* next2 = Map::GetCourtGameItem(item.choose2);
    if (!next1 && !next2) {
      // No button would come back and the court would wait for ever: let the defendant go.
      engine::Log::Error("CourtGameUI: the answer ", item.Key, " leads to ", item.choose1, " and ", item.choose2,
                         ", neither of which is in the day's answers; the defendant is let go");
      StopTalk();
      CourtGame::PutGone();
      return;
    }
    // Copied because the buttons appear a second later, when pointers into the level's list might
    // no longer hold. has1 and has2 remember which side was found, so an empty stand-by item is
    // not shown as an answer.
    const Map_CourtGameItem first = next1 ? *next1 : Map_CourtGameItem{};
    const Map_CourtGameItem second = next2 ? *next2 : Map_CourtGameItem{};
    const bool has1 = next1, has2 = next2;
    DelayDoSomeThing::DoThing(
        NextPairTime,
        Guard([this, first, second, has1, has2] {
          ShowButton1(has1 ? &first : nullptr);
          ShowButton2(has2 ? &second : nullptr);
        }),
        engine::Handle<engine::Object>(this));
    return;
  }
  if (item.choose1 == 1)
    ShowRight();
  else
    ShowWrong();
  // The last reply stays up until the screen closes.
  StopTalk();
  // The ending depends on LetGo alone, not on whether the answer was right: a right answer may end
  // in either.
  if (item.LetGo)
    CourtGame::PutGone();
  else
    CourtGame::PutDown();
}

void CourtGameUI::OnClose() {
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::CourtGameEnd);
  StopTalk();
}

}  // namespace game
