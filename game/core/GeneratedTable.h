#pragma once
// The shared shape of the game's built-in tables: rows written out in code, kept in one dictionary
// keyed by the row's key (key parts joined with ":"), filled once on first use.
//   Dic()      the whole table
//   Tem(keys)  one row, or null
//   Lis(keys)  the rows whose key begins with the given whole key parts, in table order
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace game {

namespace table_detail {
inline std::string KeyText(int v) { return std::to_string(v); }
inline std::string KeyText(long v) { return std::to_string(v); }
inline std::string KeyText(std::string_view v) { return std::string(v); }
inline std::string KeyText(const std::string& v) { return v; }
inline std::string KeyText(const char* v) { return v; }

template <class First, class... Rest>
std::string JoinKeys(const First& first, const Rest&... rest) {
  std::string out = KeyText(first);
  ((out += ":", out += KeyText(rest)), ...);
  return out;
}
}  // namespace table_detail

// Row: the table class itself (it is both the row type and the table), with a `key` member and
// a static `Fill(GeneratedTable<Row>::Builder&)` that adds every row in order.
template <class Row>
class GeneratedTable {
 public:
  using Dictionary = std::unordered_map<std::string, const Row*>;

  static const Dictionary& Dic() {
    Storage& s = TheStorage();
    if (!s.msIsInit) {
      s.msIsInit = true;
      Row::Fill(s.rows);
      for (const auto& r : s.rows) s.msData.emplace(r->key, r.get());
    }
    return s.msData;
  }

  template <class... Keys>
  static const Row* Tem(const Keys&... keys) {
    static_assert(sizeof...(Keys) > 0, "a row is looked up by at least one key");
    const Dictionary& d = Dic();
    auto it = d.find(table_detail::JoinKeys(keys...));
    return it == d.end() ? nullptr : it->second;
  }

  // Each key part is matched whole: "Common" finds "Common:Money" but 100 finds no "1001".
  template <class... Keys>
  static std::vector<const Row*> Lis(const Keys&... keys) {
    Dic();
    std::string prefix;
    ((prefix += table_detail::KeyText(keys), prefix += ":"), ...);
    std::vector<const Row*> out;
    for (const auto& r : TheStorage().rows) {
      const std::string k = r->key + ":";
      if (k.compare(0, prefix.size(), prefix) == 0) out.push_back(r.get());
    }
    return out;
  }

 protected:
  using Rows = std::vector<std::unique_ptr<Row>>;

 private:
  struct Storage {
    Rows rows;  // table order
    Dictionary msData;
    bool msIsInit = false;
  };
  static Storage& TheStorage() {
    static Storage s;
    return s;
  }
};

}  // namespace game
