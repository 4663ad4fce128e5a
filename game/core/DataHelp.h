#pragma once
// One saved value: its key, type, default and change listeners. Reads go straight to the store;
// every write saves at once and then tells this handle's listeners, in the order they were added.
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Statics.h"
#include "game/core/Action.h"
#include "game/core/ED_Void.h"

namespace game {

class DataHelp {
 public:
  enum class Type { Int = 0, Float = 1, String = 2 };

  DataHelp(std::string key, int defaultvalue);
  DataHelp(std::string key, float defaultvalue);
  DataHelp(std::string key, std::string defaultvalue);
  DataHelp(std::string key, const char* defaultvalue) : DataHelp(std::move(key), std::string(defaultvalue)) {}
  DataHelp(std::string key, Type type);

  int GetInt() const;
  float GetFloat() const;
  std::string GetString() const;
  std::string GetValue() const;

  void SetValue(int v);
  void SetValue(float v);
  void SetValue(const std::string& v);
  void SetValue(const char* v) { SetValue(std::string(v)); }
  // Saturates at the ends of the int range rather than wrapping around.
  void AddValue(int delta);
  void AddValue(float delta);
  bool Cost(int cost, const ED_Void& FailedCall = nullptr);
  bool Cost(float cost, const ED_Void& FailedCall = nullptr);
  bool IsEnough(int cost) const;
  bool IsEnough(float cost) const;

  void AddAction(Action action, bool NowAction);
  // Drops every listener (a new run starts without the last one's screens).
  void ClearListeners();
  void RemoveAction(const Action& action);
  // The change signal itself, for a component to Listen to (its listener ends with it).
  engine::Signal<>& Changed() { return changed_; }

  std::string defaultvalue_Str;
  int defaultvalue_Int = 0;
  float defaultvalue_Float = 0;
  std::string value;  // the key
  Type type;
  struct Listener {
    Action action;
    engine::Connection connection;
  };
  std::vector<Listener> list;  // the listeners added with AddAction

 private:
  void Notify();
  engine::Signal<> changed_;
};

}  // namespace game

// A saved value registered as a static starts each run without listeners; its value is the store's.
template <>
struct engine::Statics::Registrar<game::DataHelp> {
  Registrar(const char* name, game::DataHelp& d) {
    Add(name, [&d] { d.ClearListeners(); }, [&d] { return d.list.empty() && d.Changed().HandlerCount() == 0; });
  }
};
