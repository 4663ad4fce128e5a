#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(EngineConfig config) : config_(config), random_(config.seed), previous_(g_current) {
  g_current = this;
  // A new run: the process-wide values of the last one go back to where they started.
  Statics::ResetAll();
  screen_.Resize(config.screenWidth, config.screenHeight);
  world_ = std::make_unique<World>();
}

Engine::~Engine() {
  // Objects go first (their OnDestroy may still use services), then services in reverse order.
  world_->Clear();
  // A service's destructor may ask for another service; walk by index, newest first, until none is left.
  while (!serviceOrder_.empty()) {
    const std::type_index last = serviceOrder_.back();
    serviceOrder_.pop_back();
    auto it = services_.find(last);
    if (it == services_.end()) continue;
    std::unique_ptr<EngineService> doomed = std::move(it->second);
    services_.erase(it);
    doomed.reset();
  }
  world_.reset();
  g_current = previous_;
}

Engine& Engine::Current() {
  if (!g_current) {
    Log::Error("no engine is running");
    std::abort();
  }
  return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

int Engine::AddHook(FramePhase phase, std::function<void()> hook) {
  hooks_.push_back({nextHookId_, phase, std::move(hook)});
  return nextHookId_++;
}

void Engine::RemoveHook(int id) {
  for (Hook& h : hooks_)
    if (h.id == id) h.fn = nullptr;  // removed after the current pass
}

void Engine::RunHooks(FramePhase phase) {
  const size_t count = hooks_.size();
  for (size_t i = 0; i < count; ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
    auto fn = hooks_[i].fn;  // a hook may add hooks
    fn();
  }
}

void Engine::Step(float realDelta) {
  time_.Advance(config_.fixedStep ? config_.fixedDelta : realDelta);
  input_.BeginFrame();
  RunHooks(FramePhase::Input);
  world_->RunStartAndUpdate();
  RunHooks(FramePhase::Update);
  routines_.Tick(time_);
  RunHooks(FramePhase::Routines);
  RunHooks(FramePhase::Tweens);
  world_->RunLateUpdate();
  RunHooks(FramePhase::LateUpdate);
  RunHooks(FramePhase::Physics);
  RunHooks(FramePhase::Render);
  world_->FlushDestroyed();
  RunHooks(FramePhase::EndOfFrame);
  world_->FlushSceneLoad();
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.fn; }), hooks_.end());
}

void Engine::RunFrames(int frames) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

void Engine::RunSeconds(float seconds) {
  const double end = time_.unscaledTime + seconds - 1e-6;
  while (time_.unscaledTime < end && !quitRequested_) Step();
}

int Screen::width() { return Engine::Current().screen().width; }
int Screen::height() { return Engine::Current().screen().height; }
float Screen::dpi() { return Engine::Current().screen().dpi; }
Rect Screen::safeArea() { return Engine::Current().screen().safeArea; }

}  // namespace engine
