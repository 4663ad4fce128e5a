// The hood's two games as a player plays them. When the card and the trunk leave a car's verdict
// open, the player walks to the front (the plate's end of the slider), taps the hood if it glows,
// and then the prop that glows under it: the fuel filler (a hold on the screen, let go while the
// gauge's cursor is inside its green zone) or the engine (a swipe from each port to the port of
// its colour on the other side, wherever the ports lie today).
#include <vector>

#include "GamePlayers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/ui/UiQueries.h"
#include "game/level/scene/FrontTrunk.h"
#include "game/minigames/enginerepair/MaintenanceEngine.h"
#include "game/minigames/enginerepair/MaintenanceEngineUI.h"
#include "game/minigames/enginerepair/MaintenanceEngine_Port.h"
#include "game/minigames/refuel/Refuel.h"
#include "game/minigames/refuel/RefuelUI.h"

namespace {

bool Glows(const engine::Component* prop) {
  const auto* o = prop ? prop->gameObject()->GetComponent<engine::OutlineHighlight>() : nullptr;
  return o && o->visible();
}

// The open hood of the car at the barrier, while its games are on.
game::FrontTrunk* OpenHood() {
  game::FrontTrunk* hood = game::FrontTrunk::Inst.Get();
  return hood && hood->Tapped() && !game::GameResult::Inst ? hood : nullptr;
}

// The glowing prop tapped, until its screen is up. The camera may still be on its way back to
// the hood after the other game, so a tap that went astray is made again.
template <class Screen>
bool TapTheProp(DayTest& t, engine::Component* prop) {
  const engine::Handle<engine::Component> held(prop);
  return t.Until(
      [&] {
        if (Screen::Inst) return true;
        if (held && Glows(held.Get())) t.Driver().Tap(DayTest::PathOf(held->gameObject()));
        t.Wait(0.4);
        return Screen::Inst != nullptr;
      },
      6);
}

// ---- the refuelling ------------------------------------------------------------------------------

// Holds the finger down while the cursor runs along the gauge and lets go once it is a third of
// the way into the green zone; tries again after a miss, until the tank is full.
bool FillTheTank(DayTest& t) {
  game::FrontTrunk* hood = OpenHood();
  if (!TapTheProp<game::RefuelUI>(t, hood ? hood->refuel.Get() : nullptr)) return false;
  for (int attempt = 0; attempt < 6; ++attempt) {
    game::RefuelUI* ui = game::RefuelUI::Inst.Get();
    if (!ui) return true;
    if (!t.Until([] { return !game::RefuelUI::Inst || (game::RefuelUI::Inst->CanOp && !game::RefuelUI::Inst->IsMouseDown); }, 3))
      return false;
    if (!(ui = game::RefuelUI::Inst.Get())) return true;
    const engine::Vector2 finger = engine::UiQueries::TapPoint(*ui->vqcontent()).value_or(engine::Vector2(540, 700));
    const float from = ui->vqright1Transform()->localPosition().x, to = ui->vqright2Transform()->localPosition().x;
    const float aim = from + (to - from) / 3;
    t.Driver().Press(finger);
    float last = ui->vqcursorTransform()->localPosition().x;
    t.Until(
        [&] {
          game::RefuelUI* open = game::RefuelUI::Inst.Get();
          if (!open) return true;
          const float x = open->vqcursorTransform()->localPosition().x;
          const bool back = x < last;  // ran to the bar's end and came back
          last = x;
          return back || x >= aim;
        },
        3);
    t.Driver().Release(finger);
    // A full tank spins its cap up and closes the screen.
    if (t.Until([] { return !game::RefuelUI::Inst; }, 2.5)) return true;
  }
  return !game::RefuelUI::Inst;
}

// ---- the engine repair ---------------------------------------------------------------------------

// The ports still open (a joined port's collider is off), in pairs of one colour as they show.
std::vector<std::pair<game::MaintenanceEngine_Port*, game::MaintenanceEngine_Port*>> OpenPairs(game::MaintenanceEngine* e) {
  std::vector<game::MaintenanceEngine_Port*> open;
  for (game::MaintenanceEngine_Port* p : e->gameObject()->GetComponentsInChildren<game::MaintenanceEngine_Port>(false)) {
    auto* c = p->gameObject()->GetComponent<engine::BoxCollider>();
    if (c && c->enabled() && p->meshRenderer && p->meshRenderer->sharedMaterial()) open.push_back(p);
  }
  std::vector<std::pair<game::MaintenanceEngine_Port*, game::MaintenanceEngine_Port*>> pairs;
  for (size_t i = 0; i < open.size(); ++i)
    for (size_t j = i + 1; j < open.size(); ++j) {
      const engine::Color a = open[i]->meshRenderer->sharedMaterial()->color();
      const engine::Color b = open[j]->meshRenderer->sharedMaterial()->color();
      if (a.r == b.r && a.g == b.g && a.b == b.b) pairs.emplace_back(open[i], open[j]);
    }
  return pairs;
}

bool RepairTheEngine(DayTest& t) {
  game::FrontTrunk* hood = OpenHood();
  if (!TapTheProp<game::MaintenanceEngineUI>(t, hood ? hood->maintenanceEngine.Get() : nullptr)) return false;
  for (int attempt = 0; attempt < 10; ++attempt) {
    game::MaintenanceEngineUI* ui = game::MaintenanceEngineUI::Inst.Get();
    if (!ui) return true;
    if (!t.Until([] { return !game::MaintenanceEngineUI::Inst || !game::MaintenanceEngineUI::Inst->IsCut; }, 2)) return false;
    game::MaintenanceEngine* e = ui->maintenanceEngine.Get();
    if (!game::MaintenanceEngineUI::Inst || !e) return !game::MaintenanceEngineUI::Inst;
    const auto pairs = OpenPairs(e);
    if (pairs.empty()) return false;
    t.Driver().Drag(DayTest::PathOf(pairs.front().first->gameObject()), DayTest::PathOf(pairs.front().second->gameObject()), 12);
    t.Wait(0.1);
  }
  return t.Until([] { return !game::MaintenanceEngineUI::Inst; }, 1);
}

bool HoodGameUp() {
  game::FrontTrunk* hood = OpenHood();
  return game::RefuelUI::Inst || game::MaintenanceEngineUI::Inst ||
         (hood && (Glows(hood->refuel.Get()) || Glows(hood->maintenanceEngine.Get())));
}

// ---- the hood ------------------------------------------------------------------------------------

// At the front of the car: the hood tapped when it glows, then its games (played by the players
// below as they come up) until the hood is shut again or the decision buttons are up.
void LookUnderTheHood(DayTest& t, DayTest::CarSeen&) {
  t.Slide(0.05f);
  t.Wait(0.6);

  engine::GameObject* hood = nullptr;
  for (engine::GameObject* go : t.Glowing())
    if (go->GetComponent<game::FrontTrunk>()) hood = go;
  if (!hood) return;
  t.Driver().Tap(DayTest::PathOf(hood));
  t.Wait(0.3);
  // The hood passed and shut, and the interface handed back (its mask lifts once the officer is
  // back at the window): the decision buttons, or the slider when other checks are left.
  t.Until(
      [&t] {
        if (t.Result()) return true;
        const bool back = !HoodGameUp() && t.UI() && !DayTest::Shown(t.UI()->vqmask());
        return back && (t.ButtonsUp() || t.SliderShown());
      },
      40);
}

const PlayerRegistration refuel{{
    "refuel",
    [] {
      game::FrontTrunk* hood = OpenHood();
      return game::RefuelUI::Inst || (hood && Glows(hood->refuel.Get()));
    },
    FillTheTank,
    LookUnderTheHood,
}};

const PlayerRegistration engineRepair{{
    "engine repair",
    [] {
      game::FrontTrunk* hood = OpenHood();
      return game::MaintenanceEngineUI::Inst || (hood && Glows(hood->maintenanceEngine.Get()));
    },
    RepairTheEngine,
}};

}  // namespace
