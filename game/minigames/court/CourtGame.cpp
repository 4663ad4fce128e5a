/*
 * Runs the court day from the opening shot to one of two endings. Awake sets the scene and checks
 * the data, then Opening chains the officer's line, the camera move, the first pair of answers and
 * the defendant's line, each started by the end of the one before. From there CourtGameUI walks
 * the answers and comes back through the static PutDown or PutGone. Both endings are timed by
 * delays that must fit inside their result time, after which the screen is closed. Data or a room
 * that cannot be played falls back to the release ending.
 */
#include "game/minigames/court/CourtGame.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Api.h"
#include "game/core/CameraManager.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Role.h"
#include "game/minigames/court/CourtGameUI.h"
#include "game/sdk/QuorvaneHelper.h"

namespace game {

using engine::Tweens;
using engine::Vector3;

// Set in Awake; the static calls do nothing, or return null, while it is empty.
engine::Handle<CourtGame> CourtGame::Inst;

void CourtGame::Describe(engine::TypeBuilder<CourtGame>& t) {
  // `map` is not listed here: Awake fills it from Map::Inst.
  t.Field("cameraPos", &CourtGame::cameraPos)
      .Field("policeCameraPos", &CourtGame::policeCameraPos)
      .Field("police", &CourtGame::police)
      .Field("policeTalkPos", &CourtGame::policeTalkPos)
      .Field("driver", &CourtGame::driver)
      .Field("driverTalkPos", &CourtGame::driverTalkPos)
      .Field("chuizi", &CourtGame::chuizi)
      .Field("putDownPos1_1", &CourtGame::putDownPos1_1)
      .Field("putDownPos1_2", &CourtGame::putDownPos1_2)
      .Field("putDownPos2_1", &CourtGame::putDownPos2_1)
      .Field("putDownPos2_2", &CourtGame::putDownPos2_2)
      .Field("putDownPos3_1", &CourtGame::putDownPos3_1)
      .Field("putDownPos3_2", &CourtGame::putDownPos3_2)
      .Field("manPolice", &CourtGame::manPolice);
}

// Returns the first problem found, or an empty string. The count is tested because Opening reads
// entries 0 and 1 of the list.
std::string CourtGame::CheakCourtData(const std::vector<Map_CourtGameItem>& list, bool hasDriver, bool paths) {
  if (!hasDriver) return "the court day has no defendant (CourtGameDriver)";
  if (list.size() < 2) return "the court day has " + std::to_string(list.size()) + " answers; the first pair needs two";
  if (!paths) return {};
  std::set<int> keys;
  for (const Map_CourtGameItem& item : list) keys.insert(item.Key);
  for (const Map_CourtGameItem& item : list) {
    // 0 and 1 are verdicts and lead nowhere. The cast turns a negative key into a large number, so
    // -5 counts as a continuing answer and is looked up like 7 would be.
    if (static_cast<unsigned>(item.choose1) <= 1u) continue;
    // One existing answer of the two is enough, as the screen can show a single button.
    if (!keys.count(item.choose1) && !keys.count(item.choose2))
      return "the answer " + std::to_string(item.Key) + " leads to " + std::to_string(item.choose1) + " and " +
             std::to_string(item.choose2) + ", neither of which is an answer of the day";
  }
  return {};
}

// Counts the officers that are set, not the slots. Three set officers also mean at least three
// slots, which DoPutDown relies on when it reads entries 0 to 2.
std::string CourtGame::CheakRoom(const CourtGame& room) {
  int officers = 0;
  for (const auto& p : room.manPolice)
    if (p) ++officers;
  if (officers < OfficerCount)
    return "the court room has " + std::to_string(officers) + " arresting officers; the arrest needs " +
           std::to_string(OfficerCount);
  return {};
}

void CourtGame::Awake() {
  Inst = this;
  map = Map::Inst;
  CourtGameUI::Create();
  CameraManager::SetTarget(policeCameraPos.Get(), 0);
  Role::MoveTarget(police.Get(), Role::State::idle, 0, 0, nullptr);
  // Has to come before the data check, which reads the Peaple::Driver set here.
  PlaceThePeople();
  const Map* level = map.Get();
  // A dead end further down the tree is met when the player gets there (the screen lets the
  // defendant go then); what the opening itself needs is checked now.
  const std::string problem = CheakCourtData(level ? level->CourtGameList : std::vector<Map_CourtGameItem>{},
                                             Peaple::Driver.Get() != nullptr, false);
  if (!problem.empty()) {
    engine::Log::Error("CourtGame: ", problem, "; the defendant is let go");
    // Only noted here; Opening reads it after the delay and goes straight to the release ending.
    playable_ = false;
  }
  Later(OpeningDelay, [this] { Opening(); });
  QuorvaneHelper::LevelOperationEvent(QuorvaneHelper::CheakType::CourtGameStart);
}

void CourtGame::PlaceThePeople() {
  Peaple* defendant = Map::GetCourtGameDriver();
  // Assigned even when null, so that a defendant from an earlier level is not taken for this
  // one's.
  Peaple::Driver = defendant;
  if (!defendant) return;
  defendant->gameObject()->SetActive(true);
  Peaple::SetTargetPos(driver.Get());
  defendant->SetAction(Peaple::State::idle, true);
}

// Delayed calls of the court end with it.
void CourtGame::Later(float seconds, ED_Void call) {
  // Guard and the owner handle both tie the call to this component, so lambdas that capture `this`
  // may be passed.
  DelayDoSomeThing::DoThing(seconds, Guard([call] { call.Invoke(); }), engine::Handle<engine::Object>(this));
}

void CourtGame::Opening() {
  if (!playable_) {
    DoPutGone();
    return;
  }
  // The talk keys and times are copied out here and travel by value through the callbacks below,
  // while the list is looked up again when it is needed.
  const Map* level = map.Get();
  if (!level) return;
  Role::TakeEffect();
  const int driverKey = level->CourtGameDriverTalkKey;
  const float driverTime = level->CourtGameDriverTalkTime;
  CourtGameUI::ShowTalk(policeTalkPos.Get(), level->CourtGamePoliceTalkKey, level->CourtGamePoliceTalkTime,
                        Guard([this, driverKey, driverTime] {
                          // The answers wait for the camera to arrive, and the camera waits for
                          // the officer's line to run its full time. If another ShowTalk replaced
                          // that line, this callback would not run and no answers would appear.
                          CameraManager::SetTarget(cameraPos.Get(), CameraTime, Guard([this, driverKey, driverTime] {
                            const Map* m = map.Get();
                            if (!m || m->CourtGameList.size() < 2) return;
                            // Pointers into the level's list are enough, since the screen copies
                            // both answers during the call.
                            CourtGameUI::ShowButton(&m->CourtGameList[0], &m->CourtGameList[1]);
                            // Key 0 means the defendant has no opening line; the answers are
                            // already up by then.
                            if (driverKey == 0) return;
                            if (Peaple* d = Peaple::Driver.Get()) d->TakeEffect();
                            CourtGameUI::ShowTalk(driverTalkPos.Get(), driverKey, driverTime, nullptr);
                          }));
                        }));
}

engine::Transform* CourtGame::GetDriverTalkPos() {
  CourtGame* court = Inst.Get();
  return court ? court->driverTalkPos.Get() : nullptr;
}

void CourtGame::RappingHammer() {
  engine::Transform* hammer = chuizi.Get();
  if (!hammer) return;
  const Vector3 e = hammer->eulerAngles();
  Tweens::Rotate(hammer, Vector3(-90, e.y, e.z), 0.5f).OnComplete([hammer = engine::Handle<engine::Transform>(hammer), e] {
    engine::Transform* h = hammer.Get();
    if (!h) return;
    Tweens::Rotate(h, Vector3(0, e.y, e.z), 0.2f).OnComplete([] { Common::PlaySoundEffect("Common:Judge"); });
  });
}

// Sends one officer to pos1 and then on to pos2. Without isRotation he flies to pos1, finish1
// runs, he hops to pos2 in 0.075 s, sinks 2 units in 0.125 s, and finish2 runs. With isRotation he
// only takes pos2's height, and neither callback is called. A null officer or position means
// nothing happens, callbacks included.
void CourtGame::ManPoliceAction(Peaple* p, engine::Transform* pos1, engine::Transform* pos2, Peaple::State state,
                                bool isRotation, float flyTime, int height, ED_Void finish1, ED_Void finish2) {
  if (!p || !pos1 || !pos2) return;
  p->SetAction(state, true);
  engine::Transform* t = p->transform();
  if (isRotation) t->SetEulerAngles(Vector3(200, 0, 115));
  const engine::PathOptions path{engine::PathType::Linear, 10};
  // The tweens outlive this call, so they hold handles and test them at each stage; if an officer
  // or target is gone, the rest of the chain is dropped.
  engine::Handle<engine::Transform> flying(t), second(pos2);
  const float off = static_cast<float>(height);
  Tweens::Path(t, Api::CreatBezierCurveFromTwoPoint(t->position(), pos1->position(), off, 10), flyTime, path)
      .OnComplete([flying, second, isRotation, off, path, finish1, finish2] {
        engine::Transform* me = flying.Get();
        engine::Transform* to = second.Get();
        if (!me || !to) return;
        if (isRotation) {
          Tweens::Rotate(me, Vector3(200, 0, 100), 0.5f);
          // The height is read now, so the later drop needs only the officer to be alive.
          const float y = to->position().y;
          // Waits out the 0.5 s turn, then drops in 0.05 s.
          Tweens::DelayedCall(0.5f, [flying, y] {
            if (engine::Transform* m = flying.Get()) Tweens::MoveY(m, y, 0.05f);
          });
          return;
        }
        if (finish1) finish1.Invoke();
        Tweens::Path(me, Api::CreatBezierCurveFromTwoPoint(me->position(), to->position(), off, 10), 0.075f, path)
            .OnComplete([flying, finish2] {
              engine::Transform* m = flying.Get();
              if (!m) return;
              Tweens::LocalMoveY(m, m->localPosition().y - 2, 0.125f).OnComplete([finish2] {
                if (finish2) finish2.Invoke();
              });
            });
      });
}

void CourtGame::PutDown() {
  if (CourtGame* court = Inst.Get()) court->DoPutDown();
}

void CourtGame::PutGone() {
  if (CourtGame* court = Inst.Get()) court->DoPutGone();
}

// Starts the three officers 0.15 s apart. The first lands at 0.175 s and knocks the defendant
// over, the second sets off at 0.15 s, and the third at 0.3 s, settling at about 1.1 s. All of it
// fits in the 2 s before the result.
void CourtGame::DoPutDown() {
  if (!CheakRoom(*this).empty()) {
    // Without the three officers there is no arrest to play.
    engine::Log::Error("CourtGame: ", CheakRoom(*this), "; the defendant is let go");
    DoPutGone();
    return;
  }
  RappingHammer();
  // The handle is copied so that the delayed steps keep to this defendant even if Peaple::Driver
  // changes.
  engine::Handle<Peaple> defendant = Peaple::Driver;
  ED_Void fall = [defendant] {
    Common::PlaySoundEffect("Common:Body_Fall");
    if (Peaple* d = defendant.Get()) {
      const Vector3 e = d->transform()->localEulerAngles();
      Tweens::LocalRotate(d->transform(), Vector3(e.x, e.y, -90), 0.075f);
    }
  };
  // Runs as the first officer's finish2, at about 0.375 s (0.175 + 0.075 + 0.125), and lowers the
  // defendant by the same 2 units the officer has just sunk.
  ED_Void sink = [defendant] {
    if (Peaple* d = defendant.Get()) Tweens::LocalMoveY(d->transform(), d->transform()->localPosition().y - 2, 0.125f);
  };
  ManPoliceAction(manPolice[0].Get(), putDownPos1_1.Get(), putDownPos1_2.Get(), Peaple::State::PutDown, false, 0.175f, 0,
                  fall, sink);
  Later(0.15f, [this] {
    ManPoliceAction(manPolice[1].Get(), putDownPos2_1.Get(), putDownPos2_2.Get(), Peaple::State::PutDown, false, 0.175f,
                    0, nullptr, nullptr);
  });
  Later(0.3f, [this] {
    ManPoliceAction(manPolice[2].Get(), putDownPos3_1.Get(), putDownPos3_2.Get(), Peaple::State::PutDown2, true, 0.25f,
                    0, nullptr, nullptr);
  });
  DelayDoSomeThing::ShowGameResult(true, PutDownResultTime, [] { CourtGameUI::Close(); });
}

// Also the way out when the day cannot be played, so a missing defendant is allowed: the hammer
// still falls and the result still comes.
void CourtGame::DoPutGone() {
  RappingHammer();
  engine::Handle<Peaple> defendant = Peaple::Driver;
  if (Peaple* d = defendant.Get()) d->SetAction(Peaple::State::victory, true);
  Later(1.0f, [defendant] {
    if (Peaple* d = defendant.Get()) Tweens::LocalRotate(d->transform(), Vector3(0, -90, 0), 0.25f);
  });
  // Starts as the 0.25 s turn begun at 1.0 s ends. The walk takes 1.5 s and is over at 2.75 s,
  // just before the result at 3 s.
  Later(1.25f, [defendant] {
    Peaple* d = defendant.Get();
    if (!d) return;
    d->SetAction(Peaple::State::walk, true);
    Tweens::LocalMoveX(d->transform(), d->transform()->localPosition().x - 2.5f, 1.5f).SetEase(engine::Ease::Linear);
  });
  DelayDoSomeThing::ShowGameResult(true, PutGoneResultTime, [] { CourtGameUI::Close(); });
}

}  // namespace game
