/*
 * Gathers helpers for tweened values, sampled curves and arcs, conversions between world and
 * interface points, and geometry on points, lines and planes. Overloads funnel into shared cores:
 * both tween forms into Value, the curves into repeated Step calls, and the segment tests into
 * SegmentsCross. The helpers keep no state of their own, but the conversions depend on the current
 * main camera and give a zero vector when there is none. Angles are in degrees except in GetArc,
 * which takes radians.
 */
#include "game/core/Api.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {

// a + t·|b − a|·normalize(b − a): a segment too short to normalise leaves the point at a.
Vector3 Step(const Vector3& a, const Vector3& b, float t) {
  const Vector3 d = b - a;
  const float len = glm::length(d);
  if (len < 1e-5f) return a;
  return a + (d / len) * (t * len);
}

// Result in degrees from 0 to 180, with no sense of turn; a zero vector gives 0.
float UnsignedAngle(const Vector3& a, const Vector3& b) {
  const float den = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (den < 1e-15f) return 0;
  // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN,
  // hence the clamp.
  return std::acos(std::clamp(glm::dot(a, b) / den, -1.0f, 1.0f)) * engine::math::kRad2Deg;
}

// The tween writes each new number into the cell, and the update callback reads it from there to
// hand it to onUpdate. Any T other than int takes the Float branch.
template <class T, class Cb>
engine::Tween Value(T from, T to, float time, float delayTime, Cb onUpdate, ED_Void onComplete, engine::Ease ease,
                    bool independent, const std::string& id) {
  // The value cell lives as long as the tween.
  auto cell = std::make_shared<T>(from);
  engine::Tween t;
  if constexpr (std::is_same_v<T, int>)
    t = engine::Tweens::Int(from, to, time, [cell](int v) { *cell = v; });
  else
    t = engine::Tweens::Float(from, to, time, [cell](float v) { *cell = v; });
  t.SetEase(ease).SetUnscaled(independent);
  if (delayTime > 0) t.SetDelay(delayTime);
  // The lambda holds its own shared pointer, so the cell outlasts this function.
  if (onUpdate) t.OnUpdate([cell, onUpdate] { onUpdate(*cell); });
  if (onComplete) t.OnComplete([onComplete] { onComplete.Invoke(); });
  if (!id.empty()) t.SetId(id);
  return t;
}

}  // namespace

engine::Tween Api::ValueToValue(float from, float to, float time, float delayTime, std::function<void(float)> onUpdate,
                                ED_Void onComplete, engine::Ease ease, bool isIndependentUpdate, const std::string& id) {
  return Value<float>(from, to, time, delayTime, std::move(onUpdate), std::move(onComplete), ease, isIndependentUpdate,
                      id);
}

engine::Tween Api::ValueToValue(int from, int to, float time, float delayTime, std::function<void(int)> onUpdate,
                                ED_Void onComplete, engine::Ease ease, bool isIndependentUpdate, const std::string& id) {
  return Value<int>(from, to, time, delayTime, std::move(onUpdate), std::move(onComplete), ease, isIndependentUpdate, id);
}

// Quadratic Bezier by repeated interpolation: one point moves along each leg, and the result moves
// between those two. With nultiple 4 it samples t at 0, 0.25, 0.5 and 0.75 and then adds the end,
// giving 5 points. A nultiple of 0 or less returns the end point alone.
std::vector<Vector3> Api::CreatTwoBezierCurve(const Vector3& startPoint, const Vector3& endPoint,
                                              const Vector3& middlePoint, int nultiple) {
  std::vector<Vector3> points;
  for (int i = 0; i < nultiple; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(nultiple);
    const Vector3 a = Step(startPoint, middlePoint, t);
    const Vector3 b = Step(middlePoint, endPoint, t);
    points.push_back(Step(a, b, t));
  }
  // The loop stops short of t = 1, so the end is added exactly as given.
  points.push_back(endPoint);
  return points;
}

// The control point lies over the horizontal middle, at offY above the start whatever the height
// of the end. From (0, 1, 0) to (4, 3, 0) with offY 2 it is (2, 3, 0). Between ends of equal
// height the curve rises to only half of offY.
std::vector<Vector3> Api::CreatBezierCurveFromTwoPoint(const Vector3& startPoint, const Vector3& endPoint, float offY,
                                                       int nultiple) {
  const float d = glm::distance(startPoint, endPoint);
  // Coinciding ends have no direction; a zero one avoids the division and puts the control point
  // straight above the start.
  const Vector3 n = d > 1e-5f ? (endPoint - startPoint) / d : Vector3(0);
  const Vector3 control{startPoint.x + n.x * d * 0.5f, startPoint.y + offY, startPoint.z + n.z * d * 0.5f};
  return CreatTwoBezierCurve(startPoint, endPoint, control, nultiple);
}

