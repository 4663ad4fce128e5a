#include "engine/modules/Modules.h"

#include <mutex>

#include "engine/animation/AnimationTypes.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/adapters/AudioAutomation.h"
#include "engine/automation/adapters/ColliderAutomation.h"
#include "engine/automation/adapters/SdkAutomation.h"
#include "engine/automation/adapters/UiAutomation.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Engine.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/LayerNames.h"
#include "engine/modules/ContentChecks.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/SdkServices.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/UiService.h"

namespace engine {

void RegisterAllModules() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterUiTypes();
    RegisterRenderTypes();
    RegisterAnimationTypes();
    RegisterPhysicsTypes();
    RegisterAudioTypes();
    InstallResources();
    RegisterContentChecks();
    // Templates name physics layers ("scoundrel", "HomeRole", ...).
    LayerNames::Set([](std::string_view name) -> std::optional<int> {
      const int layer = Layers::NameToLayer(name);
      return layer < 0 ? std::nullopt : std::optional<int>(layer);
    });
    // Particles that collide (the water jet on the flames) test their step against the colliders.
    ParticleSystem::SetCollisionQuery(
        [](const Vector3& from, const Vector3& to, uint32_t layerMask) -> std::optional<ParticleSystem::Hit> {
          PhysicsWorld* physics = PhysicsWorld::Find();
          const float length = glm::length(to - from);
          if (!physics || length <= 0) return std::nullopt;
          auto hit = physics->Raycast(Ray(from, to - from), length, layerMask);
          if (!hit || !hit->collider) return std::nullopt;
          return ParticleSystem::Hit{hit->point, hit->normal, hit->collider->gameObject()};
        });
  });
}

void ConnectServices(Engine& engine) {
  RegisterAllModules();
  // The interface places things over 3D points through the main camera; a point behind it has
  // no place on screen.
  engine.Service<UiService>().SetWorldToScreen([](const Vector3& world) -> std::optional<Vector3> {
    Camera* main = Camera::main();
    if (!main) return std::nullopt;
    const Vector3 screen = main->WorldToScreenPoint(world);
    if (screen.z <= 0) return std::nullopt;
    return screen;
  });
  // Taps on scene colliders go through the main camera, and never through the interface.
  PhysicsWorld& physics = engine.Service<PhysicsWorld>();
  physics.screenPointToRay = [](Vector2 pixel) -> std::optional<Ray> {
    Camera* main = Camera::main();
    if (!main) return std::nullopt;
    return main->ScreenPointToRay(pixel);
  };
  physics.pointerOverUI = [] { return EventSystem::Current().IsPointerOverUI(); };
  // A full-screen ad takes every touch until it closes; the banner covers only its own strip.
  engine.input().SetPointerCover([&engine] {
    SdkServices* sdk = engine.FindService<SdkServices>();
    return sdk && sdk->ads().Overlay().IsShowing();
  });
  // The automation driver taps widgets before colliders, drives the SDK stand-ins and hears the sounds.
  AutomationDriver& driver = AutomationDriver::Of(engine);
  UiAutomation::Attach(driver);
  ColliderAutomation::Attach(driver);
  SdkAutomation::AttachServices(driver, engine);
  AudioAutomation::AttachServices(driver, engine);
}

}  // namespace engine
