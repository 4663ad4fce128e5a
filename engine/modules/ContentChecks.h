#pragma once
// What the engine's own component fields name, for the content check (engine/resources/
// ContentLint.h): meshes, materials and pictures, animator controllers with their clips,
// timelines, sound clips. Also makes a change of the asset root empty every asset cache.
namespace engine {

void RegisterContentChecks();

}  // namespace engine
