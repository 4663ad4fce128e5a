#pragma once
// Weak handle to an engine object: answers null once the object is destroyed.
// Hold these (never raw pointers) for anything that must be reached in a later frame.
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object ? object->Id() : ObjectId{}) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Handle(const Handle<U>& other) : id_(other.Id()) {}

  // The object, or null when it is gone.
  T* Get() const { return static_cast<T*>(ObjectTable::Lookup(id_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsNull() const { return Get() == nullptr; }
  void Reset() { id_ = {}; }
  ObjectId Id() const { return id_; }

  bool operator==(const Handle& other) const { return id_ == other.id_; }
  bool operator==(std::nullptr_t) const { return IsNull(); }
  bool operator==(const T* object) const { return Get() == object; }

  // Downcast: null when the object is not a U.
  template <class U>
  Handle<U> As() const {
    return Handle<U>(dynamic_cast<U*>(Get()));
  }

 private:
  ObjectId id_;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
  size_t operator()(const engine::Handle<T>& h) const noexcept {
    return (static_cast<size_t>(h.Id().index) << 32) ^ h.Id().generation;
  }
};
