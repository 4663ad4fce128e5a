#pragma once
// Triangle geometry: vertices, normals, texture coordinates, vertex colours, triangles, bounds and
// named blend shapes (per-vertex offsets weighted 0..100). Meshes are shared; game code that edits
// vertices works on a copy it asked its filter for. A closed mesh winds all its triangles one way
// (clockwise seen from outside), so the renderer may skip the faces turned away from the camera;
// any other mesh is drawn two-sided.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

struct BlendShape {
  std::string name;
  std::vector<Vector3> deltaVertices;  // one per vertex, at full weight (100)
};

class Mesh {
 public:
  Mesh() : revision_(NextRevision()) {}
  // A copy is a mesh of its own: it gets its own revision.
  Mesh(const Mesh& other) : Mesh() { *this = other; }
  Mesh& operator=(const Mesh& other);

  // Unit-sized shapes centred on the origin: cube of side 1, sphere of radius 0.5, cylinder and
  // capsule 2 high with radius 0.5, plane 10 x 10 on XZ facing up, quad 1 x 1 on XY facing -Z.
  static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
  // A primitive by name ("Cube", "Sphere", ...) or a mesh asset:
  // {"vertices": [[x,y,z]...], "triangles": [...], "normals": [...], "uv": [...],
  //  "colors": [[r,g,b] or [r,g,b,a]...] (0..1, one per vertex, times the material colour),
  //  "closed": true, "blendShapes": [{"name": "...", "deltas": [[x,y,z]...]}]}.
  // Throws std::runtime_error naming the file when it is missing or inconsistent.
  static std::shared_ptr<Mesh> Load(const std::string& nameOrPath);
  static std::shared_ptr<Mesh> FromJson(const nlohmann::json& j, const std::string& name);
  static void ClearCache();

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

  const std::vector<Vector3>& vertices() const { return vertices_; }
  // New vertices keep the triangles; normals, uvs and colours of another length are dropped, and blend
  // shapes whose length no longer matches are removed rather than read out of range.
  void SetVertices(std::vector<Vector3> v);
  const std::vector<Vector3>& normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> n) {
    normals_ = std::move(n);
    Touch();
  }
  const std::vector<Vector2>& uv() const { return uv_; }
  void SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Touch();
  }
  // Empty, or one per vertex; the renderer takes white where a mesh has none.
  const std::vector<Color>& colors() const { return colors_; }
  void SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    Touch();
  }
  bool closed() const { return closed_; }
  void SetClosed(bool closed) { closed_ = closed; }
  const std::vector<int>& triangles() const { return triangles_; }
  // Throws std::invalid_argument when a count is not a multiple of 3 or an index is out of range.
  void SetTriangles(std::vector<int> t);
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  // Changes with every edit of the vertices, normals, uvs, colours or triangles, and no two
  // meshes share one: what the renderer compares to know its GPU copy is current.
  std::uint64_t revision() const { return revision_; }

  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& b) { bounds_ = b; }
  void RecalculateBounds();
  void RecalculateNormals();

  int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
  // -1 when there is no such shape.
  int GetBlendShapeIndex(const std::string& shapeName) const;
  const std::string& GetBlendShapeName(int index) const;
  const std::vector<BlendShape>& blendShapes() const { return blendShapes_; }
  void AddBlendShape(BlendShape shape);

 private:
  std::string name_ = "Mesh";
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<int> triangles_;
  std::vector<BlendShape> blendShapes_;
  Bounds bounds_;
  bool closed_ = false;
  std::uint64_t revision_ = 0;

  static std::uint64_t NextRevision();
  void Touch() { revision_ = NextRevision(); }
};

const char* PrimitiveName(PrimitiveType type);

}  // namespace engine
