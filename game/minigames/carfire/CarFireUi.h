#pragma once
// The car-fire screen: the fires-out bar, the water bar over the flame being sprayed, the
// instruction banner and the hint. It counts the flames out and hands the end to the level.
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/ui/RectMask2D.h"
#include "game/core/ScreenBase.h"

namespace game {

class Fire;

using engine::RectMask2D;

class CarFireUi : public ScreenBase<CarFireUi> {
 public:
  ENGINE_COMPONENT(CarFireUi, void)
  static void Describe(engine::TypeBuilder<CarFireUi>& t);

  SCREEN_ROOT(CarFireUi)
  SCREEN_ROOT_COMPONENT(CarFireUi, RectTransform)
  SCREEN_NODE(progress)
  SCREEN_NODE_COMPONENT(progress, Image)
  SCREEN_NODE(mask)
  SCREEN_NODE_COMPONENT(mask, RectTransform)
  SCREEN_NODE_COMPONENT(mask, Image)
  SCREEN_NODE_COMPONENT(mask, Mask)
  SCREEN_NODE(content)
  SCREEN_NODE_COMPONENT(content, Image)
  SCREEN_NODE(fireProgresss)
  SCREEN_NODE_COMPONENT(fireProgresss, RectTransform)
  SCREEN_NODE_COMPONENT(fireProgresss, Image)
  SCREEN_NODE(fireMask)
  SCREEN_NODE_COMPONENT(fireMask, RectTransform)
  SCREEN_NODE_COMPONENT(fireMask, Image)
  SCREEN_NODE_COMPONENT(fireMask, RectMask2D)
  SCREEN_NODE(fireContent)
  SCREEN_NODE_COMPONENT(fireContent, Image)
  SCREEN_NODE(textbg)
  SCREEN_NODE_COMPONENT(textbg, Image)
  SCREEN_NODE(help)
  SCREEN_NODE_COMPONENT(help, Image)
  SCREEN_NODE(finger)
  SCREEN_NODE_COMPONENT(finger, Image)

 public:
  engine::Vector2 maskSize{0, 0};
  float maskWidth = 0;
  engine::Vector2 FireProgressSize{0, 0};
  float FireMaskWidth = 0;
  int fireNum = 0;
  int maxFireNum = 0;
  engine::Handle<Fire> fire;

  static CarFireUi* Create(int fireNum);
  static void ShowFireProgress(Fire* f);
  static void HideFireProgress(Fire* f);
  static void FireDead();

 protected:
  void Start() override;
  void Update() override;
  void OnClose() override;

 private:
  // Set once the level has been told that the last flame is out.
  bool finished = false;
  void Finish();
};

}  // namespace game
