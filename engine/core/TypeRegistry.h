#pragma once
// Component types by name, each with one list of fields and event methods. The same list serves
// template loading, the automation driver and error messages.
//
//   // Spinner.h
//   class Spinner : public Component {
//     ENGINE_COMPONENT(Spinner, void)  // the registered base, or void; opens a public: section
//     static void Describe(TypeBuilder<Spinner>& t);
//     float speed = 90;
//     Handle<Transform> target;
//     void Spin();
//
//    private:
//     float angle_ = 0;
//   };
//   // Spinner.cpp
//   void Spinner::Describe(TypeBuilder<Spinner>& t) {
//     t.Field("speed", &Spinner::speed).Field("target", &Spinner::target).Method("Spin", &Spinner::Spin);
//   }
//   TypeRegistry::Add<Spinner>();  // once, in the folder's type registration
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Json.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// Turns a reference written in data ("body/wheel", or "body/wheel:Image") into an object.
class RefResolver {
 public:
  virtual ~RefResolver() = default;
  // The game object at `path`, or null.
  virtual GameObject* ResolveObject(const std::string& path) const = 0;
};

// Argument of an event method called from data (animation events, timeline signals, commands).
using EventArg = std::variant<std::monostate, int, float, std::string>;

struct FieldInfo {
  std::string name;
  std::string typeName;
  std::function<nlohmann::json(const Component&)> get;
  // Throws std::exception with a readable message on a bad value or a bad reference.
  std::function<void(Component&, const nlohmann::json&, const RefResolver*)> set;
  bool isReference = false;
  // Reference fields only: the objects referred to (null entries for empty references), and
  // setting them back, so a copy of a tree can point its references at its own nodes.
  std::function<std::vector<Object*>(const Component&)> getTargets;
  std::function<void(Component&, const std::vector<Object*>&)> setTargets;
};

struct MethodInfo {
  std::string name;
  std::function<void(Component&, const EventArg&)> call;
};

struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Component>()> create;  // null for abstract types
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
  bool IsA(const TypeInfo& other) const;
  // Every field, the base type's first.
  std::vector<const FieldInfo*> AllFields() const;
};

class TypeRegistry {
 public:
  // The registered type of T (registered on first use).
  template <class T>
  static const TypeInfo& Info();
  template <class T>
  static void Add() {
    (void)Info<T>();
  }
  static const TypeInfo* Find(std::string_view name);
  static std::vector<const TypeInfo*> All();
  static void Register(TypeInfo* info);
};

