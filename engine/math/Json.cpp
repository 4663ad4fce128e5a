/*
 * Converts vectors, rotations and colours to and from JSON. Fixed-size arrays go through
 * ReadArray, which checks shape and length before reading, and malformed input ends in an
 * exception. Rotations pass through Euler angles both ways, so a quaternion read back may differ
 * in sign or rounding from the one written.
 */
#include "engine/math/Json.h"

#include <stdexcept>
#include <string>

#include "engine/core/JsonInput.h"

namespace {
// Writes N consecutive floats from out; the vector overloads pass &v.x and rely on the components
// lying next to each other. An element that is not a number throws midway, leaving the earlier
// ones already written.
template <int N>
void ReadArray(const nlohmann::json& j, float* out, const char* what) {
  if (!j.is_array() || j.size() != N) {
    throw std::invalid_argument(std::string("expected an array of ") + std::to_string(N) + " numbers for " + what +
                                ", got " + engine::JsonExcerpt(j));
  }
  for (int i = 0; i < N; ++i) out[i] = j[static_cast<size_t>(i)].get<float>();
}
}  // namespace

namespace glm {
void to_json(nlohmann::json& j, const vec2& v) { j = {v.x, v.y}; }
void from_json(const nlohmann::json& j, vec2& v) { ReadArray<2>(j, &v.x, "a 2-vector"); }
void to_json(nlohmann::json& j, const vec3& v) { j = {v.x, v.y, v.z}; }
void from_json(const nlohmann::json& j, vec3& v) { ReadArray<3>(j, &v.x, "a 3-vector"); }
void to_json(nlohmann::json& j, const vec4& v) { j = {v.x, v.y, v.z, v.w}; }
void from_json(const nlohmann::json& j, vec4& v) { ReadArray<4>(j, &v.x, "a 4-vector"); }
void to_json(nlohmann::json& j, const quat& q) { j = engine::math::ToEuler(q); }
void from_json(const nlohmann::json& j, quat& q) {
  vec3 e;
  from_json(j, e);
  q = engine::math::FromEuler(e);
}
}  // namespace glm

namespace engine {
void to_json(nlohmann::json& j, const Color& c) { j = {c.r, c.g, c.b, c.a}; }

void from_json(const nlohmann::json& j, Color& c) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') throw std::invalid_argument("bad colour \"" + s + "\"");
    auto byte = [&](size_t at) {
      const std::string part = s.substr(at, 2);
      size_t used = 0;
      const unsigned long v = std::stoul(part, &used, 16);
      // stoul stops at the first character that is not a hex digit: "1G" uses one character and is
      // rejected here, while "G1" makes stoul itself throw.
      if (used != 2) throw std::invalid_argument("bad colour \"" + s + "\"");
      return static_cast<float>(v) / 255.0f;
    };
    // "#FF8000" gives 1, 128/255 (about 0.502), 0 and, without a fourth pair, alpha 1.
    c = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return;
  }
  // Three numbers mean an opaque colour; any other length but four fails in ReadArray below.
  if (j.is_array() && j.size() == 3) {
    c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), 1.0f};
    return;
  }
  float v[4];
  ReadArray<4>(j, v, "a colour");
  c = {v[0], v[1], v[2], v[3]};
}
}  // namespace engine
