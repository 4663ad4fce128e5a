#pragma once
// The rescue game's screen: a guide line over each tape of a kidnapped person (feet and hands),
// the swipe's trail and a bar that fills half for each tape cut. A swipe along a guide line,
// anywhere on the screen, cuts that tape; with both cut the person is freed and runs off, and
// the level gets its decision buttons back.
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/render/LineRenderer.h"
#include "game/core/ScreenBase.h"
#include "game/minigames/common/SwipeGesture.h"
#include "game/minigames/common/SwipeTrail.h"

namespace engine {
class Camera;
}

namespace game {

using engine::LineRenderer;

class PackagingTape;
class Peaple;

class SavePeapleUI : public ScreenBase<SavePeapleUI> {
 public:
  ENGINE_COMPONENT(SavePeapleUI, void)
  static void Describe(engine::TypeBuilder<SavePeapleUI>& t);

  SCREEN_ROOT(SavePeapleUI)
  SCREEN_ROOT_COMPONENT(SavePeapleUI, RectTransform)
  SCREEN_NODE(progress)
  SCREEN_NODE(mask)
  SCREEN_NODE_COMPONENT(mask, RectTransform)
  SCREEN_NODE_COMPONENT(mask, Mask)
  SCREEN_NODE(content)
  SCREEN_NODE(linerenderer)
  SCREEN_NODE_COMPONENT(linerenderer, LineRenderer)
  SCREEN_NODE(line1)
  SCREEN_NODE_COMPONENT(line1, RectTransform)
  SCREEN_NODE(line1_pos1)
  SCREEN_NODE(line1_pos2)
  SCREEN_NODE(line2)
  SCREEN_NODE_COMPONENT(line2, RectTransform)
  SCREEN_NODE(line2_pos1)
  SCREEN_NODE(line2_pos2)
  SCREEN_NODE(textbg)

 public:
  static constexpr int cutNumber = 2;
  static constexpr float FingerTime = 1;
  static constexpr float RescueDelay = 1;
  static constexpr float StepAside = 1;
  static constexpr float StepAsideTime = 0.5f;
  static constexpr float CheerTime = 1;
  static constexpr float RunDistance = 2;
  static constexpr float RunTime = 1.5f;

  engine::Vector2 maskSize{0, 0};
  float maskWidth = 0;
  int nowCutNumber = 0;
  engine::Handle<engine::Camera> ui;
  engine::Handle<Peaple> peaple;
  SwipeGesture swipe;

  static SavePeapleUI* Create();
  static void Show(Peaple* peaple);

  void SetPos(int index, const engine::Vector3& screenPoint, bool IsClear);
  bool CheakLine(engine::GameObject* pos1, engine::GameObject* pos2, PackagingTape* tape, engine::GameObject* line);
  void SetWrongLine();
  void UpdateProgress();

 protected:
  void Start() override;
  void Update() override;
  void OnClose() override;

 private:
  // A point of the screen's own rectangle: a screen point, or an interface node's place.
  engine::Vector3 RootPoint(const engine::Vector3& screenPoint);
  engine::Vector3 RootPoint(engine::GameObject* node);
  void PlaceLine(engine::GameObject* line, PackagingTape* tape);
  void Rescue();
  SwipeTrail& Trail();

  SwipeTrail trail;
};

}  // namespace game
