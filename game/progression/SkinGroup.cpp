/*
 * Builds the row of officer skin models, dresses each as owned or locked, and slides the row to
 * browse it. Awake reads the owned ids and collects the models; DoInit places them through
 * UpdatePoint, which has to come before ShowSkin because the dressing uses the ground points
 * stored there. Left, Right, GoIndex and MoveIndex move the group's own transform between the
 * points in pointList while the models ride along as children. Close hides the row and hands the
 * scene back to the officer in Role::Inst.
 */
#include "game/progression/SkinGroup.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>

#include "engine/core/Statics.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/core/ObjectCloner.h"
#include "engine/tween/Tweens.h"
#include <glm/geometric.hpp>
#include "game/core/CameraManager.h"
#include "game/core/EffectManager.h"
#include "game/core/RoleSkinTemplate.h"
#include "game/core/UserData.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Role.h"

namespace game {

void SkinGroup::Describe(engine::TypeBuilder<SkinGroup>& t) {
  t.Field("taiziGo", &SkinGroup::taiziGo);
}

engine::Handle<SkinGroup> SkinGroup::Inst;
std::set<int> SkinGroup::hasSkin = engine::Statics::Initial("SkinGroup::hasSkin", SkinGroup::hasSkin, std::set<int>{});
ENGINE_STATIC(SkinGroup::Inst);

namespace {
// A model's skin id is the number in its object name ("Role12" is skin 12); no digits reads as 1.
int SkinIdFromName(const std::string& name) {
  // Digits are joined wherever they stand, so "Role1_2" reads as 12. A number too large for an int
  // makes stoi throw and reads as 1.
  std::string digits;
  for (char c : name)
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  if (digits.empty()) return 1;
  try {
    return std::stoi(digits);
  } catch (const std::exception&) {
    return 1;
  }
}
}  // namespace

void SkinGroup::Awake() {
  Inst = this;
  officer_ = Role::Inst;
  // A new run reads the saved list afresh; an id stored twice is owned once.
  hasSkin.clear();
  std::stringstream list(UserData::PeopleHasSkin.GetString());
  std::string part;
  while (std::getline(list, part, ',')) {
    try {
      hasSkin.insert(std::stoi(part));
    } catch (const std::exception&) {
      // A damaged entry owns nothing; the rest of the list still counts.
    }
  }

  engine::Transform* taiziParent = nullptr;
  if (engine::Transform* t = taiziGo.Get()) {
    taiziParent = t->parent();
    // The template stays hidden for good; the copies made below start hidden too, until UpdateSkin
    // shows them under locked models.
    t->gameObject()->SetActive(false);
  }
  const std::vector<Role*> roles = gameObject()->GetComponentsInChildren<Role>(true);
  for (Role* role : roles) {
    Model m;
    m.role = role;
    m.go = role->gameObject();
    m.skinId = SkinIdFromName(role->gameObject()->name());
    if (taiziGo) {
      if (engine::GameObject* copy = engine::ObjectCloner::Clone(taiziGo->gameObject(), taiziParent)) {
        copy->SetActive(false);
        m.taizi = copy->transform();
      }
    }
    for (engine::Renderer* r : role->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
      m.looks.emplace_back(engine::Handle<engine::Renderer>(r), r->sharedMaterials());
    role->gameObject()->SetActive(false);
    const int index = static_cast<int>(skinIndexList.size());
    // When two models carry the same number, the later one wins the id look-up while both keep
    // their place in the row.
    skinIdList[m.skinId] = index;
    skinIndexList.push_back(std::move(m));
  }
}

bool SkinGroup::IsModel(const Role* role) const {
  if (!role) return false;
  for (const Model& m : skinIndexList)
    if (m.role.Get() == role) return true;
  return false;
}

// Three cases: a preview model in Role::Inst is replaced by the remembered officer; any other role
// there becomes the remembered one, which follows the officer when the avatar changes; an empty
// slot gives null and leaves officer_ as it was.
Role* SkinGroup::Officer() {
  Role* now = Role::Inst.Get();
  if (IsModel(now)) {
    Role::Inst = officer_;
    return officer_.Get();
  }
  if (now) officer_ = now;
  return now;
}

// ---- look-ups ----------------------------------------------------------------------------------

SkinGroup::Model* SkinGroup::GetRoleByIndex(int index) {
  if (index < 0 || index >= static_cast<int>(skinIndexList.size())) return nullptr;
  return &skinIndexList[static_cast<size_t>(index)];
}

SkinGroup::Model* SkinGroup::GetRoleById(int id) { return GetRoleByIndex(GetRoleIndexById(id)); }

// The -1 for an unknown id is turned into null by GetRoleByIndex, so GetRoleById needs no check of
// its own.
int SkinGroup::GetRoleIndexById(int id) const {
  auto it = skinIdList.find(id);
  return it == skinIdList.end() ? -1 : it->second;
}

engine::Transform* SkinGroup::GetTaiziByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(skinIndexList.size())) return nullptr;
  return skinIndexList[static_cast<size_t>(index)].taizi.Get();
}

