#pragma once
// The roadblock a sniper day's driver rams: thrown up by the crash, frozen in the air for the
// scope view, and let fall again when the shot is fired.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {
class Rigidbody;
}

namespace game {

class Snipe_Roadblock : public engine::Component {
 public:
  ENGINE_COMPONENT(Snipe_Roadblock, void)
  static void Describe(engine::TypeBuilder<Snipe_Roadblock>& t);

  static constexpr float UpForce = 350;

  static inline engine::Handle<Snipe_Roadblock> Inst;
  engine::Handle<engine::Rigidbody> rigi;

  static engine::Vector3 GetPos();
  static void AddForce();
  static void StopFall();
  static void Fall();

 protected:
  void Awake() override;
};

}  // namespace game
