// The component types of the checkpoint scene.
// The game calls this once per process; a new type of this folder is added here alone.
#include "engine/core/TypeRegistry.h"
#include "game/level/scene/Car.h"
#include "game/level/scene/CarCollision.h"
#include "game/level/scene/Car_Boar.h"
#include "game/level/scene/Car_UFO.h"
#include "game/level/scene/Face.h"
#include "game/level/scene/Item.h"
#include "game/level/scene/FrontTrunk.h"
#include "game/level/scene/ManPolice.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Map1.h"
#include "game/level/scene/Map2.h"
#include "game/level/scene/Peaple.h"
#include "game/level/scene/PointGroup.h"
#include "game/level/scene/Role.h"
#include "game/level/scene/Story.h"
#include "game/level/scene/Story_3.h"
#include "game/level/scene/Trunk.h"
#include "game/level/scene/TrunkTap.h"
#include "game/level/scene/TwoTrunk.h"
#include "game/level/scene/Woman.h"

namespace game {

// A new type needs its header included above as well as an Add line here, because the type is
// passed as a template argument. TimelineMap has no line of its own: its pure virtual methods make
// it abstract, so no object of it can exist.
void RegisterTypes_level_scene() {
  engine::TypeRegistry::Add<Map>();
  engine::TypeRegistry::Add<Role>();
  engine::TypeRegistry::Add<Peaple>();
  engine::TypeRegistry::Add<Map1>();
  engine::TypeRegistry::Add<Map2>();
  // TrunkTap reaches its controller by a method name and not by type, so this entry does not tie
  // it to one day.
  engine::TypeRegistry::Add<TrunkTap>();
  engine::TypeRegistry::Add<PointGroup>();
  engine::TypeRegistry::Add<Face>();
  engine::TypeRegistry::Add<Woman>();
  engine::TypeRegistry::Add<Car>();
  engine::TypeRegistry::Add<Car_Boar>();
  engine::TypeRegistry::Add<Car_UFO>();
  engine::TypeRegistry::Add<CarCollision>();
  engine::TypeRegistry::Add<Story>();
  engine::TypeRegistry::Add<Story_3>();
  engine::TypeRegistry::Add<ManPolice>();
  // Trunk stands ahead of TwoTrunk, which names it as its base in ENGINE_COMPONENT.
  engine::TypeRegistry::Add<Trunk>();
  engine::TypeRegistry::Add<FrontTrunk>();
  engine::TypeRegistry::Add<TwoTrunk>();
  engine::TypeRegistry::Add<Item>();
}

}  // namespace game
