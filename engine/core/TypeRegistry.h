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
//   #include "engine/core/TypeBuilder.h"
//   void Spinner::Describe(TypeBuilder<Spinner>& t) {
//     t.Field("speed", &Spinner::speed).Field("target", &Spinner::target).Method("Spin", &Spinner::Spin);
//   }
//   TypeRegistry::Add<Spinner>();  // once, in the folder's type registration
//
// This header only names the JSON type; the builder's members, which need all of it, are in
// engine/core/TypeBuilder.h, included by the sources that describe types.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Handle.h"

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
  // Value fields: reads a value once and answers the call that writes it, so that a template
  // converts each of its values at load rather than on every instance. Throws as `set` does.
  std::function<std::function<void(Component&)>(const nlohmann::json&)> prepare;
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
  // The same description without registering the type (a look-up by type, GetComponent<T>).
  template <class T>
  static const TypeInfo& Described();
  template <class T>
  static void Add() {
    (void)Info<T>();
  }
  static const TypeInfo* Find(std::string_view name);
  static std::vector<const TypeInfo*> All();
  static void Register(TypeInfo* info);

 private:
  template <class T>
  static TypeInfo& Description();
};

// Path of an object from the scene root, for the JSON form of references.
std::string ReferencePath(const GameObject* go);
GameObject* ObjectOf(Component* c);

// Fills a type's description. The members are defined in engine/core/TypeBuilder.h: a source
// (or header) that calls them includes it, or the compiler stops at the call ("used before its
// deduction"), since they answer `auto&`.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // A member: a value (anything with a JSON form), a Handle (a reference by path) or a list of
  // handles.
  template <class M>
  auto& Field(std::string name, M T::*member);

  // A field read and written through the class's own accessors.
  template <class V>
    requires(!std::is_reference_v<V>)
  auto& Property(std::string name, V (T::*getter)() const, void (T::*setter)(V));
  template <class V>
  auto& Property(std::string name, V (T::*getter)() const, void (T::*setter)(const std::decay_t<V>&));

  // An event method called by name from data.
  auto& Method(std::string name, void (T::*m)());
  auto& Method(std::string name, void (T::*m)(int));
  auto& Method(std::string name, void (T::*m)(float));
  auto& Method(std::string name, void (T::*m)(std::string));

  // Defined in GameObject.h, which every component source includes.
  template <class C>
  static C* FindOn(GameObject* go, const std::string& typeName);

 private:
  template <class V, class G, class S>
  auto& PropertyImpl(std::string name, G getter, S setter);

  TypeInfo& info_;
};

template <class T>
TypeInfo& TypeRegistry::Description() {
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
  return info;
}

template <class T>
const TypeInfo& TypeRegistry::Described() {
  return Description<T>();
}

template <class T>
const TypeInfo& TypeRegistry::Info() {
  TypeInfo& info = Description<T>();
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
  using DescribedComponent = TypeT;                                          \
  static const char* TypeNameStatic() { return #TypeT; }                    \
  const ::engine::TypeInfo* Type() const override {                          \
    return &::engine::TypeRegistry::Info<TypeT>();                           \
  }
