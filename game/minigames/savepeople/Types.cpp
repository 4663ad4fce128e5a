// The component types of the mini-game "savepeople", and its part of the content check.
// The game calls this once per process; a new type of this folder is added here alone.
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/resources/ContentLint.h"
#include "game/minigames/savepeople/PackagingTape.h"
#include "game/minigames/savepeople/SavePeapleUI.h"

namespace game {

void RegisterTypes_minigames_savepeople() {
  engine::TypeRegistry::Add<PackagingTape>();
  engine::TypeRegistry::Add<SavePeapleUI>();
  engine::ContentLint::AddTemplateCheck("kidnapped people's tapes",
                                        [](const engine::Template& tpl, std::vector<std::string>& faults) {
                                          for (std::string& f : PackagingTape::CheakKidnapTapes(tpl))
                                            faults.push_back(std::move(f));
                                        });
}

}  // namespace game
