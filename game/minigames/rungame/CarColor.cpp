/*
 * Blinks a material between red and the colour that Init read from it. Init must come first:
 * without it no renderer is held and the colour changes paint nothing.
 */
#include "game/minigames/rungame/CarColor.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void CarColor::Describe(engine::TypeBuilder<CarColor>& t) {
  t.Field("IsFlash", &CarColor::IsFlash).Field("IsRed", &CarColor::IsRed);
}

void CarColor::Init() {
  meshRenderer = gameObject()->GetComponent<engine::MeshRenderer>();
  if (engine::MeshRenderer* r = meshRenderer.Get())
    if (auto m = r->material()) nomalColor = m->color();
}

void CarColor::SetFlashRed() {
  time = 0;
  IsFlash = true;
  IsRed = false;
}

void CarColor::StopFlash() {
  IsFlash = false;
  IsRed = false;
  SetColor(nomalColor);
}

void CarColor::Update() {
  if (!IsFlash) return;
  time += engine::Time::deltaTime();
  if (time < FlashGap) return;
  // The remainder is carried over to keep the rhythm: at 0.27 s one gap comes off and 0.02 s
  // counts toward the next swap.
  time -= FlashGap;
  SetColor(IsRed ? nomalColor : engine::Color(1, 0, 0, 1));
  IsRed = !IsRed;
}

void CarColor::SetColor(const engine::Color& c) {
  if (engine::MeshRenderer* r = meshRenderer.Get())
    if (auto m = r->material()) m->SetColor(c);
}

}  // namespace game
