#pragma once
// A bomb lying in a trunk, with its wires. Shown, it rises towards the officer, opens the wire
// screen and lights its wires; it shakes at a wrong cut, stops flashing when the last wire is cut
// and sinks back to where it lay.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "game/core/ED_Void.h"
#include "game/minigames/bomb/BombUI.h"

namespace engine {
class Animator;
class Template;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class DownLead;

class Bomb : public engine::Component {
 public:
  ENGINE_COMPONENT(Bomb, void)
  static void Describe(engine::TypeBuilder<Bomb>& t);

  static constexpr float kRiseTime = 0.5f;
  static constexpr float kShakeTime = 0.5f;
  static constexpr float kShakeStrength = 30;
  static constexpr int kShakeVibrato = 20;
  static constexpr float kShakeRandomness = 45;
  static constexpr float kBackTime = 0.5f;

  engine::Handle<engine::GameObject> effect;
  engine::Handle<engine::GameObject> bomb;
  engine::Handle<engine::SkinnedMeshRenderer> smr;
  engine::Handle<engine::Animator> animator;
  float OffY = 1;
  float OffZ = 1;

  void Show();
  void SetFinger(BombUI::ColorType color);
  void Shake(ED_Void finish);
  void StopFlash();
  void GoBack();
  void ShowEffect();

  // What keeps a template's bombs from being defused: each needs exactly one wire of each colour.
  static std::vector<std::string> CheakWires(const engine::Template& tpl);

  // The wires in child order (after the bomb's first frame).
  const std::vector<engine::Handle<DownLead>>& Lines() const { return lineList; }
  // The distinct colours of the wires, in the order of the colour list.
  std::vector<BombUI::ColorType> WireColors() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Vector3 oriPos{0, 0, 0};
  std::vector<engine::Handle<DownLead>> lineList;
  // The shake under way, finished before another starts: two shakes at once would leave the bomb
  // turned where the second one began.
  engine::Tween shaking;
};

}  // namespace game
