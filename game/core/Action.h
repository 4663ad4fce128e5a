#pragma once
// A listener that can be removed again by naming the same key and name, as screens do when they
// close. The list it joins is a signal (see DataHelp); a component rather listens with
// Component::Listen, whose connection ends with it.
#include <functional>
#include <string>

namespace game {

template <class... Args>
class BasicAction {
 public:
  BasicAction() = default;

  // `key` names the listener for a later removal (any stable address, such as the owner).
  static BasicAction Keyed(const void* key, std::string name, std::function<void(Args...)> fn) {
    BasicAction a;
    a.target_ = key;
    a.method_ = std::move(name);
    a.fn_ = std::move(fn);
    return a;
  }

  void Call(Args... args) const {
    if (fn_) fn_(args...);
  }
  void operator()(Args... args) const { Call(args...); }
  bool operator==(const BasicAction& other) const { return target_ == other.target_ && method_ == other.method_; }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  const std::function<void(Args...)>& Function() const { return fn_; }

 private:
  const void* target_ = nullptr;
  std::string method_;
  std::function<void(Args...)> fn_;
};

// A change listener without arguments.
using Action = BasicAction<>;
// A readiness listener, told whether something is available.
using ReadyAction = BasicAction<bool>;

}  // namespace game
