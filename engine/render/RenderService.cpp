/*
 * Tracks cameras and renderers through handles and turns them into sorted draw lists for each
 * camera. Renderers join from their OnEnable and leave from OnDisable. Queries filter the handles
 * afresh and return raw pointers, so results are meant for immediate use, not for keeping.
 */
#include "engine/render/RenderService.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Purges null handles, then ignores an item already listed. A repeated add therefore keeps the
// item's first position, which later serves as the tie order of the stable sorts.
template <class T>
void AddOnce(std::vector<Handle<T>>& list, T* item) {
  std::erase_if(list, [](const Handle<T>& h) { return h.IsNull(); });
  for (const auto& h : list)
    if (h.Get() == item) return;
  list.emplace_back(item);
}
template <class T>
void RemoveItem(std::vector<Handle<T>>& list, T* item) {
  std::erase_if(list, [item](const Handle<T>& h) { return h.IsNull() || h.Get() == item; });
}
// Inactive entries are skipped but stay in the list, so they reappear in the same place once
// active again.
template <class T>
std::vector<T*> Live(const std::vector<Handle<T>>& list) {
  std::vector<T*> out;
  for (const auto& h : list)
    if (T* t = h.Get(); t && t->isActiveAndEnabled()) out.push_back(t);
  return out;
}
}  // namespace

RenderService& RenderService::Get() { return Engine::Current().Service<RenderService>(); }

void RenderService::AddCamera(Camera* camera) { AddOnce(cameras_, camera); }
void RenderService::RemoveCamera(Camera* camera) { RemoveItem(cameras_, camera); }
void RenderService::AddRenderer(Renderer* renderer) { AddOnce(renderers_, renderer); }
void RenderService::RemoveRenderer(Renderer* renderer) { RemoveItem(renderers_, renderer); }

std::vector<Camera*> RenderService::cameras() { return Live(cameras_); }
std::vector<Renderer*> RenderService::renderers() { return Live(renderers_); }

std::vector<Camera*> RenderService::CamerasInDrawOrder() {
  std::vector<Camera*> out = cameras();
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

std::vector<RenderItem> RenderService::BuildRenderList(const Camera& camera) {
  std::vector<RenderItem> items;
  const Matrix4 view = camera.worldToCameraMatrix();
  for (Renderer* r : renderers()) {
    const int layer = r->gameObject()->layer();
    // The range test must come before the shift, because shifting by a negative count or by 32 and
    // more is undefined. Layer 5 tests mask bit 1u << 5, that is 32.
    if (layer < 0 || layer > 31 || !(camera.cullingMask & (1u << layer))) continue;
    // Depth is measured once, at the centre of the world box, and shared by all the renderer's
    // materials.
    const float distance = (view * Vector4(r->bounds().center, 1.0f)).z;
    const auto& mats = r->sharedMaterials();
    if (mats.empty()) {
      // A renderer without slots still gets one item, so it is drawn with its default queue.
      items.push_back({r, 0, r->defaultRenderQueue(), distance});
      continue;
    }
    for (size_t i = 0; i < mats.size(); ++i)
      items.push_back({r, static_cast<int>(i), mats[i] ? mats[i]->renderQueue() : r->defaultRenderQueue(), distance});
  }
  std::stable_sort(items.begin(), items.end(), [](const RenderItem& a, const RenderItem& b) {
    if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
    if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
    // Distance decides only within equal queue and sortingOrder. Distances 3 and 8 sort as 3, 8 in
    // queue 2000 but as 8, 3 in queue 3000.
    return a.renderQueue < 2500 ? a.distance < b.distance : a.distance > b.distance;
  });
  return items;
}

}  // namespace engine
