#pragma once
// The game's callback without arguments. One value may combine several targets, called in the
// order in which they were combined.
#include <functional>
#include <utility>
#include <vector>

namespace game {

class ED_Void {
 public:
  ED_Void() = default;
  ED_Void(std::nullptr_t) {}
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&>>>
  ED_Void(F f) {
    targets_.emplace_back(std::move(f));
  }

  ED_Void& operator+=(ED_Void other) {
    for (auto& t : other.targets_) targets_.push_back(std::move(t));
    return *this;
  }
  explicit operator bool() const { return !targets_.empty(); }

  void Invoke() const {
    // A copy: a target may replace the callback it was called through.
    auto targets = targets_;
    for (auto& t : targets)
      if (t) t();
  }
  void operator()() const { Invoke(); }

 private:
  std::vector<std::function<void()>> targets_;
};

}  // namespace game
