/*
 * Carries out the movements and looks of a bomb while the wire screen decides when they happen.
 * Awake gathers the wires and Start notes the resting place; Show raises the bomb and then opens
 * BombUI, which calls back for the colours, the finger, the shake, the end of the flashing and the
 * way back. CheakWires does its work on template data alone and needs no live bomb.
 */
#include "game/minigames/bomb/Bomb.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/resources/TemplateQuery.h"
#include "game/level/ui/NewHelp.h"
#include "game/minigames/bomb/DownLead.h"

namespace game {

void Bomb::Describe(engine::TypeBuilder<Bomb>& t) {
  t.Field("effect", &Bomb::effect)
      .Field("bomb", &Bomb::bomb)
      .Field("smr", &Bomb::smr)
      .Field("animator", &Bomb::animator)
      .Field("OffY", &Bomb::OffY)
      .Field("OffZ", &Bomb::OffZ);
}

void Bomb::Awake() {
  // The wires are known before the first frame, so the trunk's screen can be built from them
  // however early the bomb is shown.
  for (DownLead* line : gameObject()->GetComponentsInChildren<DownLead>(true)) lineList.emplace_back(line);
}

// GoBack returns to this place, so it has to be noted before Show moves the bomb.
void Bomb::Start() { oriPos = transform()->localPosition(); }

namespace {

// The wire's colour as the template writes it (green when it leaves it out).
int WireColor(const engine::TemplateComponent& wire) {
  // A colour that is not a whole number gives -1, which CheakWires lists as a wire of no colour.
  for (const auto& f : wire.fields)
    if (f.info && f.info->name == "color") return f.value.is_number_integer() ? f.value.get<int>() : -1;
  return BombUI::green;
}

}  // namespace

std::vector<std::string> Bomb::CheakWires(const engine::Template& tpl) {
  std::vector<std::string> faults;
  const auto& nodes = tpl.nodes();
  for (size_t n = 0; n < nodes.size(); ++n) {
    if (!engine::FindTemplateComponent(nodes[n], "Bomb")) continue;
    int count[3] = {0, 0, 0};
    std::string odd;
    // A node's subtree follows it in the flat list: walk until a node whose parents leave it.
    for (size_t k = n + 1; k < nodes.size(); ++k) {
      // Climbs until the index is no longer above n. For a bomb at 3, a node whose parent is 4,
      // itself a child of 3, ends at 3 and belongs to it; a node whose parent is 1 ends at 1, and
      // the subtree is over.
      int up = nodes[k].parent;
      while (up > static_cast<int>(n)) up = nodes[static_cast<size_t>(up)].parent;
      if (up != static_cast<int>(n)) break;
      const engine::TemplateComponent* wire = engine::FindTemplateComponent(nodes[k], "DownLead");
      if (!wire) continue;
      const int c = WireColor(*wire);
      // The colour doubles as the index into count and kNames, so the three values must stay 0 to
      // 2 in the order of those names.
      if (c >= BombUI::green && c <= BombUI::yellow)
        count[c] += 1;
      else
        odd += " \"" + tpl.NodePath(static_cast<int>(k)) + "\"";
    }
    std::string why;
    static const char* kNames[3] = {"green", "purple", "yellow"};
    // Only the colours with a wrong count are named: two green wires, no purple and one yellow
    // give "2 green, 0 purple".
    for (int c = 0; c < 3; ++c)
      if (count[c] != 1) why += std::string(why.empty() ? "" : ", ") + std::to_string(count[c]) + " " + kNames[c];
    if (!odd.empty()) why += std::string(why.empty() ? "" : ", ") + "wires of no colour:" + odd;
    if (!why.empty())
      faults.push_back(engine::ContentLint::Where(tpl, static_cast<int>(n)) +
                       ": a bomb needs one green, one purple and one yellow wire to be defused; it has " + why);
  }
  return faults;
}

std::vector<BombUI::ColorType> Bomb::WireColors() const {
  std::vector<BombUI::ColorType> out;
  for (BombUI::ColorType c : {BombUI::green, BombUI::purple, BombUI::yellow})
    for (const auto& h : lineList)
      if (DownLead* line = h.Get(); line && line->color == c) {
        // One entry is enough however many wires share the colour: two green wires and a yellow
        // one give green, yellow. The order of cutting therefore asks for each colour once.
        out.push_back(c);
        break;
      }
  return out;
}

void Bomb::Show() {
  // The target is counted from where the bomb is now: with both offsets at 1, a bomb at (0, 0, 0)
  // rises to (0, 1, -1). The screen opens and the wires light up only when it has arrived.
  const engine::Vector3 p = transform()->localPosition();
  engine::Tweens::LocalMove(transform(), {p.x, p.y + OffY, p.z - OffZ}, kRiseTime).OnComplete(Guard([this] {
    BombUI::Create(this);
    for (const auto& h : lineList)
      if (DownLead* line = h.Get()) line->SetLineVisible(true);
  }));
}

void Bomb::SetFinger(BombUI::ColorType color) {
  for (const auto& h : lineList) {
    DownLead* line = h.Get();
    if (!line || line->color != color) continue;
    // The finger goes to the first wire of the colour. If that wire has no spark, no finger is
    // shown and no other wire is tried.
    if (engine::GameObject* s = line->spark.Get()) NewHelp::SetFinger3D(s->transform(), CheakNewHelp::MoveType::click);
    return;
  }
}

void Bomb::Shake(ED_Void finish) {
  engine::GameObject* model = bomb.Get();
  // Without a model there is nothing to shake, but finish still runs, so a caller waiting for it
  // can go on.
  if (!model) {
    if (finish) finish();
    return;
  }
  // The earlier shake ends first (back at rest, its wire tappable again).
  if (shaking) shaking.Kill(true);
  shaking = engine::Tweens::ShakeRotation(model->transform(), kShakeTime, {kShakeStrength, 0, 0}, kShakeVibrato,
                                          kShakeRandomness, true)
                .SetEase(engine::Ease::Linear)
                .OnComplete(std::move(finish));
}

void Bomb::StopFlash() {
  // The animator goes off before the weight is cleared, as a running one could set it again. The
  // count is checked because weight 0 exists only on a mesh with blend shapes.
  if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
  if (engine::SkinnedMeshRenderer* r = smr.Get(); r && r->blendShapeCount() > 0) r->SetBlendShapeWeight(0, 0);
}

void Bomb::GoBack() { engine::Tweens::LocalMove(transform(), oriPos, kBackTime); }

// Swaps the model for the effect; nothing in this class swaps them back.
void Bomb::ShowEffect() {
  if (engine::GameObject* e = effect.Get()) e->SetActive(true);
  if (engine::GameObject* b = bomb.Get()) b->SetActive(false);
}

}  // namespace game
