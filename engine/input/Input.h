#pragma once
// The primary pointer (first touch or mouse button 0) and the back key, frame by frame.
// Backends and tests inject raw events; each frame takes at most one press change of the pointer,
// so a press and a release injected together are seen in two frames, as a player's tap would be.
#include <deque>
#include <functional>

#include "engine/math/Math.h"

namespace engine {

enum class PointerSource { Mouse, Touch };

class Input {
 public:
  // Raw events, queued for the next frame.
  void InjectPointerDown(Vector2 pixel, PointerSource source = PointerSource::Touch);
  void InjectPointerMove(Vector2 pixel);
  void InjectPointerUp(Vector2 pixel);
  void InjectBackKey(bool down);

  // The input step of the frame.
  void BeginFrame();

  // Something drawn over the whole game (a full-screen ad) that takes every touch while the
  // function says so: the pointer's events are dropped, and a press held when it came is let go
  // without a release, so nothing beneath is tapped.
  void SetPointerCover(std::function<bool()> covered) { covered_ = std::move(covered); }
  bool pointerCovered() const { return covered_ && covered_(); }

  bool pointerDown() const { return down_; }        // pressed this frame
  bool pointerHeld() const { return held_; }        // held (including the press frame)
  bool pointerUp() const { return up_; }            // released this frame
  Vector2 pointerPosition() const { return position_; }  // pixels, origin bottom left
  Vector2 pointerDelta() const { return delta_; }
  PointerSource pointerSource() const { return source_; }
  bool touching() const { return held_ && source_ == PointerSource::Touch; }
  bool backKeyDown() const { return backDown_; }
  bool backKeyUp() const { return backUp_; }
  bool backKeyHeld() const { return backHeld_; }

  // Static views of the current engine's input, for game code.
  static bool GetMouseButtonDown(int button = 0);
  static bool GetMouseButton(int button = 0);
  static bool GetMouseButtonUp(int button = 0);
  static Vector2 mousePosition();
  static int touchCount();
  static bool GetBackKeyDown();

 private:
  struct Event {
    enum class Kind { Down, Move, Up, BackDown, BackUp } kind;
    Vector2 pixel;
    PointerSource source;
  };
  std::deque<Event> queue_;
  bool down_ = false, held_ = false, up_ = false;
  bool backDown_ = false, backUp_ = false, backHeld_ = false;
  Vector2 position_{0, 0};
  Vector2 delta_{0, 0};
  PointerSource source_ = PointerSource::Mouse;
  std::function<bool()> covered_;
};

}  // namespace engine
