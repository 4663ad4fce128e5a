#pragma once
// The speed trap: traffic cars leave the queue one every couple of seconds of running time, the
// player turns the officer to read their speeds with the laser, and stops the fast ones with the
// police car or the spike strip. A stop above the limit is a catch; enough catches win the day.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class Role;
class ScanCar;
class ScanCarGameSpring;

class ScanCarGame : public engine::Component {
 public:
  ENGINE_COMPONENT(ScanCarGame, void)
  static void Describe(engine::TypeBuilder<ScanCarGame>& t);

  // A drag over the whole screen width (or height) turns the officer this far.
  static constexpr float DragDegrees = 90;
  static constexpr float MinYaw = 0;
  static constexpr float MaxYaw = 90;
  static constexpr float LookTime = 0.5f;
  static constexpr float BackTime = 0.5f;
  static constexpr float ClearTime = 0.5f;
  static constexpr float MagnetTime = 0.5f;
  static constexpr float MagnetRise = 20;
  static constexpr float RoleScale = 2;
  // "Nobody ahead" for the nearest-car search.
  static constexpr float FarGap = 9999;

  static engine::Handle<ScanCarGame> Inst;
  engine::Handle<engine::Transform> CameraPos;
  engine::Handle<engine::Transform> roleCameraPos;
  engine::Handle<engine::Transform> gun;
  engine::Handle<engine::Transform> endPos;
  engine::Handle<engine::Transform> carGroup;
  engine::Handle<engine::Transform> LookCameraPos;
  engine::Handle<engine::Transform> magnet;
  engine::Handle<engine::Transform> limitPos;
  engine::Handle<ScanCar> plice;
  engine::Handle<ScanCarGameSpring> spring;
  engine::Handle<Role> role;
  float CarMoveGapTime = 2;
  std::vector<engine::Handle<ScanCar>> carList;
  std::vector<engine::Handle<ScanCar>> runCarList;
  float magnetOutY = 0;
  engine::Vector2 mouseDown{0, 0};
  engine::Vector2 mouseMove{0, 0};
  engine::Vector3 roleRotation{0, 0, 0};
  float gapTime = 0;
  bool IsStop = false;

  static void AddCar(ScanCar* car);
  static void PullOver();
  static void SpringCar();
  static void StopAllCar();
  static void MagnetCar(ScanCar* car, bool IsCollider);
  static void SpringCarFinish(ScanCar* car, bool IsCollider);
  static void ClearRunCarSpeed();
  static engine::Transform* GetLimitPos();
  // The traffic is stopped (true without a game): a car is being stopped and judged, or the day is won.
  static bool IsStopped();

  ScanCar* GetNearRunCar(engine::Transform* target);
  void GoOn();

  // The path of the game template of a scan-car id.
  static std::string TemplatePath(int id) { return "Prefab/ScanCarGame/ScanCarGame" + std::to_string(id); }
  // What keeps the scan day of the map template `mapPath` from being played to its win: one line
  // per fault, none for a map without a speed trap.
  static std::vector<std::string> CheakDay(const std::string& mapPath);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Launch();
  void Aim();
  // Is the stopped car a speeder? The gauge's colour says the same.
  static bool IsRight(const ScanCar* car);
  void Judged(ScanCar* car, bool right);
  void RemoveFromRoad(ScanCar* car);
  void LiftCar(ScanCar* car, std::function<void()> lifted);
  void Caught(ScanCar* car, bool lift, bool policeOut);
  float EndZ() const;
};

}  // namespace game
