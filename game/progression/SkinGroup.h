#pragma once
// The row of officer skin models and the set of skins the player owns.
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SkinGroup : public engine::Component {
 public:
  ENGINE_COMPONENT(SkinGroup, void)
  static void Describe(engine::TypeBuilder<SkinGroup>&) {}

  static engine::Handle<SkinGroup> Inst;

  // Whether the skin is owned; every id answers false until the carousel exists.
  static bool HasSkin(int id);
  // Adds a bought skin to the owned set.
  void AddSkin(int id) { hasSkins_.insert(id); }

 protected:
  void Awake() override;

 private:
  std::set<int> hasSkins_;
};

}  // namespace game
