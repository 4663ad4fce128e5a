#pragma once
// Small value types shared by the widgets, with their JSON forms for templates. Enums are written
// by name ("MiddleCenter", "Radial360") or by number; an unknown name is refused with a message.
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

// Where content sits inside a rect: rows upper, middle, lower; columns left, center, right.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
// 0, 0.5 or 1 along x (left to right) and y (measured from the top).
inline float AnchorAlignX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorAlignYFromTop(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Fill origins by method: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1;
// radial 90 BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3;
// radial 180 and 360 Bottom 0, Left 1, Top 2, Right 3.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
enum class FitMode { Unconstrained, MinSize, PreferredSize };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class Axis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

// Padding of a layout group, in canvas units.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

namespace ui_detail {
template <class E, size_t N>
void EnumFromJson(const nlohmann::json& j, E& e, const std::array<const char*, N>& names, const char* what) {
  if (j.is_number_integer()) {
    const int v = j.get<int>();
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
  const auto i = static_cast<size_t>(e);
  j = i < N ? nlohmann::json(names[i]) : nlohmann::json(static_cast<int>(i));
}
}  // namespace ui_detail

#define ENGINE_UI_ENUM_JSON(E, ...)                                                      \
  inline constexpr std::array k##E##Names{__VA_ARGS__};                                 \
  inline void to_json(nlohmann::json& j, E e) { ui_detail::EnumToJson(j, e, k##E##Names); } \
  inline void from_json(const nlohmann::json& j, E& e) { ui_detail::EnumFromJson(j, e, k##E##Names, #E); }

ENGINE_UI_ENUM_JSON(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                    "LowerLeft", "LowerCenter", "LowerRight")
ENGINE_UI_ENUM_JSON(ImageType, "Simple", "Sliced", "Tiled", "Filled")
ENGINE_UI_ENUM_JSON(FillMethod, "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360")
ENGINE_UI_ENUM_JSON(SliderDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom")
ENGINE_UI_ENUM_JSON(FitMode, "Unconstrained", "MinSize", "PreferredSize")
ENGINE_UI_ENUM_JSON(HorizontalWrapMode, "Wrap", "Overflow")
ENGINE_UI_ENUM_JSON(VerticalWrapMode, "Truncate", "Overflow")

#undef ENGINE_UI_ENUM_JSON

// [left, right, top, bottom] or {"left": .., "right": .., "top": .., "bottom": ..}.
inline void to_json(nlohmann::json& j, const RectOffset& r) { j = {{"left", r.left}, {"right", r.right}, {"top", r.top}, {"bottom", r.bottom}}; }
inline void from_json(const nlohmann::json& j, RectOffset& r) {
  if (j.is_array() && j.size() == 4) {
    r = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
  } else if (j.is_object()) {
    r.left = j.value("left", 0);
    r.right = j.value("right", 0);
    r.top = j.value("top", 0);
    r.bottom = j.value("bottom", 0);
  } else {
    throw std::invalid_argument("expected padding [left, right, top, bottom], got " + j.dump());
  }
}

}  // namespace engine
