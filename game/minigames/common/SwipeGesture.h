#pragma once
// The swipe of the two cutting games (the car cut and the rescue of a taped hostage): a press, a
// hold and a release of the primary pointer, and at the release the swipe's direction judged
// against a guide line as lines, whichever way each runs.
//
// Only a release whose press this gesture saw while it was listening is handed back: a press
// begun while the game was busy (the camera still moving to a panel, the red trail's block) has
// no press point of its own, and judging it from an older one cut or refused at random. A release
// at the press point (a tap) is no swipe either: it has no direction.
#include "engine/math/Math.h"

namespace game {

class SwipeGesture {
 public:
  // A swipe fits a line when the two, taken as lines, are this many degrees apart or less.
  static constexpr float MaxAngle = 30;
  // Shorter than this (screen pixels) a release is a tap, not a swipe.
  static constexpr float MinLength = 8;

  // What the pointer did this frame, for this gesture.
  struct Frame {
    bool began = false;  // a press began and was taken
    bool held = false;   // a taken press is held (the press frame too)
    bool ended = false;  // a taken press ended as a swipe: mouseDown and mouseUp are set
    bool tapped = false; // a taken press ended where it began: no swipe
    engine::Vector3 point{0, 0, 0};  // the pointer's screen point (pixels, z 0)
  };

  // Reads the pointer once a frame. While `listening` is false no press is taken, and a press
  // taken earlier is dropped at its release.
  Frame Read(bool listening);

  // Forgets a press being held: its release will not be handed back.
  void Drop() { pressSeen = false; }
  bool Pressing() const { return pressSeen; }

  // The last swipe handed back: from the press point to the release point (pixels, z 0).
  engine::Vector3 Swipe() const { return mouseUp - mouseDown; }

  static bool Fits(const engine::Vector3& swipe, const engine::Vector3& line);
  static bool IsTap(const engine::Vector3& swipe);

  engine::Vector3 mouseDown{0, 0, 0};
  engine::Vector3 mouseUp{0, 0, 0};

 private:
  bool pressSeen = false;
};

}  // namespace game
