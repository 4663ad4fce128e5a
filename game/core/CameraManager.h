#pragma once
// The main camera's controller: scripted flights, the slider between the centre pose and a car
// pose, the return to a recorded pose, following a target, field of view and the gun recoil.
// Every operation does nothing without the instance, and then calls no finish callback.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "game/core/ED_Void.h"

namespace engine {
class Camera;
}

namespace game {

class CameraManager : public engine::Component {
 public:
  ENGINE_COMPONENT(CameraManager, void)
  static void Describe(engine::TypeBuilder<CameraManager>& t);

  engine::Handle<engine::GameObject> RadialCamera;
  static engine::Handle<CameraManager> Inst;
  engine::Handle<engine::Camera> Maincamera;
  float near = 0.3f;
  engine::Vector3 centerPos{0, 0, 0};
  engine::Vector3 centerAngles{0, 0, 0};
  static bool IsGoCenter;
  engine::Vector3 rotation{0, 0, 0};
  engine::Vector3 position{0, 0, 0};
  engine::Handle<engine::Transform> RunGameTarget;
  engine::Vector3 pos{0, 0, 0};
  float DisZ = 0;
  engine::Handle<engine::Transform> HomeTarget;
  engine::Vector3 HomeDir{0, 0, 0};
  float FOV = 0;
  static bool IsJustSetHomeTarget;
  static bool StopUpdate;

  static CameraManager* GetCameraManager() { return Inst.Get(); }
  static engine::Camera* GetCamera();
  static engine::Vector3 GetRotation();
  static void SetParent(engine::Transform* parent, bool IsPointZero);
  static void SetMoveTarget(engine::Transform* target, float time, ED_Void finishCall = nullptr);
  static void SetLocalMoveTarget(engine::Transform* target, float time, ED_Void finishCall = nullptr);
  static void SetMoveTarget(const engine::Vector3& point, const engine::Vector3& eulerAngles, float time,
                            ED_Void finishCall = nullptr);
  static void SetTarget(engine::Transform* target, float time = 0, ED_Void finish = nullptr);
  static void SetPointRotationZero();
  static void SetCenterLocal();
  static void GoCenter();
  static void CheakGoCenter();
  static void MoveSlider(engine::Transform* target, float per, bool IsLeft);
  static void OnlyMove(const engine::Vector3& pos, float time, float delayTime, bool IsKill = true);
  static void OnlyRotation(const engine::Vector3& rotaion, float time, float delayTime, bool IsKill = true);
  static void RecordLocalLocation();
  static void ResetLocalLocation(float time, ED_Void finish = nullptr);
  static void SetRunGameTarget(engine::Transform* tran);
  static void ClearRunGameTarget();
  static void SetHomeTarget(engine::Transform* tran);
  static void JustSetHomeTarget() { IsJustSetHomeTarget = true; }
  static void ClearHomeTarget();
  static void SetNear(float value);
  static void GunRecoil(ED_Void finishCall = nullptr);
  static void OpenRadialCamera();
  static void Reset();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void SetLocalRotation() { rotation = transform()->localEulerAngles(); }
  void SetLocalPostion() { position = transform()->localPosition(); }
  void Fly(const engine::Vector3& to, const engine::Vector3& angles, float time, bool local, ED_Void finishCall);
  void KillTweens();
  // The field of view was saved by a home follow, so clearing the follow has one to restore.
  bool homeFovSaved_ = false;
  // The world pose the camera was made with, where every level load puts it back.
  engine::Vector3 startPosition_{0, 0, 0};
  engine::Vector3 startAngles_{0, 0, 0};
};

}  // namespace game
