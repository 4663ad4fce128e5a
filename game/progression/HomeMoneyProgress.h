#pragma once
// The floor pad a piece of furniture is bought on: stand half a second, then the price drains
// from the balance in steps of 5 %, one step every 0.1 s, with a coin for each step.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/DataHelp.h"

namespace game {

class HomeTool;

class HomeMoneyProgress : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(HomeMoneyProgress, void)
  static void Describe(engine::TypeBuilder<HomeMoneyProgress>& t);

  static constexpr const char* kArc = "_Arc2";
  static constexpr float CostTimeGap = 0.1f;
  static constexpr float StayTimeGap = 0.5f;

  engine::Handle<engine::SpriteRenderer> progressBg;
  engine::Handle<engine::SpriteRenderer> progressContent;
  engine::Handle<engine::SpriteRenderer> icon;
  engine::Handle<engine::TextMesh> value;
  engine::Handle<engine::TextMesh> ToolName;
  engine::Handle<engine::BoxCollider> boxCollider;

  std::shared_ptr<engine::Material> progress;
  int NeedMoney = 0;
  engine::Handle<HomeTool> tool;
  DataHelp HomeToolMoney{"HomeToolMoney_0_0", 0};
  bool IsStayTrigger = false;
  bool IsCosting = false;
  float time = 0;
  int perCostMoney = 10;
  int costMoney = 0;

  void SetMoney(HomeTool* owner);
  void DoTriggerExitLogic();

  void OnTriggerEnter(engine::Collider*) override;
  void OnTriggerExit(engine::Collider*) override;

 protected:
  void Update() override;

 private:
  void Redraw();
  void PayStep();
  void Finish();
};

}  // namespace game
