#include "game/progression/SkinGroup.h"

#include <sstream>
#include <string>

#include "game/core/UserData.h"

namespace game {

engine::Handle<SkinGroup> SkinGroup::Inst;

bool SkinGroup::HasSkin(int id) {
  SkinGroup* group = Inst.Get();
  return group && group->hasSkins_.count(id) > 0;
}

void SkinGroup::Awake() {
  Inst = this;
  std::stringstream list(UserData::PeopleHasSkin.GetString());
  std::string part;
  while (std::getline(list, part, ',')) {
    try {
      hasSkins_.insert(std::stoi(part));
    } catch (const std::exception&) {
      // A damaged entry owns nothing; the rest of the list still counts.
    }
  }
}

}  // namespace game
