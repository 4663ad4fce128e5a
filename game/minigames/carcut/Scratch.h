#pragma once
// One panel of a car to be cut open. Presented, it takes the camera to its view and shows its cut
// line; a swipe along the line cuts it, the flap opens in seven stages and the loot inside can be
// tapped; when the panel is empty the car's next panel follows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "game/minigames/common/SwipeGesture.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class CarCutItem;

class Scratch : public engine::Component {
 public:
  ENGINE_COMPONENT(Scratch, void)
  static void Describe(engine::TypeBuilder<Scratch>& t);

  static constexpr int MaxNumber = 7;
  static constexpr float CameraTime = 0.5f;
  static constexpr float FingerDelay = 0.1f;
  static constexpr float FingerTime = 2;
  static constexpr float OpenDelay = 0.1f;
  static constexpr float StageTime = 0.05f;
  static constexpr float NextDelay = 0.25f;
  static constexpr float FinishDelay = 1;

  engine::Handle<engine::SkinnedMeshRenderer> cut;
  engine::Handle<engine::SkinnedMeshRenderer> mask;
  engine::Handle<engine::Transform> cameraPos;
  engine::Handle<engine::Transform> pos1;
  engine::Handle<engine::Transform> pos2;
  engine::Handle<engine::Transform> itemGroup;
  engine::Handle<engine::GameObject> cutLine;

  int nowNumber = 0;
  bool IsShow = false;
  bool IsCut = false;
  int ItemGetNum = 0;
  SwipeGesture swipe;

  void Show();
  void DoCut();
  void OpenCut();
  void SetWrongLine();
  void GotoNext();
  void ItemHasGet(bool isFinish);

  // The items a cut of this panel reveals: the active ones below its item group when it first
  // looked (its first frame, or now if it has not had one yet).
  const std::vector<engine::Handle<CarCutItem>>& Items();

 protected:
  void Start() override;
  void Update() override;

 private:
  void TakeItems();
  void JudgeSwipe();
  void SetStageWeight(int stage, float weight);

  std::vector<engine::Handle<CarCutItem>> itemList;
  bool itemsTaken = false;
};

}  // namespace game