engine::Transform* SkinGroup::GetModelTransform(int index) const {
  if (index < 0 || index >= static_cast<int>(skinIndexList.size())) return nullptr;
  engine::GameObject* go = skinIndexList[static_cast<size_t>(index)].go.Get();
  return go ? go->transform() : nullptr;
}

engine::Transform* SkinGroup::GetTaiziTransform(int index) const { return GetTaiziByIndex(index); }

// An index without a point answers with the group's present position, so a move to it goes
// nowhere.
engine::Vector3 SkinGroup::GetPoint(int index) const {
  auto it = pointList.find(index);
  return it == pointList.end() ? transform()->position() : it->second;
}

bool SkinGroup::IsLocked(int index) const {
  if (index < 0 || index >= static_cast<int>(skinIndexList.size())) return false;
  return skinIndexList[static_cast<size_t>(index)].locked;
}

int SkinGroup::GetNowIndex() {
  SkinGroup* g = Inst.Get();
  return g ? g->NowIndex : 0;
}

int SkinGroup::GetIDByIndex(int index) {
  SkinGroup* g = Inst.Get();
  if (!g) return 1;
  Model* m = g->GetRoleByIndex(index);
  return m ? m->skinId : 1;
}

// An unknown id, like a missing group, reads as index 0, so callers can't tell it from the first
// model.
int SkinGroup::GetIndexById(int id) {
  SkinGroup* g = Inst.Get();
  if (!g) return 0;
  return std::max(0, g->GetRoleIndexById(id));
}

bool SkinGroup::HasSkin(int id) { return hasSkin.count(id) > 0; }

// ---- layout ------------------------------------------------------------------------------------

void SkinGroup::DoInit(engine::Transform* target) {
  SkinGroup* g = Inst.Get();
  if (!g || g->IsInit) return;
  if (!target) {
    Role* role = g->Officer();
    target = role ? role->transform() : nullptr;
  }
  if (!target) return;  // nothing to stand beside yet: the next call tries again
  // IsInit is set after a real layout, and later calls then return early whatever target they
  // pass; ResetInit has to come first to lay the row out elsewhere.
  g->UpdatePoint(target);
  g->IsInit = true;
}

void SkinGroup::ResetInit() {
  if (SkinGroup* g = Inst.Get()) g->IsInit = false;
}

