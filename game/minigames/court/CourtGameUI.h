/*
 * Declares the screen CourtGame talks to through static calls, which reach the open screen through
 * Inst. The answers shown, and the timer of the line being spoken, are its whole changing state.
 */
#pragma once
// The court screen: the speech bubble over the officer and the defendant, the two answer
// buttons, and the walk through the day's dialogue tree to a verdict.
#include <optional>

#include "engine/core/Handle.h"
#include "engine/time/Routine.h"
#include "game/core/ED_Void.h"
#include "game/core/ScreenBase.h"
#include "game/level/scene/Map_CourtGameItem.h"

namespace engine {
class Camera;
}

namespace game {

class CourtGameUI : public ScreenBase<CourtGameUI> {
 public:
  ENGINE_COMPONENT(CourtGameUI, void)
  static void Describe(engine::TypeBuilder<CourtGameUI>&) {}

  // Each node below is reached through a vq-prefixed accessor, such as vqBubble() or
  // vqBubble_RectTransform(), whose result is tested for null before use.
  SCREEN_ROOT(CourtGameUI)
  SCREEN_ROOT_COMPONENT(CourtGameUI, RectTransform)
  SCREEN_NODE(Bubble)
  SCREEN_NODE_COMPONENT(Bubble, RectTransform)
  SCREEN_NODE(BubbleText)
  SCREEN_NODE_COMPONENT(BubbleText, RectTransform)
  SCREEN_NODE_COMPONENT(BubbleText, Text)
  SCREEN_NODE(chooseGreen1)
  SCREEN_NODE_COMPONENT(chooseGreen1, Button)
  SCREEN_NODE(chooseRed1)
  SCREEN_NODE_COMPONENT(chooseRed1, Button)
  SCREEN_NODE(chooseGreen2)
  SCREEN_NODE_COMPONENT(chooseGreen2, Button)
  SCREEN_NODE(chooseRed2)
  SCREEN_NODE_COMPONENT(chooseRed2, Button)
  SCREEN_NODE(choose1Text)
  SCREEN_NODE_COMPONENT(choose1Text, Text)
  SCREEN_NODE(choose2Text)
  SCREEN_NODE_COMPONENT(choose2Text, Text)
  SCREEN_NODE(right)
  SCREEN_NODE(wrong)
  SCREEN_NODE(ExtraFX)

 public:
  // Found by name in Awake; stays empty when there is no "UICamera".
  engine::Handle<engine::Camera> uiCamera;
  // Copies of the answers on the buttons, so nothing points into the level's data.
  std::optional<Map_CourtGameItem> choose1;
  // Empty means that side offers no answer and its click does nothing.
  std::optional<Map_CourtGameItem> choose2;
  // The running bubble timer, empty when no line is being timed.
  engine::RoutineHandle TalkIE;

  // `finish` runs only if the line stays up for the full `time` seconds; it may be null.
  static void ShowTalk(engine::Transform* target, int key, float time, ED_Void finish);
  static void StopTalk();
  static void ShowButton(const Map_CourtGameItem* choose1, const Map_CourtGameItem* choose2);
  static void ShowRight();
  static void ShowWrong();

  void CloseAllButton();
  void ShowButton1(const Map_CourtGameItem* item);
  void ShowButton2(const Map_CourtGameItem* item);
  void ClickButton1();
  void ClickButton2();

  // Seconds between a continuing answer and the next pair.
  static constexpr float NextPairTime = 1.0f;

 protected:
  void Awake() override;
  void OnClose() override;

 private:
  void Click(std::optional<Map_CourtGameItem> item);
  void IsOverButton(const Map_CourtGameItem& item);
  static void ShowOn(engine::GameObject* green, engine::GameObject* red, engine::GameObject* label, Text* text,
                     const Map_CourtGameItem& item);
};

}  // namespace game
