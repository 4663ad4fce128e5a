#pragma once
// Shared looks and effect objects of the scene: the x-ray material of people, the locked look of
// skins not owned, and the rank-up and furniture-unlock effects.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {
class Material;
}

namespace game {

class EffectManager : public engine::Component {
 public:
  ENGINE_COMPONENT(EffectManager, void)
  static void Describe(engine::TypeBuilder<EffectManager>& t);

  static engine::Handle<EffectManager> Inst;
  std::shared_ptr<engine::Material> toushi;
  std::shared_ptr<engine::Material> model;
  engine::Handle<engine::GameObject> RoleGrow_smoke;
  engine::Handle<engine::GameObject> HomeSmoke;
  engine::Handle<engine::GameObject> HomeStar;
  engine::Handle<engine::GameObject> RoleGrow_lahua;
  static constexpr engine::Vector3 smokeEffectOff{0, 0.5f, 0};
  static constexpr engine::Vector3 starEffectOff{0, 0.5f, 0};

  static std::shared_ptr<engine::Material> GetToushi();
  static std::shared_ptr<engine::Material> GetModel();
  static void ShowRoleGrowSmoke();
  static void ShowRoleGrowLahua();
  static void ShowHomeSmoke(engine::Transform* target);
  static void ShowHomeStar(engine::Transform* target);

 protected:
  void Awake() override;

 private:
  // Templates name the two materials by asset path.
  std::string toushiPath() const;
  void SetToushiPath(const std::string& path);
  std::string modelPath() const;
  void SetModelPath(const std::string& path);
};

}  // namespace game