void SkinGroup::UpdatePoint(engine::Transform* target) {
  pointList.clear();
  // The worn skin is the centre of the layout; a worn id without a model falls back to index 0.
  const int c = std::max(0, GetRoleIndexById(UserData::PeopleSkinId.GetInt()));
  NowIndex = c;
  // Browsing stops at the last skin that has a model, should the row hold fewer than the table.
  MaxIndex = std::min(static_cast<int>(RoleSkinTemplate::Dic().size()), static_cast<int>(skinIndexList.size())) - 1;
  // The row is laid out with the group where it stands now.
  engine::Tweens::Kill(transform());
  const engine::Vector3 P = target->position();
  const engine::Vector3 R = glm::normalize(target->right());
  const engine::Vector3 E = target->eulerAngles();
  const engine::Vector3 G = transform()->position();
  const int last = std::max(MaxIndex, static_cast<int>(skinIndexList.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    // Models and group points run in opposite directions. With the worn index c = 1 and gap 2,
    // model 2 stands at P - 2R and its group point is G + 2R, so sliding the group there carries
    // model 2 onto P.
    const float off = static_cast<float>(c - i);
    if (engine::Transform* t = GetModelTransform(i)) {
      t->SetPosition(P + R * (gap * off));
      t->SetEulerAngles(E);
      // Kept in the group's space so that it stays right after the row has slid; UpdateSkin turns
      // it back into a world position.
      skinIndexList[static_cast<size_t>(i)].ground = transform()->InverseTransformPoint(t->position());
    }
    pointList[i] = G - R * (gap * off);
  }
}

// ---- showing -----------------------------------------------------------------------------------

void SkinGroup::UpdateSkin(Model& m, bool IsHome) {
  engine::GameObject* go = m.go.Get();
  if (!go) return;
  engine::Transform* t = go->transform();
  // Worked out from the stored ground and not from the model's present position, so dressing a
  // locked model twice doesn't raise it twice.
  const engine::Vector3 ground = transform()->TransformPoint(m.ground);
  engine::Transform* taizi = m.taizi.Get();
  m.locked = !HasSkin(m.skinId);
  if (!m.locked) {
    for (auto& [renderer, materials] : m.looks)
      if (engine::Renderer* r = renderer.Get()) r->SetSharedMaterials(materials);
    t->SetPosition(ground);
    if (taizi) taizi->gameObject()->SetActive(false);
    PlayState(m, "Idle");
    return;
  }
  // Without a shared locked material the model keeps its own look but is still raised. Each
  // material slot gets the same material, and a renderer with an empty list gets one slot.
  if (std::shared_ptr<engine::Material> locked = EffectManager::GetModel()) {
    for (auto& [renderer, materials] : m.looks)
      if (engine::Renderer* r = renderer.Get())
        r->SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>>(std::max<size_t>(1, materials.size()), locked));
  }
  PlayState(m, "LockIdle");
  // At home the pedestal is as high as the model's world scale in y; elsewhere it is 0.1, which
  // puts the model 0.1 + 0.135 = 0.235 above the ground along its own up axis.
  const float height = IsHome ? t->lossyScale().y : kMapTaiziHeight;
  const engine::Vector3 up = glm::normalize(t->up());
  if (taizi) {
    taizi->SetPosition(ground);
    taizi->SetRotation(t->rotation());
    // Just y is replaced, so the pedestal keeps the width and depth of its template.
    const engine::Vector3 s = taizi->localScale();
    taizi->SetLocalScale({s.x, height, s.z});
    taizi->gameObject()->SetActive(true);
  }
  t->SetPosition(ground + up * (height + kAboveTaizi));
}

void SkinGroup::PlayState(Model& m, const char* state) {
  engine::GameObject* go = m.go.Get();
  // A hidden model gets no animation, which is why ShowSkin activates each one before calling
  // UpdateSkin.
  if (!go || !go->activeInHierarchy()) return;
  if (auto* animator = go->GetComponentInChildren<engine::Animator>()) animator->Play(state);
}

void SkinGroup::ShowSkin(bool IsHome) {
  SkinGroup* g = Inst.Get();
  if (!g) return;
  // The worn skin's model takes the officer's place in the row, so the two would otherwise be seen
  // together.
  if (Role* role = g->Officer()) role->gameObject()->SetActive(false);
  for (Model& m : g->skinIndexList) {
    if (engine::GameObject* go = m.go.Get()) go->SetActive(true);
    g->UpdateSkin(m, IsHome);
  }
}

void SkinGroup::Close(int /*usedId*/, bool IsGoMap) {
  SkinGroup* g = Inst.Get();
  if (!g) return;
  // The pedestals hang under the template's parent and not under their models, so they are hidden
  // separately.
  for (Model& m : g->skinIndexList) {
    if (engine::GameObject* go = m.go.Get()) go->SetActive(false);
    if (engine::Transform* t = m.taizi.Get()) t->gameObject()->SetActive(false);
  }
  if (IsGoMap) {
    // Back at the checkpoint: the officer of the worn skin on the start screen's anchor, the
    // camera back there in a quarter second.
    Role* officer = g->Officer();
    if (Map::Inst)
      Map::LoadRole(false, 0.25f);
    else if (officer)
      officer->gameObject()->SetActive(true);  // no level to dress: the officer who was there
    return;
  }
  // In the home a changed skin swaps the walking officer for the new model where he stood.
  Role* before = g->Officer();
  engine::Transform* stood = before ? before->transform() : nullptr;
  if (!Map::LoadRole(false)) return;
  CameraManager::JustSetHomeTarget();
  Role::MoveTarget(stood, Role::idle, 0);
  Role::SetHomeRole();
}

