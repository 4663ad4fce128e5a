#pragma once
// The game's callback without arguments. One value may combine several targets, called in the
// order in which they were combined. A value is a signal that is never changed once made: copies
// share it, and combining makes a new one, so a target may even replace the callback it was
// called through.
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Signal.h"

namespace game {

class ED_Void {
 public:
  ED_Void() = default;
  ED_Void(std::nullptr_t) {}
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, ED_Void>>>
  ED_Void(F f) {
    std::function<void()> fn(std::move(f));
    if (!fn) return;
    signal_ = std::make_shared<engine::Signal<>>();
    signal_->Connect(std::move(fn)).Release();
  }

  ED_Void& operator+=(const ED_Void& other) {
    if (!other.signal_) return *this;
    if (!signal_) {
      signal_ = other.signal_;
      return *this;
    }
    auto combined = std::make_shared<engine::Signal<>>();
    combined->ConnectAllOf(*signal_);
    combined->ConnectAllOf(*other.signal_);
    signal_ = std::move(combined);
    return *this;
  }
  explicit operator bool() const { return signal_ != nullptr; }
  // The same value: copies of one callback (or both empty).
  bool operator==(const ED_Void&) const = default;

  void Invoke() const {
    if (auto signal = signal_) signal->Emit();
  }
  void operator()() const { Invoke(); }

 private:
  std::shared_ptr<engine::Signal<>> signal_;
};

}  // namespace game
