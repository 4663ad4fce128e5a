/*
 * Delivers a named event to the components of one object that offer it, and converts JSON values
 * into the argument such an event carries.
 */
#include "engine/animation/EventDispatch.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/JsonInput.h"
#include "engine/math/Json.h"

namespace engine {

int EventDispatch::Send(GameObject* target, const std::string& method, const EventArg& arg) {
  if (!target || !target->IsAlive()) return 0;
  // Receivers are collected as handles before any call, since a handler may change the component
  // list; one destroyed meanwhile yields null and is not counted.
  std::vector<Handle<Component>> receivers;
  for (const auto& c : target->components())
    if (c->IsAlive() && c->Type() && c->Type()->FindMethod(method)) receivers.emplace_back(c.get());
  int called = 0;
  for (const auto& h : receivers) {
    Component* c = h.Get();
    if (!c) continue;
    c->Type()->FindMethod(method)->call(*c, arg);
    ++called;
  }
  return called;
}

EventArg EventDispatch::ArgFromJson(const nlohmann::json& j) {
  if (j.is_null()) return {};
  // Tested before is_number, which accepts integers too: 1 stays an int, 1.5 becomes a float.
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number()) return j.get<float>();
  if (j.is_string()) return j.get<std::string>();
  throw std::invalid_argument("an event argument is an integer, a number or a string, got " + JsonExcerpt(j));
}

}  // namespace engine
