/*
 * These static calls act on the roadblock that awoke last, looked up again on each call together
 * with its body. With no instance or no body they do nothing, and the position reads as the
 * origin.
 */
#include "game/minigames/snipe/Snipe_Roadblock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Rigidbody.h"

namespace game {

ENGINE_STATIC(Snipe_Roadblock::Inst);

void Snipe_Roadblock::Describe(engine::TypeBuilder<Snipe_Roadblock>& t) { t.Field("rigi", &Snipe_Roadblock::rigi); }

void Snipe_Roadblock::Awake() { Inst = this; }

namespace {
engine::Rigidbody* Body() {
  Snipe_Roadblock* r = Snipe_Roadblock::Inst.Get();
  return r ? r->rigi.Get() : nullptr;
}
}  // namespace

engine::Vector3 Snipe_Roadblock::GetPos() {
  engine::Rigidbody* b = Body();
  return b ? b->transform()->position() : engine::Vector3(0);
}

void Snipe_Roadblock::AddForce() {
  Snipe_Roadblock* r = Inst.Get();
  engine::Rigidbody* b = Body();
  if (!b) return;
  b->AddForceAtPosition(engine::Vector3(0, UpForce, 0), r->transform()->position(), engine::ForceMode::Force);
}

void Snipe_Roadblock::StopFall() {
  // A kinematic body ignores forces and gravity, so the block hangs where it is until Fall hands
  // it back to the simulation.
  if (engine::Rigidbody* b = Body()) b->SetIsKinematic(true);
}

void Snipe_Roadblock::Fall() {
  if (engine::Rigidbody* b = Body()) b->SetIsKinematic(false);
}

}  // namespace game
