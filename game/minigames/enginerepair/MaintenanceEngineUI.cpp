/*
 * Runs the pipe-joining game from the first swipe to the repaired engine. `Update` passes each
 * gesture frame on: a press resets the swipe, holding moves the line's end, and lifting hands the
 * segment to `Judge`, which gathers ports through `Sample` and ends in `Join` or `SetWrongLine`.
 * `IsCut` is the lock between swipes: it is set before judging and cleared by `UpdateProgress`
 * while pairs remain, or by the timer of a wrong swipe. After the last pair it stays set, and the
 * hood is told before the screen closes.
 */
#include "game/minigames/enginerepair/MaintenanceEngineUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/core/Api.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/scene/FrontTrunk.h"
#include "game/level/ui/LevelUI.h"
#include "game/level/ui/NewHelp.h"
#include "game/minigames/enginerepair/MaintenanceEngine.h"
#include "game/minigames/enginerepair/MaintenanceEngine_Port.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void MaintenanceEngineUI::Describe(engine::TypeBuilder<MaintenanceEngineUI>& t) {
  t.Field("maxFinishPort", &MaintenanceEngineUI::maxFinishPort)
      .Field("nowFinishPort", &MaintenanceEngineUI::nowFinishPort)
      .Field("portIndex", &MaintenanceEngineUI::portIndex)
      .Field("IsCut", &MaintenanceEngineUI::IsCut);
}

MaintenanceEngineUI* MaintenanceEngineUI::Create(MaintenanceEngine* engine) {
  // While a screen is open it is returned as it stands: `engine` is ignored and the progress
  // already made is kept.
  if (MaintenanceEngineUI* open = Inst.Get()) return open;
  MaintenanceEngineUI* screen = ScreenBase::Create();
  if (!screen) return nullptr;
  screen->maintenanceEngine = engine;
  if (engine) screen->maxFinishPort = static_cast<int>(engine->port.size());
  return screen;
}

// ---- start -------------------------------------------------------------------------------------

void MaintenanceEngineUI::Start() {
  LevelUI::SetCarTargetVisible(false);
  if (engine::GameObject* cam = engine::GameObject::Find("UICamera")) ui = cam->GetComponent<engine::Camera>();
  layerMask = engine::Layers::GetMask("MaintenanceEngine_Port");
  if (RectTransform* m = vqmask_RectTransform()) {
    // The full width has to be read before the mask is shrunk to zero, since `UpdateProgress`
    // scales from it.
    maskWidth = m->sizeDelta().x;
    maskSize = Vector2(0, m->sizeDelta().y);
    m->SetSizeDelta(maskSize);
  }
  trail.Bind(vqlinerenderer_LineRenderer());
  HideLine();
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::MaintenanceEngineStart);
  ShowHelp();
}

// The arrow and the finger show the first pair: from the first port below the listed ports'
// parent (a port of the other side) to its partner among the listed ones.
void MaintenanceEngineUI::ShowHelp() {
  MaintenanceEngine* e = maintenanceEngine.Get();
  if (!e) return;
  MaintenanceEngine_Port* first = nullptr;
  for (auto& h : e->port)
    if ((first = h.Get())) break;
  if (!first) return;
  engine::Transform* parent = first->transform()->parent();
  MaintenanceEngine_Port* from = parent ? parent->gameObject()->GetComponentInChildren<MaintenanceEngine_Port>() : first;
  if (!from) return;
  MaintenanceEngine_Port* to = nullptr;
  for (auto& h : e->port)
    if (MaintenanceEngine_Port* p = h.Get(); p && p->ColorType == from->ColorType) {
      to = p;
      break;
    }
  RectTransform* help = vqhelp_RectTransform();
  if (!to || !help) return;
  const Vector2 start = Api::GetUGUIPosByWorldPos(ui.Get(), help, from->transform()->position());
  const Vector2 end = Api::GetUGUIPosByWorldPos(ui.Get(), help, to->transform()->position());
  if (RectTransform* arrow = vqArrow_RectTransform()) {
    arrow->SetSizeDelta(Vector2(glm::length(end - start), arrow->sizeDelta().y));
    arrow->SetAnchoredPosition(start);
    arrow->SetLocalEulerAngles(Vector3(0, 0, Api::DirFromX(Vector3(end - start, 0))));
  }
  NewHelp::SetFinger3D(Vector3(start, 0), Vector3(end, 0), HelpTime);
}

// ---- the swipe ---------------------------------------------------------------------------------

void MaintenanceEngineUI::Update() {
  const SwipeGesture::Frame f = gesture.Read(!IsCut);
  if (f.began) Press(f);
  if (f.held) {
    mouseMove = Vector2(f.point);
    SetPos(1, mouseMove, false);
  }
  if (f.ended || f.tapped) {
    // The lock must go on before `Judge`: a right swipe clears it inside that call, and setting it
    // afterwards would block the next swipe for good.
    IsCut = true;
    Judge(f.tapped);
  }
}

void MaintenanceEngineUI::Press(const SwipeGesture::Frame& f) {
  if (engine::GameObject* h = vqhelp()) h->SetActive(false);
  NewHelp::HideFinger3D();
  // Ports left over from the last swipe would otherwise count towards this one, and two old ones
  // would make the first new hit a third.
  lastPort = nullptr;
  port = {};
  portIndex = 0;
  mouseDown = Vector2(f.point);
  mouseMove = mouseDown;
  SetPos(0, mouseDown, true);
}

