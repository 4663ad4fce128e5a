#pragma once
// Node search below a parent, template instantiation by path, and small geometry and colour helpers.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/Bounds.h"

namespace game {

class KvUtils {
 public:
  // Instantiates the template at `path` under `parent` (the scene root when null), keeping its
  // local placement; null, with an error naming the path, when it cannot be made.
  static engine::GameObject* Instantiate(const std::string& path, engine::Transform* parent);
  static engine::GameObject* InstantiatePrefab(const std::string& prefabFullpath, engine::GameObject* parent);
  static engine::GameObject* InstantiatePrefab(const std::string& prefabFullpath);
  static engine::GameObject* InstantiatePrefab(const std::string& prefabFullpath, const engine::Vector3& position,
                                               const engine::Quaternion& rotation, engine::GameObject* parent);

  // The first descendant named `name`: at every level all direct children are compared before
  // any grandchild, then each child's branch is searched in turn. Inactive nodes count; the
  // parent itself never matches.
  static engine::GameObject* FindGameObjectByNameInAllChildren(const engine::GameObject* parent, std::string_view name);
  // The first direct child named `name`.
  static engine::GameObject* FindGameObjectByName(const engine::GameObject* parent, std::string_view name);

  static engine::GameObject* AddChild(engine::GameObject* parent, engine::GameObject* child, bool layerFollowParent);

  struct Vector2Node {
    engine::Vector2 point{0, 0};
    Vector2Node* next = nullptr;
  };
  union FloatIntUnion {
    float f;
    int i;
  };

  static float CalcIncludedAngle(const engine::Vector2& from, const engine::Vector2& to);
  static float CalcIncludedAngle(const engine::Vector3& from, const engine::Vector3& to);
  static bool ClosestPointOnLine(const engine::Vector2& linePt1, const engine::Vector2& linePt2,
                                 const engine::Vector2& point, engine::Vector2& retPoint, float d);
  static bool IsPointInPoly(const engine::Vector2& testPoint, const std::vector<engine::Vector2>& poly);
  static float IsPointOnLine(const engine::Vector2& p, const engine::Vector2& start, const engine::Vector2& end);
  static engine::Vector2 CalcLineIntersection(const engine::Vector2& p1, const engine::Vector2& p2,
                                              const engine::Vector2& p3, const engine::Vector2& p4);
  static void OptimizePolygon(const std::vector<engine::Vector2>& inpoints, std::vector<engine::Vector2>& outpoints,
                              float optimization);
  static engine::Bounds CalcGamaObjectBoundsInWorld(engine::GameObject* go);
  static float Clamp(float value, float min, float max, float bufferFactor, float damping);
  static float HighPerformanceSin(float angle);
  static float HighPerformanceCos(float angle);
  static float Sqrt(float number);
  static engine::Color Hue2RGB(int hue, float alpha);
  static float RGB2Hue(const engine::Color& color);
  static bool IsNotchSupport();
  static bool IsPadSupport();

  static const float s_sin_values[360];
};

}  // namespace game
