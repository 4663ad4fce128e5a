#pragma once
// The engine-repair prop under a hood: an engine whose coloured ports must be joined by pipes.
// The hood offers it (`Use`); a tap takes the camera to it and opens the swipe screen, whose right
// swipes place the pipes (`ShowLine`). The pipes stay until the hood has closed again.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsListener.h"

namespace engine {
class BoxCollider;
class OutlineHighlight;
class Template;
}  // namespace engine

namespace game {

class MaintenanceEngine_Port;
class MaintenanceEngine_line;

class MaintenanceEngine : public engine::Component, public engine::PhysicsListener {
 public:
  ENGINE_COMPONENT(MaintenanceEngine, void)
  static void Describe(engine::TypeBuilder<MaintenanceEngine>& t);

  static constexpr float CameraTime = 0.5f;

  // One port of each pair: only these change places, and there are as many pairs as entries.
  std::vector<engine::Handle<MaintenanceEngine_Port>> port;
  // The pipe shapes by the difference of place indexes: 0, +1, above +1, -1, below -1.
  engine::Handle<MaintenanceEngine_line> zhixian;
  engine::Handle<MaintenanceEngine_line> right;
  engine::Handle<MaintenanceEngine_line> right_right;
  engine::Handle<MaintenanceEngine_line> left;
  engine::Handle<MaintenanceEngine_line> left_left;
  // Where the camera looks at the engine during the game.
  engine::Handle<engine::Transform> cameraPos;
  // Every pipe placed so far.
  std::vector<engine::Handle<engine::GameObject>> lineList;

  void SetActivate(bool able);
  // Offers the game, unless the engine was already tapped.
  void Use();
  // Places a pipe at `port` for the place difference `posIndex`.
  void ShowLine(int posIndex, MaintenanceEngine_Port* port);
  void HideAllLine();

  // The pipe shape for a difference of place indexes.
  MaintenanceEngine_line* LineFor(int posIndex) const;

  void OnMouseDown() override;

  // What keeps the engines of a template from being repaired, one line each.
  static std::vector<std::string> CheakTemplate(const engine::Template& tpl);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Shuffle();

  engine::Handle<engine::OutlineHighlight> doorOutline;
  engine::Handle<engine::BoxCollider> Boxcollider;
  bool IsClick = false;
};

}  // namespace game
