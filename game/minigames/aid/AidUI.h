#pragma once
// The first-aid screen: a pointer swings over a dial of coloured zones and every tap stops it for
// 0, 1 or 3 points while the officer works on the patient; nine points and everybody celebrates,
// then the day is won. There is no way to lose.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "game/core/ScreenBase.h"

namespace engine {
class Template;
}

namespace game {

class Peaple;

class AidUI : public ScreenBase<AidUI> {
 public:
  ENGINE_COMPONENT(AidUI, void)
  static void Describe(engine::TypeBuilder<AidUI>& t);

  SCREEN_ROOT(AidUI)
  SCREEN_ROOT_COMPONENT(AidUI, RectTransform)
  SCREEN_NODE(click)
  SCREEN_NODE_COMPONENT(click, RectTransform)
  SCREEN_NODE_COMPONENT(click, CanvasRenderer)
  SCREEN_NODE_COMPONENT(click, Image)
  SCREEN_NODE_COMPONENT(click, Button)
  SCREEN_NODE(bg)
  SCREEN_NODE_COMPONENT(bg, RectTransform)
  SCREEN_NODE_COMPONENT(bg, CanvasRenderer)
  SCREEN_NODE_COMPONENT(bg, Image)
  SCREEN_NODE(pointer)
  SCREEN_NODE_COMPONENT(pointer, RectTransform)
  SCREEN_NODE_COMPONENT(pointer, CanvasRenderer)
  SCREEN_NODE_COMPONENT(pointer, Image)
  SCREEN_NODE(no)
  SCREEN_NODE_COMPONENT(no, Image)
  SCREEN_NODE(nice)
  SCREEN_NODE_COMPONENT(nice, Image)
  SCREEN_NODE(perfect)
  SCREEN_NODE_COMPONENT(perfect, Image)
  SCREEN_NODE(progress)
  SCREEN_NODE_COMPONENT(progress, Image)
  SCREEN_NODE(mask)
  SCREEN_NODE_COMPONENT(mask, RectTransform)
  SCREEN_NODE_COMPONENT(mask, Image)
  SCREEN_NODE_COMPONENT(mask, Mask)
  SCREEN_NODE(content)
  SCREEN_NODE_COMPONENT(content, Image)
  SCREEN_NODE(help)
  SCREEN_NODE_COMPONENT(help, Image)

 public:
  // The points a tap is worth in each kind of zone.
  static constexpr int RedValue = 0;
  static constexpr int YellowValue = 1;
  static constexpr int GreenValue = 3;
  static constexpr int maxProgress = 9;
  static constexpr float ScoreShowTime = 1.0f;
  static constexpr float DanceDelay = 0.35f;
  static constexpr float PatientStep = 0.5f;
  static constexpr float ResultDelay = 2.5f;
  static constexpr float FingerPulseTime = 0.25f;
  static constexpr float FingerGrow = 0.2f;

  float StartAngle = 78;
  engine::Vector3 PointerAngle{0, 0, 0};
  float moveTime = 1;
  // Bounds are inclusive and neighbours share theirs: red is tested first, so +-48 is red, and
  // yellow before green, so +-19 is yellow.
  std::vector<engine::Vector2> red{{-78, -48}, {48, 78}};
  std::vector<engine::Vector2> yellow{{-48, -19}, {19, 48}};
  engine::Vector2 green{-19, 19};
  engine::Vector2 maskSize{0, 0};
  float maskWidth = 0;
  int nowProgress = 0;
  engine::Handle<Peaple> driver;
  engine::Handle<Peaple> sick;
  engine::Vector3 fingerMaxScale{1, 1, 1};
  bool FingerIsShow = true;
  bool CanClick = true;

  static AidUI* Create(Peaple* driver, Peaple* sick);
  static void CheakFinish();

  // The points of a pointer read at `worldAngle` degrees about z (any turn, 300 is -60).
  int ValueAt(float worldAngle) const;

  // The swing turns the pointer locally but a tap reads its world angle: the screen's template
  // must not turn any of the pointer's parents about z.
  static std::vector<std::string> CheakPointer(const engine::Template& tpl);

  void StartLoop();
  void AngleLoop();
  void Click();
  void ShowText(int value);

 protected:
  void Start() override;
  void Update() override;
  void OnClose() override;

 private:
  engine::Routine CloseText();
  void Finish();
};

}  // namespace game
