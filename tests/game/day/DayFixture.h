#pragma once
// The whole game from its first scene over the shipped content, played as a player plays it:
// taps and slider moves on what is on screen, through the automation driver. The SDK stand-in is
// ready after half a second, rewarded videos are filled and close by themselves, and no
// interstitial is ever filled, so nothing but the game's own screens comes between the days.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../core/GameFixture.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/SdkServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManger.h"
#include "game/core/LoadingUI.h"
#include "game/core/UserData.h"
#include "game/level/scene/Car.h"
#include "engine/render/Camera.h"
#include "game/level/scene/Map.h"
#include "game/level/scene/Map1.h"
#include "game/level/scene/Map2.h"
#include "game/level/scene/Peaple.h"
#include "game/level/scene/TrunkTap.h"
#include "game/level/ui/LevelUI.h"
#include "game/level/ui/MapUi1.h"
#include "game/level/ui/MapUi2.h"
#include "game/minigames/breakcar/BreakCarGame.h"
#include "game/minigames/breakcar/BreakCarGame_Button.h"
#include "game/minigames/breakcar/BreakCarGame_Rocker.h"
#include "game/minigames/court/CourtGameUI.h"
#include "game/progression/GameResult.h"
#include "game/progression/HomeUI.h"
#include "game/progression/SignInUI.h"
#include "game/sdk/QuorvaneHelper.h"

// Noon of a fixed summer day, moving on with the wall clock from the moment it is made.
class NoonClock final : public engine::Clock {
 public:
  NoonClock() {
    std::tm noon{};
    noon.tm_year = 2026 - 1900;
    noon.tm_mon = 5;
    noon.tm_mday = 15;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    noon_ = std::chrono::system_clock::from_time_t(std::mktime(&noon));
  }
  TimePoint Now() const override { return noon_ + (std::chrono::system_clock::now() - started_); }

 private:
  TimePoint started_ = std::chrono::system_clock::now();
  TimePoint noon_;
};

class DayTest : public GameFixture {
 public:
  // The players of the mini-games (tests/game/playthrough) act through these too.
  using GameFixture::Eng;
  ~DayTest() override { engine::SdkServices::UseConfig(std::nullopt); }

  // The game started over a save that `save` writes (progress, money, the daily-bonus date);
  // returns once the first day is up (its interface, or a scripted day's stage) and the loading
  // screen gone.
  void Launch(const std::function<void()>& save = {}) {
    engine::SdkConfig c;
    c.publisher.readyAfterSeconds = 0.5;
    c.ads.autoClose = true;
    c.ads.interstitial.loadSeconds = 0;
    c.ads.interstitial.fill = engine::FillSchedule::Never();
    c.ads.rewardedVideo.loadSeconds = 0;
    engine::SdkServices::UseConfig(c);
    StartEngine();
    // The device's calendar stands at noon, whenever the test runs: a day played across the
    // real midnight would find tomorrow's bonus due half-way through.
    engine::Device::Current().SetClock(std::make_shared<NoonClock>());
    if (save) save();
    ASSERT_TRUE(engine::Resources::LoadSceneNow("Game/Scenes/StartScene"));
    ASSERT_TRUE(Until([] { return (game::LevelUI::Inst || ScriptedDay()) && !game::LoadingUI::Inst; }, 10))
        << "no day came up";
    Driver().Seed(7);
  }

  // A save that has won the days before `level` and collected today's bonus.
  void LaunchAt(int level, bool bonusCollected = true) {
    Launch([level, bonusCollected] {
      if (level > 1001) game::UserData::FinishLevel(level);
      if (bonusCollected) game::UserData::SetGetDaybonusDate();
    });
  }

  // One of the two scripted days, which have a stage and a screen of their own instead of the
  // checkpoint's interface.
  static bool ScriptedDay() { return game::Map1::Inst || game::Map2::Inst; }

  engine::AutomationDriver& Driver() { return engine::AutomationDriver::Of(Eng()); }
  engine::LocalPublisherSdk& Pub() { return engine::SdkServices::Current().publisher(); }

