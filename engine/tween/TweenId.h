#pragma once
// What a tween is tagged with so it can be found and killed later: an engine object (kept as its
// object id, so it never dangles and a destroyed object's id never matches a newer object),
// a text, or a number. Ids compare by value; a default id is "no id" and matches nothing.
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

class TweenId {
 public:
  TweenId() = default;
  TweenId(const Object* object) : value_(object ? Value(object->Id()) : Value()) {}
  template <class T>
  TweenId(const Handle<T>& handle) : value_(handle.Id() == ObjectId{} ? Value() : Value(handle.Id())) {}
  TweenId(ObjectId id) : value_(id == ObjectId{} ? Value() : Value(id)) {}
  // An empty text is no id, as a caller passing "" means "untagged".
  TweenId(std::string text) : value_(text.empty() ? Value() : Value(std::move(text))) {}
  TweenId(std::string_view text) : TweenId(std::string(text)) {}
  TweenId(const char* text) : TweenId(std::string(text ? text : "")) {}
  TweenId(int number) : value_(number) {}

  bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsObject() const { return std::holds_alternative<ObjectId>(value_); }
  // The object id, or the null id when this is not an object.
  ObjectId object() const;

  // "None" never equals anything, not even another "none".
  bool Matches(const TweenId& other) const { return !IsNone() && value_ == other.value_; }
  bool operator==(const TweenId& other) const { return value_ == other.value_; }

  // For log lines: "object 12:1", "\"wheel\"", "7" or "none".
  std::string ToString() const;

 private:
  using Value = std::variant<std::monostate, ObjectId, std::string, int>;
  Value value_;
};

}  // namespace engine
