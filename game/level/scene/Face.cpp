#include "game/level/scene/Face.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/Api.h"
#include "game/core/DelayDoSomeThing.h"

namespace game {

namespace {
constexpr float kBlinkMin = 1.5f;
constexpr float kBlinkMax = 3.0f;
constexpr float kBlinkHalf = 0.25f;
}  // namespace

void Face::Awake() { face = gameObject()->GetComponent<engine::SkinnedMeshRenderer>(); }

void Face::Start() { Blink(); }

engine::SkinnedMeshRenderer* Face::Mesh() const { return face.Get(); }

void Face::SetWeight(int shape, float value) {
  if (engine::SkinnedMeshRenderer* m = face.Get()) m->SetBlendShapeWeight(shape, value);
}

void Face::SetNormalFace(FaceType _normalFace) {
  normalFace = _normalFace;
  SetMouth(normalFace);
}

void Face::SetMouth(FaceType faceType) {
  SetWeight(shuohua, 0);
  SetWeight(weixiao, 0);
  SetWeight(ku, 0);
  // Only the smile and the cry are resting mouths; anything else leaves the mouth neutral.
  if (faceType == weixiao || faceType == ku) SetWeight(faceType, 100);
}

void Face::Take(float time) {
  if (IsTaking) return;
  TakeAnimationNumber = 0;
  IsTaking = true;
  takeTime = time * 0.125f;
  SetWeight(shuohua, 0);
  SetWeight(weixiao, 0);
  SetWeight(ku, 0);
  TakeCycle();
}

void Face::TakeCycle() {
  engine::Handle<Face> self(this);
  DoFaceAnimation(shuohua, 100, takeTime, [self] {
    Face* f = self.Get();
    if (!f) return;
    f->TakeAnimationNumber += 1;
    if (f->TakeAnimationNumber < MaxTakeAnimationNumber) {
      f->TakeCycle();
      return;
    }
    f->IsTaking = false;
    f->SetMouth(f->normalFace);
  });
}

void Face::DoFaceAnimation(FaceType faceType, int targetValue, float time, ED_Void finishCall) {
  engine::Handle<Face> self(this);
  const int shape = faceType;
  auto set = [self, shape](int v) {
    if (Face* f = self.Get()) f->SetWeight(shape, static_cast<float>(v));
  };
  Api::ValueToValue(0, targetValue, time, 0, set, [self, shape, targetValue, time, set, finishCall] {
    if (!self) return;
    Api::ValueToValue(targetValue, 0, time, 0, set, [finishCall] {
      if (finishCall) finishCall.Invoke();
    });
  });
}

void Face::Blink() {
  if (!face) return;  // a face without its mesh never blinks
  engine::Handle<Face> self(this);
  DelayDoSomeThing::DoThing(
      engine::Random::RangeFloat(kBlinkMin, kBlinkMax),
      [self] {
        Face* f = self.Get();
        if (!f || !f->face) return;
        f->DoFaceAnimation(zhayan, 100, kBlinkHalf, [self] {
          if (Face* g = self.Get()) g->Blink();
        });
      },
      engine::Handle<engine::Object>(this));
}

}  // namespace game
