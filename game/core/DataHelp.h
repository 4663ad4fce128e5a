#pragma once
// One saved value: its key, type, default and change listeners. Reads go straight to the store;
// every write saves at once and then tells this handle's listeners, in the order they were added.
#include <string>
#include <vector>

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
  void RemoveAction(const Action& action);

  std::string defaultvalue_Str;
  int defaultvalue_Int = 0;
  float defaultvalue_Float = 0;
  std::string value;  // the key
  Type type;
  std::vector<Action> list;

 private:
  void Notify();
};

}  // namespace game
