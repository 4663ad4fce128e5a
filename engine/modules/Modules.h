#pragma once
// The one place that knows every engine module: type registration (once per process) and the
// wiring between the services of one engine (main camera for the interface and for scene taps).
namespace engine {

class Engine;

void RegisterAllModules();
// Connects the services of `engine` to each other; call once after making an engine.
void ConnectServices(Engine& engine);

}  // namespace engine
