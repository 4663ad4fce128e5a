#pragma once

// A breakable part of a break-car car: dented by every hit, it falls off after `HitMax` hits
// and tumbles away as a loose body.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"

namespace game {

class BreakItem : public engine::Component {
 public:
  ENGINE_COMPONENT(BreakItem, void)
  static void Describe(engine::TypeBuilder<BreakItem>& t);

  bool IsGlass = false;
  int HitMax = 0;
  int nowHit = 0;
  engine::Handle<engine::MeshFilter> meshfilter;
  engine::Handle<engine::MeshCollider> mc;
  bool IsOffY = false;
  bool IsDrop = false;

  // A press plate's hit at a world point; `IsLeft` is the plate's side.
  void OnMeshComPress(const engine::Vector3& point, bool IsLeft);
  // A saw's hit at a world point.
  void OnMeshForce(const engine::Vector3& point);

  // The hit sound of the part.
  void PlayHitSound() const;

  static constexpr float Reach = 0.1f;
  static constexpr float PressLift = 0.25f;
  static constexpr float PressPush = 0.1f;
  static constexpr float SawCut = 0.1f;
  static constexpr const char* DropLayer = "breakDrop";

 protected:
  void Start() override;

 private:
  void Fetch();
  // The hit's common path: a dropped part or one without a mesh takes no dent; a part with no hits
  // left drops; otherwise `bend` moves each vertex (in the part's space, with the hit point there).
  bool Dent(const engine::Vector3& point, const std::function<void(engine::Vector3&, const engine::Vector3&)>& bend);
  void ApplyDent(std::vector<engine::Vector3> vertices);
  void Drop();
};

}  // namespace game
