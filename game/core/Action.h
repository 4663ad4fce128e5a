#pragma once
// A listener that can be removed again by naming the same target and method, as screens do when
// they close. A listener made from a plain function carries a key of its own choosing instead.
#include <functional>
#include <string>

namespace game {

template <class... Args>
class BasicAction {
 public:
  BasicAction() = default;

  template <class T>
  static BasicAction Of(T* target, void (T::*method)(Args...)) {
    BasicAction a;
    a.target_ = target;
    a.method_.assign(reinterpret_cast<const char*>(&method), sizeof(method));
    a.fn_ = [target, method](Args... args) { (target->*method)(args...); };
    return a;
  }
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
