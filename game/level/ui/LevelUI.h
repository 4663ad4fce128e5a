#pragma once
// The level interface; its static entry points do nothing while no interface exists.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class Peaple;

class LevelUI : public engine::Component {
 public:
  ENGINE_COMPONENT(LevelUI, void)
  static void Describe(engine::TypeBuilder<LevelUI>&) {}

  static engine::Handle<LevelUI> Inst;
  static bool IsFirstIn;
  static bool GoHome;
  static int OldRoleSkinId;
  static bool CheakSignInUI;

  // The open interface, or a new one under "Canvas" (at the scene root without a canvas).
  static LevelUI* Create();
  // The full-screen input mask shown while the SDK has not let the game start.
  static void SetMaskVisible(bool able);
  // Removes the level interface when one is open (the result screen takes the screen over).
  static void Close();
  static void SetVisible(bool able);

  // The driver at the window, the card and the slider.
  static void SetDriver(Peaple* driver);
  static void CarCardShow();
  static void SetSliderVisible(bool able);
  static void SetCarCardEnable(bool able);
  // One line of the driver in the bubble; `time` seconds later the driver says the next.
  static void Dialogue(int takeKey, float time, bool IsCheakOver);
  // Decisions and their feedback.
  static void ShowNomalChooseButton();
  static void ChooseRightInterphon();
  static void ChooseWrongInterphon();
  // The check-target strip.
  static void SetCarTargetVisible(bool able);
  static void SetTrunkTarget(const engine::Color& color);
  static void SetSpecialTarget(const engine::Color& color);
  static void ShowCheakFinish(bool IsFront);

  Peaple* Driver() const;

 private:
  engine::Handle<Peaple> driver_;
};

}  // namespace game
