/*
 * Plays the opening of a cut tape and checks templates for kidnapped people whose tapes could not
 * be cut. DoCut marks the tape before its tweens start, so a caller sees it as cut while the
 * halves are still moving. The check reads template data alone.
 */
#include "game/minigames/savepeople/PackagingTape.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/resources/TemplateQuery.h"

namespace game {

void PackagingTape::Describe(engine::TypeBuilder<PackagingTape>& t) {
  t.Field("IsCut", &PackagingTape::IsCut).Field("left", &PackagingTape::left).Field("right", &PackagingTape::right);
}

void PackagingTape::DoCut() {
  IsCut = true;
  if (engine::Transform* l = left.Get()) engine::Tweens::LocalRotate(l, {-OpenAngle, 0, 0}, OpenTime);
  // Both halves turn for the same time, so the end of the right one is enough to hide the tape.
  // Without a right half it is hidden at once.
  auto gone = Guard([this] { gameObject()->SetActive(false); });
  if (engine::Transform* r = right.Get())
    engine::Tweens::LocalRotate(r, {OpenAngle, 0, 0}, OpenTime).OnComplete(gone);
  else
    gone();
}

// ---- the content check ------------------------------------------------------------------------

std::vector<std::string> PackagingTape::CheakKidnapTapes(const engine::Template& tpl) {
  std::vector<std::string> faults;
  const engine::TypeInfo* peaple = engine::TypeRegistry::Find("Peaple");
  if (!peaple) return faults;
  const auto& tape = engine::TypeRegistry::Info<PackagingTape>();
  const auto& nodes = tpl.nodes();
  for (size_t n = 0; n < nodes.size(); ++n) {
    const engine::TemplateComponent* person = engine::FindTemplateComponent(nodes[n], *peaple);
    const engine::TemplateField* kidnapped = person ? engine::FindTemplateField(*person, "IsKidnap") : nullptr;
    // A person whose flag is absent or not a boolean is passed over like one who is not kidnapped.
    if (!kidnapped || !kidnapped->value.is_boolean() || !kidnapped->value.get<bool>()) continue;
    for (const char* name : {"shoujiaodai", "jiaojiaodai"}) {
      const engine::TemplateField* f = engine::FindTemplateField(*person, name);
      // Only the field's first target counts. An absent field, an empty target list, a negative
      // node index or a node without a PackagingTape all end up as a fault.
      const bool isTape = f && !f->targets.empty() && f->targets.front().second >= 0 &&
                          engine::FindTemplateComponent(nodes[static_cast<size_t>(f->targets.front().second)], tape);
      if (!isTape)
        faults.push_back(engine::ContentLint::Where(tpl, static_cast<int>(n)) + ": a kidnapped person's " + name +
                         " is no PackagingTape: that tape could never be cut and the rescue would never end");
    }
  }
  return faults;
}

}  // namespace game
