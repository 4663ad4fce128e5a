/*
 * The constructor clones the template under the same parent and finds the parts of the copy by
 * child name. Each Update call adds one frame's time to the fill; the call that completes it also
 * sets the colour and shows the number. Reset takes the gauge back to empty and hidden, and
 * UpdatePos places it over the car's carTop point. Parts are held by handles and checked before
 * use, as the copy can go before this object does.
 */
#include "game/minigames/scancar/ScanCarUIItem.h"

#include <algorithm>
#include <string>

#include "engine/core/ObjectCloner.h"
#include "engine/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Api.h"
#include "game/level/scene/Map.h"
#include "game/minigames/scancar/ScanCar.h"

namespace game {

namespace {

// Looks at direct children only and stops at the first one with the name, even if it lacks the
// component.
template <class K>
K* ChildComponent(engine::GameObject* go, const char* name) {
  for (engine::Transform* c : go->transform()->children())
    if (c->gameObject()->name() == name) return c->gameObject()->GetComponent<K>();
  return nullptr;
}

}  // namespace

ScanCarUIItem::ScanCarUIItem(engine::GameObject* item, ScanCar* owner) : car(owner) {
  engine::Transform* holder = item->transform()->parent();
  engine::GameObject* copy = engine::ObjectCloner::Clone(item, holder);
  copy->SetActive(true);
  copy->transform()->SetLocalScale(item->transform()->localScale());
  go = copy;
  RectTransform = dynamic_cast<engine::RectTransform*>(copy->transform());
  speed = ChildComponent<engine::Image>(copy, "speed");
  value = ChildComponent<engine::Text>(copy, "speedValue");
  if (engine::GameObject* cam = engine::GameObject::Find("UICamera")) UICamera = cam->GetComponent<engine::Camera>();
  if (engine::GameObject* canvas = engine::GameObject::Find("Canvas")) canvs = canvas->transform();
}

void ScanCarUIItem::Update() {
  engine::Image* fill = speed.Get();
  // A full gauge is left alone: its colour and number stay as they were set when it filled, until
  // Reset.
  if (fill && fill->fillAmount() >= 1) return;
  SetVisible(true);
  time += engine::Time::deltaTime();
  // Capped at 1, so 0.9 seconds plus a frame of 0.2 gives exactly 1 and passes the test below.
  const float amount = std::min(time / FillTime, 1.0f);
  if (fill) fill->SetFillAmount(amount);
  if (amount < 1) return;
  ScanCar* c = car.Get();
  const int carSpeed = c ? c->Speed : 0;
  // With a limit of 60, a speed of 61 turns yellow and 60 stays green. A car that no longer exists
  // reads as 0.
  if (fill) fill->SetColor(carSpeed > Map::GetScanCarLimitSpeed() ? yellow : Green());
  if (engine::Text* number = value.Get()) {
    number->SetText(std::to_string(carSpeed));
    number->gameObject()->SetActive(true);
  }
}

void ScanCarUIItem::Reset() {
  if (engine::Image* fill = speed.Get()) {
    fill->SetColor(Green());
    // Both this and time must go back to zero: a full image would make Update return at once, and
    // a leftover time would refill the gauge in one call.
    fill->SetFillAmount(0);
  }
  SetVisible(false);
  time = 0;
  if (engine::Text* number = value.Get()) number->gameObject()->SetActive(false);
}

void ScanCarUIItem::UpdatePos() {
  engine::RectTransform* rect = RectTransform.Get();
  ScanCar* c = car.Get();
  engine::Transform* top = c ? c->carTop.Get() : nullptr;
  if (!rect || !top) return;
  const engine::Vector2 p = Api::GetUGUIPosByWorldPos(UICamera.Get(), canvs.Get(), top->position());
  rect->SetAnchoredPosition3D(engine::Vector3(p.x, p.y, 0));
}

void ScanCarUIItem::SetVisible(bool able) {
  if (engine::GameObject* g = go.Get()) g->SetActive(able);
}

bool ScanCarUIItem::IsVisible() const {
  engine::GameObject* g = go.Get();
  return g && g->activeSelf();
}

}  // namespace game
