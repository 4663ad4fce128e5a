#pragma once
// One running engine: the world, the clock, input, the random source, the routine runner,
// lazily created services and the frame loop.
//
// A frame runs: input, Start/Update, routines, tweens, LateUpdate, physics, render,
// end of frame (deferred destruction, then a pending scene load).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"

namespace engine {

enum class FramePhase { Input, Update, Routines, Tweens, LateUpdate, Physics, Render, EndOfFrame, Count };

struct EngineConfig {
  bool fixedStep = true;  // headless and tests: every frame is exactly 1/60 s
  float fixedDelta = 1.0f / 60.0f;
  uint64_t seed = 0x5eed;
  int screenWidth = 1080;
  int screenHeight = 1920;
};

// Base of the engine's lazily created services (tweens, physics, interface, SDK, ...).
class EngineService {
 public:
  virtual ~EngineService() = default;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process; one at a time.
  static Engine& Current();
  static Engine* TryCurrent();

  // One frame. With a fixed step the delta is ignored.
  void Step(float realDelta = 0);
  void RunFrames(int frames);
  // Runs frames until `seconds` of game time passed (at the fixed step).
  void RunSeconds(float seconds);

  World& world() { return *world_; }
  TimeState& time() { return time_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  RoutineRunner& routines() { return routines_; }
  ScreenState& screen() { return screen_; }
  const EngineConfig& config() const { return config_; }

  // Hooks of other modules into the frame loop; ids remove them.
  int AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(int id);

  // The service of type S, created on first use and destroyed with the engine (last made, first gone).
  template <class S>
  S& Service() {
    auto it = services_.find(std::type_index(typeid(S)));
    if (it != services_.end()) return static_cast<S&>(*it->second);
    auto owned = std::make_unique<S>();
    S& ref = *owned;
    services_.emplace(std::type_index(typeid(S)), std::move(owned));
    serviceOrder_.push_back(std::type_index(typeid(S)));
    return ref;
  }
  template <class S>
  S* FindService() {
    auto it = services_.find(std::type_index(typeid(S)));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  void RunHooks(FramePhase phase);

  EngineConfig config_;
  TimeState time_;
  Input input_;
  Random random_;
  ScreenState screen_;
  RoutineRunner routines_;
  std::unique_ptr<World> world_;
  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
  std::vector<std::type_index> serviceOrder_;
  bool quitRequested_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace engine
