#pragma once
// JSON forms of the engine's value types, shared by templates, the save file and the automation driver.
// Vectors are arrays ([x, y, z]); colours are [r, g, b, a] in 0..1 or "#RRGGBB" / "#RRGGBBAA";
// rotations are Euler angles in degrees.
#include <nlohmann/json.hpp>

#include "engine/math/Math.h"

namespace glm {
void to_json(nlohmann::json& j, const vec2& v);
void from_json(const nlohmann::json& j, vec2& v);
void to_json(nlohmann::json& j, const vec3& v);
void from_json(const nlohmann::json& j, vec3& v);
void to_json(nlohmann::json& j, const vec4& v);
void from_json(const nlohmann::json& j, vec4& v);
void to_json(nlohmann::json& j, const quat& q);
void from_json(const nlohmann::json& j, quat& q);
}  // namespace glm

namespace engine {
void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Color& c);
}  // namespace engine
