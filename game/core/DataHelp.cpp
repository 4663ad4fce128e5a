/*
 * Reads and writes one saved value through Sql, passing the handle's own default along with each
 * read. Every change, including AddValue and a successful Cost, ends in a SetValue overload, which
 * stores first and then runs the listeners. The handle caches nothing, so two handles with one key
 * read the same stored value, but a write reaches only the listeners of the handle it went
 * through.
 */
#include "game/core/DataHelp.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <sstream>

#include "game/core/Sql.h"

namespace game {

namespace {
// Callers do the sum in 64 bits first, so it can't overflow before the clamp: 2147483647 + 1 stays
// 2147483647.
int Saturate(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }
}  // namespace

DataHelp::DataHelp(std::string key, int defaultvalue) : defaultvalue_Int(defaultvalue), value(std::move(key)), type(Type::Int) {}
DataHelp::DataHelp(std::string key, float defaultvalue)
    : defaultvalue_Float(defaultvalue), value(std::move(key)), type(Type::Float) {}
DataHelp::DataHelp(std::string key, std::string defaultvalue)
    : defaultvalue_Str(std::move(defaultvalue)), value(std::move(key)), type(Type::String) {}
DataHelp::DataHelp(std::string key, Type t) : value(std::move(key)), type(t) {}

int DataHelp::GetInt() const { return Sql::GetInt(value, defaultvalue_Int); }
float DataHelp::GetFloat() const { return Sql::GetFloat(value, defaultvalue_Float); }
std::string DataHelp::GetString() const { return Sql::GetString(value, defaultvalue_Str); }

std::string DataHelp::GetValue() const {
  switch (type) {
    case Type::Int:
      return std::to_string(GetInt());
    case Type::Float: {
      // A stream prints six significant digits by default: 0.5 gives 0.5, and 1234567 gives
      // 1.23457e+06.
      std::ostringstream out;
      out << GetFloat();
      return out.str();
    }
    case Type::String:
      return GetString();
  }
  return "";
}

void DataHelp::SetValue(int v) {
  Sql::SetValue(value, v, true);
  Notify();
}
void DataHelp::SetValue(float v) {
  Sql::SetValue(value, v, true);
  Notify();
}
void DataHelp::SetValue(const std::string& v) {
  Sql::SetValue(value, v, true);
  Notify();
}

void DataHelp::AddValue(int delta) { SetValue(Saturate(int64_t{GetInt()} + delta)); }
void DataHelp::AddValue(float delta) { SetValue(GetFloat() + delta); }

bool DataHelp::Cost(int cost, const ED_Void& FailedCall) {
  const int have = GetInt();
  // A refused payment writes nothing and tells no listener; having exactly the cost is enough.
  if (have < cost) {
    if (FailedCall) FailedCall.Invoke();
    return false;
  }
  SetValue(Saturate(int64_t{have} - cost));
  return true;
}

bool DataHelp::Cost(float cost, const ED_Void& FailedCall) {
  const float have = GetFloat();
  if (cost > have) {
    if (FailedCall) FailedCall.Invoke();
    return false;
  }
  SetValue(have - cost);
  return true;
}

bool DataHelp::IsEnough(int cost) const { return GetInt() >= cost; }
// The same comparison as in Cost, so both give the same answer for every float, NaN included.
bool DataHelp::IsEnough(float cost) const { return !(cost > GetFloat()); }

void DataHelp::AddAction(Action action, bool NowAction) {
  // Registered before the immediate call, so an action that removes itself during that call is
  // found in the list.
  engine::Connection connection = changed_.Connect(action.Function());
  list.push_back({action, std::move(connection)});
  if (NowAction) action();
}

void DataHelp::ClearListeners() {
  list.clear();
  // Also drops listeners connected through Changed(), which the list doesn't hold.
  changed_.DisconnectAll();
}

void DataHelp::RemoveAction(const Action& action) {
  // Takes out the first match only: an action added twice needs two removals, and an unknown one
  // changes nothing.
  auto it = std::find_if(list.begin(), list.end(), [&](const Listener& l) { return l.action == action; });
  if (it != list.end()) list.erase(it);
}

// A listener that closes its screen (and removes itself) during the walk is safe: the signal
// skips removed listeners and keeps the rest.
void DataHelp::Notify() { changed_.Emit(); }

}  // namespace game
