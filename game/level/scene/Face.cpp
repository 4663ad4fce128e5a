/*
 * Animates the blend shapes of a head mesh along two independent chains of timed weight changes.
 * Start arms a blink that arms the next one when it has ended, while Take runs a series of mouth
 * cycles and then gives the mouth back to its resting shape. Both chains go through
 * DoFaceAnimation, and the writes end in SetWeight, which skips a mesh that is gone.
 */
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
  // One eighth, because each of the four cycles has an opening and a closing ramp: Take(2) gives
  // ramps of 0.25 s, and 4 x 2 x 0.25 is 2 s again. The factor must change together with
  // MaxTakeAnimationNumber.
  takeTime = time * 0.125f;
  SetWeight(shuohua, 0);
  SetWeight(weixiao, 0);
  SetWeight(ku, 0);
  TakeCycle();
}

void Face::TakeCycle() {
  DoFaceAnimation(shuohua, 100, takeTime, Guard([this] {
    TakeAnimationNumber += 1;
    if (TakeAnimationNumber < MaxTakeAnimationNumber) {
      TakeCycle();
      return;
    }
    IsTaking = false;
    SetMouth(normalFace);
  }));
}

void Face::DoFaceAnimation(FaceType faceType, int targetValue, float time, ED_Void finishCall) {
  const int shape = faceType;
  auto set = Guard([this, shape](int v) { SetWeight(shape, static_cast<float>(v)); });
  // The way back starts from the completion of the way up, so finishCall runs once the weight is
  // at 0 again.
  Api::ValueToValue(0, targetValue, time, 0, set, Guard([targetValue, time, set, finishCall] {
    Api::ValueToValue(targetValue, 0, time, 0, set, [finishCall] {
      if (finishCall) finishCall.Invoke();
    });
  }));
}

void Face::Blink() {
  if (!face) return;  // a face without its mesh never blinks
  DelayDoSomeThing::DoThing(
      engine::Random::RangeFloat(kBlinkMin, kBlinkMax),
      Guard([this] {
        if (!face) return;
        DoFaceAnimation(zhayan, 100, kBlinkHalf, Guard([this] { Blink(); }));
      }),
      engine::Handle<engine::Object>(this));
}

}  // namespace game
