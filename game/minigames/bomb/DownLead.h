#pragma once
// One wire of a bomb: two halves that turn apart when it is cut, a spark at the cut and a glow
// while it may be tapped. A tap is judged by the wire screen; a wrong one makes it wait for the
// bomb's shake, a right one cuts it for good.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsListener.h"
#include "game/minigames/bomb/BombUI.h"

namespace engine {
class OutlineHighlight;
}  // namespace engine

namespace game {

class DownLead : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(DownLead, void)
  static void Describe(engine::TypeBuilder<DownLead>& t);

  static constexpr float kCutTurn = -30;
  static constexpr float kCutTime = 0.25f;

  engine::Handle<engine::Transform> line1;
  engine::Handle<engine::Transform> line2;
  engine::Handle<engine::GameObject> spark;
  BombUI::ColorType color = BombUI::green;

  // The colour as its number, for templates (green 0, purple 1, yellow 2).
  int ColorValue() const { return static_cast<int>(color); }
  void SetColorValue(int c) { color = static_cast<BombUI::ColorType>(c); }

  void SetLineVisible(bool able);
  void OnMouseDown() override;

  // Being judged, or cut for good.
  bool Triggered() const { return IsTrigger; }
  bool LineShown() const { return ShowLine; }

 protected:
  void Start() override;

 private:
  bool IsTrigger = false;
  std::vector<engine::Handle<engine::OutlineHighlight>> outline;
  bool ShowLine = false;
  bool started = false;
};

}  // namespace game
