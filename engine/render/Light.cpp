/*
 * Names the light's settings for the type system, gives the sun's direction and finds the scene's
 * light. Main searches the world's objects on each call and remembers nothing, so a light that is
 * switched off is passed over at the next call.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Json.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void Light::Describe(TypeBuilder<Light>& t) {
  t.Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("shadows", &Light::shadows)
      .Field("shadowStrength", &Light::shadowStrength)
      .Field("ambientSky", &Light::ambientSky)
      .Field("ambientGround", &Light::ambientGround)
      .Field("fogColor", &Light::fogColor)
      .Field("fogStart", &Light::fogStart)
      .Field("fogEnd", &Light::fogEnd)
      .Field("sky", &Light::sky)
      .Field("skyTop", &Light::skyTop)
      .Field("skyBottom", &Light::skyBottom);
}

Vector3 Light::direction() const {
  const Vector3 f = transform()->forward();
  // A forward vector of almost no length cannot be normalized; the light then shines straight
  // down.
  return glm::length(f) > 1e-6f ? glm::normalize(f) : Vector3(0, -1, 0);
}

Light* Light::Main() {
  for (GameObject* go : Engine::Current().world().AllObjects(false))
    if (Light* l = go->GetComponent<Light>(); l && l->isActiveAndEnabled()) return l;
  return nullptr;
}

}  // namespace engine
