/*
 * Stateless helpers for the game: making and finding scene nodes, plane geometry, world bounds,
 * soft clamping, quick approximate trigonometry and hue conversion. The node functions pass a null
 * template, parent or child through as a null or unchanged result, so callers must test what they
 * get back. The geometry and colour functions work only on their arguments, with angles in
 * degrees. The sine table is constant and is the only data shared between calls.
 */
#include "game/core/KvUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/Screen.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

// The sine of every whole degree, to five decimals, for the table-based sine and cosine.
const float KvUtils::s_sin_values[360] = {
    0.0f, 0.01745f, 0.0349f, 0.05234f, 0.06976f, 0.08716f, 0.10453f, 0.12187f, 0.13917f, 0.15643f, 0.17365f, 0.19081f,
    0.20791f, 0.22495f, 0.24192f, 0.25882f, 0.27564f, 0.29237f, 0.30902f, 0.32557f, 0.34202f, 0.35837f, 0.37461f, 0.39073f,
    0.40674f, 0.42262f, 0.43837f, 0.45399f, 0.46947f, 0.48481f, 0.5f, 0.51504f, 0.52992f, 0.54464f, 0.55919f, 0.57358f,
    0.58779f, 0.60182f, 0.61566f, 0.62932f, 0.64279f, 0.65606f, 0.66913f, 0.682f, 0.69466f, 0.70711f, 0.71934f, 0.73135f,
    0.74314f, 0.75471f, 0.76604f, 0.77715f, 0.78801f, 0.79864f, 0.80902f, 0.81915f, 0.82904f, 0.83867f, 0.84805f, 0.85717f,
    0.86603f, 0.87462f, 0.88295f, 0.89101f, 0.89879f, 0.90631f, 0.91355f, 0.9205f, 0.92718f, 0.93358f, 0.93969f, 0.94552f,
    0.95106f, 0.9563f, 0.96126f, 0.96593f, 0.9703f, 0.97437f, 0.97815f, 0.98163f, 0.98481f, 0.98769f, 0.99027f, 0.99255f,
    0.99452f, 0.99619f, 0.99756f, 0.99863f, 0.99939f, 0.99985f, 1.0f, 0.99985f, 0.99939f, 0.99863f, 0.99756f, 0.99619f,
    0.99452f, 0.99255f, 0.99027f, 0.98769f, 0.98481f, 0.98163f, 0.97815f, 0.97437f, 0.9703f, 0.96593f, 0.96126f, 0.9563f,
    0.95106f, 0.94552f, 0.93969f, 0.93358f, 0.92718f, 0.9205f, 0.91355f, 0.90631f, 0.89879f, 0.89101f, 0.88295f, 0.87462f,
    0.86603f, 0.85717f, 0.84805f, 0.83867f, 0.82904f, 0.81915f, 0.80902f, 0.79864f, 0.78801f, 0.77715f, 0.76604f, 0.75471f,
    0.74314f, 0.73135f, 0.71934f, 0.70711f, 0.69466f, 0.682f, 0.66913f, 0.65606f, 0.64279f, 0.62932f, 0.61566f, 0.60182f,
    0.58779f, 0.57358f, 0.55919f, 0.54464f, 0.52992f, 0.51504f, 0.5f, 0.48481f, 0.46947f, 0.45399f, 0.43837f, 0.42262f,
    0.40674f, 0.39073f, 0.37461f, 0.35837f, 0.34202f, 0.32557f, 0.30902f, 0.29237f, 0.27564f, 0.25882f, 0.24192f, 0.22495f,
    0.20791f, 0.19081f, 0.17365f, 0.15643f, 0.13917f, 0.12187f, 0.10453f, 0.08716f, 0.06976f, 0.05234f, 0.0349f, 0.01745f,
    0.0f, -0.01745f, -0.0349f, -0.05234f, -0.06976f, -0.08716f, -0.10453f, -0.12187f, -0.13917f, -0.15643f, -0.17365f, -0.19081f,
    -0.20791f, -0.22495f, -0.24192f, -0.25882f, -0.27564f, -0.29237f, -0.30902f, -0.32557f, -0.34202f, -0.35837f, -0.37461f, -0.39073f,
    -0.40674f, -0.42262f, -0.43837f, -0.45399f, -0.46947f, -0.48481f, -0.5f, -0.51504f, -0.52992f, -0.54464f, -0.55919f, -0.57358f,
    -0.58779f, -0.60182f, -0.61566f, -0.62932f, -0.64279f, -0.65606f, -0.66913f, -0.682f, -0.69466f, -0.70711f, -0.71934f, -0.73135f,
    -0.74314f, -0.75471f, -0.76604f, -0.77715f, -0.78801f, -0.79864f, -0.80902f, -0.81915f, -0.82904f, -0.83867f, -0.84805f, -0.85717f,
    -0.86603f, -0.87462f, -0.88295f, -0.89101f, -0.89879f, -0.90631f, -0.91355f, -0.9205f, -0.92718f, -0.93358f, -0.93969f, -0.94552f,
    -0.95106f, -0.9563f, -0.96126f, -0.96593f, -0.9703f, -0.97437f, -0.97815f, -0.98163f, -0.98481f, -0.98769f, -0.99027f, -0.99255f,
    -0.99452f, -0.99619f, -0.99756f, -0.99863f, -0.99939f, -0.99985f, -1.0f, -0.99985f, -0.99939f, -0.99863f, -0.99756f, -0.99619f,
    -0.99452f, -0.99255f, -0.99027f, -0.98769f, -0.98481f, -0.98163f, -0.97815f, -0.97437f, -0.9703f, -0.96593f, -0.96126f, -0.9563f,
    -0.95106f, -0.94552f, -0.93969f, -0.93358f, -0.92718f, -0.9205f, -0.91355f, -0.90631f, -0.89879f, -0.89101f, -0.88295f, -0.87462f,
    -0.86603f, -0.85717f, -0.84805f, -0.83867f, -0.82904f, -0.81915f, -0.80902f, -0.79864f, -0.78801f, -0.77715f, -0.76604f, -0.75471f,
    -0.74314f, -0.73135f, -0.71934f, -0.70711f, -0.69466f, -0.682f, -0.66913f, -0.65606f, -0.64279f, -0.62932f, -0.61566f, -0.60182f,
    -0.58779f, -0.57358f, -0.55919f, -0.54464f, -0.52992f, -0.51504f, -0.5f, -0.48481f, -0.46947f, -0.45399f, -0.43837f, -0.42262f,
    -0.40674f, -0.39073f, -0.37461f, -0.35837f, -0.34202f, -0.32557f, -0.30902f, -0.29237f, -0.27564f, -0.25882f, -0.24192f, -0.22495f,
    -0.20791f, -0.19081f, -0.17365f, -0.15643f, -0.13917f, -0.12187f, -0.10453f, -0.08716f, -0.06976f, -0.05234f, -0.0349f, -0.01745f,
};