// Cubic form of the same scheme: three legs give a, b and c, those give d and e, and the point
// lies between them. It also returns nultiple + 1 points for a positive nultiple.
std::vector<Vector3> Api::CreatThreeBezierCurve(const Vector3& startPoint, const Vector3& endPoint,
                                                const Vector3& middlePoint1, const Vector3& middlePoint2, int nultiple) {
  std::vector<Vector3> points;
  for (int i = 0; i < nultiple; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(nultiple);
    const Vector3 a = Step(startPoint, middlePoint1, t), b = Step(middlePoint1, middlePoint2, t),
                  c = Step(middlePoint2, endPoint, t);
    const Vector3 d = Step(a, b, t), e = Step(b, c, t);
    points.push_back(Step(d, e, t));
  }
  points.push_back(endPoint);
  return points;
}

// A parent that is not a RectTransform, a lacking main camera and a point behind the camera all
// give (0, 0), which is also the result for a point at the rect's local origin.
Vector2 Api::GetUGUIPosByWorldPos(engine::Camera* /*ui*/, engine::Transform* parent, const Vector3& pos) {
  Vector2 local{0, 0};
  auto* rect = dynamic_cast<engine::RectTransform*>(parent);
  engine::Camera* main = engine::Camera::main();
  if (!rect || !main) return local;
  const Vector3 screen = main->WorldToScreenPoint(pos);
  // Behind the camera the projection comes out mirrored; such a point has no place on screen.
  if (screen.z <= 0) return local;
  engine::UiService::ScreenPointToLocalPointInRectangle(*rect, {screen.x, screen.y}, local);
  return local;
}

// Turn from from_ to to_ in the xy plane, where the sign of the cross product's z picks the side.
// From (1, 0, 0), the vector (0, 1, 0) gives 90 and (0, -1, 0) gives 270. Vectors in the same
// direction have a zero cross product and give 360, not 0.
float Api::Angle_360(const Vector3& from_, const Vector3& to_) {
  const float a = UnsignedAngle(from_, to_);
  return glm::cross(from_, to_).z > 0 ? a : 360 - a;
}

// Folds the full turn into the angle between the two lines, 0 to 90: 120 becomes 60, 200 becomes
// 20 and 300 becomes 60.
float Api::Angle_Min(const Vector3& from_, const Vector3& to_) {
  const float r = Angle_360(from_, to_);
  if (r <= 90) return r;
  // Must come before the multiple-of-90 test, which would turn 270 into 0; that test is then left
  // with 180 and 360.
  if (r == 270) return 90;
  if (std::fmod(r, 90.0f) == 0) return 0;
  if (r < 180) return 180 - r;
  if (r < 270) return r - 180;
  return 360 - r;
}

float Api::DirFromX(const Vector3& dir) { return Angle_360({1, 0, 0}, dir); }

void Api::UIRefresh(engine::RectTransform* rectTransform) {
  if (rectTransform) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform);
}

// Points on a circle in the xz plane, running from the start angle to the end angle. From 0 to 1
// with Theta 0.4 the angles are 0, 0.4, 0.8 and 1, so the last gap may be shorter. Equal angles
// give a single point.
std::vector<Vector3> Api::GetArc(float startRadian, float endRadian, const Vector3& center, float radius, float Theta,
                                 float offRadian) {
  std::vector<Vector3> points;
  const float lo = std::min(startRadian, endRadian), hi = std::max(startRadian, endRadian);
  // A Theta of 0 would keep the loop from advancing, and a negative one would run it away from the
  // end.
  const float step = std::max(std::abs(Theta), 0.001f);
  auto at = [&](float a) {
    // The height is 0 whatever center.y is, and offRadian turns the whole arc backwards.
    return Vector3{center.x + radius * std::cos(a - offRadian), 0, center.z + radius * std::sin(a - offRadian)};
  };
  for (float a = lo; a < hi; a += step) points.push_back(at(a));
  points.push_back(at(hi));
  // The points were built from the lower angle up, so a descending arc is turned round to begin at
  // its start.
  if (startRadian > endRadian) std::reverse(points.begin(), points.end());
  return points;
}

// Theta is passed on unscaled: the step stays in radians while the three angles are in degrees.
std::vector<Vector3> Api::GetArcAngle(float startAngle, float endAngle, const Vector3& center, float radius,
                                      float Theta, float offAngle) {
  constexpr float k = 0.017453292f;
  return GetArc(startAngle * k, endAngle * k, center, radius, Theta, offAngle * k);
}

