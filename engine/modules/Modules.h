#pragma once
// Registers the component types of every engine module, once per process.
namespace engine {
void RegisterAllModules();
}