engine::GameObject* KvUtils::Instantiate(const std::string& path, engine::Transform* parent) {
  // The loader logs what went wrong, naming the file and the node.
  return engine::Resources::Instantiate(path, parent);
}

engine::GameObject* KvUtils::InstantiatePrefab(const std::string& prefabFullpath, engine::GameObject* parent) {
  return Instantiate(prefabFullpath, parent ? parent->transform() : nullptr);
}

engine::GameObject* KvUtils::InstantiatePrefab(const std::string& prefabFullpath) {
  return Instantiate(prefabFullpath, nullptr);
}

// The pose is applied after the instance is under its parent and replaces the template's own. A
// template that could not be made comes back as null with nothing placed.
engine::GameObject* KvUtils::InstantiatePrefab(const std::string& prefabFullpath, const Vector3& position,
                                               const engine::Quaternion& rotation, engine::GameObject* parent) {
  engine::GameObject* go = Instantiate(prefabFullpath, parent ? parent->transform() : nullptr);
  if (go) go->transform()->SetPositionAndRotation(position, rotation);
  return go;
}

engine::GameObject* KvUtils::FindGameObjectByName(const engine::GameObject* parent, std::string_view name) {
  if (!parent) return nullptr;
  // Destroyed children may still be listed under the parent, so they are passed over before their
  // names are compared.
  for (engine::Transform* child : parent->transform()->children())
    if (child->IsAlive() && child->gameObject()->name() == name) return child->gameObject();
  return nullptr;
}