Vector3 Api::GetMousePosition() {
  engine::Camera* main = engine::Camera::main();
  if (!main) return {0, 0, 0};
  const engine::Ray ray = main->ScreenPointToRay(engine::Input::mousePosition());
  // The hit is shifted by 0.01 along negative world z, whichever way the surface faces. A ray that
  // hits nothing gives the origin.
  if (auto hit = engine::PhysicsWorld::Current().Raycast(ray)) return hit->point - Vector3(0, 0, 0.01f);
  return {0, 0, 0};
}

Vector3 Api::GetWorldPosByUGUI(engine::Camera* /*ui*/, const Vector2& uiPos) {
  engine::Camera* main = engine::Camera::main();
  if (!main) return {0, 0, 0};
  // Interface world x and y are screen pixels, so the point is its own screen position.
  return main->ScreenToWorldPoint({uiPos.x, uiPos.y, 1});
}

// The distance includes y, so this tests a sphere; a point exactly on the edge counts as inside.
bool Api::PointIsInCircle(const Vector3& point, const Vector3& center, float radius) {
  return glm::distance(point, center) <= radius;
}

bool Api::LineIsInCircle(const Vector3& linePoint1, const Vector3& linePoint2, const Vector3& center, float radius) {
  // An end inside the radius settles it even when the foot of the perpendicular lies beyond the
  // segment. With ends at x 0 and 1, centre at x 2 and radius 1.5, the foot is at x 2, but the
  // second end is only 1 away.
  if (PointIsInCircle(linePoint1, center, radius) || PointIsInCircle(linePoint2, center, radius)) return true;
  const Vector3 foot = Point2lineVerticalPoint(center, linePoint1, linePoint2);
  return PointIsInLine(foot, linePoint1, linePoint2) && DisPoint2Line(center, linePoint1, linePoint2) <= radius;
}

// Foot of the perpendicular on the endless line, as u is not clamped to the segment. From (0, 0,
// 0) to (4, 0, 0), the point (1, 3, 0) has u = 4 / 16 = 0.25 and lands on (1, 0, 0); at x 6, u
// would be 1.5.
Vector3 Api::Point2lineVerticalPoint(const Vector3& point, const Vector3& begin, const Vector3& end) {
  const Vector3 d = begin - end;
  // Coinciding ends would make the division below 0 / 0.
  if (std::abs(d.x) < 1e-8f && std::abs(d.y) < 1e-8f && std::abs(d.z) < 1e-8f) return begin;
  const float u = glm::dot(point - begin, end - begin) / glm::dot(end - begin, end - begin);
  return begin + u * (end - begin);
}

bool Api::PointIsInLine(const Vector3& point, const Vector3& linePoint1, const Vector3& linePoint2) {
  return glm::distance(point, linePoint1) + glm::distance(point, linePoint2) == glm::distance(linePoint1, linePoint2);
}

// Distance to the endless line by Pythagoras: w is the part of v along the line, and what remains
// of v is the distance. If both line points coincide, w is zero and the result is the distance to
// that point.
float Api::DisPoint2Line(const Vector3& point, const Vector3& linePoint1, const Vector3& linePoint2) {
  const Vector3 v = point - linePoint1;
  const Vector3 dir = linePoint2 - linePoint1;
  const float dd = glm::dot(dir, dir);
  const Vector3 w = dd > 0 ? dir * (glm::dot(v, dir) / dd) : Vector3(0);
  // Rounding can make the difference slightly negative for a point on the line, and sqrt would
  // then return NaN.
  return std::sqrt(std::max(0.0f, glm::dot(v, v) - glm::dot(w, w)));
}

namespace {
// Returns 1 when the segments meet, -1 when they do not, -2 when they are parallel, even if they
// overlap, and 0 when either has no length.
int SegmentsCross(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
  const float abx = bx - ax, aby = by - ay, cdx = dx - cx, cdy = dy - cy;
  if ((cdx == 0 && cdy == 0) || (abx == 0 && aby == 0)) return 0;
  const float den = abx * cdy - aby * cdx;
  if (den == 0) return -2;
  // t is the position of the meeting point along ab. For (0,0)-(4,4) and (0,4)-(4,0), den is -32
  // and t is -16 / -32 = 0.5, so the point is (2, 2) and the result is 1.
  const float t = ((cx - ax) * cdy - (cy - ay) * cdx) / den;
  const float px = ax + t * abx, py = ay + t * aby;
  auto within = [](float v, float p, float q) { return v >= std::min(p, q) && v <= std::max(p, q); };
  return within(px, ax, bx) && within(py, ay, by) && within(px, cx, dx) && within(py, cy, dy) ? 1 : -1;
}
}  // namespace

