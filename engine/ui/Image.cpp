/*
 * Holds the settings of a picture and turns its fill settings into a polygon in 0..1 rect space.
 * FillShape picks a cut rectangle for the linear methods and a Sector for the radial ones; Sector
 * uses RayToSquare to find where its two bounding rays meet the border. The centre is the first
 * point of a sector, so the fan also covers sweeps beyond 180 degrees, whose outline is not
 * convex.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Json.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void Image::Describe(TypeBuilder<Image>& t) {
  t.Property("sprite", &Image::sprite, &Image::SetSprite)
      .Field("imageType", &Image::type)  // "type" names the component in templates
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillCenter", &Image::fillCenter)
      .Field("preserveAspect", &Image::preserveAspect)
      .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
}

// NaN is caught first because std::clamp would let it through.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

namespace {

// Where a ray from `c` (inside or on the unit square) at `degrees` leaves the square.
Vector2 RayToSquare(Vector2 c, float degrees) {
  // t is the distance to the nearest side the ray heads for; from (0.5, 0.5) at 0 degrees it is
  // 0.5, giving (1, 0.5). Components near zero are skipped to avoid dividing by them.
  const Vector2 d{std::cos(degrees * math::kDeg2Rad), std::sin(degrees * math::kDeg2Rad)};
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
  Vector2 p = c + d * t;
  // Rounding can land a hair outside the square.
  return {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
}

// The sector from `start` sweeping `sweep` degrees (negative: clockwise) around `c`, cut to the square.
std::vector<Vector2> Sector(Vector2 c, float start, float sweep) {
  std::vector<Vector2> out{c, RayToSquare(c, start)};
  struct Corner {
    float offset;
    Vector2 p;
  };
  std::vector<Corner> inside;
  const float dir = sweep < 0 ? -1.0f : 1.0f;
  const float extent = std::abs(sweep);
  for (Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
    const Vector2 v = corner - c;
    // A corner that is itself the centre has no direction and is already the first point.
    if (glm::length(v) < 1e-6f) continue;
    const float angle = std::atan2(v.y, v.x) * math::kRad2Deg;
    // Degrees travelled from start in the sweep's direction. From the middle with start 90 and
    // sweep -90, corner (1, 1) at 45 degrees has offset 45 and is kept; (1, 0) at -45 has 135 and
    // is not.
    const float offset = math::Repeat((angle - start) * dir, 360.0f);
    // Corners lying on a bounding ray are left out, since RayToSquare adds those points itself.
    if (offset > 1e-4f && offset < extent - 1e-4f) inside.push_back({offset, corner});
  }
  std::sort(inside.begin(), inside.end(), [](const Corner& a, const Corner& b) { return a.offset < b.offset; });
  for (const Corner& k : inside) out.push_back(k.p);
  out.push_back(RayToSquare(c, start + sweep));
  return out;
}

}  // namespace

std::vector<Vector2> Image::FillShape() const {
  const std::vector<Vector2> whole{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  if (type != ImageType::Filled) return whole;
  const float f = fillAmount_;
  if (f <= 0) return {};
  const int o = fillOrigin;
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      // Origin 1 fills from the far side: an amount of 0.25 covers x from 0.75 to 1.
      const float x0 = o == 1 ? 1 - f : 0, x1 = o == 1 ? 1 : f;
      return {{x0, 0}, {x0, 1}, {x1, 1}, {x1, 0}};
    }
    case FillMethod::Vertical: {
      const float y0 = o == 1 ? 1 - f : 0, y1 = o == 1 ? 1 : f;
      return {{0, y0}, {0, y1}, {1, y1}, {1, y0}};
    }
    case FillMethod::Radial90: {
      static const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      static const float inward[4] = {45, -45, -135, 135};
      // The origin is a plain int used as an index, so it is held within the table.
      const int k = std::clamp(o, 0, 3);
      // inward points along the middle of the full sweep, so the start lies half a sweep to one
      // side. Origin 0 clockwise starts at 45 + 45 = 90 degrees and, at amount 0.5, ends at 45 in
      // corner (1, 1).
      const float start = inward[k] + (fillClockwise ? 45.0f : -45.0f);
      return Sector(centres[k], start, (fillClockwise ? -90.0f : 90.0f) * f);
    }
    case FillMethod::Radial180: {
      static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      static const float inward[4] = {90, 0, -90, 180};
      const int k = std::clamp(o, 0, 3);
      // Same scheme with a half turn: origin 0 clockwise runs from 180 degrees over 90 down to 0.
      const float start = inward[k] + (fillClockwise ? 90.0f : -90.0f);
      return Sector(centres[k], start, (fillClockwise ? -180.0f : 180.0f) * f);
    }
    case FillMethod::Radial360: {
      static const float starts[4] = {-90, 180, 90, 0};
      const float start = starts[std::clamp(o, 0, 3)];
      return Sector({0.5f, 0.5f}, start, (fillClockwise ? -360.0f : 360.0f) * f);
    }
  }
  return whole;
}

}  // namespace engine
