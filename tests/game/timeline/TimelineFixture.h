#pragma once
// A scripted day loaded by the level flow: the gateway past its ready signal (no interstitials),
// the camera with its controller, the runner of delayed calls, and a spy on the map's root that
// counts every timeline event reaching the controller.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../sdk/GatewayFixture.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "game/core/CameraManager.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/GameManger.h"

// Hears the same timeline events as the controller beside it.
class EventSpy : public engine::Component {
 public:
  ENGINE_COMPONENT(EventSpy, void)
  static void Describe(engine::TypeBuilder<EventSpy>& t) {
    t.Method("ShowSliderUI", &EventSpy::OnShowSliderUI)
        .Method("CloseOffenderAnimator", &EventSpy::OnCloseOffenderAnimator)
        .Method("CameraMove", &EventSpy::OnCameraMove)
        .Method("ShowGameResult", &EventSpy::OnShowGameResult);
  }
  std::map<std::string, int> calls;
  std::map<std::string, double> lastAt;  // game time of the last call

 private:
  void Note(const char* m);
  void OnShowSliderUI() { Note("ShowSliderUI"); }
  void OnCloseOffenderAnimator() { Note("CloseOffenderAnimator"); }
  void OnCameraMove() { Note("CameraMove"); }
  void OnShowGameResult() { Note("ShowGameResult"); }
};

class TimelineDayTest : public GatewayTest {
 protected:
  static constexpr int Map1Level = 1009;  // day 9, map 8
  static constexpr int Map2Level = 1027;  // day 27, map 23

  TimelineDayTest() {
    engine::SdkConfig c = Config();
    c.ads.interstitial.fill = engine::FillSchedule::Never();
    Restart(c);
    engine::TypeRegistry::Add<EventSpy>();
    engine::Resources::SetRoot("");
    (void)engine::EventSystem::Current();
    engine::GameObject::Create("DelayDoSomeThing")->AddComponent<game::DelayDoSomeThing>();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // The game scene's start pose: the camera keeps its world turn when a stage takes it over.
    cam->transform()->SetPosition({0, 3.2f, -7});
    cam->transform()->SetEulerAngles({12, 0, 0});
    cam->AddComponent<engine::Camera>();
    cam->AddComponent<game::CameraManager>();
    game::GameManger::SetMaxLevel();
    Eng().RunSeconds(1.1f);
  }

  // Loads the day; the spy joins the map's root before its first frame.
  void PlayDay(int levelId) {
    mark = Pub().AnalyticsMark();
    game::GameManger::LevelId = levelId;
    game::GameManger::LoadLevel();
    engine::GameObject* level = game::GameManger::level.Get();
    ASSERT_NE(level, nullptr);
    spy = level->AddComponent<EventSpy>();
    director = level->GetComponent<engine::PlayableDirector>();
    ASSERT_NE(director, nullptr);
    dayStart = Eng().time().time;
  }
  void RunUntilDayTime(double seconds) {
    while (Eng().time().time - dayStart < seconds - 1e-6) Eng().Step();
  }
  // The director's time in frames.
  double Frame() const { return director->time() * 60.0; }
  int Calls(const std::string& m) const { return spy->calls.count(m) ? spy->calls.at(m) : 0; }

  std::uint64_t mark = 0;
  double dayStart = 0;
  EventSpy* spy = nullptr;
  engine::PlayableDirector* director = nullptr;
};

inline void EventSpy::Note(const char* m) {
  ++calls[m];
  lastAt[m] = engine::Engine::Current().time().time;
}
