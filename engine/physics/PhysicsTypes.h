#pragma once
// Registration of the physics components with the type registry (templates, automation, messages).
namespace engine {

void RegisterPhysicsTypes();

}  // namespace engine
