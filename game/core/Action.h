#pragma once
// A listener that can be removed again by naming the same target and method, as screens do when
// they close. A listener made from a plain function carries a key of its own choosing instead.
#include <cstring>
#include <functional>
#include <string>

namespace game {

class Action {
 public:
  Action() = default;

  template <class T>
  static Action Of(T* target, void (T::*method)()) {
    Action a;
    a.target_ = target;
    a.method_.assign(reinterpret_cast<const char*>(&method), sizeof(method));
    a.fn_ = [target, method] { (target->*method)(); };
    return a;
  }
  // `key` names the listener for a later removal (any stable address, such as the owner).
  static Action Keyed(const void* key, std::string name, std::function<void()> fn) {
    Action a;
    a.target_ = key;
    a.method_ = std::move(name);
    a.fn_ = std::move(fn);
    return a;
  }

  void operator()() const {
    if (fn_) fn_();
  }
  bool operator==(const Action& other) const { return target_ == other.target_ && method_ == other.method_; }
  explicit operator bool() const { return static_cast<bool>(fn_); }

 private:
  const void* target_ = nullptr;
  std::string method_;
  std::function<void()> fn_;
};

}  // namespace game
