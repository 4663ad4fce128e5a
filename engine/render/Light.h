#pragma once
// The scene's light: one directional sun (its direction is the object's forward), a hemisphere
// ambient that shades faces turned up toward the sky colour and faces turned down toward the
// ground colour, distance fog, and a sky gradient drawn behind everything in place of the
// camera's flat background. The renderer takes the first active light it finds; a scene without
// one keeps the fixed light of old. Headless runs keep the values and draw nothing.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {

class Light : public Component {
  ENGINE_COMPONENT(Light, void)
  static void Describe(TypeBuilder<Light>& t);

  Color color{1.0f, 0.95f, 0.85f, 1};  // the sun, a little warm
  float intensity = 0.8f;
  // Soft round shadows under the objects that carry a BlobShadow.
  bool shadows = true;
  float shadowStrength = 0.45f;  // 0 no darkening .. 1 black at the centre

  Color ambientSky{0.62f, 0.70f, 0.82f, 1};
  Color ambientGround{0.42f, 0.38f, 0.32f, 1};

  // Fog: none before fogStart (world units from the camera), all fogColor from fogEnd on.
  // fogEnd at or below fogStart turns it off.
  Color fogColor{0.75f, 0.85f, 0.95f, 1};
  float fogStart = 40;
  float fogEnd = 160;

  // Sky: skyBottom at and below the horizon, skyTop overhead. Off, the camera clears to its colour.
  bool sky = true;
  Color skyTop{0.33f, 0.58f, 0.90f, 1};
  Color skyBottom{0.75f, 0.85f, 0.95f, 1};

  bool fogOn() const { return fogEnd > fogStart; }
  // Where the sunlight goes (unit length): the object's forward.
  Vector3 direction() const;
  // The first active and enabled light of the running scene, or null.
  static Light* Main();
};

}  // namespace engine