// Depth-first below the first level: one child's whole branch is finished before the next is
// entered. With children A and B, a match three levels down inside A therefore wins over a direct
// child of B.
engine::GameObject* KvUtils::FindGameObjectByNameInAllChildren(const engine::GameObject* parent, std::string_view name) {
  if (!parent) return nullptr;
  if (engine::GameObject* direct = FindGameObjectByName(parent, name)) return direct;
  for (engine::Transform* child : parent->transform()->children()) {
    // A destroyed child is skipped together with its whole branch.
    if (!child->IsAlive()) continue;
    if (engine::GameObject* found = FindGameObjectByNameInAllChildren(child->gameObject(), name)) return found;
  }
  return nullptr;
}

// Returns the child in every case, so calls can be chained; if either node is null nothing is
// moved. Otherwise the child loses its earlier placement and takes the parent's origin, rotation
// and scale.
engine::GameObject* KvUtils::AddChild(engine::GameObject* parent, engine::GameObject* child, bool layerFollowParent) {
  if (!parent || !child) return child;
  if (layerFollowParent) child->SetLayer(parent->layer());
  child->transform()->SetParent(parent->transform(), false);
  child->transform()->SetLocalScale({1, 1, 1});
  child->transform()->SetLocalRotation({1, 0, 0, 0});
  child->transform()->SetLocalPosition({0, 0, 0});
  return child;
}

namespace {
// Angle in degrees from -180 to 180, signed by the cross product. The caller passes the product of
// both squared lengths, so one square root normalises the dot product. In the plane, (1,0) to
// (0,1) has dot 0 and cross 1 and gives 90; swapped, it gives -90. Exactly opposite vectors have
// cross 0 and give +180.
float IncludedAngle(float dot, float cross, float sqrLenProduct) {
  const float len = std::sqrt(sqrLenProduct);
  // A vector of zero length has no direction; returning 0 also avoids the division by zero below.
  if (len < 1e-15f) return 0;
  // Rounding can push the quotient slightly past 1 or -1, where acos would give NaN, hence the
  // clamp.
  const float angle = std::acos(std::clamp(dot / len, -1.0f, 1.0f)) * 57.29578f;
  return cross < 0 ? -angle : angle;
}
}  // namespace

float KvUtils::CalcIncludedAngle(const Vector2& from, const Vector2& to) {
  return IncludedAngle(glm::dot(from, to), from.x * to.y - from.y * to.x, glm::dot(from, from) * glm::dot(to, to));
}

// The size is the full angle in space, as neither vector is flattened first; only the sign depends
// on y. From +z to +x gives 90, from +x to +z gives -90.
float KvUtils::CalcIncludedAngle(const Vector3& from, const Vector3& to) {
  // The turn's sign is read about the up axis.
  return IncludedAngle(glm::dot(from, to), glm::cross(from, to).y, glm::dot(from, from) * glm::dot(to, to));
}

// Treats the line as a segment: retPoint is the nearest point between the two ends, and the result
// tells whether it lies within d of the point. retPoint is written even when the result is false.
// For (0,0) to (10,0) and point (12,1), along is 12, past the length 10, so retPoint is (10,0),
// about 2.24 away.
bool KvUtils::ClosestPointOnLine(const Vector2& linePt1, const Vector2& linePt2, const Vector2& point,
                                 Vector2& retPoint, float d) {
  const Vector2 axis = linePt2 - linePt1;
  const float len = glm::length(axis);
  // Both ends coincide, so there is no axis to divide by and the segment is handled as a single
  // point.
  if (len <= 0) {
    retPoint = linePt1;
    return glm::distance(point, linePt1) <= d;
  }
  const Vector2 x = axis / len;
  const float along = glm::dot(point - linePt1, x);
  if (along <= 0)
    retPoint = linePt1;
  else if (along >= len)
    retPoint = linePt2;
  else
    retPoint = linePt1 + x * along;
  return glm::distance(point, retPoint) <= d;
}

