/*
 * Turns a click on its object into a named event for `target`, and logs an error when the target
 * is gone or no handler takes the name.
 */
#include "game/level/scene/TrunkTap.h"

#include "engine/animation/EventDispatch.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void TrunkTap::Describe(engine::TypeBuilder<TrunkTap>& t) {
  t.Field("target", &TrunkTap::target).Field("method", &TrunkTap::method);
}

void TrunkTap::OnMouseUpAsButton() {
  engine::GameObject* to = target.Get();
  if (!to || engine::EventDispatch::Send(to, method, {}) == 0)
    engine::Log::Error("TrunkTap on \"", gameObject()->name(), "\": nothing answers \"", method, "\"");
}

}  // namespace game
