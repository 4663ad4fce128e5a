/*
 * Builds meshes from primitive shapes or JSON and keeps their arrays in step while they are
 * edited. The primitive code collects vertices, normals, texture coordinates and triangles in a
 * Builder and then moves them into a Mesh. SetTriangles refuses indices outside the vertex array,
 * and SetVertices drops a triangle list that no longer fits, so vertices go in before triangles
 * and blend shapes. Load serves primitives and files through one process-wide cache.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "engine/math/Json.h"
#include "engine/render/AssetPath.h"
#include "engine/resources/AssetCache.h"

namespace engine {

namespace {
AssetCache<Mesh>& Cache() {
  static AssetCache<Mesh> cache("mesh");
  return cache;
}

// Collects the arrays of one shape. Add pushes to v, n and uv together, so the index it returns is
// valid in all three. Quad takes corners in order around the face: 0, 1, 2, 3 becomes the
// triangles 0, 1, 2 and 0, 2, 3.
struct Builder {
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> t;
  int Add(Vector3 p, Vector3 normal, Vector2 tex) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(tex);
    return static_cast<int>(v.size()) - 1;
  }
  // Clockwise seen from the front, the winding of a left-handed renderer.
  void Quad(int a, int b, int c, int d) { t.insert(t.end(), {a, b, c, a, c, d}); }
};

// Each face gets its own four corners, 24 vertices in all, because a shared corner could hold only
// one normal and the edges would look rounded.
void AddBox(Builder& b) {
  const Vector3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vector3& nrm : axes) {
    // Up must not be parallel to the normal, or the cross product below is zero, so the top and
    // bottom faces use +Z.
    const Vector3 up = std::abs(nrm.y) > 0.5f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    // Seen from outside along -nrm, this is the face's right hand (left-handed axes).
    const Vector3 right = glm::cross(up, -nrm);
    // For the face toward -Z, right is +X and the corners run (-0.5, -0.5), (-0.5, 0.5), (0.5,
    // 0.5), (0.5, -0.5), which is clockwise from outside.
    const Vector3 c = nrm * 0.5f;
    const int a = b.Add(c - right * 0.5f - up * 0.5f, nrm, {0, 0});
    const int bb = b.Add(c - right * 0.5f + up * 0.5f, nrm, {0, 1});
    const int cc = b.Add(c + right * 0.5f + up * 0.5f, nrm, {1, 1});
    const int d = b.Add(c + right * 0.5f - up * 0.5f, nrm, {1, 0});
    b.Quad(a, bb, cc, d);
  }
}

// Rings of a surface of revolution around Y: each ring is (radius, height, normal's y part).
void AddLathe(Builder& b, const std::vector<Vector3>& rings, int segments) {
  // Indices start after the vertices already in the builder, so shapes can be put together from
  // parts. At least two rings are needed, since the texture's v coordinate divides by rings.size()
  // - 1.
  const int first = static_cast<int>(b.v.size());
  for (size_t r = 0; r < rings.size(); ++r) {
    // The last column repeats the first position with u = 1 instead of 0; without it the texture
    // would run backwards across the final segment.
    for (int s = 0; s <= segments; ++s) {
      const float a = 2 * math::kPi * static_cast<float>(s) / static_cast<float>(segments);
      const float radius = rings[r].x;
      const Vector3 p{std::cos(a) * radius, rings[r].y, std::sin(a) * radius};
      // A y part of 0 points straight out from the axis and 1 points straight up; in between, the
      // outward share shrinks as y grows, and the sum is normalized below.
      Vector3 nrm{std::cos(a) * (1 - std::abs(rings[r].z)), rings[r].z, std::sin(a) * (1 - std::abs(rings[r].z))};
      b.Add(p, glm::length(nrm) > 0 ? glm::normalize(nrm) : Vector3(0, rings[r].z, 0),
            {static_cast<float>(s) / static_cast<float>(segments),
             static_cast<float>(r) / static_cast<float>(rings.size() - 1)});
    }
  }
  const int stride = segments + 1;
  for (size_t r = 0; r + 1 < rings.size(); ++r)
    for (int s = 0; s < segments; ++s) {
      // Rings have to come from bottom to top, or the faces turn inward. With 24 segments the
      // stride is 25, so r = 1, s = 2 gives a = 27 and the quad 27, 52, 53, 28.
      const int a = first + static_cast<int>(r) * stride + s;
      b.Quad(a, a + stride, a + stride + 1, a + 1);
    }
}

// The rim is added again instead of reusing the side's vertices, so that the cap has its own flat
// normal and the edge stays sharp.
void AddCap(Builder& b, float y, float radius, int segments, bool top) {
  const Vector3 nrm{0, top ? 1.0f : -1.0f, 0};
  const int centre = b.Add({0, y, 0}, nrm, {0.5f, 0.5f});
  for (int s = 0; s <= segments; ++s) {
    const float a = 2 * math::kPi * static_cast<float>(s) / static_cast<float>(segments);
    b.Add({std::cos(a) * radius, y, std::sin(a) * radius}, nrm, {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
  }
  // Rim vertex s is at centre + 1 + s. Seen from above the rim runs counterclockwise, so the top
  // cap swaps its two rim vertices to face up; seen from below it already runs clockwise.
  for (int s = 0; s < segments; ++s) {
    if (top)
      b.t.insert(b.t.end(), {centre, centre + s + 2, centre + s + 1});
    else
      b.t.insert(b.t.end(), {centre, centre + s + 1, centre + s + 2});
  }
}

// Both halves list their rings from bottom to top, the order AddLathe needs: the lower one goes
// from pole to rim, the upper one from rim to pole.
std::vector<Vector3> HemisphereRings(float centreY, float radius, int steps, bool top) {
  std::vector<Vector3> rings;
  for (int i = 0; i <= steps; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(steps);
    // For the lower half with 8 steps, i = 0 gives a quarter turn (radius 0, the pole) and i = 8
    // gives 0 (full radius, the rim).
    const float a = top ? f * math::kPi * 0.5f : (1 - f) * math::kPi * 0.5f;
    const float y = std::sin(a);
    rings.push_back({std::cos(a) * radius, centreY + (top ? y : -y) * radius, top ? y : -y});
  }
  return rings;
}
}  // namespace

// Load compares paths with these names, so changing one also changes which path yields the
// primitive.
const char* PrimitiveName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
  }
  return "Cube";
}

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
  Builder b;
  constexpr int kSegments = 24;
  switch (type) {
    case PrimitiveType::Cube: AddBox(b); break;
    case PrimitiveType::Sphere: {
      std::vector<Vector3> rings;
      for (int i = 0; i <= 16; ++i) {
        // Runs from -90 to 90 degrees: i = 0 is the bottom pole, i = 8 the equator at radius 0.5
        // and i = 16 the top pole.
        const float a = -math::kPi * 0.5f + math::kPi * static_cast<float>(i) / 16.0f;
        rings.push_back({std::cos(a) * 0.5f, std::sin(a) * 0.5f, std::sin(a)});
      }
      AddLathe(b, rings, kSegments);
      break;
    }
    case PrimitiveType::Cylinder:
      // Two rings are enough for a straight side: radius 0.5, from -1 to 1, so the cylinder is 2
      // high.
      AddLathe(b, {{0.5f, -1, 0}, {0.5f, 1, 0}}, kSegments);
      AddCap(b, 1, 0.5f, kSegments, true);
      AddCap(b, -1, 0.5f, kSegments, false);
      break;
    case PrimitiveType::Capsule: {
      std::vector<Vector3> rings = HemisphereRings(-0.5f, 0.5f, 8, false);
      // The two rims, at heights -0.5 and 0.5, have the same radius, so the band AddLathe puts
      // between them is the straight side. The whole capsule reaches from -1 to 1.
      for (const Vector3& r : HemisphereRings(0.5f, 0.5f, 8, true)) rings.push_back(r);
      AddLathe(b, rings, kSegments);
      break;
    }
    case PrimitiveType::Plane: {
      // Ten cells a side need 11 x 11 = 121 vertices, from -5 to 5 on x and z.
      constexpr int kCells = 10;
      for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x)
          b.Add({static_cast<float>(x) - 5.0f, 0, static_cast<float>(z) - 5.0f}, {0, 1, 0},
                {static_cast<float>(x) / kCells, static_cast<float>(z) / kCells});
      for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
          // A row holds 11 vertices, so x = 3, z = 2 gives a = 25 and the quad 25, 36, 37, 26.
          const int a = z * (kCells + 1) + x;
          b.Quad(a, a + kCells + 1, a + kCells + 2, a + 1);
        }
      break;
    }
    case PrimitiveType::Quad: {
      // Faces -Z, toward a camera that looks along +Z.
      const Vector3 n{0, 0, -1};
      const int a = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
      const int bb = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
      const int c = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
      const int d = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
      b.Quad(a, bb, c, d);
      break;
    }
  }
  auto m = std::make_shared<Mesh>();
  m->name_ = PrimitiveName(type);
  m->vertices_ = std::move(b.v);
  m->normals_ = std::move(b.n);
  m->uv_ = std::move(b.uv);
  m->triangles_ = std::move(b.t);
  // The plane and the quad are open sheets, seen from both sides.
  m->closed_ = type != PrimitiveType::Plane && type != PrimitiveType::Quad;
  m->RecalculateBounds();
  return m;
}

std::uint64_t Mesh::NextRevision() {
  // The counter is atomic so that calls from several threads get different numbers. Relaxed order
  // is enough because the number guards no other data. Counting starts at 1.
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

Mesh& Mesh::operator=(const Mesh& other) {
  // Assigning a mesh to itself changes nothing, so it skips Touch as well.
  if (this == &other) return *this;
  name_ = other.name_;
  vertices_ = other.vertices_;
  normals_ = other.normals_;
  uv_ = other.uv_;
  colors_ = other.colors_;
  triangles_ = other.triangles_;
  blendShapes_ = other.blendShapes_;
  bounds_ = other.bounds_;
  closed_ = other.closed_;
  Touch();
  return *this;
}

// Replaces the points and drops whatever no longer fits their count. The bounds stay as they were
// until RecalculateBounds is called.
void Mesh::SetVertices(std::vector<Vector3> v) {
  Touch();
  vertices_ = std::move(v);
  // Data with one entry per vertex survives when the count is unchanged, so points can be moved
  // without losing normals, texture coordinates or colours.
  if (normals_.size() != vertices_.size()) normals_.clear();
  if (uv_.size() != vertices_.size()) uv_.clear();
  if (colors_.size() != vertices_.size()) colors_.clear();
  std::erase_if(blendShapes_, [&](const BlendShape& s) { return s.deltaVertices.size() != vertices_.size(); });
  // Triangles pointing past the new end would be read out of range by the renderer.
  for (int i : triangles_)
    if (i < 0 || i >= vertexCount()) {
      // One bad index drops the whole list: going from 8 vertices to 4 with an index of 5 in use
      // leaves no triangles. Adding vertices keeps the list.
      triangles_.clear();
      break;
    }
}

void Mesh::SetTriangles(std::vector<int> t) {
  // All checks run before the list is stored, so a throw leaves the old triangles in place.
  if (t.size() % 3 != 0) throw std::invalid_argument("mesh \"" + name_ + "\": triangle list length is not a multiple of 3");
  for (int i : t)
    if (i < 0 || i >= vertexCount())
      throw std::invalid_argument("mesh \"" + name_ + "\": triangle index " + std::to_string(i) + " out of range");
  triangles_ = std::move(t);
  Touch();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const Vector3& p : vertices_) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
  Touch();
  normals_.assign(vertices_.size(), Vector3(0));
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const auto a = static_cast<size_t>(triangles_[i]), b = static_cast<size_t>(triangles_[i + 1]),
               c = static_cast<size_t>(triangles_[i + 2]);
    // Left-handed, clockwise front faces: (b - a) x (c - a) points out.
    const Vector3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    // The cross product is twice the triangle's area long, so adding it unnormalized lets large
    // faces weigh more in a shared vertex's normal.
    normals_[a] += n;
    normals_[b] += n;
    normals_[c] += n;
  }
  // A vertex that no triangle uses, or only triangles without area, has a zero sum; it gets
  // straight up instead of a division by zero.
  for (Vector3& n : normals_) n = glm::length(n) > 0 ? glm::normalize(n) : Vector3(0, 1, 0);
}

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
  // With duplicate names the first shape wins.
  for (size_t i = 0; i < blendShapes_.size(); ++i)
    if (blendShapes_[i].name == shapeName) return static_cast<int>(i);
  return -1;
}

const std::string& Mesh::GetBlendShapeName(int index) const {
  // The result is a reference, so the empty name needs storage that outlives the call.
  static const std::string kNone;
  if (index < 0 || index >= blendShapeCount()) return kNone;
  return blendShapes_[static_cast<size_t>(index)].name;
}

void Mesh::AddBlendShape(BlendShape shape) {
  // A shape holds one offset per vertex, so the vertices have to be set before it is added.
  if (shape.deltaVertices.size() != vertices_.size())
    throw std::invalid_argument("mesh \"" + name_ + "\": blend shape \"" + shape.name + "\" has " +
                                std::to_string(shape.deltaVertices.size()) + " offsets for " +
                                std::to_string(vertices_.size()) + " vertices");
  blendShapes_.push_back(std::move(shape));
}

std::shared_ptr<Mesh> Mesh::FromJson(const nlohmann::json& j, const std::string& name) {
  auto m = std::make_shared<Mesh>();
  m->name_ = j.value("name", name);
  // Read first and required: the colour, triangle and blend shape checks below all compare with
  // the vertex count.
  m->vertices_ = j.at("vertices").get<std::vector<Vector3>>();
  if (j.contains("normals")) m->normals_ = j["normals"].get<std::vector<Vector3>>();
  if (j.contains("uv")) m->uv_ = j["uv"].get<std::vector<Vector2>>();
  if (j.contains("colors")) {
    const auto& colors = j["colors"];
    if (!colors.is_array() || colors.size() != m->vertices_.size())
      throw std::invalid_argument("\"colors\" needs one colour per vertex (" + std::to_string(m->vertices_.size()) + ")");
    m->colors_.reserve(colors.size());
    for (size_t i = 0; i < colors.size(); ++i) {
      const auto& c = colors[i];
      if (!c.is_array() || (c.size() != 3 && c.size() != 4))
        throw std::invalid_argument("colour " + std::to_string(i) + " is not [r, g, b] or [r, g, b, a]");
      const Color col = c.get<Color>();
      // Written as "not inside the range" so that a NaN, which fails both comparisons, is refused
      // too.
      for (float f : {col.r, col.g, col.b, col.a})
        if (!(f >= 0 && f <= 1)) throw std::invalid_argument("colour " + std::to_string(i) + " has a part outside 0..1");
      m->colors_.push_back(col);
    }
  }
  if (j.contains("closed")) m->closed_ = j["closed"].get<bool>();
  // Goes through the setter for its index checks; a missing list gives a mesh without triangles.
  m->SetTriangles(j.value("triangles", std::vector<int>{}));
  if (j.contains("blendShapes"))
    for (const auto& s : j["blendShapes"])
      m->AddBlendShape({s.at("name").get<std::string>(), s.at("deltas").get<std::vector<Vector3>>()});
  // Covers both missing normals and a list of the wrong length, and comes after the triangles
  // because the normals are computed from them.
  if (m->normals_.size() != m->vertices_.size()) m->RecalculateNormals();
  m->RecalculateBounds();
  return m;
}

std::shared_ptr<Mesh> Mesh::Load(const std::string& nameOrPath) {
  return Cache().Get(nameOrPath, [](const std::string& p) {
    static const PrimitiveType kAll[] = {PrimitiveType::Cube,    PrimitiveType::Sphere, PrimitiveType::Cylinder,
                                         PrimitiveType::Capsule, PrimitiveType::Plane,  PrimitiveType::Quad};
    // Primitive names are tried before files, so the exact path "Cube" gives the built-in shape
    // and never reads an asset.
    for (PrimitiveType prim : kAll)
      if (p == PrimitiveName(prim)) return CreatePrimitive(prim);
    return FromJson(AssetPath::ReadJson(p), p);
  });
}

void Mesh::ClearCache() { Cache().Clear(); }

}  // namespace engine
