/*
 * Plays an officer model: its animator state, tweened moves, cuffing, first aid, shooting,
 * talking, and the locked or unlocked look of preview models. Static calls go through Inst, which
 * Awake sets on a model that is no preview, and they do nothing while it is empty. Cuffing and
 * shooting run in two halves: a static call starts the animation, and ShoukaoFinish or ShootFinish
 * carries on from there. RecordLocation stores the pose that ResetLocation returns to, and
 * ShootFinish turns back to the recorded rotation, so a pose must be recorded before either is
 * used.
 */
#include "game/level/scene/Role.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ObjectCloner.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/physics/Layers.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/EffectManager.h"
#include "game/level/scene/Face.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Peaple.h"
#include "game/level/scene/Trunk.h"
#include "game/level/ui/LevelUI.h"
#include "game/minigames/shoot/Obstacle.h"
#include "game/minigames/shoot/ShootUi.h"
#include "game/progression/Home.h"
#include "game/progression/HomeRole.h"
#include "game/progression/SkinGroup.h"

namespace game {

using engine::Tweens;
using engine::Vector3;

engine::Handle<Role> Role::Inst;
ENGINE_STATIC(Role::Inst);

namespace {
constexpr float kGirlTalkTime = 1.0f;
constexpr float kBoyTalkTime = 1.6f;
constexpr float kBulletTime = 0.1f;
constexpr float kUseSkinTime = 1.0f;
constexpr float kShootWinDelay = 2.0f;
}  // namespace

void Role::Describe(engine::TypeBuilder<Role>& t) {
  // The key "shoukao" leads to shoukaoGo because the State enumerator already takes the name
  // shoukao inside the class. The methods are registered by name so that animation clips can call
  // them.
  t.Field("IsSkin", &Role::IsSkin)
      .Field("IsGirl", &Role::IsGirl)
      .Field("mode", &Role::mode)
      .Field("shoukao", &Role::shoukaoGo)
      .Field("gun", &Role::gun)
      .Field("bullet", &Role::bullet)
      .Field("sliderAngles", &Role::sliderAngles)
      .Field("shootRotation", &Role::shootRotation)
      .Field("SkinId", &Role::SkinId)
      .Field("SkinIndex", &Role::SkinIndex)
      .Field("HasTaizi", &Role::HasTaizi)
      .Method("ShoukaoFinish", &Role::ShoukaoFinish)
      .Method("Jijiu_Finish", &Role::Jijiu_Finish)
      .Method("ShootFinish", &Role::ShootFinish)
      .Method("SkinShowFinish", &Role::SkinShowFinish);
}

// A preview model leaves Inst alone, so the carousel can't displace the playing officer. It
// doesn't call SetSkinId here either: its face, smr and mat stay empty until that method is called
// from elsewhere, and UpdateSkin skips whatever is empty.
void Role::Awake() {
  animator = gameObject()->GetComponent<engine::Animator>();
  if (IsSkin) {
    eyebrow = transform()->Find(kEyebrowPath);
    return;
  }
  Inst = this;
  SetSkinId();
}

// Without this reset, asking for the state held before the disable would look like a repeat in
// SetAction and never reach the restarted animator.
void Role::OnDisable() {
  // The animator starts over with its object; the cached state follows without sending anything.
  nowState = idle;
}

// Joins all digits of the object's name into one number: "Role12" gives 12, but "Role2_3" would
// give 23. A name without digits gives 0.
void Role::SetSkinId() {
  std::string digits;
  for (char c : gameObject()->name())
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  // std::stoi throws when the digits exceed an int; such a name counts as skin 0.
  try {
    SkinId = digits.empty() ? 0 : std::stoi(digits);
  } catch (const std::exception&) {
    SkinId = 0;
  }
  // Cleared first, so that a model without a body or face doesn't keep the parts of an earlier
  // lookup.
  face = nullptr;
  smr = nullptr;
  mat = nullptr;
  engine::Transform* body = mode.Get();
  Face* f = body ? body->gameObject()->GetComponentInChildren<Face>(true) : nullptr;
  if (!f) return;
  face = f;
  // Keeps the model's own material for UpdateSkin to put back later. This has to run before the
  // locked material goes on, or that one would be remembered instead.
  if (auto* r = f->gameObject()->GetComponent<engine::SkinnedMeshRenderer>()) {
    smr = r;
    mat = r->material();
  }
}

// ---- states ----------------------------------------------------------------------------------

void Role::SetAction(State state) {
  // A repeated state is dropped, so asking for dance during a dance draws no new one. nowState
  // keeps the plain value dance while the animator gets a number from 2000 to 2003.
  if (state == nowState) return;
  nowState = state;
  // A dance is one of four, drawn each time the officer starts dancing.
  const int value = state == dance ? engine::Random::RangeInt(dance_randomStart, dance_randomEnd + 1)
                                   : static_cast<int>(state);
  if (engine::Animator* a = animator.Get()) a->SetInteger("type", value);
}

void Role::SetTheAction(State state) {
  if (Role* r = Inst.Get()) r->SetAction(state);
}

// ---- moves -----------------------------------------------------------------------------------

void Role::MoveTo(const Vector3& to, const Vector3* angles, State action, float time, float delay,
                  ED_Void finishCallBack) {
  // Done for instant placement too; otherwise an older tween could pull the model away from its
  // new spot.
  engine::Transform* t = transform();
  Tweens::Kill(t);
  // An instant move ignores the delay and stays in the given action, while a tweened one ends in
  // idle.
  if (time == 0) {
    t->SetPosition(to);
    if (angles) t->SetEulerAngles(*angles);
    SetAction(action);
    // Placed at once, and the caller hears of it at once, as for every other move.
    if (finishCallBack) finishCallBack.Invoke();
    return;
  }
  // The action starts now even if a delay holds back the movement itself.
  SetAction(action);
  Tweens::Move(t, to, time).SetDelay(delay).SetEase(engine::Ease::Linear).SetId(t).OnComplete(
      [stand = Guard([this] { SetAction(idle); }), finishCallBack] {
        stand();
        if (finishCallBack) finishCallBack.Invoke();
      });
  if (angles)
    Tweens::Rotate(t, *angles, time, engine::RotateMode::Fast).SetDelay(delay).SetEase(engine::Ease::Linear).SetId(t);
}

void Role::MoveTarget(engine::Transform* target, State action, float time, float delay, ED_Void finishCallBack) {
  Role* r = Inst.Get();
  if (!r || !target) return;
  const Vector3 angles = target->eulerAngles();
  // MoveTo reads the angles before it returns, so passing the address of a local is enough. The
  // caller's callback is dropped if the target is null.
  r->MoveTo(target->position(), &angles, action, time, delay, std::move(finishCallBack));
}

void Role::MovePostion(const Vector3& target, State action, float time, float delay, ED_Void finishCallBack) {
  if (Role* r = Inst.Get()) r->MoveTo(target, nullptr, action, time, delay, std::move(finishCallBack));
}

void Role::MoveSlider(engine::Transform* Start, engine::Transform* target, float per) {
  Role* r = Inst.Get();
  if (!r || !Start || !target) return;
  const float p = std::clamp(per, 0.0f, 1.0f);
  const Vector3 from = Start->position();
  r->transform()->SetPosition(from + (target->position() - from) * p);
  // The turn blends the angle numbers: the start's yaw (0 to 360) toward the target's taken in
  // [-180, 180); the anchors are placed with this in mind.
  float yaw = target->eulerAngles().y;
  // Example: from yaw 0 to a target at 270, the target becomes -90, and at per 0.5 the officer
  // faces -45, a short turn instead of 135 the other way. Pitch and roll blend toward 0.
  if (yaw >= 180) yaw -= 360;
  r->sliderAngles = {0, yaw, 0};
  const Vector3 a = Start->eulerAngles();
  r->transform()->SetEulerAngles(a + (r->sliderAngles - a) * p);
}

// ---- arrest, first aid -----------------------------------------------------------------------

void Role::SetShoukao() {
  Role* r = Inst.Get();
  if (!r) return;
  if (engine::GameObject* cuffs = r->shoukaoGo.Get()) cuffs->SetActive(true);
  r->SetAction(shoukao);
}

// Second half of SetShoukao: the prop is hidden, the officer stands, and the map is told to go on
// with the driver.
void Role::ShoukaoFinish() {
  if (engine::GameObject* cuffs = shoukaoGo.Get()) cuffs->SetActive(false);
  SetAction(idle);
  Map::DriverShoukao();
}

void Role::SetAid(engine::Transform* target) {
  Role* r = Inst.Get();
  if (!r || !target) return;
  r->transform()->SetPositionAndRotation(target->position(), target->rotation());
  r->SetAction(jijiu_start);
}

// Falls back to the starting pose rather than to idle, so the officer stays in the first-aid
// stance until another action is set.
void Role::Jijiu_Finish() { SetAction(jijiu_start); }

// ---- the shoot-out ---------------------------------------------------------------------------

void Role::Shoot(const Vector3& _shootPos, engine::Transform* _HitTarget) {
  Role* r = Inst.Get();
  if (!r) return;
  // Kept for the later steps: ShootFinish sends the bullet to shootPos, and BulletArrived judges
  // the shot by HitTarget. A new shot replaces both.
  r->shootPos = _shootPos;
  r->HitTarget = _HitTarget;
  r->SetAction(shoot_handGun);
  // A quick second shot turns again from where the first turn has got to, not on top of it.
  Tweens::Kill(r->transform());
  Tweens::Rotate(r->transform(), r->shootRotation, shootTime).SetId(r->transform());
}

void Role::ShootFinish() {
  SetAction(shoot_squat);
  // Returns to the rotation stored by SetRotation, not to the angle held just before the shot.
  Tweens::Rotate(transform(), rotation, shootTime);
  engine::GameObject* tpl = bullet.Get();
  if (!tpl) {
    engine::Log::Warning("Role: ", gameObject()->name(), " has no bullet to fire");
    // The shot is still settled without a visible bullet, so the round can go on.
    BulletArrived(nullptr);
    return;
  }
  engine::GameObject* copy = engine::ObjectCloner::Clone(tpl, transform()->parent());
  if (!copy) return;
  // The copy hangs under the officer's parent, so the turn back doesn't swing it; it therefore
  // needs the template's world position set by hand.
  copy->transform()->SetPosition(tpl->transform()->position());
  // A bullet already at its goal has no direction to look in.
  if (glm::length(shootPos - copy->transform()->position()) > 1e-5f) copy->transform()->LookAt(shootPos);
  copy->SetActive(true);
  Common::PlaySoundEffect("Common:Shoot");
  engine::Handle<engine::GameObject> shot(copy);
  // The flight time is fixed, so speed grows with distance: 30 units take 0.1 s, as do 5. The
  // handle lets the callback cope with a copy destroyed on the way.
  Tweens::Move(copy->transform(), shootPos, kBulletTime).OnComplete([arrived = Guard([this](engine::GameObject* c) { BulletArrived(c); }), shot] {
    engine::GameObject* c = shot.Get();
    if (c) c->SetActive(false);
    arrived(c);
  });
}

void Role::BulletArrived(engine::GameObject* /*copy*/) {
  // The bullet object plays no part in the verdict. HitTarget may be a body part, so the person is
  // looked up among its parents; a null target is a miss.
  engine::Transform* hit = HitTarget.Get();
  Peaple* p = hit ? hit->gameObject()->GetComponentInParent<Peaple>(true) : nullptr;
  // Only a gunman still standing counts: a second bullet into a body is a miss.
  if (p && p->IsScoundrel && p->NowState() != Peaple::Dead) {
    p->SetDead();
    // True ends the round in a win, shown after 2 seconds, and the return keeps the sight from
    // being armed again. False falls through to the next shot.
    if (Trunk::PeapleDead()) {
      LevelUI::SetTrunkTarget(engine::Color::Red());
      Obstacle::SetStop();
      ShootUi::Close();
      DelayDoSomeThing::ShowGameResult(true, kShootWinDelay);
      return;
    }
  }
  // A gunman still standing, or a miss: the sight is armed again.
  ShootUi::ShowProgress();
}

// ---- visibility and recorded pose ------------------------------------------------------------

void Role::SetGunVisible(bool able) {
  if (Role* r = Inst.Get())
    if (engine::GameObject* g = r->gun.Get()) g->SetActive(able);
}

void Role::SetVisible(bool able) {
  // Hiding the officer also resets nowState through OnDisable, so an action wanted after showing
  // it again must be sent anew.
  if (Role* r = Inst.Get()) r->gameObject()->SetActive(able);
}

void Role::SetRotation() {
  if (Role* r = Inst.Get()) r->rotation = r->transform()->eulerAngles();
}

void Role::SetPostion() {
  if (Role* r = Inst.Get()) r->position = r->transform()->position();
}

void Role::RecordLocation() {
  SetRotation();
  SetPostion();
}

void Role::ResetLocation(float time, ED_Void finish) {
  Role* r = Inst.Get();
  if (!r) return;
  engine::Transform* t = r->transform();
  if (time == 0) {
    t->SetPosition(r->position);
    t->SetEulerAngles(r->rotation);
    if (finish) finish.Invoke();
    return;
  }
  auto move = Tweens::Move(t, r->position, time).SetEase(engine::Ease::Linear);
  // Only the move carries the callback; the turn lasts equally long, and finish runs once.
  if (finish) move.OnComplete([finish] { finish.Invoke(); });
  Tweens::Rotate(t, r->rotation, time, engine::RotateMode::Fast).SetEase(engine::Ease::Linear);
}

// ---- talk ------------------------------------------------------------------------------------

void Role::TakeEffect() {
  if (Role* r = Inst.Get()) r->DoTakeEffect();
}

void Role::DoTakeEffect() {
  if (Face* f = face.Get()) f->Take(IsGirl ? kGirlTalkTime : kBoyTalkTime);
  Common::PlaySoundEffect(IsGirl ? "Common:WomenTalk" : "Common:ManTalk");
}

// ---- home ------------------------------------------------------------------------------------

void Role::SetHomeRole() {
  Role* r = Inst.Get();
  if (!r) return;
  HomeRole* walk = r->gameObject()->GetComponent<HomeRole>();
  if (!walk) walk = r->gameObject()->AddComponent<HomeRole>();
  r->homeRole = walk;
  // Read before the layer changes, because ClearHomeRole restores this value.
  r->layer = r->gameObject()->layer();
  const int home = engine::Layers::NameToLayer("HomeRole");
  if (home >= 0) r->gameObject()->SetLayer(home);
}

void Role::ClearHomeRole() {
  Role* r = Inst.Get();
  if (!r) return;
  HomeRole* walk = r->homeRole.Get();
  // Outside home mode there is nothing to undo, and the money triggers are left alone.
  if (!walk) return;
  r->gameObject()->SetLayer(r->layer);
  engine::Object::Destroy(walk);
  r->homeRole = nullptr;
  Home::StopAllMoneyTrigger();
}

int Role::GetSkinId() {
  Role* r = Inst.Get();
  return r ? r->SkinId : 0;
}

// ---- preview models --------------------------------------------------------------------------

void Role::UpdateSkin(engine::Transform* taizi, bool IsHome) {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  engine::Transform* t = transform();
  if (SkinGroup::HasSkin(SkinId)) {
    if (engine::SkinnedMeshRenderer* r = smr.Get())
      if (mat) r->SetMaterial(mat);
    if (engine::Transform* e = eyebrow.Get()) e->gameObject()->SetActive(true);
    SetAction(idle);
    if (taizi) taizi->gameObject()->SetActive(false);
    // HasTaizi marks a raised model, so it is lowered to the pedestal's position once and later
    // calls leave it in place.
    if (HasTaizi && taizi) {
      t->SetPosition(taizi->position());
      HasTaizi = false;
    }
    if (Face* f = face.Get()) f->SetEnabled(true);
    return;
  }
  if (engine::SkinnedMeshRenderer* r = smr.Get())
    if (auto locked = EffectManager::GetModel()) r->SetSharedMaterial(locked);
  if (engine::Transform* e = eyebrow.Get()) e->gameObject()->SetActive(false);
  SetAction(idlePose);
  const Vector3 p = t->position();
  // In the home the pedestal stands where the model stood; a model already raised stands
  // kAboveTaizi over its pedestal, so a second call must not raise it again.
  float base = kMapTaiziHeight;
  // At home, a model at height 0.5 gets its pedestal at 0.5 and rises to 0.635; a second call
  // computes 0.635 - 0.135 and finds 0.5 again. At the checkpoint the values are 0.1 and 0.235.
  if (IsHome) base = HasTaizi ? p.y - kAboveTaizi : p.y;
  if (taizi) {
    taizi->SetPosition({p.x, base, p.z});
    taizi->gameObject()->SetActive(true);
  }
  t->SetPosition({p.x, base + kAboveTaizi, p.z});
  HasTaizi = true;
  if (Face* f = face.Get()) f->SetEnabled(false);
}

void Role::SetUseSkin() {
  SetAction(Victory);
  DelayDoSomeThing::DoThing(kUseSkinTime, Guard([this] { SetAction(idle); }));
}

void Role::SkinShowFinish() { SetAction(idle); }

}  // namespace game
