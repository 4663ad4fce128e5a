#pragma once
// One tutorial step, placed on the control it teaches (a button, a toggle or a slider). When the
// control starts on the step's level, and the step is due, it hands itself to the overlay.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace game {

class CheakNewHelp : public engine::Component {
 public:
  ENGINE_COMPONENT(CheakNewHelp, void)
  // Named as the templates know them; `Type` shares its name with the component's type query, so
  // inside the class the enum is spelt with `enum`.
  enum class Type { button = 0, toggle = 1, silder = 2 };
  enum class MoveType { click = 0, dragLeft = 1, dragRight = 2, dragDown = 3 };

  static void Describe(engine::TypeBuilder<CheakNewHelp>& t);

  int NeedLevelID = 1001;
  int helpSign = 1;
  enum Type type = Type::button;
  MoveType moveType = MoveType::click;
  float delayTime = 0;
  engine::Vector3 offPos{0, 0, 0};
  engine::Handle<engine::GameObject> TopGo;  // kept for the templates
  engine::Handle<CheakNewHelp> Next;
  float actionValue = 0;  // kept for the templates

  // The steps that wait for the step before them.
  bool CheakLastSign() const;

 protected:
  void Start() override;
};

}  // namespace game
