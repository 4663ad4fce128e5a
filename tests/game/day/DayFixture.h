#pragma once
// The whole game from its first scene over the shipped content, played as a player plays it:
// taps and slider moves on what is on screen, through the automation driver. The SDK stand-in is
// ready after half a second, rewarded videos are filled and close by themselves, and no
// interstitial is ever filled, so nothing but the game's own screens comes between the days.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../core/GameFixture.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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
#include "game/level/scene/Map.h"
#include "game/level/scene/Peaple.h"
#include "game/level/ui/LevelUI.h"
#include "game/progression/GameResult.h"
#include "game/progression/HomeUI.h"
#include "game/progression/SignInUI.h"
#include "game/sdk/QuorvaneHelper.h"

class DayTest : public GameFixture {
 protected:
  ~DayTest() override { engine::SdkServices::UseConfig(std::nullopt); }

  // The game started over a save that `save` writes (progress, money, the daily-bonus date);
  // returns once the first day's interface is up and the loading screen gone.
  void Launch(const std::function<void()>& save = {}) {
    engine::SdkConfig c;
    c.publisher.readyAfterSeconds = 0.5;
    c.ads.autoClose = true;
    c.ads.interstitial.loadSeconds = 0;
    c.ads.interstitial.fill = engine::FillSchedule::Never();
    c.ads.rewardedVideo.loadSeconds = 0;
    engine::SdkServices::UseConfig(c);
    StartEngine();
    if (save) save();
    ASSERT_TRUE(engine::Resources::LoadSceneNow("Game/Scenes/StartScene"));
    ASSERT_TRUE(Until([] { return game::LevelUI::Inst && !game::LoadingUI::Inst; }, 10)) << "no day came up";
    Driver().Seed(7);
  }

  // A save that has won the days before `level` and collected today's bonus.
  void LaunchAt(int level, bool bonusCollected = true) {
    Launch([level, bonusCollected] {
      if (level > 1001) game::UserData::FinishLevel(level);
      if (bonusCollected) game::UserData::SetGetDaybonusDate();
    });
  }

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
    if (!Shown(node)) return false;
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
  void Wait(double seconds) { Driver().Wait(seconds); }
  // Frames until `done` holds, at most `seconds`; whether it came.
  bool Until(const std::function<bool()>& done, double seconds) {
    const double end = Eng().time().time + seconds;
    while (!done()) {
      if (Eng().time().time > end) return false;
      Eng().Step();
    }
    return true;
  }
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
         trunkPassed = false;
    std::string decision;  // "arrest", "release", "search", "cut" or "" when none could be made
    bool Guilty() const { return fake || plateDiffers || photoRed || wanted || contraband; }
  };
  std::vector<CarSeen> seen;
  std::string wantedPhoto;  // the picture of the day's wanted notice, once tapped away
  // Stands in for a mini-game the game cannot play yet: called with the button that started it.
  std::function<void(const std::string&)> unplayable;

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
          return UI() && Shown(UI()->gameObject()) && (Usable(UI()->vqclick()) || Shown(UI()->vqwanted()) ||
                                                      game::Map::NowCar());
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
  // The driver at the window has handed over the card and the slider is up.
  bool AtTheWindow() {
    return Until([this] { return SliderShown() || Result(); }, 12) && !Result();
  }
  std::string PlateOnTheCar() {
    game::Car* car = game::Map::NowCar();
    return car && car->IDF ? car->IDF->text : "";
  }
  // Every glowing thing in the scene (a trunk door, a loose item) that a tap can reach.
  std::vector<engine::GameObject*> Glowing() {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* go : Eng().world().AllObjects())
      if (auto* o = go->GetComponent<engine::OutlineHighlight>(); o && o->visible()) out.push_back(go);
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
      if (Shown(UI()->vqcontraband())) car.contraband = true;
      if (Shown(UI()->vqcheakGroup())) car.trunkPassed = true;
      if (ButtonsUp() || (car.trunkPassed && SliderShown())) return;
      glow = Glowing();
      if (!glow.empty()) Tap(glow.front());
    }
  }
  // One car: the card checked against the car and the notice, the trunk if the checks leave the
  // verdict open, then the decision. False when the day could not go on.
  bool PlayCar() {
    if (!AtTheWindow()) return false;
    game::LevelUI* ui = UI();
    CarSeen car;
    game::Peaple* driver = ui->NowDriver.Get();
    Wait(0.6);  // the card slides in
    if (Shown(ui->vqfakeCard())) {
      car.fake = true;
      Tap(ui->vqfakeCard());
    } else if (Shown(ui->vqcarCardGroup())) {
      game::LevelUI_Card* card = ui->card.Get();
      Slide(0.05f);
      Wait(0.6);
      car.plateDiffers = TextOf(ui->vqidText()) != PlateOnTheCar();
      if (card && Usable(card->id->gameObject())) Tap(card->id->gameObject());
      if (!ButtonsUp()) {
        Slide(0.5f);
        Wait(0.6);
        if (card && Usable(card->head->gameObject())) Tap(card->head->gameObject());
        car.photoRed = Mark(ui->vqcarTarget_head_Image()) == 'r';
        car.wanted = !wantedPhoto.empty() && ui->vqheadPic_Image()->sprite() == wantedPhoto;
      }
    }
    Wait(0.3);
    if (!ButtonsUp()) SearchTheTrunk(car);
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
  // Through the result screen's panels without videos, to the next day (or the replay).
  bool LeaveTheResult() {
    return Until(
        [this] {
          game::GameResult* r = Result();
          if (!r) return true;
          for (engine::GameObject* b : {r->vqCollect(), r->vqclam(), r->vqAccelerateNoThanks(), r->vqNewSkinNoThank(),
                                        r->vqToolToSkinNoThank(), r->vqgetit(), r->vqnext(), r->vqreplay()})
            if (Usable(b)) {
              Tap(b);
              break;
            }
          Wait(0.25);
          return false;
        },
        30);
  }
};

