// Where points of the checkpoint land on a 1080 x 1920 portrait screen, and the rays of taps.
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

using namespace engine;

int main() {
  Engine engine;
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform()->SetPosition({0, 3, -6});
  go->transform()->SetEulerAngles({20, 0, 0});  // looking down at the road
  auto* cam = go->AddComponent<Camera>();
  cam->fieldOfView = 60;

  const Vector3 points[] = {{0, 0, 0}, {1.5f, 0, 2}, {-1.5f, 1, 4}, {0, 0, -10}};
  for (const Vector3& p : points) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(p);
    std::printf("world (%5.2f %5.2f %5.2f) -> screen (%7.1f %7.1f) depth %6.2f\n", p.x, p.y, p.z, s.x, s.y, s.z);
  }
  for (const Vector2 tap : {Vector2{540, 960}, Vector2{100, 300}}) {
    const Ray r = cam->ScreenPointToRay(tap);
    // Where the tap meets the road (y = 0).
    const float t = -r.origin.y / r.direction.y;
    const Vector3 hit = r.GetPoint(t);
    std::printf("tap (%4.0f %4.0f) meets the road at (%5.2f 0 %5.2f)\n", tap.x, tap.y, hit.x, hit.z);
  }
  const Vector3 corner = cam->ViewportToWorldPoint({1, 1, 10});
  std::printf("top right corner 10 m ahead: (%5.2f %5.2f %5.2f)\n", corner.x, corner.y, corner.z);
  return 0;
}
