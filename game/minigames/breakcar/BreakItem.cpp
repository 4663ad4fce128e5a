/*
 * Bends a car part's mesh where a tool hits it and turns the part into a loose physics body once
 * its hits are used up. Both hit handlers pass a per-vertex rule to Dent, which works in the
 * part's local space, writes the mesh and collider back through ApplyDent and counts the hit. The
 * last hit leads to Drop, after which IsDrop makes further hits do nothing.
 */
#include "game/minigames/breakcar/BreakItem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Common.h"
#include "game/minigames/breakcar/BreakCarGame.h"

namespace game {

void BreakItem::Describe(engine::TypeBuilder<BreakItem>& t) {
  t.Field("IsGlass", &BreakItem::IsGlass).Field("HitMax", &BreakItem::HitMax);
}

namespace {
// The bound is strict and applies to one axis: 0.95 is near 1.0, while 1.2 is not.
bool Near(float a, float b) { return std::fabs(a - b) < BreakItem::Reach; }
}  // namespace

void BreakItem::Start() {
  Fetch();
  // The collider takes the part's own mesh, which the dents then edit.
  if (engine::MeshFilter* f = meshfilter.Get())
    if (engine::MeshCollider* c = mc.Get(); c && f->sharedMesh())
      c->SetMesh(f->sharedMesh()->vertices(), f->sharedMesh()->triangles());
}

void BreakItem::Fetch() {
  if (!meshfilter) meshfilter = gameObject()->GetComponent<engine::MeshFilter>();
  if (!mc) mc = gameObject()->GetComponent<engine::MeshCollider>();
}

void BreakItem::PlayHitSound() const { Common::PlaySoundEffect(IsGlass ? "Common:Glass" : "Common:Metal"); }

void BreakItem::OnMeshComPress(const engine::Vector3& point, bool IsLeft) {
  const bool dented = Dent(point, [&](engine::Vector3& vertex, const engine::Vector3& p) {
    if (!Near(vertex.z, p.z)) return;
    // Only the first squeeze lifts the metal; later ones only push it further in.
    if (!IsOffY) vertex.y += PressLift;
    vertex.z += IsLeft ? -PressPush : PressPush;
  });
  // Set only after the loop, so that every vertex of the first squeeze sees the same flag and gets
  // the lift.
  if (dented) IsOffY = true;
}

void BreakItem::OnMeshForce(const engine::Vector3& point) {
  Dent(point, [](engine::Vector3& vertex, const engine::Vector3& p) {
    if (Near(vertex.y, p.y) && Near(vertex.z, p.z)) vertex.y -= SawCut;
  });
}

bool BreakItem::Dent(const engine::Vector3& point,
                     const std::function<void(engine::Vector3&, const engine::Vector3&)>& bend) {
  if (IsDrop) return false;
  // A part with HitMax 0 falls at its first touch, undented.
  if (HitMax == 0) {
    Drop();
    return false;
  }
  // Looks up only handles that are still empty, so a hit that comes before Start also works.
  Fetch();
  engine::MeshFilter* f = meshfilter.Get();
  if (!f || !f->mesh()) return false;
  const engine::Vector3 p = transform()->InverseTransformPoint(point);
  std::vector<engine::Vector3> v = f->mesh()->vertices();
  for (engine::Vector3& vertex : v) bend(vertex, p);
  ApplyDent(std::move(v));
  return true;
}

void BreakItem::ApplyDent(std::vector<engine::Vector3> vertices) {
  if (engine::MeshFilter* f = meshfilter.Get()) {
    const std::shared_ptr<engine::Mesh> mesh = f->mesh();
    mesh->SetVertices(vertices);
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    if (engine::MeshCollider* c = mc.Get()) c->SetMesh(mesh->vertices(), mesh->triangles());
  }
  // The hit counts even if no vertex was within reach. With HitMax 3, the third hit still dents
  // the part and then drops it.
  nowHit += 1;
  if (nowHit >= HitMax) Drop();
}

void BreakItem::Drop() {
  // Keeps progress from being counted twice for one part.
  if (IsDrop) return;
  BreakCarGame::SetProgress();
  IsDrop = true;
  SetEnabled(false);
  Fetch();
  if (engine::MeshCollider* c = mc.Get()) c->SetConvex(true);
  if (!gameObject()->GetComponent<engine::Rigidbody>()) gameObject()->AddComponent<engine::Rigidbody>();
  gameObject()->SetLayer(engine::Layers::NameToLayer(DropLayer));
}

}  // namespace game
