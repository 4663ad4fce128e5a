#pragma once
// Process-wide values that belong to one run of the game: each registers its initial value once,
// and every new engine (a test's, or a restart's) puts them all back to it before its first frame.
//
//   bool LevelUI::IsFirstIn = true;
//   ENGINE_STATIC(LevelUI::IsFirstIn);
//
// The registration sits right below the definition, in the same source file, so the value is
// registered exactly when its definition is linked in. A value whose type cannot be copied (or
// that starts empty in a way of its own) registers a reset with Statics::Add.
#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Values the reset check can compare (a container only when its elements can be compared too).
template <class T>
concept Comparable = std::equality_comparable<T> && (!requires { typename T::value_type; } ||
                                                     std::equality_comparable<typename T::value_type>);

class Statics {
 public:
  struct Entry {
    std::string name;
    std::function<void()> reset;
    // Whether the value is at its initial value now (for the check that a new engine starts clean).
    std::function<bool()> atInitial;
  };

  static void Add(std::string name, std::function<void()> reset, std::function<bool()> atInitial);
  // Puts every registered value back to its initial value.
  static void ResetAll();
  static const std::vector<Entry>& Entries();

  // For a private static, whose name the registration below its definition cannot reach: used
  // as its initializer, it registers `initial` for it and returns it.
  //   bool Logic::s_running = engine::Statics::Initial("Logic::s_running", Logic::s_running, false);
  template <class T, class U>
  static T Initial(const char* name, T& value, U&& initial) {
    T start(std::forward<U>(initial));
    [[maybe_unused]] Registrar<T> registered(name, value, start);
    return start;
  }

  template <class T>
  struct Registrar {
    Registrar(const char* name, T& value) : Registrar(name, value, value) {}
    Registrar(const char* name, T& value, const T& initial) {
      Add(
          name, [&value, initial] { value = initial; },
          [&value, initial] {
            if constexpr (Comparable<T>)
              return value == initial;
            else
              return true;
          });
    }
  };
};

}  // namespace engine

#define ENGINE_STATIC_CAT2(a, b) a##b
#define ENGINE_STATIC_CAT(a, b) ENGINE_STATIC_CAT2(a, b)
// Registers a static defined just above with the value it has now, at start-up.
#define ENGINE_STATIC(value)                                                                           \
  static const ::engine::Statics::Registrar<std::remove_cvref_t<decltype(value)>> ENGINE_STATIC_CAT( \
      engineStatic_, __LINE__)(#value, value)
