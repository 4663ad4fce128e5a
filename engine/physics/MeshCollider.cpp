#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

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

// Of a point cloud, the points that are corners of its convex hull, in their order: the hull of
// these is the hull of all, point for point (each kept corner is one of the given points, not a
// point computed near it). A model's mesh has thousands of vertices, most of them inside the hull
// or on its faces, and every contact test walks all the points a hull shape holds. A flat or
// tiny cloud is kept whole.
std::vector<Vector3> HullCorners(const std::vector<Vector3>& points) {
  if (points.size() <= 8) return points;
  std::vector<btVector3> cloud;
  cloud.reserve(points.size());
  for (const Vector3& p : points) cloud.push_back(bullet::ToBt(p));
  btConvexHullComputer hull;
  hull.compute(&cloud[0].getX(), static_cast<int>(sizeof(btVector3)), static_cast<int>(cloud.size()), 0, 0);
  if (hull.vertices.size() < 4 || hull.faces.size() < 4) return points;
  // The computer works on rounded coordinates: each corner it gives is matched to the nearest
  // given point.
  std::vector<bool> corner(points.size(), false);
  for (int i = 0; i < hull.vertices.size(); ++i) {
    size_t best = 0;
    btScalar bestDistance = SIMD_INFINITY;
    for (size_t j = 0; j < cloud.size(); ++j)
      if (const btScalar d = cloud[j].distance2(hull.vertices[i]); d < bestDistance) {
        bestDistance = d;
        best = j;
      }
    corner[best] = true;
  }
  std::vector<Vector3> out;
  for (size_t j = 0; j < points.size(); ++j)
    if (corner[j]) out.push_back(points[j]);
  return out;
}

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
  corners_.clear();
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
  corners_.clear();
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
  // Scaling keeps a corner a corner, so the unscaled corners serve every scale.
  if (corners_.empty()) {
    std::vector<Vector3> finite;
    finite.reserve(vertices_.size());
    for (const Vector3& v : vertices_)
      if (bullet::Finite(v)) finite.push_back(v);
    corners_ = HullCorners(finite);
  }
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vector3& v : corners_) hull->addPoint(bullet::ToBt(v * bullet::Extent(scale)), false);
  hull->recalcLocalAabb();
  hull->setMargin(bullet::kMargin);
  return hull;
}

}  // namespace engine