int Api::LineIntersection(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, Vector3& contractPoint) {
  contractPoint = {0, 0, 0};
  // Only x and z are compared, so segments at different heights can still count as crossing.
  return SegmentsCross(a.x, a.z, b.x, b.z, c.x, c.z, d.x, d.z);
}

int Api::LineIntersection(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
  return SegmentsCross(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y);
}

float Api::DisPoint2Surface(const Vector3& point, const Vector3& p1, const Vector3& p2, const Vector3& p3) {
  // x + B·y + C·z + D = 0 through the three points: solve B and C from two differences.
  const Vector3 u = p2 - p1, v = p3 - p1;
  const float det = u.y * v.z - u.z * v.y;
  if (det == 0) return 0;
  // For (1,0,0), (0,1,0) and (0,0,1), det, B and C are all 1 and D is -1, which is the plane x + y
  // + z = 1.
  const float B = (-u.x * v.z + u.z * v.x) / det;
  const float C = (-u.y * v.x + u.x * v.y) / det;
  const float D = -(p1.x + B * p1.y + C * p1.z);
  return DisPoint2Surface(point, 1, B, C, D);
}

// The absolute value drops the side of the plane; division by the normal's length lets the
// coefficients have any scale.
float Api::DisPoint2Surface(const Vector3& point, float A, float B, float C, float D) {
  const float len = std::sqrt(A * A + B * B + C * C);
  return len == 0 ? 0 : std::abs(A * point.x + B * point.y + C * point.z + D) / len;
}

// Stores the plane so that dot(normal, p) + distance is 0 for its points. The order of a, b and c
// decides which way the normal faces. For (0,2,0), (0,2,1) and (1,2,0) the normal is (0,1,0) and
// the distance -2. Points on one line leave a zero normal.
Api::Plane Api::PlaneFrom(const Vector3& a, const Vector3& b, const Vector3& c) {
  Vector3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  if (len > 0) n /= len;
  return {n, -glm::dot(n, a)};
}

float Api::DisPoint2Surface2(const Vector3& point, const Vector3& p1, const Vector3& p2, const Vector3& p3) {
  return DisPoint2Surface2(point, PlaneFrom(p1, p2, p3));
}

// Signed, positive on the side the normal faces, and a true distance only for a unit normal. With
// normal (0,1,0) and distance -2, the point (0,5,0) gives 3.
float Api::DisPoint2Surface2(const Vector3& point, const Plane& plane) {
  return glm::dot(plane.normal, point) + plane.distance;
}

float Api::SurfaceAngle(const Vector3& s1a, const Vector3& s1b, const Vector3& s1c, const Vector3& s2a,
                        const Vector3& s2b, const Vector3& s2c) {
  return SurfaceAngle(PlaneFrom(s1a, s1b, s1c), PlaneFrom(s2a, s2b, s2c));
}

// Angle between the normals, 0 to 180, so reversing the point order of one plane turns 30 into
// 150.
float Api::SurfaceAngle(const Plane& plane1, const Plane& plane2) { return UnsignedAngle(plane1.normal, plane2.normal); }

Vector3 Api::VectorRotate(const Vector3& vec, float x, float y, float z) { return engine::math::FromEuler({x, y, z}) * vec; }

Api::Direction Api::GetHorizontalDirection(engine::Transform* original, const Vector3& target) {
  const float c = glm::cross(original->forward(), target - original->position()).y;
  return c > 0 ? Direction::Left : c < 0 ? Direction::Right : Direction::Center;
}

// Up means ahead along forward and Down means behind; height matters only as far as forward is
// tilted.
Api::Direction Api::GetVerticalDirection(engine::Transform* original, const Vector3& target) {
  const float d = glm::dot(original->forward(), target - original->position());
  return d > 0 ? Direction::Up : d < 0 ? Direction::Down : Direction::Center;
}

// Signed offset along the object's right axis, negative on its left, with the height difference
// left out.
float Api::GetHorizontalDis(engine::Transform* original, const Vector3& target) {
  const Vector3 p = original->position();
  return glm::dot(Vector3(target.x - p.x, 0, target.z - p.z), original->right());
}

// Nodes of a full tree with step levels: 3 gives 1 + 2 + 4 = 7. The step must stay within 0 to 30
// to fit an int.
int Api::GetBinaryTreeTotalNode(int step) { return (1 << step) - 1; }

// Shows angles above 180 as negative ones: 350 becomes -10, while 180 stays.
Vector3 Api::GetInspectorRotationValueMethod(engine::Transform* transform) {
  Vector3 e = transform->localEulerAngles();
  for (int i = 0; i < 3; ++i)
    if (e[i] > 180) e[i] -= 360;
  return e;
}

}  // namespace game
