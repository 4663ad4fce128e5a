#pragma once
// Steps the enabled animators and then the timeline directors once a frame, after Update (so
// what game code sets in Update shows this frame, and a timeline has the last word on the pose).
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

namespace engine {

class Animator;
class PlayableDirector;

class AnimationService : public EngineService {
 public:
  AnimationService();
  ~AnimationService() override;
  static AnimationService& Get();

  void Add(Animator* a);
  void Remove(Animator* a);
  void Add(PlayableDirector* d);
  void Remove(PlayableDirector* d);

 private:
  void Tick();

  std::vector<Handle<Animator>> animators_;
  std::vector<Handle<PlayableDirector>> directors_;
  // The lists as they stood when the frame's pass began (kept, so no pass allocates them anew).
  std::vector<Handle<Animator>> animatorsNow_;
  std::vector<Handle<PlayableDirector>> directorsNow_;
  bool ticking_ = false;
  int hook_ = 0;
};

}  // namespace engine
