/*
 * Registers a locator that turns a node into the screen point of its collider's centre. A node
 * without a collider gives nullopt, while one whose collider cannot be aimed at throws a VerbError
 * with the reason.
 */
#include "engine/automation/adapters/ColliderAutomation.h"

#include "engine/automation/AutomationDriver.h"
#include "engine/automation/VerbError.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Json.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace engine {

void ColliderAutomation::Attach(AutomationDriver& driver) {
  driver.AddNodeLocator("collider", [](GameObject& node) -> std::optional<Vector2> {
    const Collider* collider = node.GetComponent<Collider>();
    if (!collider) return std::nullopt;
    const std::string path = node.transform()->Path();
    if (!collider->isActiveAndEnabled()) throw VerbError("the collider of " + path + " is switched off");
    const Camera* camera = Camera::main();
    if (!camera) throw VerbError("no main camera sees " + path);
    // Box, sphere and capsule colliders register their offset as "center".
    Vector3 local{0, 0, 0};
    if (const FieldInfo* f = collider->Type() ? collider->Type()->FindField("center") : nullptr)
      local = f->get(*collider).get<Vector3>();
    // The offset is in the node's local space, so TransformPoint must place it in the world before
    // the camera projects it. A collider without a "center" field is aimed at by the node's own
    // origin.
    const Vector3 screen = camera->WorldToScreenPoint(node.transform()->TransformPoint(local));
    if (screen.z <= 0) throw VerbError(path + " is behind the main camera");
    return Vector2{screen.x, screen.y};
  });
}

}  // namespace engine
