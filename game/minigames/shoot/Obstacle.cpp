#include "game/minigames/shoot/Obstacle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/Template.h"
#include "engine/time/Time.h"
#include "engine/resources/TemplateQuery.h"
#include "game/core/CameraManager.h"
#include "game/level/scene/Peaple.h"
#include "game/level/scene/Role.h"
#include "game/level/scene/Trunk.h"
#include "game/minigames/shoot/ShootUi.h"

namespace game {

ENGINE_STATIC(Obstacle::Inst);

void Obstacle::Describe(engine::TypeBuilder<Obstacle>& t) {
  t.Field("rolePos", &Obstacle::rolePos).Field("cameraPos", &Obstacle::cameraPos).Field("effectList", &Obstacle::effectList);
}

// The cover waits hidden in the map until a trunk full of gunmen opens.
void Obstacle::Awake() {
  Inst = this;
  gameObject()->SetActive(false);
  time = gapTime;
}

void Obstacle::MoveTarget() {
  Obstacle* o = Inst.Get();
  if (!o) return;
  o->Show();
}

void Obstacle::Show() {
  gameObject()->SetActive(true);
  RaiseGunmen();
  CameraManager::SetParent(nullptr, false);
  CameraManager::SetMoveTarget(cameraPos.Get(), CameraMoveTime, [] { ShootUi::Create(); });
  Role::MoveTarget(rolePos.Get(), Role::shoot_squat, 0);
  // She fights with her handgun drawn; the shot's bullet leaves from it.
  Role::SetGunVisible(true);
  // Each shot turns the officer towards the trunk; this is where she turns back to.
  Role::SetRotation();
}

// The gunmen duck in the closed trunk, below its lid; when it opens they come up on one knee and
// aim at the officer.
void Obstacle::RaiseGunmen() {
  Trunk* t = Trunk::Inst.Get();
  if (!t) return;
  for (const auto& h : t->peapleList)
    if (Peaple* p = h.Get(); p && p->IsScoundrel && p->NowState() != Peaple::Dead)
      p->SetAction(Peaple::shoot_submachineGun, false);
}

void Obstacle::SetStop() {
  if (Obstacle* o = Inst.Get()) o->IsStop = true;
}

// The gunfire: one flash every gapTime, round the list; each flash puts itself out.
void Obstacle::Update() {
  if (IsStop) return;
  time += engine::Time::deltaTime();
  if (time < gapTime) return;
  time -= gapTime;
  NextEffect();
}

void Obstacle::NextEffect() {
  if (effectList.empty()) return;
  if (EffectIndex >= static_cast<int>(effectList.size())) EffectIndex = 0;
  if (engine::GameObject* e = effectList[static_cast<size_t>(EffectIndex)].Get()) e->SetActive(true);
  EffectIndex = (EffectIndex + 1) % static_cast<int>(effectList.size());
}

}  // namespace game

// ---- the content check ------------------------------------------------------------------------

namespace game {

namespace {

bool IsGunman(const engine::TemplateNode& node) {
  const engine::TemplateComponent* p = engine::FindTemplateComponent(node, "Peaple");
  const engine::TemplateField* f = p ? engine::FindTemplateField(*p, "IsScoundrel") : nullptr;
  return f && f->value.is_boolean() && f->value.get<bool>();
}

}  // namespace

std::vector<std::string> Obstacle::CheakMap(const engine::Template& tpl) {
  std::vector<std::string> faults;
  const std::string at = tpl.path() + ".json: ";
  int gunman = -1;
  int covers = 0;
  const auto& nodes = tpl.nodes();
  for (size_t n = 0; n < nodes.size(); ++n) {
    if (gunman < 0 && IsGunman(nodes[n])) gunman = static_cast<int>(n);
    const engine::TemplateComponent* cover = engine::FindTemplateComponent(nodes[n], "Obstacle");
    if (!cover) continue;
    ++covers;
    const std::string where = at + "node \"" + tpl.NodePath(static_cast<int>(n)) + "\": Obstacle ";
    for (const char* spot : {"rolePos", "cameraPos"}) {
      const engine::TemplateField* f = engine::FindTemplateField(*cover, spot);
      if (!f || f->targets.empty()) faults.push_back(where + "names no " + spot + ": the shoot-out could not start");
    }
    const engine::TemplateField* effects = engine::FindTemplateField(*cover, "effectList");
    if (!effects || effects->targets.empty())
      faults.push_back(where + "has an empty effectList: the cover needs at least one muzzle flash");
  }
  // A gunman's own template has no cover, and needs none: the rule is the map's.
  const bool isMap = tpl.path().rfind("Prefab/Map/", 0) == 0;
  if (isMap && gunman >= 0 && covers == 0)
    faults.push_back(at + "node \"" + tpl.NodePath(gunman) +
                     "\" is a gunman but the map has no Obstacle cover: the shoot-out could never start");
  return faults;
}

}  // namespace game
