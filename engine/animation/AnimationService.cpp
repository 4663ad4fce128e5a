/*
 * Keeps handles to the registered animators and directors and steps them from one hook in the
 * engine's Update phase. Components put themselves on the lists, and Tick drops the handles that
 * have gone null before it walks a copy.
 */
#include "engine/animation/AnimationService.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"

namespace engine {

namespace {
// Compares the objects the handles point to, so adding twice still gives one step per frame.
template <class T>
void AddOnce(std::vector<Handle<T>>& list, T* item) {
  for (const auto& h : list)
    if (h.Get() == item) return;
  list.emplace_back(item);
}
template <class T>
void RemoveItem(std::vector<Handle<T>>& list, T* item) {
  std::erase_if(list, [item](const Handle<T>& h) { return h.IsNull() || h.Get() == item; });
}
}  // namespace

AnimationService::AnimationService() { hook_ = Engine::Current().AddHook(FramePhase::Update, [this] { Tick(); }); }

AnimationService::~AnimationService() {
  // The engine may already be gone here, and then there is no hook to take off.
  if (Engine* e = Engine::TryCurrent()) e->RemoveHook(hook_);
}

AnimationService& AnimationService::Get() { return Engine::Current().Service<AnimationService>(); }

void AnimationService::Add(Animator* a) { AddOnce(animators_, a); }
void AnimationService::Remove(Animator* a) { RemoveItem(animators_, a); }
void AnimationService::Add(PlayableDirector* d) { AddOnce(directors_, d); }
void AnimationService::Remove(PlayableDirector* d) { RemoveItem(directors_, d); }

void AnimationService::Tick() {
  const TimeState& t = Engine::Current().time();
  // Event handlers may add, remove or destroy anything: walk copies of the handles (the kept
  // ones, unless a handler stepped the frame again inside this pass).
  std::vector<Handle<Animator>> ownAnimators;
  std::vector<Handle<PlayableDirector>> ownDirectors;
  // Only the outermost pass may use the kept copies: a nested one refilling them would change the
  // vector the outer loop is walking.
  const bool nested = ticking_;
  ticking_ = true;
  auto& animators = nested ? ownAnimators : animatorsNow_;
  auto& directors = nested ? ownDirectors : directorsNow_;
  std::erase_if(animators_, [](const Handle<Animator>& h) { return h.IsNull(); });
  animators = animators_;
  for (const auto& h : animators)
    if (Animator* a = h.Get(); a && a->isActiveAndEnabled()) a->Advance(a->useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
  // Copied after the animators have run, so a director added by an animator's event handler still
  // steps in this pass, while an animator added that way waits for the next.
  std::erase_if(directors_, [](const Handle<PlayableDirector>& h) { return h.IsNull(); });
  directors = directors_;
  for (const auto& h : directors)
    if (PlayableDirector* d = h.Get(); d && d->isActiveAndEnabled())
      d->Advance(d->useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
  if (!nested) ticking_ = false;
}

}  // namespace engine
