#pragma once
// Registers the scene-drawing component types (cameras, renderers, effects, particles) by name.
namespace engine {
void RegisterRenderTypes();
}
