#pragma once
// A collider shaped by a mesh: its convex hull (`convex`, the only kind a moving body may carry),
// or, for static colliders, the triangles themselves. The vertices are handed in by the owner of
// the mesh and rebuilt on every call, so a dented mesh is handed in again.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
  ENGINE_COMPONENT(MeshCollider, Collider)
  static void Describe(TypeBuilder<MeshCollider>& t);

  bool convex() const { return convex_; }
  void SetConvex(bool convex);

  // Vertices in the object's local frame; the hull of these is the shape.
  void SetConvexPoints(std::vector<Vector3> points);
  // Vertices and triangles (three indices each); used as they are while not convex and static.
  // Triangles with an index out of range are dropped.
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }

 protected:
  bool HasShape() const override { return !vertices_.empty(); }
  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale, bool dynamic) const override;

 private:
  bool convex_ = false;
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  // The vertices that are corners of their convex hull, found on the first hull built.
  mutable std::vector<Vector3> corners_;
};

}  // namespace engine
