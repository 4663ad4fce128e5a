/*
 * Turns member pointers of a component class T into type-erased closures and appends them to the
 * TypeInfo being described. Field picks its closures at compile time from the member's type,
 * Property goes through a getter and a setter, and Method adapts an EventArg to the parameter the
 * method takes. The closures cast the Component they receive to T without a check, so the caller
 * must pass a component that is a T. Each call answers the builder itself, so calls chain.
 */
#pragma once
// The members of TypeBuilder (declared in TypeRegistry.h): how each kind of field is read from
// and written to JSON. Included by the sources that describe component types.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Json.h"

namespace engine {

namespace type_builder_detail {

template <class X>
struct IsHandle : std::false_type {};
// Target exists only in the matching specialization, so Field names it only inside the branch the
// trait has selected.
template <class X>
struct IsHandle<Handle<X>> : std::true_type {
  using Target = X;
};
template <class X>
struct IsHandleVector : std::false_type {};
template <class X>
struct IsHandleVector<std::vector<Handle<X>>> : std::true_type {
  using Target = X;
};

// Takes the argument as A when the variant holds exactly that, converts between int and float, and
// otherwise falls back to A{}. For an int parameter, 2.9f arrives as 2, and a string or no
// argument arrives as 0.
template <class A>
A ArgAs(const EventArg& a) {
  if (auto* v = std::get_if<A>(&a)) return *v;
  if constexpr (std::is_same_v<A, float>) {
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  }
  if constexpr (std::is_same_v<A, int>) {
    if (auto* fl = std::get_if<float>(&a)) return static_cast<int>(*fl);
  }
  return A{};
}

template <class C>
GameObject* ObjectOfTarget(C* target) {
  if constexpr (std::is_same_v<C, GameObject>)
    return target;
  else
    return ObjectOf(target);
}

// Reads "body/wheel:Image" as path "body/wheel" and type name "Image"; without a colon the type
// name stays empty. JSON null gives an empty handle, while a path that finds nothing throws, as
// does any string when there is no resolver. T serves only to reach FindOn.
template <class T, class C>
Handle<C> ResolveRef(const nlohmann::json& j, const RefResolver* r) {
  if (j.is_null()) return {};
  if (!j.is_string()) throw std::invalid_argument("expected a reference path, got " + j.dump());
  std::string path = j.get<std::string>();
  std::string typeName;
  if (const size_t colon = path.rfind(':'); colon != std::string::npos) {
    typeName = path.substr(colon + 1);
    path = path.substr(0, colon);
  }
  GameObject* go = r ? r->ResolveObject(path) : nullptr;
  if (!go) throw std::invalid_argument("reference \"" + j.get<std::string>() + "\" names no node");
  // A GameObject target needs no component look-up, so a type suffix has no effect here.
  if constexpr (std::is_same_v<C, GameObject>) {
    return Handle<C>(go);
  } else {
    C* c = TypeBuilder<T>::template FindOn<C>(go, typeName);
    if (!c) throw std::invalid_argument("reference \"" + j.get<std::string>() + "\": the node has no such component");
    return Handle<C>(c);
  }
}

}  // namespace type_builder_detail

template <class T>
template <class M>
auto& TypeBuilder<T>::Field(std::string name, M T::*member) {
  namespace d = type_builder_detail;
  FieldInfo f;
  f.name = std::move(name);
  if constexpr (d::IsHandle<M>::value) {
    using C = typename d::IsHandle<M>::Target;
    f.typeName = "ref";
    f.isReference = true;
    // Writes the path alone, with no type suffix, so reading it back looks the component up with
    // an empty type name.
    f.get = [member](const Component& c) {
      auto* obj = static_cast<const T&>(c).*member ? d::ObjectOfTarget((static_cast<const T&>(c).*member).Get()) : nullptr;
      return obj ? nlohmann::json(ReferencePath(obj)) : nlohmann::json(nullptr);
    };
    f.set = [member](Component& c, const nlohmann::json& j, const RefResolver* r) {
      static_cast<T&>(c).*member = d::ResolveRef<T, C>(j, r);
    };
    f.getTargets = [member](const Component& c) {
      return std::vector<Object*>{(static_cast<const T&>(c).*member).Get()};
    };
    f.setTargets = [member](Component& c, const std::vector<Object*>& targets) {
      // Only the first target counts; an empty list clears the reference, and dynamic_cast yields
      // null for an object that is not a C.
      static_cast<T&>(c).*member = targets.empty() ? Handle<C>() : Handle<C>(dynamic_cast<C*>(targets[0]));
    };
  } else if constexpr (d::IsHandleVector<M>::value) {
    using C = typename d::IsHandleVector<M>::Target;
    f.typeName = "ref[]";
    f.isReference = true;
    f.get = [member](const Component& c) {
      nlohmann::json out = nlohmann::json::array();
      for (const auto& h : static_cast<const T&>(c).*member) {
        auto* obj = h ? d::ObjectOfTarget(h.Get()) : nullptr;
        out.push_back(obj ? nlohmann::json(ReferencePath(obj)) : nlohmann::json(nullptr));
      }
      return out;
    };
    f.set = [member](Component& c, const nlohmann::json& j, const RefResolver* r) {
      // Checked before the clear, so a value that is not a list leaves the old references in
      // place.
      if (!j.is_array()) throw std::invalid_argument("expected a list of references, got " + j.dump());
      auto& list = static_cast<T&>(c).*member;
      list.clear();
      for (const auto& item : j) list.push_back(d::ResolveRef<T, C>(item, r));
    };
    f.getTargets = [member](const Component& c) {
      std::vector<Object*> out;
      // Empty handles stay in as null entries, so each target keeps its position when the list is
      // handed to setTargets.
      for (const auto& h : static_cast<const T&>(c).*member) out.push_back(h.Get());
      return out;
    };
    f.setTargets = [member](Component& c, const std::vector<Object*>& targets) {
      auto& list = static_cast<T&>(c).*member;
      list.clear();
      for (Object* o : targets) list.push_back(Handle<C>(dynamic_cast<C*>(o)));
    };
  } else {
    f.typeName = "value";
    f.get = [member](const Component& c) { return nlohmann::json(static_cast<const T&>(c).*member); };
    f.set = [member](Component& c, const nlohmann::json& j, const RefResolver*) {
      static_cast<T&>(c).*member = j.get<M>();
    };
    // std::function needs a copyable closure, and this one holds the converted value, so a
    // move-only member gets no prepare.
    if constexpr (std::is_copy_constructible_v<M>) {
      f.prepare = [member](const nlohmann::json& j) -> std::function<void(Component&)> {
        // The conversion runs once, when prepare is called, and a bad value throws then; the
        // returned call owns its copy and no longer needs the JSON.
        return [member, v = j.get<M>()](Component& c) { static_cast<T&>(c).*member = v; };
      };
    }
  }
  info_.fields.push_back(std::move(f));
  return *this;
}

// For accessors that pass by value. The constraint leaves getters that return a reference to the
// overload below.
template <class T>
template <class V>
  requires(!std::is_reference_v<V>)
auto& TypeBuilder<T>::Property(std::string name, V (T::*getter)() const, void (T::*setter)(V)) {
  return PropertyImpl<std::decay_t<V>>(std::move(name), getter, setter);
}

// Pairs a const-reference setter with a getter of either kind: decay_t lets both `Vector3` and
// `const Vector3&` getters go with a `const Vector3&` setter.
template <class T>
template <class V>
auto& TypeBuilder<T>::Property(std::string name, V (T::*getter)() const, void (T::*setter)(const std::decay_t<V>&)) {
  return PropertyImpl<std::decay_t<V>>(std::move(name), getter, setter);
}

// V arrives decayed, so j.get<V>() builds a plain value, and every write, prepared or not, goes
// through the setter.
template <class T>
template <class V, class G, class S>
auto& TypeBuilder<T>::PropertyImpl(std::string name, G getter, S setter) {
  FieldInfo f;
  f.name = std::move(name);
  f.typeName = "value";
  f.get = [getter](const Component& c) { return nlohmann::json((static_cast<const T&>(c).*getter)()); };
  f.set = [setter](Component& c, const nlohmann::json& j, const RefResolver*) {
    (static_cast<T&>(c).*setter)(j.get<V>());
  };
  if constexpr (std::is_copy_constructible_v<V>) {
    f.prepare = [setter](const nlohmann::json& j) -> std::function<void(Component&)> {
      return [setter, v = j.get<V>()](Component& c) { (static_cast<T&>(c).*setter)(v); };
    };
  }
  info_.fields.push_back(std::move(f));
  return *this;
}

// Whatever argument the event carries is ignored.
template <class T>
auto& TypeBuilder<T>::Method(std::string name, void (T::*m)()) {
  info_.methods.push_back({std::move(name), [m](Component& c, const EventArg&) { (static_cast<T&>(c).*m)(); }});
  return *this;
}

template <class T>
auto& TypeBuilder<T>::Method(std::string name, void (T::*m)(int)) {
  info_.methods.push_back({std::move(name), [m](Component& c, const EventArg& a) {
                             (static_cast<T&>(c).*m)(type_builder_detail::ArgAs<int>(a));
                           }});
  return *this;
}

template <class T>
auto& TypeBuilder<T>::Method(std::string name, void (T::*m)(float)) {
  info_.methods.push_back({std::move(name), [m](Component& c, const EventArg& a) {
                             (static_cast<T&>(c).*m)(type_builder_detail::ArgAs<float>(a));
                           }});
  return *this;
}

template <class T>
auto& TypeBuilder<T>::Method(std::string name, void (T::*m)(std::string)) {
  info_.methods.push_back({std::move(name), [m](Component& c, const EventArg& a) {
                             (static_cast<T&>(c).*m)(type_builder_detail::ArgAs<std::string>(a));
                           }});
  return *this;
}

}  // namespace engine
