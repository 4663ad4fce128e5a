/*
 * Converts the widget enums and the padding struct to and from JSON through the to_json and
 * from_json hooks that nlohmann::json finds by argument type. A macro stamps out a name table and
 * both hooks for each enum, and the hooks pass the work to two shared templates. A name's position
 * in its table is the enum's numeric value, so each table must keep the order of the enumerators
 * in the header.
 */
#include "engine/ui/UiTypes.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace engine {

namespace ui_detail {
// Enums are written by name ("MiddleCenter", "Radial360") or by number; an unknown name is refused.
template <class E, size_t N>
void EnumFromJson(const nlohmann::json& j, E& e, const std::array<const char*, N>& names, const char* what) {
  // A number such as 1.0 is stored as a float, fails this test and ends at the throw below.
  if (j.is_number_integer()) {
    const int v = j.get<int>();
    // ImageType has four names, so 0 to 3 pass while -1 and 4 throw before the cast.
    if (v < 0 || v >= static_cast<int>(N)) throw std::invalid_argument(std::string("bad ") + what + " " + j.dump());
    e = static_cast<E>(v);
    return;
  }
  if (j.is_string()) {
    const auto s = j.get<std::string>();
    for (size_t i = 0; i < N; ++i)
      if (s == names[i]) {
        e = static_cast<E>(i);
        return;
      }
  }
  throw std::invalid_argument(std::string("unknown ") + what + " " + j.dump());
}
template <class E, size_t N>
void EnumToJson(nlohmann::json& j, E e, const std::array<const char*, N>& names) {
  // A value outside the table is written as its number, which EnumFromJson refuses when reading it
  // back.
  const auto i = static_cast<size_t>(e);
  j = i < N ? nlohmann::json(names[i]) : nlohmann::json(static_cast<int>(i));
}
}  // namespace ui_detail

#define ENGINE_UI_ENUM_JSON(E, ...)                                                       \
  constexpr std::array k##E##Names{__VA_ARGS__};                                         \
  void to_json(nlohmann::json& j, E e) { ui_detail::EnumToJson(j, e, k##E##Names); }     \
  void from_json(const nlohmann::json& j, E& e) { ui_detail::EnumFromJson(j, e, k##E##Names, #E); }

ENGINE_UI_ENUM_JSON(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                    "LowerLeft", "LowerCenter", "LowerRight")
ENGINE_UI_ENUM_JSON(ImageType, "Simple", "Sliced", "Tiled", "Filled")
ENGINE_UI_ENUM_JSON(FillMethod, "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360")
ENGINE_UI_ENUM_JSON(SliderDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom")
ENGINE_UI_ENUM_JSON(FitMode, "Unconstrained", "MinSize", "PreferredSize")
ENGINE_UI_ENUM_JSON(HorizontalWrapMode, "Wrap", "Overflow")
ENGINE_UI_ENUM_JSON(VerticalWrapMode, "Truncate", "Overflow")

#undef ENGINE_UI_ENUM_JSON

void to_json(nlohmann::json& j, const RectOffset& r) { j = {{"left", r.left}, {"right", r.right}, {"top", r.top}, {"bottom", r.bottom}}; }
void from_json(const nlohmann::json& j, RectOffset& r) {
  // An array of any other length matches neither branch and throws.
  if (j.is_array() && j.size() == 4) {
    r = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
  } else if (j.is_object()) {
    // An absent key sets its side to 0 instead of keeping the old value, so {"left": 5} clears the
    // other three.
    r.left = j.value("left", 0);
    r.right = j.value("right", 0);
    r.top = j.value("top", 0);
    r.bottom = j.value("bottom", 0);
  } else {
    throw std::invalid_argument("expected padding [left, right, top, bottom], got " + j.dump());
  }
}

}  // namespace engine
