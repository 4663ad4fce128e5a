#pragma once
// Small value types shared by the widgets, with their JSON forms for templates. Enums are written
// by name ("MiddleCenter", "Radial360") or by number; an unknown name is refused with a message.
#include <nlohmann/json_fwd.hpp>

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

// The JSON forms (in UiTypes.cpp): enums by name or number, padding as [left, right, top, bottom]
// or {"left": .., "right": .., "top": .., "bottom": ..}.
void to_json(nlohmann::json& j, TextAnchor e);
void from_json(const nlohmann::json& j, TextAnchor& e);
void to_json(nlohmann::json& j, ImageType e);
void from_json(const nlohmann::json& j, ImageType& e);
void to_json(nlohmann::json& j, FillMethod e);
void from_json(const nlohmann::json& j, FillMethod& e);
void to_json(nlohmann::json& j, SliderDirection e);
void from_json(const nlohmann::json& j, SliderDirection& e);
void to_json(nlohmann::json& j, FitMode e);
void from_json(const nlohmann::json& j, FitMode& e);
void to_json(nlohmann::json& j, HorizontalWrapMode e);
void from_json(const nlohmann::json& j, HorizontalWrapMode& e);
void to_json(nlohmann::json& j, VerticalWrapMode e);
void from_json(const nlohmann::json& j, VerticalWrapMode& e);
void to_json(nlohmann::json& j, const RectOffset& r);
void from_json(const nlohmann::json& j, RectOffset& r);

}  // namespace engine
