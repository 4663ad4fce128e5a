/*
 * Checks the polygon a filled Image yields inside a unit square with y pointing up. The table test
 * reuses one Image, so each case sets method, origin, direction and amount afresh, then compares
 * the polygon's area and looks for one telling vertex. The other test covers amounts outside 0 to
 * 1 and the type that ignores them.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine::test {
namespace {

// Area of a fan polygon (shoelace).
float Area(const std::vector<Vector2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    // The modulo joins the last point back to the first; an empty polygon never gets here and has
    // area 0.
    const Vector2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  // The sum's sign follows the winding, so abs accepts points in either order.
  return std::abs(a) * 0.5f;
}

bool HasPoint(const std::vector<Vector2>& p, Vector2 q) {
  for (Vector2 v : p)
    if (glm::length(v - q) < 1e-4f) return true;
  return false;
}

TEST(ImageFillTest, FilledShapesCoverTheFillAmount) {
  Engine engine;
  Image* img = GameObject::Create("bar")->AddComponent<Image>();
  img->type = ImageType::Filled;
  struct Case {
    const char* what;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;
    // Area alone can't tell the sides apart: a quarter from the left or right is 0.25 both times,
    // but only the left one has a vertex at (0.25, 1).
    Vector2 mustContain;
  } cases[] = {
      {"horizontal from left", FillMethod::Horizontal, 0, true, 0.25f, 0.25f, {0.25f, 1}},
      {"horizontal from right", FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {0.75f, 0}},
      {"vertical from top", FillMethod::Vertical, 1, true, 0.4f, 0.4f, {0, 0.6f}},
      {"radial 360 quarter from bottom, clockwise: the bottom-left quadrant", FillMethod::Radial360, 0, true, 0.25f, 0.25f, {0, 0}},
      {"radial 360 quarter from bottom, counter-clockwise", FillMethod::Radial360, 0, false, 0.25f, 0.25f, {1, 0}},
      {"radial 360 half from top", FillMethod::Radial360, 2, true, 0.5f, 0.5f, {1, 1}},
      {"radial 360 full", FillMethod::Radial360, 0, true, 1, 1, {1, 1}},
      {"radial 90 half from bottom-left: a triangle", FillMethod::Radial90, 0, true, 0.5f, 0.5f, {1, 1}},
      {"radial 180 half from bottom", FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->SetFillAmount(c.amount);
    const auto shape = img->FillShape();
    EXPECT_NEAR(Area(shape), c.area, 1e-3f);
    EXPECT_TRUE(HasPoint(shape, c.mustContain));
  }
}

TEST(ImageFillTest, FillAmountIsClampedAndZeroShowsNothing) {
  Engine engine;
  Image* img = GameObject::Create("bar")->AddComponent<Image>();
  img->type = ImageType::Filled;
  img->SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(img->fillAmount(), 1);
  img->SetFillAmount(-0.2f);
  EXPECT_FLOAT_EQ(img->fillAmount(), 0);
  EXPECT_TRUE(img->FillShape().empty());
  // NaN fails every comparison, so a clamp built on comparisons alone can let it through.
  img->SetFillAmount(std::nanf(""));
  EXPECT_FLOAT_EQ(img->fillAmount(), 0);
  // A simple image ignores the fill.
  img->type = ImageType::Simple;
  // The amount is still 0 here, yet the whole unit square comes back.
  EXPECT_NEAR(Area(img->FillShape()), 1, 1e-6f);
}

}  // namespace
}  // namespace engine::test
