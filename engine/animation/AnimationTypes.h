#pragma once
// Registers the animation component types (animators, timeline directors) by name.
namespace engine {
void RegisterAnimationTypes();
}
