/*
 * Handles taps on one wire: BombUI::Cut judges the colour, and a right answer turns the halves,
 * lights the spark and puts out the glow.
 */
#include "game/minigames/bomb/DownLead.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/tween/Tweens.h"
#include "game/core/Common.h"
#include "game/level/scene/Trunk.h"

namespace game {

void DownLead::Describe(engine::TypeBuilder<DownLead>& t) {
  t.Field("line1", &DownLead::line1)
      .Field("line2", &DownLead::line2)
      .Field("spark", &DownLead::spark)
      .Property("color", &DownLead::ColorValue, &DownLead::SetColorValue);
}

void DownLead::Start() {
  if (engine::GameObject* s = spark.Get()) s->SetActive(false);
  for (engine::OutlineHighlight* o : gameObject()->GetComponentsInChildren<engine::OutlineHighlight>(true))
    outline.emplace_back(o);
  started = true;
  // A wire shown before its first frame keeps its glow.
  SetLineVisible(ShowLine);
}

// Before Start has collected the outlines this only records the flag, which Start then applies.
void DownLead::SetLineVisible(bool able) {
  ShowLine = able;
  for (const auto& h : outline)
    if (engine::OutlineHighlight* o = h.Get()) o->SetEnabled(able);
}

void DownLead::OnMouseDown() {
  if (IsTrigger || !ShowLine || !Trunk::IsOpen()) return;
  // Set before the verdict because the callback given to Cut clears it again after a wrong tap.
  // After a right one it stays set, so the same wire cannot be cut twice.
  IsTrigger = true;
  Common::PlaySoundEffect("Common:cut");
  const bool right = BombUI::Cut(color, Guard([this] { IsTrigger = false; }));
  if (!right) return;
  for (engine::Transform* half : {line1.Get(), line2.Get()})
    if (half) engine::Tweens::LocalRotate(half, {0, 0, kCutTurn}, kCutTime);
  if (engine::GameObject* s = spark.Get()) s->SetActive(true);
  SetLineVisible(false);
}

}  // namespace game
