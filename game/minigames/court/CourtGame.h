#pragma once
// The court day: the officer and the defendant in the court room, the officer's opening line,
// the answers of the day's dialogue tree on the court screen, the gavel, and the verdict's
// ending (three officers jump on the defendant, or the defendant walks free); both end as a win.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/ED_Void.h"
#include "game/level/scene/Map_CourtGameItem.h"
#include "game/level/scene/Peaple.h"

namespace game {

class Map;

class CourtGame : public engine::Component {
 public:
  ENGINE_COMPONENT(CourtGame, void)
  static void Describe(engine::TypeBuilder<CourtGame>& t);

  static engine::Handle<CourtGame> Inst;

  engine::Handle<engine::Transform> cameraPos;
  engine::Handle<engine::Transform> policeCameraPos;
  engine::Handle<engine::Transform> police;
  engine::Handle<engine::Transform> policeTalkPos;
  engine::Handle<engine::Transform> driver;
  engine::Handle<engine::Transform> driverTalkPos;
  engine::Handle<engine::Transform> chuizi;
  engine::Handle<engine::Transform> putDownPos1_1, putDownPos1_2;
  engine::Handle<engine::Transform> putDownPos2_1, putDownPos2_2;
  engine::Handle<engine::Transform> putDownPos3_1, putDownPos3_2;
  std::vector<engine::Handle<Peaple>> manPolice;
  engine::Handle<Map> map;

  static engine::Transform* GetDriverTalkPos();
  // The arrest ending.
  static void PutDown();
  // The release ending.
  static void PutGone();
  void RappingHammer();
  void ManPoliceAction(Peaple* p, engine::Transform* pos1, engine::Transform* pos2, Peaple::State state, bool isRotation,
                       float flyTime, int height, ED_Void finish1, ED_Void finish2);

  // What is wrong with a court day's data for a playable day ("" when nothing is): at least two
  // answers, a defendant, and (with `paths`) every continuing answer leading to at least one
  // existing answer.
  static std::string CheakCourtData(const std::vector<Map_CourtGameItem>& list, bool hasDriver, bool paths = true);
  // The same for the room: three arresting officers.
  static std::string CheakRoom(const CourtGame& room);

  static constexpr int OfficerCount = 3;
  static constexpr float OpeningDelay = 0.5f;
  static constexpr float CameraTime = 0.5f;
  static constexpr float PutDownResultTime = 2.0f;
  static constexpr float PutGoneResultTime = 3.0f;

 protected:
  void Awake() override;

 private:
  void PlaceThePeople();
  void Opening();
  void DoPutDown();
  void DoPutGone();
  void Later(float seconds, ED_Void call);
  // Data that cannot be played is let go at once rather than left waiting.
  bool playable_ = true;
};

}  // namespace game
