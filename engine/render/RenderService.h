#pragma once
// Service Locator for the drawable scene: the enabled cameras and renderers of the running engine.
// The desktop renderer walks BuildRenderList once per camera; headless runs only keep the lists.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {

class Camera;
class Renderer;

struct RenderItem {
  Renderer* renderer = nullptr;
  int materialIndex = 0;
  int renderQueue = 2000;
  float distance = 0;  // from the camera, along its view axis
};

class RenderService : public EngineService {
 public:
  static RenderService& Get();

  void AddCamera(Camera* camera);
  void RemoveCamera(Camera* camera);
  void AddRenderer(Renderer* renderer);
  void RemoveRenderer(Renderer* renderer);

  // Enabled cameras in the order they were enabled.
  std::vector<Camera*> cameras();
  // Enabled cameras sorted by depth (lowest draws first); ties keep the enabling order.
  std::vector<Camera*> CamerasInDrawOrder();
  std::vector<Renderer*> renderers();

  // What `camera` draws: visible renderers on its culling layers, one item per material, by render
  // queue; opaque queues (below 2500) near to far, the others far to near so blending stacks right.
  std::vector<RenderItem> BuildRenderList(const Camera& camera);

 private:
  std::vector<Handle<Camera>> cameras_;
  std::vector<Handle<Renderer>> renderers_;
};

}  // namespace engine
