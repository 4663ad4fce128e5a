/*
 * Runs the engine in the front trunk that opens the pipe puzzle, and hands the puzzle its shuffled
 * ports and its pipe shapes. Awake shuffles the ports, Start makes the engine unclickable, Use
 * makes it clickable, and the first click moves the camera and then creates the screen. ShowLine
 * places copies of the template pipes and lineList keeps them for HideAllLine. CheakTemplate
 * examines a template's data without needing a live engine.
 */
#include "game/minigames/enginerepair/MaintenanceEngine.h"

#include "engine/core/ObjectCloner.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Template.h"
#include "game/core/CameraManager.h"
#include "game/core/ClickIsOverUI.h"
#include "game/core/Common.h"
#include "game/level/scene/FrontTrunk.h"
#include "game/minigames/enginerepair/MaintenanceEngineUI.h"
#include "game/minigames/enginerepair/MaintenanceEngine_Port.h"
#include "game/minigames/enginerepair/MaintenanceEngine_line.h"

namespace game {

void MaintenanceEngine::Describe(engine::TypeBuilder<MaintenanceEngine>& t) {
  t.Field("port", &MaintenanceEngine::port)
      .Field("zhixian", &MaintenanceEngine::zhixian)
      .Field("right", &MaintenanceEngine::right)
      .Field("right_right", &MaintenanceEngine::right_right)
      .Field("left", &MaintenanceEngine::left)
      .Field("left_left", &MaintenanceEngine::left_left)
      .Field("cameraPos", &MaintenanceEngine::cameraPos)
      .Field("IsClick", &MaintenanceEngine::IsClick);
}

void MaintenanceEngine::Awake() {
  doorOutline = gameObject()->GetComponent<engine::OutlineHighlight>();
  Boxcollider = gameObject()->GetComponent<engine::BoxCollider>();
  Shuffle();
}

// The engine takes no clicks until Use is called.
void MaintenanceEngine::Start() { SetActivate(false); }

// The listed ports deal out their places among themselves: each keeps its side and colour and
// takes the place index of where it lands, so every car's engine asks for other pipes.
void MaintenanceEngine::Shuffle() {
  // All places are gathered before any port moves, since the moves overwrite the positions being
  // dealt out.
  std::vector<engine::Vector3> places;
  std::vector<int> indexes;
  for (auto& h : port)
    if (MaintenanceEngine_Port* p = h.Get()) {
      places.push_back(p->transform()->position());
      indexes.push_back(p->PosIndex);
    }
  for (auto& h : port) {
    MaintenanceEngine_Port* p = h.Get();
    if (!p) continue;
    // The pick indexes both lists, so a position and its PosIndex stay together. With places A, B,
    // C and pick 1, the port gets B and B's index, and the next port draws from A and C. The last
    // port takes what is left without a draw.
    const int pick = places.size() == 1 ? 0 : engine::Random::RangeInt(0, static_cast<int>(places.size()));
    p->transform()->SetPosition(places[static_cast<size_t>(pick)]);
    p->PosIndex = indexes[static_cast<size_t>(pick)];
    // Removing the taken place keeps two ports from landing on the same spot; the two lists must
    // shrink together.
    places.erase(places.begin() + pick);
    indexes.erase(indexes.begin() + pick);
  }
}

// Outline and collider switch together, so the engine is highlighted exactly when it can be
// clicked.
void MaintenanceEngine::SetActivate(bool able) {
  if (engine::OutlineHighlight* o = doorOutline.Get()) o->SetEnabled(able);
  if (engine::BoxCollider* c = Boxcollider.Get()) c->SetEnabled(able);
}

// Once the engine has been clicked, Use no longer wakes it.
void MaintenanceEngine::Use() {
  if (!IsClick) SetActivate(true);
}

void MaintenanceEngine::OnMouseDown() {
  if (IsClick || ClickIsOverUI::IsPointerOverUIObject()) return;
  // Set before the camera starts moving, so a second click on the way cannot create a second
  // screen.
  IsClick = true;
  Common::PlaySoundEffect("Common:button");
  FrontTrunk::CloseAllGame();
  CameraManager::SetMoveTarget(cameraPos.Get(), CameraTime, Guard([this] { MaintenanceEngineUI::Create(this); }));
}

// Picks the shape by sign and distance: 0 is zhixian, 1 right, -1 left, and anything further out
// shares the outer shape, so 3 gives right_right and -4 gives left_left.
MaintenanceEngine_line* MaintenanceEngine::LineFor(int posIndex) const {
  if (posIndex == 0) return zhixian.Get();
  if (posIndex == 1) return right.Get();
  if (posIndex > 1) return right_right.Get();
  if (posIndex == -1) return left.Get();
  return left_left.Get();
}

// Works on a copy, so the template pipe stays unchanged and can be used again for another pair
// with the same index. Nothing is shown when that shape is not set.
void MaintenanceEngine::ShowLine(int posIndex, MaintenanceEngine_Port* at) {
  MaintenanceEngine_line* shape = LineFor(posIndex);
  if (!shape) return;
  engine::Transform* from = shape->transform();
  engine::GameObject* copy = engine::ObjectCloner::Clone(shape->gameObject(), from->parent());
  if (!copy) return;
  engine::Transform* t = copy->transform();
  // The copy is given the template's own rotation, scale and position under the same parent, so it
  // lies exactly over it.
  t->SetLocalEulerAngles(from->localEulerAngles());
  t->SetLocalScale(from->localScale());
  t->SetPosition(from->position());
  if (MaintenanceEngine_line* line = copy->GetComponent<MaintenanceEngine_line>()) line->Show(at);
  lineList.emplace_back(copy);
}

// Copies are switched off, not destroyed; handles whose pipe is already gone are skipped.
void MaintenanceEngine::HideAllLine() {
  for (auto& h : lineList)
    if (engine::GameObject* line = h.Get()) line->SetActive(false);
}

// Returns one message for each MaintenanceEngine component with no usable port, and an empty list
// when there is none to report.
std::vector<std::string> MaintenanceEngine::CheakTemplate(const engine::Template& tpl) {
  std::vector<std::string> faults;
  const auto& nodes = tpl.nodes();
  for (size_t n = 0; n < nodes.size(); ++n)
    for (const auto& comp : nodes[n].components) {
      if (!comp.type || comp.type->name != TypeNameStatic()) continue;
      const engine::TemplateField* ports = nullptr;
      for (const auto& f : comp.fields)
        if (f.info && f.info->name == "port") ports = &f;
      // One target with an index of 0 or more is enough; a missing "port" field counts the same as
      // an empty one.
      bool any = false;
      if (ports)
        for (const auto& [path, index] : ports->targets) any = any || index >= 0;
      if (any) continue;
      // Uses the place recorded with the field if there is one, otherwise that of the node.
      const std::string where =
          ports && !ports->where.empty() ? ports->where : engine::ContentLint::Where(tpl, static_cast<int>(n));
      faults.push_back(where + ": component MaintenanceEngine: field \"port\": no port entry, so the engine has no pair to join");
    }
  return faults;
}

}  // namespace game
