#pragma once
// Calls an event method by name on the components of an object: how clip events and timeline
// signals reach the game. Each component class lists the handlers it offers in its Describe.
#include <string>

#include "engine/core/TypeRegistry.h"

namespace engine {

class GameObject;

class EventDispatch {
 public:
  // Calls `method` with `arg` on every live component of `target` that offers it, in component
  // order; returns how many were called. Safe when a handler destroys or adds components.
  static int Send(GameObject* target, const std::string& method, const EventArg& arg);
  // The JSON form of an argument: absent or null, an integer, a number or a string.
  static EventArg ArgFromJson(const nlohmann::json& j);
};

}  // namespace engine