// Path of an object from the scene root, for the JSON form of references.
std::string ReferencePath(const GameObject* go);
GameObject* ObjectOf(Component* c);

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& Field(std::string name, M T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    if constexpr (IsHandle<M>::value) {
      using C = typename IsHandle<M>::Target;
      f.typeName = "ref";
      f.isReference = true;
      f.get = [member](const Component& c) {
        auto* obj = static_cast<const T&>(c).*member ? ObjectOfTarget((static_cast<const T&>(c).*member).Get()) : nullptr;
        return obj ? nlohmann::json(ReferencePath(obj)) : nlohmann::json(nullptr);
      };
      f.set = [member](Component& c, const nlohmann::json& j, const RefResolver* r) {
        static_cast<T&>(c).*member = ResolveRef<C>(j, r);
      };
      f.getTargets = [member](const Component& c) {
        return std::vector<Object*>{(static_cast<const T&>(c).*member).Get()};
      };
      f.setTargets = [member](Component& c, const std::vector<Object*>& targets) {
        static_cast<T&>(c).*member = targets.empty() ? Handle<C>() : Handle<C>(dynamic_cast<C*>(targets[0]));
      };
    } else if constexpr (IsHandleVector<M>::value) {
      using C = typename IsHandleVector<M>::Target;
      f.typeName = "ref[]";
      f.isReference = true;
      f.get = [member](const Component& c) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& h : static_cast<const T&>(c).*member) {
          auto* obj = h ? ObjectOfTarget(h.Get()) : nullptr;
          out.push_back(obj ? nlohmann::json(ReferencePath(obj)) : nlohmann::json(nullptr));
        }
        return out;
      };
      f.set = [member](Component& c, const nlohmann::json& j, const RefResolver* r) {
        if (!j.is_array()) throw std::invalid_argument("expected a list of references, got " + j.dump());
        auto& list = static_cast<T&>(c).*member;
        list.clear();
        for (const auto& item : j) list.push_back(ResolveRef<C>(item, r));
      };
      f.getTargets = [member](const Component& c) {
        std::vector<Object*> out;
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
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A field read and written through the class's own accessors.
  template <class V>
    requires(!std::is_reference_v<V>)
  TypeBuilder& Property(std::string name, V (T::*getter)() const, void (T::*setter)(V)) {
    return PropertyImpl<std::decay_t<V>>(std::move(name), getter, setter);
  }
  template <class V>
  TypeBuilder& Property(std::string name, V (T::*getter)() const, void (T::*setter)(const std::decay_t<V>&)) {
    return PropertyImpl<std::decay_t<V>>(std::move(name), getter, setter);
  }

  TypeBuilder& Method(std::string name, void (T::*m)()) {
    info_.methods.push_back({std::move(name), [m](Component& c, const EventArg&) { (static_cast<T&>(c).*m)(); }});
    return *this;
  }
  TypeBuilder& Method(std::string name, void (T::*m)(int)) {
    info_.methods.push_back({std::move(name), [m](Component& c, const EventArg& a) {
                               (static_cast<T&>(c).*m)(ArgAs<int>(a));
                             }});
    return *this;
  }
  TypeBuilder& Method(std::string name, void (T::*m)(float)) {
    info_.methods.push_back({std::move(name), [m](Component& c, const EventArg& a) {
                               (static_cast<T&>(c).*m)(ArgAs<float>(a));
                             }});
    return *this;
  }
  TypeBuilder& Method(std::string name, void (T::*m)(std::string)) {
    info_.methods.push_back({std::move(name), [m](Component& c, const EventArg& a) {
                               (static_cast<T&>(c).*m)(ArgAs<std::string>(a));
                             }});
    return *this;
  }

 private:
  template <class X>
  struct IsHandle : std::false_type {};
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

  template <class V, class G, class S>
  TypeBuilder& PropertyImpl(std::string name, G getter, S setter) {
    FieldInfo f;
    f.name = std::move(name);
    f.typeName = "value";
    f.get = [getter](const Component& c) { return nlohmann::json((static_cast<const T&>(c).*getter)()); };
    f.set = [setter](Component& c, const nlohmann::json& j, const RefResolver*) {
      (static_cast<T&>(c).*setter)(j.get<V>());
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class A>
  static A ArgAs(const EventArg& a) {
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
  static GameObject* ObjectOfTarget(C* target) {
    if constexpr (std::is_same_v<C, GameObject>)
      return target;
    else
      return ObjectOf(target);
  }

  template <class C>
  static Handle<C> ResolveRef(const nlohmann::json& j, const RefResolver* r) {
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
    if constexpr (std::is_same_v<C, GameObject>) {
      return Handle<C>(go);
    } else {
      C* c = FindOn<C>(go, typeName);
      if (!c) throw std::invalid_argument("reference \"" + j.get<std::string>() + "\": the node has no such component");
      return Handle<C>(c);
    }
  }

  // Defined in GameObject.h, which every component source includes.
  template <class C>
  static C* FindOn(GameObject* go, const std::string& typeName);

  TypeInfo& info_;
};

template <class T>
const TypeInfo& TypeRegistry::Info() {
  // One description per type for the whole process, built on first use.
  static TypeInfo info = [] {
    TypeInfo made;
    made.name = T::TypeNameStatic();
    if constexpr (!std::is_same_v<typename T::BaseComponent, void>) made.base = &Info<typename T::BaseComponent>();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      made.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    TypeBuilder<T> builder(made);
    T::Describe(builder);
    return made;
  }();
  static const bool registered = (Register(&info), true);
  (void)registered;
  return info;
}

}  // namespace engine

// Inside a component class: names the type and its registered base (void for none). It leaves the
// class in a public: section, so what should be private comes after an explicit private:.
#define ENGINE_COMPONENT(TypeT, BaseT)                                       \
 public:                                                                     \
  using BaseComponent = BaseT;                                               \
  static const char* TypeNameStatic() { return #TypeT; }                    \
  const ::engine::TypeInfo* Type() const override {                          \
    return &::engine::TypeRegistry::Info<TypeT>();                           \
  }
