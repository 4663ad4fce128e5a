#pragma once
// The refuelling prop under a hood: the fuel filler, with the jerrycan that pours into it and the
// cap that spins up when the tank is full. The hood offers it (`Use`); a tap takes the camera to
// it, shows the jerrycan and opens the pouring screen.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsListener.h"

namespace engine {
class BoxCollider;
class OutlineHighlight;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class Refuel : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(Refuel, void)
  static void Describe(engine::TypeBuilder<Refuel>& t);

  static constexpr float CameraTime = 0.5f;

  // Where the camera looks at the filler during the game.
  engine::Handle<engine::Transform> cameraPos;
  // The jerrycan's group, shown during the game; the jerrycan itself, which tilts to pour.
  engine::Handle<engine::Transform> youtongGroup;
  engine::Handle<engine::Transform> youtong;
  // The filler cap, shown and spun up when the tank is full.
  engine::Handle<engine::Transform> gaizi;
  // The fuel stream, shown while pouring.
  engine::Handle<engine::SkinnedMeshRenderer> you;

  void Use();
  void SetActivate(bool able);
  // The tank is full: the jerrycan goes and the hood takes the hand back.
  void Finish();

  void OnMouseDown() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Handle<engine::OutlineHighlight> doorOutline;
  engine::Handle<engine::BoxCollider> Boxcollider;
  bool IsClick = false;
};

}  // namespace game