// Steps along the segment by `cheakDis` and closes with the exact end point: from (0, 0) to (25,
// 0) it gives x = 10, 20 and 25. The press point is not among them, and a zero length returns
// before the division by it.
std::vector<Vector2> MaintenanceEngineUI::Samples(Vector2 from, Vector2 to) {
  std::vector<Vector2> out;
  float left = glm::length(to - from);
  if (left <= 0) return out;
  const Vector2 u = (to - from) / left;
  Vector2 at = from;
  while (left > 0) {
    if (left < cheakDis) {
      out.push_back(to);
      break;
    }
    at += u * cheakDis;
    left -= cheakDis;
    out.push_back(at);
  }
  return out;
}

// A sample that finds no port returns true, since only a third port spoils a swipe at once; too
// few ports are caught later by `IsRight`.
bool MaintenanceEngineUI::Sample(Vector2 point) {
  engine::Camera* main = engine::Camera::main();
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Find();
  if (!main || !physics) return true;
  const auto hit = physics->Raycast(main->ScreenPointToRay(point), RayLength, layerMask);
  engine::Collider* collider = hit ? hit->collider.Get() : nullptr;
  if (!collider) return true;
  engine::GameObject* go = collider->gameObject();
  // A port can lie under several samples in a row and must count once. Only the last port is
  // remembered, so a swipe over A, B and back to A counts three and fails.
  if (go == lastPort.Get()) return true;
  MaintenanceEngine_Port* p = go->GetComponent<MaintenanceEngine_Port>();
  if (!p) return true;
  if (portIndex >= 2) return false;
  lastPort = go;
  port[static_cast<size_t>(portIndex++)] = p;
  return true;
}

// Both handles must be live, which also turns down a swipe that met one port or none. `Join`
// relies on this when it dereferences both.
bool MaintenanceEngineUI::IsRight() const {
  const MaintenanceEngine_Port* a = port[0].Get();
  const MaintenanceEngine_Port* b = port[1].Get();
  return a && b && a->PosType != b->PosType && a->ColorType == b->ColorType;
}

// The segment judged runs from the press to the last point the finger was held at; a tap has no
// sample, so it meets no port.
void MaintenanceEngineUI::Judge(bool tapped) {
  if (tapped) {
    SetWrongLine();
    return;
  }
  for (const Vector2& s : Samples(mouseDown, mouseMove))
    if (!Sample(s)) {
      SetWrongLine();
      return;
    }
  if (IsRight())
    Join();
  else
    SetWrongLine();
}

// The pipe starts at the port of side 1 (the second recorded when neither is) and its shape
// follows that port's place index minus its partner's.
void MaintenanceEngineUI::Join() {
  MaintenanceEngine_Port* p = port[0]->PosType == 1 ? port[0].Get() : port[1].Get();
  MaintenanceEngine_Port* q = p == port[0].Get() ? port[1].Get() : port[0].Get();
  // Place 2 joined to place 0 gives +2 and the reverse gives -2, so the order of the subtraction
  // decides between the right and left shapes.
  if (MaintenanceEngine* e = maintenanceEngine.Get()) e->ShowLine(p->PosIndex - q->PosIndex, p);
  p->Finish();
  q->Finish();
  HideLine();
  UpdateProgress();
  Common::PlaySoundEffect("Common:Right");
}

void MaintenanceEngineUI::UpdateProgress() {
  nowFinishPort += 1;
  if (RectTransform* m = vqmask_RectTransform()) {
    // With a full width of 300 and three pairs, the first join shows 100 and the second 200. No
    // pairs at all counts as a full bar, which also avoids dividing by zero.
    const float share = maxFinishPort > 0 ? static_cast<float>(nowFinishPort) / static_cast<float>(maxFinishPort) : 1;
    maskSize.x = maskWidth * std::min(share, 1.0f);
    m->SetSizeDelta(maskSize);
  }
  if (nowFinishPort >= maxFinishPort) {
    FrontTrunk::GameFinish();
    Close();
    return;
  }
  IsCut = false;
}

// ---- the drawn line ----------------------------------------------------------------------------

void MaintenanceEngineUI::SetPos(int index, Vector2 pos, bool clear) { trail.SetPos(index, Vector3(pos, 0), clear); }

// Red for a moment; the screen takes its own timer when the scene has no runner of delayed
// calls, so a wrong swipe can never leave the game stuck.
void MaintenanceEngineUI::SetWrongLine() {
  trail.SetWrong();
  // Unlocking and hiding happen together, so the red line does not linger once presses are
  // accepted again.
  auto unblock = Guard([this] {
    IsCut = false;
    HideLine();
  });
  if (!DelayDoSomeThing::DoThing(WrongTime, unblock, engine::Handle<engine::Object>(this))) Invoke(WrongTime, unblock);
}

void MaintenanceEngineUI::HideLine() { trail.Hide(); }

void MaintenanceEngineUI::OnClose() {
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::MaintenanceEngineEnd);
}

}  // namespace game
