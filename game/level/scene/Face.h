#pragma once
// The blend-shape face of a person or of the officer: blinking by itself, a talking mouth on
// request, and a resting mouth (neutral, smile or cry).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/ED_Void.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class Face : public engine::Component {
 public:
  ENGINE_COMPONENT(Face, void)
  static void Describe(engine::TypeBuilder<Face>&) {}

  // The value is the blend-shape index on the head mesh.
  enum FaceType { normalmouth = -1, zhayan = 0, weixiao = 1, shuohua = 2, ku = 3 };

  static constexpr int MaxTakeAnimationNumber = 4;

  void SetNormalFace(FaceType _normalFace);
  void SetMouth(FaceType faceType);
  // Talks for `time` seconds: four open-and-close cycles of the mouth. Ignored while talking.
  void Take(float time);

  FaceType GetNormalFace() const { return normalFace; }
  bool IsTalking() const { return IsTaking; }
  engine::SkinnedMeshRenderer* Mesh() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void TakeCycle();
  void DoFaceAnimation(FaceType faceType, int targetValue, float time, ED_Void finishCall);
  void Blink();
  void SetWeight(int shape, float value);

  engine::Handle<engine::SkinnedMeshRenderer> face;
  FaceType normalFace = normalmouth;
  bool IsTaking = false;
  int TakeAnimationNumber = 0;
  float takeTime = 0;
};

}  // namespace game
