/*
 * Manages a renderer's material slots, its membership in the RenderService lists and the JSON form
 * of its materials. The slots live in two parallel vectors, materials_ and owned_, which must keep
 * the same length. Shared setters clear the ownership flags and the others set them; material()
 * and materials() copy a slot that is not owned and then flag it, so a second call returns the
 * same copy.
 */
#include "engine/render/Renderer.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderService.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void Renderer::Describe(TypeBuilder<Renderer>& t) {
  t.Property("materials", &Renderer::materialsJson, &Renderer::SetMaterialsJson)
      .Field("sortingOrder", &Renderer::sortingOrder);
}

void Renderer::OnEnable() { RenderService::Get().AddRenderer(this); }
void Renderer::OnDisable() {
  // The service is reached through the current engine, so without one there is no list to leave.
  if (Engine::TryCurrent()) RenderService::Get().RemoveRenderer(this);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  // Only slot 0 changes; further slots keep their materials and flags. An empty renderer grows
  // both vectors together.
  if (materials_.empty()) {
    materials_.push_back(std::move(m));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(m);
    owned_[0] = false;
  }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
  materials_ = std::move(list);
  owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty() || !materials_[0]) {
    // Something always draws: a renderer set up without a material gets a plain one of its kind,
    // so code that tints it or sets a property never meets a null.
    const ShadingKind kind = defaultRenderQueue() >= Material::kTransparentQueue ? ShadingKind::Transparent : ShadingKind::Lit;
    // SetMaterial flags the new material as owned, so the next call returns it without copying.
    SetMaterial(Material::Create(kind, "Default"));
    return materials_[0];
  }
  if (!owned_[0]) {
    // Only this slot is pointed at the copy; other holders of the shared material keep the
    // original. "Red" becomes "Red (Instance)" here.
    materials_[0] = std::make_shared<Material>(*materials_[0]);
    materials_[0]->SetName(materials_[0]->name() + " (Instance)");
    owned_[0] = true;
  }
  return materials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
  SetSharedMaterial(std::move(m));
  // Must follow SetSharedMaterial, which guarantees that slot 0 exists but clears its flag.
  owned_[0] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i)
    if (materials_[i] && !owned_[i]) {
      materials_[i] = std::make_shared<Material>(*materials_[i]);
      materials_[i]->SetName(materials_[i]->name() + " (Instance)");
      owned_[i] = true;
    }
  return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> list) {
  materials_ = std::move(list);
  owned_.assign(materials_.size(), true);
}

Bounds Renderer::bounds() const { return localBounds().Transformed(transform()->localToWorldMatrix()); }

nlohmann::json Renderer::materialsJson() const {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& m : materials_) {
    // An empty slot is written as null rather than skipped, so the slots after it keep their
    // index.
    if (!m)
      out.push_back(nullptr);
    else if (!m->assetPath().empty())
      out.push_back(m->assetPath());
    else
      out.push_back(m->ToJson());
  }
  return out;
}

void Renderer::SetMaterialsJson(const nlohmann::json& j) {
  // A single value counts as a list of one: "a" is read as ["a"], and null gives one empty slot.
  const nlohmann::json list = j.is_array() ? j : nlohmann::json::array({j});
  std::vector<std::shared_ptr<Material>> made;
  for (const auto& item : list) {
    if (item.is_null())
      made.push_back(nullptr);
    else if (item.is_string())
      made.push_back(Material::Load(item.get<std::string>()));
    else
      made.push_back(Material::FromJson(item));
  }
  // Assigned only after the whole list is made, so an exception while loading leaves the current
  // slots untouched.
  SetSharedMaterials(std::move(made));
}

}  // namespace engine
