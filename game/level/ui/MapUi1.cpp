/*
 * Forwards the slider of the day to the static functions of Map1, through the hooks that
 * TimelineDayUI declares.
 */
#include "game/level/ui/MapUi1.h"

#include "engine/core/TypeBuilder.h"
#include "game/level/scene/Map1.h"

namespace game {

void MapUi1::Describe(engine::TypeBuilder<MapUi1>& t) {
  t.Field("IsClick", &MapUi1::IsClick).Method("Relese", &MapUi1::Relese).Method("Arrest", &MapUi1::Arrest);
}

bool MapUi1::DayIsOn() const { return static_cast<bool>(Map1::Inst); }

void MapUi1::ScrubDay(float value) { Map1::SliderFrame(value); }

// A value of exactly TrunkBandMin already shows the effect.
void MapUi1::AwayFromTheCard(float value) {
  if (value >= TrunkBandMin)
    Map1::ShowTrunkEffect();
  else
    Map1::CloseTrunkEffect();
}

}  // namespace game