// Even-odd test: counts the edges crossed by a ray running from the point towards +x, and an odd
// count means inside. In the square (0,0), (4,0), (4,4), (0,4), the point (1,2) crosses only the
// edge at x = 4. An empty polygon gives false, and the last point joins back to the first without
// being repeated.
bool KvUtils::IsPointInPoly(const Vector2& testPoint, const std::vector<Vector2>& poly) {
  bool inside = false;
  for (size_t i = 0, j = poly.empty() ? 0 : poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2& a = poly[i];
    const Vector2& b = poly[j];
    // The strict comparison on both ends counts a vertex at the ray's height for one side only, so
    // edges sharing it are not miscounted. It also rejects horizontal edges before the division by
    // b.y - a.y.
    if ((a.y > testPoint.y) != (b.y > testPoint.y) &&
        testPoint.x < (b.x - a.x) * (testPoint.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

// Not a yes or no: the result is twice the signed area of the triangle p, start, end. It is 0
// anywhere on the endless line through start and end, and its sign tells the side. It grows with
// the segment's length, so it is not a distance.
float KvUtils::IsPointOnLine(const Vector2& p, const Vector2& start, const Vector2& end) {
  return (start.x - p.x) * (end.y - p.y) - (start.y - p.y) * (end.x - p.x);
}

// Intersects the endless lines, so the result may lie outside both segments. (0,0)-(2,2) and
// (0,2)-(2,0) give den -8 and the point (1,1). Parallel lines have den 0 and return p1, which a
// caller can't tell from a real crossing there.
Vector2 KvUtils::CalcLineIntersection(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4) {
  const float den = (p1.x - p2.x) * (p3.y - p4.y) - (p1.y - p2.y) * (p3.x - p4.x);
  if (den == 0) return p1;
  const float a = p1.x * p2.y - p1.y * p2.x;
  const float b = p3.x * p4.y - p3.y * p4.x;
  return {(a * (p3.x - p4.x) - (p1.x - p2.x) * b) / den, (a * (p3.y - p4.y) - (p1.y - p2.y) * b) / den};
}

// Drops points where the outline hardly turns. The threshold is compared with the cross product of
// the two adjoining edges, so it scales with edge length as well as angle. outpoints must be a
// different vector from inpoints, because it is emptied before the input is read.
void KvUtils::OptimizePolygon(const std::vector<Vector2>& inpoints, std::vector<Vector2>& outpoints, float optimization) {
  outpoints.clear();
  const size_t n = inpoints.size();
  if (n < 3) {
    outpoints = inpoints;
    return;
  }
  // The points as a ring, so each one sees its two neighbours.
  std::vector<Vector2Node> ring(n);
  // The ring has its final size already, so the stored pointers to its elements stay valid.
  for (size_t i = 0; i < n; ++i) {
    ring[i].point = inpoints[i];
    ring[i].next = &ring[(i + 1) % n];
  }
  for (size_t i = 0; i < n; ++i) {
    // Neighbours come from the full input, even if an earlier one was just dropped.
    const Vector2 prev = ring[(i + n - 1) % n].point;
    const Vector2 cur = ring[i].point;
    const Vector2 next = ring[i].next->point;
    const float cross = (cur.x - prev.x) * (next.y - cur.y) - (cur.y - prev.y) * (next.x - cur.x);
    // For (0,0), (5,0), (10,0) the middle cross product is 0, so that point goes with any positive
    // threshold but stays with a threshold of 0.
    if (std::abs(cross) >= optimization) outpoints.push_back(cur);
  }
}

// Encloses the renderer's local box, turned into world space, in an axis-aligned box; for a
// rotated object this can be larger than its visible shape. Only a renderer on the node itself is
// used, and without one the result is a default Bounds.
engine::Bounds KvUtils::CalcGamaObjectBoundsInWorld(engine::GameObject* go) {
  if (!go) return {};
  engine::Renderer* renderer = go->GetComponent<engine::Renderer>();
  if (!renderer) return {};
  const engine::Bounds local = renderer->localBounds();
  const engine::Matrix4 m = go->transform()->localToWorldMatrix();
  Vector3 lo(1e30f), hi(-1e30f);
  for (int i = 0; i < 8; ++i) {
    // The three bits of i choose the sign on x, y and z, so 0 to 7 visit each corner once; i = 5
    // is +x, -y, +z.
    const Vector3 corner = local.center + local.extents * Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    const Vector3 w = Vector3(m * engine::Vector4(corner, 1));
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  return engine::Bounds::FromMinMax(lo, hi);
}

// Clamp with a soft edge: a value outside the range may overshoot the limit by up to bufferFactor
// times the range, easing out along a quarter sine. With range 0 to 100, bufferFactor 0.1 and
// damping 0.4, the value 120 is 0.2 ranges outside, half of damping, and gives about 107.07.
// std::clamp requires min not to exceed max.
float KvUtils::Clamp(float value, float min, float max, float bufferFactor, float damping) {
  const float clamped = std::clamp(value, min, max);
  const float outside = std::abs(value - clamped);
  if (outside <= 0.001f) return clamped;
  const float range = std::abs(max - min);
  if (range == 0 || damping == 0) return clamped;
  const float over = std::abs(bufferFactor) * range *
                     std::sin(engine::math::kPi / 2 * std::min(1.0f, (outside / range) / damping));
  return value > clamped ? clamped + over : clamped - over;
}

// Cuts the angle to a whole degree without interpolating, so 30.9 reads the entry for 30. The
// table is indexed by size alone, and the sign is put back since sin(-x) = -sin(x).
float KvUtils::HighPerformanceSin(float angle) {
  const bool negative = angle < 0;
  const int deg = static_cast<int>(std::abs(angle)) % 360;
  const float s = s_sin_values[deg];
  return negative ? -s : s;
}

float KvUtils::HighPerformanceCos(float angle) { return HighPerformanceSin(angle + 90); }

// Approximate root: a bit-level first guess at 1/sqrt(number), one Newton step to refine it, then
// a multiplication by number. It is meant for positive input and trades exactness for speed.
float KvUtils::Sqrt(float number) {
  if (number == 0) return 0;
  FloatIntUnion u;
  u.f = number;
  u.i = 0x5f375a86 - (u.i >> 1);
  const float inv = u.f * (1.5f - 0.5f * number * u.f * u.f);
  return inv * number;
}

// Fully saturated, full-brightness colour for a hue in degrees. Any hue is wrapped first: -30
// becomes 330, sector 5 with f 0.5, giving red 1, green 0, blue 0.5.
engine::Color KvUtils::Hue2RGB(int hue, float alpha) {
  hue = ((hue % 360) + 360) % 360;
  const float f = static_cast<float>(hue % 60) / 60.0f;
  switch (hue / 60) {
    case 0: return {1, f, 0, alpha};
    case 1: return {1 - f, 1, 0, alpha};
    case 2: return {0, 1, f, alpha};
    case 3: return {0, 1 - f, 1, alpha};
    case 4: return {f, 0, 1, alpha};
    default: return {1, 0, 1 - f, alpha};
  }
}

float KvUtils::RGB2Hue(const engine::Color& c) {
  const float hi = std::max({c.r, c.g, c.b});
  const float lo = std::min({c.r, c.g, c.b});
  const float d = hi - lo;
  if (d <= 0) return 0;
  float h;
  if (hi == c.r)
    h = 60 * std::fmod((c.g - c.b) / d, 6.0f);
  else if (hi == c.g)
    h = 60 * ((c.b - c.r) / d + 2);
  else
    h = 60 * ((c.r - c.g) / d + 4);
  return h < 0 ? h + 360 : h;
}

// Judges by shape alone: true when the screen is narrower than 9:16, such as 1080 x 2340 (about
// 0.46).
bool KvUtils::IsNotchSupport() {
  return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) < 0.5625f;
}

// The opposite case, wider than 9:16, such as 1536 x 2048 (0.75); landscape sizes also qualify. At
// exactly 9:16, such as 1080 x 1920, both tests are false.
bool KvUtils::IsPadSupport() {
  return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) > 0.5625f;
}

}  // namespace game
