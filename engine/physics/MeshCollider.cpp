#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/BulletConvert.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

namespace {

// The triangle arrays must outlive the Bullet shape that reads them, so the shape owns them;
// the holder is a base listed first so the arrays exist before the shape is built on them.
struct TriangleData {
  std::vector<btScalar> points;
  std::vector<int> indices;
  btTriangleIndexVertexArray arrays;
  TriangleData(std::vector<btScalar> p, std::vector<int> i) : points(std::move(p)), indices(std::move(i)) {
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(indices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = static_cast<int>(points.size() / 3);
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(points.data());
    mesh.m_vertexStride = 3 * sizeof(btScalar);
    mesh.m_indexType = PHY_INTEGER;
    mesh.m_vertexType = sizeof(btScalar) == sizeof(float) ? PHY_FLOAT : PHY_DOUBLE;
    arrays.addIndexedMesh(mesh, PHY_INTEGER);
  }
};

class OwnedTriangleMeshShape : private TriangleData, public btBvhTriangleMeshShape {
 public:
  OwnedTriangleMeshShape(std::vector<btScalar> p, std::vector<int> i)
      : TriangleData(std::move(p), std::move(i)), btBvhTriangleMeshShape(&arrays, true) {}
};

}  // namespace

void MeshCollider::Describe(TypeBuilder<MeshCollider>& t) {
  t.Property("convex", &MeshCollider::convex, &MeshCollider::SetConvex);
}

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  ShapeChanged();
}

void MeshCollider::SetConvexPoints(std::vector<Vector3> points) {
  vertices_ = std::move(points);
  triangles_.clear();
  ShapeChanged();
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  const int count = static_cast<int>(vertices.size());
  std::vector<int> kept;
  kept.reserve(triangles.size());
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    kept.insert(kept.end(), {a, b, c});
  }
  vertices_ = std::move(vertices);
  triangles_ = std::move(kept);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale, bool dynamic) const {
  if (!convex_ && !dynamic && !triangles_.empty()) {
    std::vector<btScalar> points;
    points.reserve(vertices_.size() * 3);
    for (const Vector3& v : vertices_) {
      const Vector3 s = bullet::Finite(v) ? v * bullet::Extent(scale) : Vector3(0);
      points.insert(points.end(), {s.x, s.y, s.z});
    }
    return std::make_unique<OwnedTriangleMeshShape>(std::move(points), triangles_);
  }
  // A moving body can only carry a hull, so a non-convex mesh on one collides as its hull.
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vector3& v : vertices_)
    if (bullet::Finite(v)) hull->addPoint(bullet::ToBt(v * bullet::Extent(scale)), false);
  hull->recalcLocalAabb();
  hull->setMargin(bullet::kMargin);
  return hull;
}

}  // namespace engine