  // The node's path from its scene root, as the driver names it.
  static std::string PathOf(const engine::GameObject* go) {
    std::string path;
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
      path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return path;
  }
  static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
  static std::string TextOf(engine::GameObject* node) {
    engine::Text* t = node ? node->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  static bool Usable(engine::GameObject* node) {
    engine::Button* b = node ? node->GetComponent<engine::Button>() : nullptr;
    return Shown(node) && b && b->IsInteractable();
  }
  // A tap where a finger would make it; false (with the reason in the test's output) when the
  // node cannot be reached.
  bool Tap(engine::GameObject* node) {
    // A full-screen ad takes every touch until it closes: the player waits for it.
    if (!Shown(node) || Eng().input().pointerCovered()) return false;
    const nlohmann::json reply = Driver().Tap(PathOf(node));
    if (!engine::AutomationDriver::IsOk(reply)) ADD_FAILURE() << "tap " << PathOf(node) << ": " << reply.dump();
    return engine::AutomationDriver::IsOk(reply);
  }
  void Slide(float value) {
    game::LevelUI* ui = game::LevelUI::Inst.Get();
    ASSERT_TRUE(ui);
    const nlohmann::json reply = Driver().Slider(PathOf(ui->vqSlider()), value);
    ASSERT_TRUE(engine::AutomationDriver::IsOk(reply)) << reply.dump();
  }
  void Wait(double seconds) {
    if (interlude) Until([] { return false; }, seconds);
    else Driver().Wait(seconds);
  }
  // Frames until `done` holds, at most `seconds`; whether it came. A game that opens meanwhile is
  // played through first (see `interlude`), and the time it took is not counted.
  bool Until(const std::function<bool()>& done, double seconds) {
    double end = Eng().time().time + seconds;
    while (!done()) {
      if (Eng().time().time > end) return false;
      if (const double before = Eng().time().time; Interlude()) {
        end += Eng().time().time - before;
        continue;
      }
      Eng().Step();
    }
    return true;
  }
  // A game that opens in the middle of the day (the trunk's bomb, the hood's engine, a chase after
  // an arrest): whenever the player waits, this is asked whether such a game is up, and plays it
  // through when it is (true then). Not asked again while it plays.
  std::function<bool()> interlude;
  bool Interlude() {
    if (!interlude || inInterlude_) return false;
    inInterlude_ = true;
    const bool played = interlude();
    inInterlude_ = false;
    return played;
  }
  bool inInterlude_ = false;
  double Now() { return Eng().time().time; }

  game::LevelUI* UI() { return game::LevelUI::Inst.Get(); }
  game::GameResult* Result() { return game::GameResult::Inst.Get(); }
  std::string Radio() { return UI() && Shown(UI()->vqinterphoneBubble()) ? TextOf(UI()->vqinterphoneBubbleText()) : "<none>"; }
  bool RadioGreen() {
    const engine::Color c = UI()->vqinterphoneBubbleText_Text()->color();
    return c.g > c.r;
  }
  bool SliderShown() {
    game::LevelUI* ui = UI();
    return ui && Shown(ui->vqSlider()) && ui->vqSliderTransform()->localPosition().x < 5000;
  }
  bool ButtonsUp() { return game::LevelUI::ChooseButtonIsShow(); }
  // The colour of an icon of the check strip: 'r' red, 'g' green, 'w' neither.
  static char Mark(engine::Image* icon) {
    if (!icon) return 'w';
    const engine::Color c = icon->color();
    if (c.r > c.g + 0.3f) return 'r';
    if (c.g > c.r + 0.3f) return 'g';
    return 'w';
  }

  // The "LevelOperation" steps, the level notices ("start", "win", "fail") and other events
  // sent since `mark`, in order.
  std::vector<std::string> Steps(std::uint64_t mark) {
    std::vector<std::string> out;
    for (const auto& r : Pub().Analytics().Since(mark))
      if (r.kind == engine::AnalyticsRecord::Kind::Event && r.name == "LevelOperation") out.push_back(r.values[2]);
    return out;
  }
  std::vector<std::string> Notices(std::uint64_t mark) {
    std::vector<std::string> out;
    for (const auto& r : Pub().Analytics().Since(mark)) {
      using K = engine::AnalyticsRecord::Kind;
      if (r.kind == K::LevelStarted) out.push_back("start " + std::to_string(r.level));
      if (r.kind == K::LevelCompleted) out.push_back("win " + std::to_string(r.level));
      if (r.kind == K::LevelFailed) out.push_back("fail " + std::to_string(r.level));
    }
    return out;
  }

  // ---- a player who goes by what the screen shows ----------------------------------------------

  // What the player saw of the car at the barrier and what he did.
  struct CarSeen {
    bool fake = false, plateDiffers = false, photoRed = false, wanted = false, contraband = false,
         trunkPassed = false, tip = false;
    std::string decision;  // "arrest", "release", "search", "cut" or "" when none could be made
    bool Guilty() const { return fake || plateDiffers || photoRed || wanted || contraband; }
  };
  std::vector<CarSeen> seen;
  std::string wantedPhoto;  // the picture of the day's wanted notice, once tapped away
  // Stands in for a mini-game the game cannot play yet: called with the button that started it.
  std::function<void(const std::string&)> unplayable;
  // Another place of the car to check when the card and the trunk have left the verdict open
  // (the hood).
  std::function<void(CarSeen&)> lookFurther;

  // From wherever the day opens (the home, the daily bonus, the start screen) to the start tap.
  bool ToTheStartScreen() {
    return Until(
        [this] {
          if (game::SignInUI* s = game::SignInUI::Inst.Get(); s && Shown(s->gameObject())) {
            if (Usable(s->vqnothanks())) Tap(s->vqnothanks());
            return false;
          }
          if (game::HomeUI* h = game::HomeUI::Inst.Get(); h && Shown(h->gameObject())) {
            if (Usable(h->vqBack())) Tap(h->vqBack());
            return false;
          }
          // A bonus map opens on its first car, or on its stand-alone game's panel.
          return UI() && Shown(UI()->gameObject()) && (Usable(UI()->vqclick()) || Shown(UI()->vqwanted()) ||
                                                      game::Map::NowCar() || Usable(UI()->vqScanCarGameMask()) ||
                                                      Usable(UI()->vqbreakCarGameMask()) || Usable(UI()->vqCourtGameMask()));
        },
        12);
  }
  // The start tap, and the wanted notice read and tapped away when the day has one.
  bool StartDay() {
    if (!ToTheStartScreen()) return false;
    if (Usable(UI()->vqclick()) && !Tap(UI()->vqclick())) return false;
    Wait(0.3);
    if (Shown(UI()->vqwanted()) && Shown(UI()->vqwantedMask())) {
      wantedPhoto = UI()->vqwanted_head_Image()->sprite();
      if (!Tap(UI()->vqwantedMask())) return false;
    }
    return true;
  }
  // The cars before the day's last leave the queue before the day starts (their trunks and hoods
  // hold games of their own, played elsewhere): the queue passes over cars that are gone.
  void QueueTheLastCarOnly() {
    std::vector<engine::Handle<game::Car>>& cars = game::Map::Inst->carList;
    for (size_t i = 0; i + 1 < cars.size(); ++i)
      if (game::Car* c = cars[i].Get()) engine::Object::Destroy(c->gameObject());
    Eng().RunFrames(1);
  }
  // The plate at the front, then the photo at the window, as far as the checks go, until the
  // decision buttons show; then the arrest, or the release when that is all they offer. `mark`
  // is taken in the analytics just before the decision's tap.
  bool CheckThenDecide(std::uint64_t& mark) {
    Wait(0.6);
    Slide(0.05f);
    Wait(0.6);
    game::LevelUI_Card* card = UI()->card.Get();
    if (card && Usable(card->id->gameObject())) Tap(card->id->gameObject());
    if (!Until([this] { return ButtonsUp(); }, 1)) {
      Slide(0.5f);
      Wait(0.6);
      if (card && Usable(card->head->gameObject())) Tap(card->head->gameObject());
    }
    if (!Until([this] { return ButtonsUp(); }, 3)) {
      ADD_FAILURE() << "no decision buttons";
      return false;
    }
    mark = Pub().AnalyticsMark();
    return Tap(Usable(UI()->vqarrest()) ? UI()->vqarrest() : UI()->vqrelese());
  }
  // The driver at the window has handed over the card and the slider is up.
  bool AtTheWindow() {
    return Until([this] { return SliderShown() || Result(); }, 12) && !Result();
  }
  std::string PlateOnTheCar() {
    game::Car* car = game::Map::NowCar();
    return car && car->IDF ? car->IDF->text : "";
  }
  // Every glowing thing in view (a trunk door, a loose item) that a tap can reach.
  std::vector<engine::GameObject*> Glowing() {
    std::vector<engine::GameObject*> out;
    engine::Camera* camera = engine::Camera::main();
    const engine::ScreenState& screen = Eng().screen();
    for (engine::GameObject* go : Eng().world().AllObjects())
      if (auto* o = go->GetComponent<engine::OutlineHighlight>(); o && o->visible()) {
        const engine::Vector3 p = camera ? camera->WorldToScreenPoint(go->transform()->position()) : engine::Vector3{};
        if (camera && p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(screen.width) &&
            p.y <= static_cast<float>(screen.height))
          out.push_back(go);
      }
    return out;
  }
  // Opens the rear trunk and takes what is in it, until the check ends one way or the other.
  void SearchTheTrunk(CarSeen& car) {
    Slide(1.0f);
    Wait(0.3);
    std::vector<engine::GameObject*> glow = Glowing();
    if (glow.empty()) return;
    Tap(glow.front());
    const double end = Now() + 10;
    while (Now() < end && !Result()) {
      Wait(0.6);
      if (Result() || !UI()) return;  // the trunk's game ended the day (the shoot-out)
      // The strip's trunk turns red for what the trunk hid: contraband, a bomb, a hostage.
      if (Shown(UI()->vqcontraband()) || Mark(UI()->vqcarTarget_Trunk_Image()) == 'r') car.contraband = true;
      if (Shown(UI()->vqcheakGroup())) car.trunkPassed = true;
      if (ButtonsUp() || (car.trunkPassed && SliderShown())) return;
      glow = Glowing();
      if (!glow.empty()) Tap(glow.front());
    }
  }
  // One car: the card checked against the car and the notice, the trunk if the checks leave the
  // verdict open, then the decision. False when the day could not go on.
  bool PlayCar() {
    // A game that opens as the car arrives (a patient, a burning car) may end the day while the
    // player waits: the day is over then, and the level's interface gone.
    if (!AtTheWindow()) return Result() != nullptr;
    game::LevelUI* ui = UI();
    CarSeen car;
    const auto ended = [&] {
      if (!Result() && UI()) return false;
      seen.push_back(car);
      return true;
    };
    game::Peaple* driver = ui->NowDriver.Get();
    Wait(0.6);  // the card slides in
    if (ended()) return true;
    // A note clipped to the card is the driver's to give: the player takes it.
    if (Usable(ui->vqCardMoneyBg())) {
      car.tip = true;
      Tap(ui->vqCardMoneyBg());
    }
    if (Shown(ui->vqfakeCard())) {
      car.fake = true;
      Tap(ui->vqfakeCard());
    } else if (Shown(ui->vqcarCardGroup())) {
      game::LevelUI_Card* card = ui->card.Get();
      Slide(0.05f);
      Wait(0.6);
      if (ended()) return true;
      // The card's plate against the car's; a rider with no plate goes by the check's mark.
      const std::string onTheCar = PlateOnTheCar();
      if (card && Usable(card->id->gameObject())) Tap(card->id->gameObject());
      car.plateDiffers = onTheCar.empty() ? Mark(ui->vqcarTarget_id_Image()) == 'r' : TextOf(ui->vqidText()) != onTheCar;
      if (!ButtonsUp()) {
        Slide(0.5f);
        Wait(0.6);
        if (ended()) return true;
        if (card && Usable(card->head->gameObject())) Tap(card->head->gameObject());
        car.photoRed = Mark(ui->vqcarTarget_head_Image()) == 'r';
        car.wanted = !wantedPhoto.empty() && ui->vqheadPic_Image()->sprite() == wantedPhoto;
      }
    }
    Wait(0.3);
    if (ended()) return true;
    if (!ButtonsUp()) SearchTheTrunk(car);
    if (ended()) return true;
    if (!ButtonsUp() && !Result() && lookFurther) lookFurther(car);
    if (!Until([this] { return ButtonsUp() || Result(); }, 3)) {
      seen.push_back(car);
      return false;
    }
    if (Result()) {
      seen.push_back(car);
      return true;
    }
    const auto pick = [&](const char* what, engine::GameObject* button) {
      car.decision = what;
      Tap(button);
    };
    if (Shown(ui->vqsearch()) || Shown(ui->vqcarCut())) {
      const bool search = Shown(ui->vqsearch());
      pick(search ? "search" : "cut", search ? ui->vqsearch() : ui->vqcarCut());
      if (unplayable) unplayable(car.decision);
      if (!Until([this] { return ButtonsUp() || Result(); }, 15) || Result()) {
        seen.push_back(car);
        return Result() != nullptr;
      }
      car.photoRed = true;  // the search found what the driver hid
    }
    if (car.Guilty() && Shown(ui->vqarrest()))
      pick("arrest", ui->vqarrest());
    else if (Shown(ui->vqrelese()))
      pick("release", ui->vqrelese());
    else
      pick("arrest", ui->vqarrest());
    seen.push_back(car);
    // The next driver at the window, or the day's end.
    return Until([this, driver] { return Result() || (UI() && UI()->NowDriver.Get() != driver && SliderShown()); }, 20);
  }
  // A whole day from its start screen to its result screen; whether it was won.
  std::optional<bool> PlayDay() {
    if (!StartDay()) return std::nullopt;
    while (!Result())
      if (!PlayCar()) return std::nullopt;
    return Result()->iswin;
  }
  // ---- the stand-alone days and the scripted days ------------------------------------------------

  // Where a scene object shows on the screen, in pixels.
  static engine::Vector2 PixelOf(engine::Transform* t) {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(t->position());
    return {p.x, p.y};
  }
  // A stand-alone day: the start tap, then a tap on the panel of the day's game, whichever it is.
  bool EnterTheDaysGame() {
    if (!ToTheStartScreen()) return false;
    if (Usable(UI()->vqclick()) && !Tap(UI()->vqclick())) return false;
    game::LevelUI* ui = UI();
    engine::GameObject* panel = nullptr;
    if (!Until(
            [&] {
              for (engine::GameObject* p : {ui->vqbreakCarGameMask(), ui->vqCourtGameMask(), ui->vqScanCarGameMask()})
                if (Usable(p)) panel = p;
              return panel != nullptr;
            },
            5))
      return false;
    return Tap(panel);
  }
  // The crusher: the press held until it has squeezed, the lever pulled down and let go, again and
  // again until the day's result comes.
  std::optional<bool> PlayBreakCar() {
    if (!EnterTheDaysGame()) return std::nullopt;
    return CrushTheCar();
  }
  std::optional<bool> CrushTheCar() {
    if (!Until([] { return game::BreakCarGame::Inst && game::BreakCarGame::Inst->button; }, 5)) return std::nullopt;
    for (int round = 0; round < 20 && !Result(); ++round) {
      game::BreakCarGame* g = game::BreakCarGame::Inst.Get();
      if (!g || !g->button) break;
      const engine::Vector2 press = PixelOf(g->button->transform());
      Driver().Press(press);
      Wait(2.0);
      Driver().Release(press);
      Wait(0.3);
      auto levers = game::GameManger::BreakCarGame ? game::GameManger::BreakCarGame->GetComponentsInChildren<game::BreakCarGame_Rocker>()
                                                   : std::vector<game::BreakCarGame_Rocker*>{};
      if (levers.empty() || !levers.front()->helpPos || Result()) continue;
      const engine::Vector2 at = PixelOf(levers.front()->helpPos.Get());
      Driver().Press(at);
      for (int i = 1; i <= 5; ++i) Driver().Move({at.x, at.y - 12.0f * static_cast<float>(i)});
      Wait(1.5);
      Driver().Release({at.x, at.y - 60});
      Wait(0.3);
    }
    if (!Until([this] { return Result() != nullptr; }, 4)) return std::nullopt;
    return Result()->iswin;
  }
  // The court: each time two answers are up, the first one not marked red.
  std::optional<bool> PlayCourt() {
    if (!EnterTheDaysGame()) return std::nullopt;
    return AnswerTheCourt();
  }
  std::optional<bool> AnswerTheCourt() {
    const double end = Now() + 60;
    while (!Result() && Now() < end) {
      game::CourtGameUI* c = game::CourtGameUI::Inst.Get();
      engine::GameObject* pick = nullptr;
      if (c)
        for (engine::GameObject* b : {c->vqchooseGreen1(), c->vqchooseGreen2()})
          if (!pick && Usable(b)) pick = b;
      if (pick) {
        Tap(pick);
        Wait(1.1);
      } else {
        Wait(0.25);
      }
    }
    if (!Result()) return std::nullopt;
    return Result()->iswin;
  }
  // A scripted day: its own card checked in the plate and face bands, the trunk tapped where the
  // camera shows it, and an arrest when the trunk held cash.
  template <class Ui>
  std::optional<bool> PlayScriptedDay(Ui* (*ui)()) {
    if (!Until([ui] { return ui() && Shown(ui()->vqSlider()); }, 15)) return std::nullopt;
    const auto slide = [&](float v) {
      Driver().Slider(PathOf(ui()->vqSlider()), v);
      Wait(0.7);
    };
    slide(0.5f);
    if (Usable(ui()->vqhead())) Tap(ui()->vqhead());
    slide(0.05f);
    if (Usable(ui()->vqid())) Tap(ui()->vqid());
    slide(1.0f);
    auto taps = game::GameManger::level ? game::GameManger::level->GetComponentsInChildren<game::TrunkTap>(true)
                                        : std::vector<game::TrunkTap*>{};
    if (taps.empty()) return std::nullopt;
    Driver().Tap(PathOf(taps.front()->gameObject()));
    Wait(0.5);
    bool cash = false;
    if constexpr (requires(Ui* u) { u->vqtake(); }) cash = Shown(ui()->vqtake());
    if (cash && Shown(ui()->vqSlider())) {
      slide(0.5f);
      if (Usable(ui()->vqarrest())) Tap(ui()->vqarrest());
    }
    if (!Until([this] { return Result() != nullptr; }, 30)) return std::nullopt;
    return Result()->iswin;
  }
  static game::MapUi1* MapUi1() { return game::MapUi1::Inst.Get(); }
  static game::MapUi2* MapUi2() { return game::MapUi2::Inst.Get(); }

  // Through the result screen's panels to the next day (or the replay); the acceleration video
  // taken when it is offered and `accelerate` (asked once, when it is) says so, none otherwise.
  bool LeaveTheResult(const std::function<bool()>& accelerate = {}) {
    std::optional<bool> take;
    return Until(
        [this, &accelerate, &take] {
          game::GameResult* r = Result();
          if (!r) return true;
          if (Eng().input().pointerCovered()) {  // the video plays to its end
            Wait(0.25);
            return false;
          }
          if (accelerate && Usable(r->vqAccelerate()) && !take) take = accelerate();
          if (take.value_or(false) && Usable(r->vqAccelerate())) {
            Tap(r->vqAccelerate());
            Wait(0.25);
            return false;
          }
          for (engine::GameObject* b : {r->vqCollect(), r->vqclam(), r->vqAccelerateNoThanks(), r->vqNewSkinNoThank(),
                                        r->vqToolToSkinNoThank(), r->vqgetit(), r->vqnext(), r->vqreplay()})
            if (Usable(b)) {
              Tap(b);
              break;
            }
          Wait(0.25);
          return false;
        },
        60);
  }
};