void SkinGroup::BuySkin(int id, bool IsShow) {
  SkinGroup* g = Inst.Get();
  if (!g || HasSkin(id)) return;
  // Ownership is recorded before the model is looked up, so a skin without a model counts as owned
  // too, and UpdateSkin below already sees the new state. Just the set in memory changes here; the
  // saved list is not written.
  hasSkin.insert(id);
  Model* m = g->GetRoleById(id);
  if (!m) return;
  engine::GameObject* go = m->go.Get();
  if (!go) return;
  const bool wasShown = go->activeSelf();
  // The skin is owned by now, so UpdateSkin returns before it would use the home flag. It starts
  // "Idle", which the "SkinShow" after it replaces.
  g->UpdateSkin(*m, false);
  g->PlayState(*m, "SkinShow");
  // The model stays visible just when the caller wants it and it was visible before; a purchase
  // made while the row is hidden doesn't bring it up.
  if (!IsShow || !wasShown) go->SetActive(false);
}

void SkinGroup::UseSkin(int id) {
  SkinGroup* g = Inst.Get();
  if (!g) return;
  if (Model* m = g->GetRoleById(id)) g->PlayState(*m, "Victory");
}

// ---- moving ------------------------------------------------------------------------------------

void SkinGroup::MoveTo(int index, float time, ED_Void finish) {
  // A slide still under way is dropped and the new one starts from wherever the row has got to.
  engine::Tweens::Kill(transform());
  engine::Tween tw = engine::Tweens::Move(transform(), GetPoint(index), time);
  if (finish) tw.OnComplete([finish] { finish(); });
}

void SkinGroup::Left() {
  SkinGroup* g = Inst.Get();
  if (!g || g->NowIndex <= 0) return;
  // NowIndex changes before the slide ends, so quick taps add up: two taps from index 2 head for
  // index 0.
  g->NowIndex -= 1;
  g->MoveTo(g->NowIndex, kStepTime, nullptr);
}

void SkinGroup::Right() {
  SkinGroup* g = Inst.Get();
  if (!g || g->NowIndex >= g->MaxIndex) return;
  g->NowIndex += 1;
  g->MoveTo(g->NowIndex, kStepTime, nullptr);
}

void SkinGroup::GoIndex(int index, ED_Void finish) {
  SkinGroup* g = Inst.Get();
  if (!g) return;
  g->NowIndex = index;
  g->MoveTo(index, kGoTime, std::move(finish));
}

// The position is measured from NowIndex's point each time, so repeated calls during a drag don't
// add up. With neighbours 2 apart, per = 0.25 puts the row 0.5 along the way, and values outside 0
// to 1 stop at the ends.
void SkinGroup::MoveIndex(float per, int offIndex) {
  SkinGroup* g = Inst.Get();
  if (!g) return;
  const int t = g->NowIndex + offIndex;
  if (t < 0 || t > g->MaxIndex) return;
  // A slide still running would pull the row away from the dragged position.
  engine::Tweens::Kill(g->transform());
  const float k = std::clamp(per, 0.0f, 1.0f);
  const engine::Vector3 a = g->GetPoint(g->NowIndex);
  const engine::Vector3 b = g->GetPoint(t);
  g->transform()->SetPosition(a + (b - a) * k);
}

// Passing 0 slides the row back to the current skin, which undoes a drag preview; a step beyond
// either end does nothing and leaves the row where it is.
void SkinGroup::MoveIndex(int offIndex) {
  SkinGroup* g = Inst.Get();
  if (!g) return;
  const int t = g->NowIndex + offIndex;
  if (t >= 0 && t <= g->MaxIndex) GoIndex(t);
}

}  // namespace game
