/*
 * Turns the frame's pointer input into press, drag, release and click events for the interface.
 * Process runs in the input phase and drives one press at a time: Press picks the targets, Move
 * feeds the drag, and Release or Cancel ends it. All of them share data_, which every handler
 * receives by reference, and pressing_, which says whether a press is under way. Targets are kept
 * as handles and looked up again between events, because a handler may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

namespace engine {

namespace {

// Every active component of the object that implements I.
template <class I>
std::vector<Handle<Component>> HandlersOn(GameObject* go) {
  // Collected as handles before any call, so a handler that adds or removes components can't upset
  // the loop in Execute.
  std::vector<Handle<Component>> out;
  if (!go) return out;
  for (const auto& c : go->components())
    if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) out.emplace_back(c.get());
  return out;
}

// The nearest object from `go` upwards with a handler for I.
template <class I>
GameObject* HandlerObject(GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    if (!HandlersOn<I>(t->gameObject()).empty()) return t->gameObject();
  return nullptr;
}

// Sends the event to every handler of I on the object; listeners may destroy anything meanwhile.
template <class I, class F>
bool Execute(GameObject* go, F call) {
  const auto handlers = HandlersOn<I>(go);
  for (const auto& h : handlers)
    if (Component* c = h.Get())
      if (auto* i = dynamic_cast<I*>(c)) call(*i);
  return !handlers.empty();
}

}  // namespace

EventSystem::EventSystem() {
  hook_ = Engine::Current().AddHook(FramePhase::Input, [this] { Process(); });
}

EventSystem::~EventSystem() {
  // The hook captures this, so it must not outlive the object.
  if (Engine* e = Engine::TryCurrent()) e->RemoveHook(hook_);
}

EventSystem& EventSystem::Current() { return Engine::Current().Service<EventSystem>(); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 point) const {
  std::vector<RaycastResult> hits;
  Engine* engine = Engine::TryCurrent();
  UiService* ui = engine ? engine->FindService<UiService>() : nullptr;
  if (!ui) return hits;
  const auto items = ui->BuildDrawList();
  // Walks the draw list backwards, so the item drawn last comes first and TopHit can take the
  // front.
  for (size_t i = items.size(); i-- > 0;) {
    const UiDrawItem& item = items[i];
    Graphic* g = item.graphic.Get();
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
    if (!CanvasGroup::GroupsBlockRaycasts(g->gameObject())) continue;
    bool inside = g->Raycast(point);
    for (const auto& clip : item.clippers) {
      if (!inside) break;
      const RectTransform* r = clip.Get();
      // A point must lie inside every clipper as well as the graphic; a clipper that no longer
      // exists counts as a miss.
      inside = r && UiService::RectangleContainsScreenPoint(*r, point);
    }
    if (!inside) continue;
    hits.push_back({Handle<GameObject>(g->gameObject()), Handle<Graphic>(g), item.sortingOrder, static_cast<int>(i), point});
  }
  return hits;
}

RaycastResult EventSystem::TopHit(Vector2 position) const {
  auto hits = RaycastAll(position);
  return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverUI() const {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return false;
  const Input& in = engine->input();
  // A mouse is somewhere even with no button down, but other pointers have a position only around
  // a touch; the frame of the release still counts.
  const bool present = in.pointerSource() == PointerSource::Mouse || in.pointerHeld() || in.pointerDown() || in.pointerUp();
  return present && TopHit(in.pointerPosition()).isValid();
}

void EventSystem::SetEnabled(bool on) {
  // Ends the running press first, because Process does nothing once disabled and the widget would
  // never get its pointer up.
  if (!on && pressing_) Cancel();
  enabled_ = on;
}

void EventSystem::Process() {
  if (!enabled_) return;
  Engine& engine = Engine::Current();
  const Input& in = engine.input();
  // With no press starting or running there is nothing to send, which spares idle frames the
  // layout update and the raycast.
  if (!in.pointerDown() && !pressing_) return;
  // Layout and canvas size must be current before anything is hit.
  if (UiService* ui = engine.FindService<UiService>()) ui->UpdateCanvases();
  const Vector2 pos = in.pointerPosition();
  if (in.pointerDown()) {
    // A new press while one is running closes the old one, so its widget gets its up and end-drag
    // events before data_ is reset.
    if (pressing_) Cancel();
    data_.source = in.pointerSource();
    Press(pos);
    return;
  }
  // Moves before releasing, so a jump in the very frame of the release still reaches the drag
  // target.
  if (pos != data_.position) Move(pos);
  if (in.pointerUp()) Release(pos);
}

void EventSystem::Press(Vector2 pos) {
  data_ = {};
  data_.source = Engine::Current().input().pointerSource();
  data_.position = data_.pressPosition = pos;
  data_.eligibleForClick = true;
  pressing_ = true;
  const RaycastResult hit = TopHit(pos);
  data_.pointerCurrentRaycast = data_.pointerPressRaycast = hit;
  GameObject* go = hit.gameObject.Get();
  if (!go) return;
  data_.rawPointerPress = go;
  // A pointer-down handler anywhere above the hit takes the press, even if a click handler sits
  // nearer; the click handler is only the fallback.
  GameObject* press = HandlerObject<IPointerDownHandler>(go);
  if (press)
    Execute<IPointerDownHandler>(press, [this](IPointerDownHandler& h) { h.OnPointerDown(data_); });
  else
    press = HandlerObject<IPointerClickHandler>(go);
  data_.pointerPress = press;
  // Looked up apart from the press, so a button inside a scroll area can hold the press while the
  // area holds the drag.
  GameObject* drag = HandlerObject<IDragHandler>(go);
  data_.pointerDrag = drag;
  if (drag)
    Execute<IInitializePotentialDragHandler>(drag, [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::Move(Vector2 pos) {
  // Taken before position is overwritten, so it is the step since the last move and not the
  // distance from the press.
  data_.delta = pos - data_.position;
  data_.position = pos;
  data_.pointerCurrentRaycast = TopHit(pos);
  GameObject* drag = data_.pointerDrag.Get();
  if (!drag) return;
  // Measured from the press position, so slow movement adds up: ten moves of 1 pixel in one
  // direction count as 10. Handlers can waive the threshold through useDragThreshold.
  if (!data_.dragging && (!data_.useDragThreshold || glm::distance(pos, data_.pressPosition) >= dragThreshold)) {
    Execute<IBeginDragHandler>(drag, [this](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    data_.dragging = true;
  }
  if (!data_.dragging) return;
  // A drag taken by another widget (a scroll area around a button) ends that widget's press.
  if (GameObject* press = data_.pointerPress.Get(); press && press != drag) {
    Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    data_.eligibleForClick = false;
    // Cleared so that Release finds no press and sends neither a second pointer up nor a click.
    data_.pointerPress = nullptr;
  }
  // Fetched again, since the begin-drag and pointer-up handlers above may have destroyed the
  // target.
  if (GameObject* d = data_.pointerDrag.Get()) Execute<IDragHandler>(d, [this](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(Vector2 pos) {
  data_.position = pos;
  const RaycastResult hit = TopHit(pos);
  data_.pointerCurrentRaycast = hit;
  if (GameObject* press = data_.pointerPress.Get()) {
    Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // Found from the release point, so pressing a button's label and releasing on its icon both
    // lead to the same button.
    GameObject* clickTarget = HandlerObject<IPointerClickHandler>(hit.gameObject.Get());
    // The press handle is read again because the up handler may have destroyed the widget; the
    // last test keeps two nulls from counting as a match.
    if (data_.eligibleForClick && clickTarget == data_.pointerPress.Get() && clickTarget)
      Execute<IPointerClickHandler>(clickTarget, [this](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  }
  // A drag that never passed the threshold got no begin event, so it gets no end event either.
  if (GameObject* drag = data_.pointerDrag.Get(); drag && data_.dragging)
    Execute<IEndDragHandler>(drag, [this](IEndDragHandler& h) { h.OnEndDrag(data_); });
  // Reset only after the last event, as the handlers work on data_ itself.
  pressing_ = false;
  data_ = {};
}

void EventSystem::Cancel() {
  // The press ends without a click.
  if (GameObject* press = data_.pointerPress.Get())
    Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  // Same pairing as in Release: an end event only for a drag that began.
  if (GameObject* drag = data_.pointerDrag.Get(); drag && data_.dragging)
    Execute<IEndDragHandler>(drag, [this](IEndDragHandler& h) { h.OnEndDrag(data_); });
  pressing_ = false;
  data_ = {};
}

}  // namespace engine
