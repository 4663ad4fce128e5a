#pragma once
// A tape round a kidnapped person's hands or feet. Cut, its two halves spring apart and the tape
// is gone a moment later; a cut tape stays cut.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {
class Template;
}

namespace game {

class PackagingTape : public engine::Component {
 public:
  ENGINE_COMPONENT(PackagingTape, void)
  static void Describe(engine::TypeBuilder<PackagingTape>& t);

  static constexpr float OpenTime = 0.35f;
  static constexpr float OpenAngle = 30;

  bool IsCut = false;
  engine::Handle<engine::Transform> left;
  engine::Handle<engine::Transform> right;

  void DoCut();

  // The content check: a kidnapped person whose hand or foot tape is not a PackagingTape could
  // never be cut free, and the rescue would never end.
  static std::vector<std::string> CheakKidnapTapes(const engine::Template& tpl);
};

}  // namespace game
