// The bomb: the swatches of the wire screen read left to right, and for the first one not yet
// ticked the glowing wire of its colour tapped, until every swatch is ticked and the screen goes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "../cutgames/Swipes.h"
#include "GamePlayers.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/ui/Image.h"
#include "game/level/scene/Trunk.h"
#include "game/minigames/bomb/Bomb.h"
#include "game/minigames/bomb/BombUI.h"
#include "game/minigames/bomb/DownLead.h"

namespace {

bool Open() { return game::BombUI::Inst && DayTest::Shown(game::BombUI::Inst->gameObject()); }

bool SameColor(const engine::Color& a, const engine::Color& b) {
  return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
}

// The colour of the first swatch from the left whose tick has not come, if any.
bool NextColour(engine::Color& out) {
  game::BombUI* ui = game::BombUI::Inst.Get();
  if (!ui) return false;
  std::vector<engine::GameObject*> swatches;
  for (int i = 0; i < ui->vqgroupTransform()->childCount(); ++i)
    if (engine::GameObject* s = ui->vqgroupTransform()->GetChild(i)->gameObject(); DayTest::Shown(s)) swatches.push_back(s);
  std::sort(swatches.begin(), swatches.end(),
            [](engine::GameObject* a, engine::GameObject* b) { return cut_test::ScreenOf(a).x < cut_test::ScreenOf(b).x; });
  for (engine::GameObject* s : swatches) {
    engine::Transform* tick = s->transform()->Find("gou");
    engine::Transform* content = s->transform()->Find("bg/content");
    if (!content || (tick && tick->gameObject()->activeSelf())) continue;
    out = content->gameObject()->GetComponent<engine::Image>()->color();
    return true;
  }
  return false;
}

// The glowing wire of that colour on the bomb in the trunk.
game::DownLead* WireOf(const engine::Color& colour) {
  game::Trunk* trunk = game::Trunk::Inst.Get();
  game::Bomb* bomb = trunk ? trunk->bomb.Get() : nullptr;
  if (!bomb) return nullptr;
  for (const auto& h : bomb->Lines()) {
    game::DownLead* wire = h.Get();
    engine::OutlineHighlight* glow = wire ? wire->gameObject()->GetComponent<engine::OutlineHighlight>() : nullptr;
    engine::Color tint;
    if (glow && glow->enabled() && game::BombUI::Tint(wire->color, tint) && SameColor(tint, colour)) return wire;
  }
  return nullptr;
}

bool PlayBomb(DayTest& t) {
  for (int cut = 0; cut < 6 && Open(); ++cut) {
    // The swatches come with the screen's first frame; none left unticked once all are cut.
    engine::Color colour;
    if (!t.Until([&colour] { return !Open() || NextColour(colour); }, 1) || !Open()) break;
    game::DownLead* wire = WireOf(colour);
    if (!wire) {
      ADD_FAILURE() << "no glowing wire of the colour the screen asks for";
      return false;
    }
    if (!t.Tap(wire->gameObject())) return false;
    t.Wait(0.1);
  }
  return t.Until([] { return !Open(); }, 3);
}

const PlayerRegistration bomb{{
    "bomb",
    [] { return Open() && !game::GameResult::Inst; },
    PlayBomb,
}};

}  // namespace
