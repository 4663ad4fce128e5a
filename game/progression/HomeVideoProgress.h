#pragma once
// The extra-cash pad: stand 1.5 s while a rewarded video is available and the video is asked
// for; the reward pays the current step's cash and moves to the next, larger step.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace game {

class HomeTool;
class HomeVideoTemplate;

class HomeVideoProgress : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(HomeVideoProgress, void)
  static void Describe(engine::TypeBuilder<HomeVideoProgress>& t);

  static constexpr float GapTime = 1.5f;

  engine::Handle<engine::SpriteRenderer> progressBg;
  engine::Handle<engine::SpriteRenderer> progressContent;
  engine::Handle<engine::TextMesh> value;
  engine::Handle<engine::TextMesh> signText;
  engine::Handle<engine::GameObject> videoIcon;
  engine::Handle<engine::GameObject> videoConnect;

  bool CanVideo = true;
  std::shared_ptr<engine::Material> progress;
  engine::Handle<HomeTool> tool;
  const HomeVideoTemplate* videoTemPlate = nullptr;  // a row of the static table, never freed
  bool IsStayTrigger = false;
  float time = 0;
  float per = 0;

  void SetHomeTool(HomeTool* owner);
  void DoTriggerExitLogic();
  void UpdateMoney();
  // The reward was earned: pays the stored step's cash and moves to the next step.
  void VideoSuccess();

  void OnTriggerEnter(engine::Collider*) override;
  void OnTriggerExit(engine::Collider*) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void UpdateTemPlate();
  void UpdateVideo(bool IsReady);

  bool setUp_ = false;
};

}  // namespace game
