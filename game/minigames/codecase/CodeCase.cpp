/*
 * Runs a code case from the trunk to the opened lid and back, and checks beforehand that a
 * template's cases can be played. Awake hands each wheel its digit and index and finds the item
 * inside. Show lifts the case and opens the code screen; wheels then call CheakResult on release,
 * and once all of them read right a chain of delays and tween callbacks leads through Open to
 * CloseAndGoBack. The item's IsContraband flag decides which level screen follows.
 */
#include "game/minigames/codecase/CodeCase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/resources/TemplateQuery.h"
#include "game/core/CameraManager.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/scene/Item.h"
#include "game/level/scene/Map.h"
#include "game/level/ui/LevelUI.h"
#include "game/minigames/codecase/CodeCaseUI.h"
#include "game/minigames/codecase/KeyBoard.h"

namespace game {

void CodeCase::Describe(engine::TypeBuilder<CodeCase>& t) {
  t.Field("cameraPos", &CodeCase::cameraPos)
      .Field("itemGroup", &CodeCase::itemGroup)
      .Field("bashou", &CodeCase::bashou)
      .Field("gaizi", &CodeCase::gaizi)
      .Field("mimasuo", &CodeCase::mimasuo)
      .Field("keyList", &CodeCase::keyList)
      .Field("OffY", &CodeCase::OffY)
      .Field("OffZ", &CodeCase::OffZ);
}

// ---- the content check -------------------------------------------------------------------------

namespace {

// Collects the node indices that the named reference field points to. A field that is absent or
// points nowhere gives an empty list, so callers test for empty before using front().
std::vector<int> Targets(const engine::TemplateComponent& c, const char* field) {
  std::vector<int> out;
  for (const auto& f : c.fields)
    if (f.info && f.info->name == field)
      for (const auto& t : f.targets) out.push_back(t.second);
  return out;
}

// Nodes at or below `top` with a component of `type`; `activeOnly` leaves out those switched
// off on the way down from `top`.
int CountBelow(const engine::Template& tpl, int top, const char* type, bool activeOnly) {
  const auto& nodes = tpl.nodes();
  int count = 0;
  for (int k = top; k < static_cast<int>(nodes.size()); ++k) {
    bool below = false, active = true;
    // Climbs from k towards the root until it meets `top`. The active flags are combined on the
    // way, `top` included; what lies above `top` has no influence.
    for (int up = k; up >= 0; up = nodes[static_cast<size_t>(up)].parent) {
      active = active && nodes[static_cast<size_t>(up)].active;
      if (up == top) {
        below = true;
        break;
      }
    }
    if (k > top && !below) break;  // a node's subtree follows it in the flat list
    if (engine::FindTemplateComponent(nodes[static_cast<size_t>(k)], type) && (active || !activeOnly)) ++count;
  }
  return count;
}

}  // namespace

// Returns one message per fault, each starting with the place of the case; an empty list means
// that all of these checks passed. A wheel without a KeyBoard is reported once and its other
// checks are skipped, as they read that component's fields.
std::vector<std::string> CodeCase::CheakCases(const engine::Template& tpl) {
  std::vector<std::string> faults;
  const auto& nodes = tpl.nodes();
  for (int n = 0; n < static_cast<int>(nodes.size()); ++n) {
    const engine::TemplateComponent* codeCase = engine::FindTemplateComponent(nodes[static_cast<size_t>(n)], "CodeCase");
    if (!codeCase) continue;
    const std::string where = engine::ContentLint::Where(tpl, n) + ": ";
    const std::vector<int> wheels = Targets(*codeCase, "keyList");
    if (wheels.empty()) faults.push_back(where + "a code case without wheels can never be opened");
    for (int w : wheels) {
      const engine::TemplateComponent* wheel = engine::FindTemplateComponent(nodes[static_cast<size_t>(w)], "KeyBoard");
      const std::string at = where + "wheel \"" + tpl.NodePath(w) + "\": ";
      if (!wheel) {
        faults.push_back(at + "no KeyBoard");
        continue;
      }
      const std::vector<int> plain = Targets(*wheel, "button"), lit = Targets(*wheel, "buttonGreen");
      // Counted the way KeyBoard::Start collects them: plain meshes only if active, lit ones even
      // if hidden. With fewer than ten in a list, some digits would have no mesh to switch.
      const int plainCount = plain.empty() ? 0 : CountBelow(tpl, plain.front(), "MeshRenderer", true);
      const int litCount = lit.empty() ? 0 : CountBelow(tpl, lit.front(), "MeshRenderer", false);
      if (plainCount < KeyBoard::kDigits || litCount < KeyBoard::kDigits)
        faults.push_back(at + "a wheel needs ten plain digit meshes (active) and ten lit ones; it has " +
                         std::to_string(plainCount) + " and " + std::to_string(litCount));
      if (Targets(*wheel, "open").empty() || Targets(*wheel, "close").empty())
        faults.push_back(at + "a wheel needs its \"open\" and \"close\" marks; without them it never reads right");
    }
    const std::vector<int> group = Targets(*codeCase, "itemGroup");
    // Without an itemGroup the search starts at the case's own node, the same fallback Awake uses.
    // Inactive items count, because the item is kept switched off until Start.
    if (CountBelow(tpl, group.empty() ? n : group.front(), "Item", false) == 0)
      faults.push_back(where + "a code case needs an Item inside to be found when it opens");
  }
  return faults;
}

// ---- the code and what is inside --------------------------------------------------------------

void CodeCase::Awake() {
  // The resting pose has to be read before Show moves the case, since CloseAndGoBack returns to
  // exactly these values.
  position = transform()->localPosition();
  rotaion = transform()->localEulerAngles();
  // 0 never belongs to a code, so a wheel left at 0 is always wrong.
  for (size_t i = 0; i < keyList.size(); ++i)
    if (KeyBoard* k = keyList[i].Get()) k->SetRightNumber(this, static_cast<int>(i), engine::Random::RangeInt(1, 10));
  engine::GameObject* group = itemGroup ? itemGroup->gameObject() : gameObject();
  // The search must include inactive objects: the item is not switched on until Start.
  if (Item* found = group->GetComponentInChildren<Item>(true)) {
    item = found;
    // It lies in the case, not loose in the trunk: it can never be tapped.
    for (engine::Collider* c : found->gameObject()->GetComponents<engine::Collider>()) c->SetEnabled(false);
  }
}

void CodeCase::Start() {
  // The day's content keeps the item switched off so the trunk does not take it for a loose one;
  // the trunk has taken its loose items by now, and the item lies in the case from here on.
  if (Item* i = item.Get()) i->gameObject()->SetActive(true);
}

Item* CodeCase::GetItem() const { return item.Get(); }

// ---- the lift and the screen --------------------------------------------------------------------

void CodeCase::Show() {
  // Hidden for as long as the case is out; CloseAndGoBack shows it again.
  if (engine::Transform* h = bashou.Get()) h->gameObject()->SetActive(false);
  const engine::Vector3 p = transform()->localPosition();
  engine::Tweens::LocalRotate(transform(), LiftedRotation(), kLiftTime).SetEase(engine::Ease::Linear);
  // The target is relative to where the case lies now: from (0, 2, 5) with both offsets at 1 it
  // goes to (0, 3, 4).
  engine::Tweens::LocalMove(transform(), {p.x, p.y + OffY, p.z - OffZ}, kLiftTime)
      .SetEase(engine::Ease::Linear)
      .OnComplete(Guard([this] {
        // The screen is created before the digits are sent, because SetUINumber adds its slot to
        // the open screen and does nothing without one. Following keyList gives slot i to the
        // wheel that got index i in Awake, provided no entry is empty.
        CameraManager::SetMoveTarget(cameraPos.Get(), kCameraTime);
        CodeCaseUI::Create();
        for (const auto& h : keyList)
          if (KeyBoard* k = h.Get()) k->SetUINumber();
      }));
}

// ---- the check and the opening ------------------------------------------------------------------

void CodeCase::CheakResult() {
  if (solved) return;
  for (const auto& h : keyList) {
    KeyBoard* k = h.Get();
    // One wheel that is missing or reads wrong is enough to leave the case closed.
    if (!k || !k->CheakResult()) return;
  }
  // Locked from here: another release could not open the case a second time.
  solved = true;
  for (const auto& h : keyList)
    if (KeyBoard* k = h.Get()) k->SetFinish();
  // The steps run strictly one after another: the delay, the trunk move, then the screen closes
  // and the lid opens.
  DelayDoSomeThing::DoThing(kOpenDelay, Guard([this] {
    Map::MoveTrunk(Guard([this] {
      CodeCaseUI::Close();
      Open();
    }));
  }));
}

// Needs a lid: everything after the lock disappears, including the way back into the trunk, hangs
// on the end of the lid's tween.
void CodeCase::Open() {
  if (engine::Transform* lock = mimasuo.Get()) lock->gameObject()->SetActive(false);
  engine::Transform* lid = gaizi.Get();
  if (!lid) return;
  // Both delays below start when the lid stands open. Without contraband, or with no item at all,
  // the check result shows after 0.5 seconds and the case goes back after 1.5; with contraband
  // only the second one runs.
  engine::Tweens::LocalRotate(lid, {kLidAngle, 0, 0}, kLidTime).OnComplete(Guard([this] {
    Item* inside = item.Get();
    const bool contraband = inside && inside->IsContraband;
    if (!contraband) DelayDoSomeThing::DoThing(kCheakFinishDelay, [] { LevelUI::ShowCheakFinish(false); });
    DelayDoSomeThing::DoThing(kGoBackDelay, Guard([this] {
      // Resolved again from the handle, as the item may have gone during the delay.
      Item* found = item.Get();
      if (found && found->IsContraband) {
        // Switched off first, so contraband does not travel back inside the case while the pop-up
        // shows it.
        found->gameObject()->SetActive(false);
        CloseAndGoBack();
        LevelUI::ShowContraband(found);
        return;
      }
      CloseAndGoBack();
    }));
  }));
}

// The three tweens share kBackTime and so end together. The lid returns to a fixed angle of zero,
// the case to the pose saved in Awake.
void CodeCase::CloseAndGoBack() {
  if (engine::Transform* h = bashou.Get()) h->gameObject()->SetActive(true);
  if (engine::Transform* lid = gaizi.Get()) engine::Tweens::LocalRotate(lid, {0, 0, 0}, kBackTime);
  engine::Tweens::LocalRotate(transform(), rotaion, kBackTime);
  engine::Tweens::LocalMove(transform(), position, kBackTime);
}

}  // namespace game
