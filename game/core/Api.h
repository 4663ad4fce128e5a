#pragma once
// Shared helpers of the screens, the level and the mini-games: value tweens with callbacks,
// points along Bezier curves, interface positions over 3D objects, folded swipe angles and a
// forced layout rebuild; plus geometry helpers kept for the tools.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/core/ED_Void.h"

namespace engine {
class Camera;
class Transform;
class RectTransform;
}  // namespace engine

namespace game {

class Api {
 public:
  enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3, Center = 4 };

  // A number animated from `from` to `to`. Linear and independent of the time scale by default;
  // a delay only when above 0; an id only when not "". The int form hands over whole numbers,
  // halves rounded to even.
  static engine::Tween ValueToValue(float from, float to, float time, float delayTime = 0,
                                    std::function<void(float)> onUpdate = nullptr, ED_Void onComplete = nullptr,
                                    engine::Ease ease = engine::Ease::Linear, bool isIndependentUpdate = true,
                                    const std::string& id = "");
  static engine::Tween ValueToValue(int from, int to, float time, float delayTime = 0,
                                    std::function<void(int)> onUpdate = nullptr, ED_Void onComplete = nullptr,
                                    engine::Ease ease = engine::Ease::Linear, bool isIndependentUpdate = true,
                                    const std::string& id = "");

  static std::vector<engine::Vector3> CreatTwoBezierCurve(const engine::Vector3& startPoint,
                                                          const engine::Vector3& endPoint,
                                                          const engine::Vector3& middlePoint, int nultiple);
  static std::vector<engine::Vector3> CreatBezierCurveFromTwoPoint(const engine::Vector3& startPoint,
                                                                   const engine::Vector3& endPoint, float offY,
                                                                   int nultiple);
  static std::vector<engine::Vector3> CreatThreeBezierCurve(const engine::Vector3& startPoint,
                                                            const engine::Vector3& endPoint,
                                                            const engine::Vector3& middlePoint1,
                                                            const engine::Vector3& middlePoint2, int nultiple);

  // A 3D point as a local position in `parent`'s rectangle; (0, 0) when it cannot be mapped,
  // which includes a point behind the main camera.
  static engine::Vector2 GetUGUIPosByWorldPos(engine::Camera* ui, engine::Transform* parent, const engine::Vector3& pos);

  static float Angle_360(const engine::Vector3& from_, const engine::Vector3& to_);
  static float Angle_Min(const engine::Vector3& from_, const engine::Vector3& to_);
  static float DirFromX(const engine::Vector3& dir);

  // Rebuilds the layout of the rectangle and everything below it at once.
  static void UIRefresh(engine::RectTransform* rectTransform);
  static bool IsNotch() { return false; }
  static bool IsiPad() { return false; }

  // Geometry kept in the class for tools and later use.
  static std::vector<engine::Vector3> GetArc(float startRadian, float endRadian, const engine::Vector3& center,
                                             float radius, float Theta = 0.1f, float offRadian = 0);
  static std::vector<engine::Vector3> GetArcAngle(float startAngle, float endAngle, const engine::Vector3& center,
                                                  float radius, float Theta = 0.1f, float offAngle = 0);
  static engine::Vector3 GetMousePosition();
  static engine::Vector3 GetWorldPosByUGUI(engine::Camera* ui, const engine::Vector2& uiPos);
  static bool PointIsInCircle(const engine::Vector3& point, const engine::Vector3& center, float radius);
  static bool LineIsInCircle(const engine::Vector3& linePoint1, const engine::Vector3& linePoint2,
                             const engine::Vector3& center, float radius);
  static engine::Vector3 Point2lineVerticalPoint(const engine::Vector3& point, const engine::Vector3& begin,
                                                 const engine::Vector3& end);
  static bool PointIsInLine(const engine::Vector3& point, const engine::Vector3& linePoint1,
                            const engine::Vector3& linePoint2);
  static float DisPoint2Line(const engine::Vector3& point, const engine::Vector3& linePoint1,
                             const engine::Vector3& linePoint2);
  static int LineIntersection(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                              const engine::Vector3& d, engine::Vector3& contractPoint);
  static int LineIntersection(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& c,
                              const engine::Vector2& d);
  static float DisPoint2Surface(const engine::Vector3& point, const engine::Vector3& surfacePoint1,
                                const engine::Vector3& surfacePoint2, const engine::Vector3& surfacePoint3);
  static float DisPoint2Surface(const engine::Vector3& point, float FactorA, float FactorB, float FactorC,
                                float FactorD);
  static float DisPoint2Surface2(const engine::Vector3& point, const engine::Vector3& surfacePoint1,
                                 const engine::Vector3& surfacePoint2, const engine::Vector3& surfacePoint3);
  // A plane as its unit normal and its distance from the origin (n . x + d = 0).
  struct Plane {
    engine::Vector3 normal{0, 1, 0};
    float distance = 0;
  };
  static Plane PlaneFrom(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c);
  static float DisPoint2Surface2(const engine::Vector3& point, const Plane& plane);
  static float SurfaceAngle(const engine::Vector3& s1a, const engine::Vector3& s1b, const engine::Vector3& s1c,
                            const engine::Vector3& s2a, const engine::Vector3& s2b, const engine::Vector3& s2c);
  static float SurfaceAngle(const Plane& plane1, const Plane& plane2);
  static engine::Vector3 VectorRotate(const engine::Vector3& vec, float x, float y, float z);
  static Direction GetHorizontalDirection(engine::Transform* original, const engine::Vector3& target);
  static Direction GetVerticalDirection(engine::Transform* original, const engine::Vector3& target);
  static float GetHorizontalDis(engine::Transform* original, const engine::Vector3& target);
  static int GetBinaryTreeTotalNode(int step);
  // Local Euler angles as an editor shows them: each in (-180, 180].
  static engine::Vector3 GetInspectorRotationValueMethod(engine::Transform* transform);
};

}  // namespace game
