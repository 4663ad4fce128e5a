/*
 * Turns queued raw events into per-frame pointer and back key state. The Inject methods only
 * append to the queue; BeginFrame drains it in order and sets the flags that stay fixed until the
 * next call. The static methods read the same state through the current engine.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"

namespace engine {

void Input::InjectPointerDown(Vector2 pixel, PointerSource source) { queue_.push_back({Event::Kind::Down, pixel, source}); }
void Input::InjectPointerMove(Vector2 pixel) { queue_.push_back({Event::Kind::Move, pixel, source_}); }
void Input::InjectPointerUp(Vector2 pixel) { queue_.push_back({Event::Kind::Up, pixel, source_}); }
void Input::InjectBackKey(bool down) {
  queue_.push_back({down ? Event::Kind::BackDown : Event::Kind::BackUp, {}, source_});
}

void Input::BeginFrame() {
  down_ = up_ = false;
  backDown_ = backUp_ = false;
  const Vector2 before = position_;
  // Back key events stay in the queue while the pointer is covered. Clearing held_ without setting
  // up_ also means that an Up arriving after the cover has gone reports no release.
  if (pointerCovered()) {
    std::erase_if(queue_, [](const Event& e) {
      return e.kind == Event::Kind::Down || e.kind == Event::Kind::Move || e.kind == Event::Kind::Up;
    });
    held_ = false;
  }
  bool pointerChanged = false, backChanged = false;
  while (!queue_.empty()) {
    const Event& e = queue_.front();
    const bool isPress = e.kind == Event::Kind::Down || e.kind == Event::Kind::Up;
    const bool isBack = e.kind == Event::Kind::BackDown || e.kind == Event::Kind::BackUp;
    // One change of each per frame; the rest waits.
    if ((isPress && pointerChanged) || (isBack && backChanged)) break;
    switch (e.kind) {
      case Event::Kind::Down:
        // A second Down while held is no new press, but it still moves the position and uses up
        // this frame's pointer change.
        if (!held_) {
          down_ = held_ = true;
          source_ = e.source;
        }
        position_ = e.pixel;
        pointerChanged = true;
        break;
      case Event::Kind::Up:
        if (held_) {
          up_ = true;
          held_ = false;
        }
        position_ = e.pixel;
        pointerChanged = true;
        break;
      case Event::Kind::Move:
        position_ = e.pixel;
        break;
      case Event::Kind::BackDown:
        if (!backHeld_) backDown_ = backHeld_ = true;
        backChanged = true;
        break;
      case Event::Kind::BackUp:
        if (backHeld_) {
          backUp_ = true;
          backHeld_ = false;
        }
        backChanged = true;
        break;
    }
    // e refers to the front element, so it must not be used after this.
    queue_.pop_front();
  }
  // A press frame reports no delta, so a drag starts at its press point.
  delta_ = down_ ? Vector2{0, 0} : position_ - before;
}

namespace {
Input& Now() { return Engine::Current().input(); }
}  // namespace

// Buttons other than 0 always read as not pressed.
bool Input::GetMouseButtonDown(int button) { return button == 0 && Now().pointerDown(); }
bool Input::GetMouseButton(int button) { return button == 0 && Now().pointerHeld(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Now().pointerUp(); }
Vector2 Input::mousePosition() { return Now().pointerPosition(); }
int Input::touchCount() { return Now().touching() ? 1 : 0; }
bool Input::GetBackKeyDown() { return Now().backKeyDown(); }

}  // namespace engine
