#pragma once
// The officer avatar: the playing officer (one `Inst`, loaded per skin by the scene controller)
// and the skin-preview models of the carousel (`IsSkin`). Drives the model's animator through
// one integer, moves it with tweens, holds a recorded pose, fires a visible bullet and switches
// the model into and out of home mode.
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "game/core/ED_Void.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class Face;
class HomeRole;

class Role : public engine::Component {
 public:
  // Sent as the animator's integer "type".
  enum State {
    idle = 0,
    walk = 1,
    run = 2,
    shoukao = 3,
    jijiu = 4,
    jijiu_start = 5,
    dance = 6,
    shoot_squat = 7,
    shoot_handGun = 8,
    shoot_Pose = 9,
    shoot_ScanCar = 10,
    idlePose = 11,
    Victory = 12,
    SkinShow = 13,
    Salute = 14,
    dance_randomStart = 2000,
    dance_randomEnd = 2003,
  };

  ENGINE_COMPONENT(Role, void)
  static void Describe(engine::TypeBuilder<Role>& t);

  static constexpr float shootTime = 0.15f;
  static constexpr const char* kEyebrowPath = "model/hips/spine/head/eyebrow";
  // Pedestal height at the checkpoint, and how far above its pedestal a locked model stands.
  static constexpr float kMapTaiziHeight = 0.1f;
  static constexpr float kAboveTaizi = 0.135f;

  bool IsSkin = false;
  bool IsGirl = true;
  static engine::Handle<Role> Inst;
  engine::Handle<engine::Transform> mode;
  engine::Handle<engine::GameObject> shoukaoGo;  // the "shoukao" handcuffs prop
  engine::Handle<engine::GameObject> gun;
  engine::Handle<engine::GameObject> bullet;
  engine::Handle<Face> face;
  engine::Handle<engine::Animator> animator;
  State nowState = idle;
  engine::Vector3 sliderAngles{0, 0, 0};
  engine::Vector3 rotation{0, 0, 0};
  engine::Vector3 position{0, 0, 0};
  engine::Vector3 shootRotation{0, 270, 0};
  engine::Vector3 shootPos{0, 0, 0};
  engine::Handle<engine::Transform> HitTarget;
  engine::Handle<HomeRole> homeRole;
  int layer = 0;
  int SkinId = 0;
  int SkinIndex = 0;
  engine::Handle<engine::Transform> eyebrow;
  std::shared_ptr<engine::Material> mat;
  engine::Handle<engine::SkinnedMeshRenderer> smr;
  bool HasTaizi = false;

  // On the playing officer; each does nothing without one (and then calls no callback).
  static void SetTheAction(State state);
  static void MoveTarget(engine::Transform* target, State action, float time, float delay = 0,
                         ED_Void finishCallBack = nullptr);
  static void MovePostion(const engine::Vector3& target, State action, float time, float delay = 0,
                          ED_Void finishCallBack = nullptr);
  static void MoveSlider(engine::Transform* Start, engine::Transform* target, float per);
  static void SetShoukao();
  static void SetGunVisible(bool able);
  static void SetAid(engine::Transform* target);
  static void Shoot(const engine::Vector3& _shootPos, engine::Transform* _HitTarget);
  static void SetVisible(bool able);
  static void SetRotation();
  static void SetPostion();
  static void RecordLocation();
  static void ResetLocation(float time, ED_Void finish = nullptr);
  static void TakeEffect();
  static void SetHomeRole();
  static void ClearHomeRole();
  static int GetSkinId();
  static Role* GetRole() { return Inst.Get(); }

  // On one model.
  void SetAction(State state);
  void SetSkinId();
  void SetSkinId(int id) { SkinId = id; }
  void UpdateSkin(engine::Transform* taizi, bool IsHome);
  void SetUseSkin();
  void DoTakeEffect();

  // Clip events.
  void ShoukaoFinish();
  void Jijiu_Finish();
  void ShootFinish();
  void SkinShowFinish();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void MoveTo(const engine::Vector3& to, const engine::Vector3* angles, State action, float time, float delay,
              ED_Void finishCallBack);
  void BulletArrived(engine::GameObject* copy);
};

}  // namespace game
