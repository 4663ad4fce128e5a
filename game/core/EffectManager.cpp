/*
 * Gives static access to the materials and effect objects of the manager in Inst. Materials are
 * loaded when their path is set; effects are existing objects that are switched on, and the home
 * effects are first moved to a target. Without a manager the getters return null and the Show
 * calls do nothing.
 */
#include "game/core/EffectManager.h"

#include "engine/core/Statics.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/core/TypeBuilder.h"

namespace game {

engine::Handle<EffectManager> EffectManager::Inst;
ENGINE_STATIC(EffectManager::Inst);

namespace {
// A material that fails to load is logged and left null, so the exception doesn't reach whoever is
// setting the path.
std::shared_ptr<engine::Material> LoadMaterial(const std::string& path) {
  if (path.empty()) return nullptr;
  try {
    return engine::Material::Load(path);
  } catch (const std::exception& e) {
    engine::Log::Error("EffectManager: ", e.what());
    return nullptr;
  }
}

void ShowAbove(engine::GameObject* effect, engine::Transform* target, const engine::Vector3& offset) {
  if (!effect || !target) return;
  // Placed and scaled before it is activated, so whatever starts on activation starts at the
  // target. With the offsets used here, a target at height 2 puts the effect at 2.5.
  effect->transform()->SetPosition(target->position() + offset);
  effect->transform()->SetLocalScale(target->localScale());
  effect->SetActive(true);
}
}  // namespace

void EffectManager::Describe(engine::TypeBuilder<EffectManager>& t) {
  // These two go through setters, since the data holds a path and the member a loaded material.
  t.Property("toushi", &EffectManager::toushiPath, &EffectManager::SetToushiPath)
      .Property("model", &EffectManager::modelPath, &EffectManager::SetModelPath)
      .Field("RoleGrow_smoke", &EffectManager::RoleGrow_smoke)
      .Field("HomeSmoke", &EffectManager::HomeSmoke)
      .Field("HomeStar", &EffectManager::HomeStar)
      .Field("RoleGrow_lahua", &EffectManager::RoleGrow_lahua);
}

void EffectManager::Awake() { Inst = this; }

std::string EffectManager::toushiPath() const { return toushi ? toushi->assetPath() : ""; }
void EffectManager::SetToushiPath(const std::string& path) { toushi = LoadMaterial(path); }
std::string EffectManager::modelPath() const { return model ? model->assetPath() : ""; }
void EffectManager::SetModelPath(const std::string& path) { model = LoadMaterial(path); }

// Null also when the material wasn't set or failed to load, so callers must check.
std::shared_ptr<engine::Material> EffectManager::GetToushi() { return Inst ? Inst->toushi : nullptr; }
std::shared_ptr<engine::Material> EffectManager::GetModel() { return Inst ? Inst->model : nullptr; }

void EffectManager::ShowRoleGrowSmoke() {
  if (Inst)
    if (engine::GameObject* e = Inst->RoleGrow_smoke.Get()) e->SetActive(true);
}
void EffectManager::ShowRoleGrowLahua() {
  if (Inst)
    if (engine::GameObject* e = Inst->RoleGrow_lahua.Get()) e->SetActive(true);
}
void EffectManager::ShowHomeSmoke(engine::Transform* target) {
  if (Inst) ShowAbove(Inst->HomeSmoke.Get(), target, smokeEffectOff);
}
void EffectManager::ShowHomeStar(engine::Transform* target) {
  if (Inst) ShowAbove(Inst->HomeStar.Get(), target, starEffectOff);
}

}  // namespace game
