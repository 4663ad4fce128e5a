#pragma once
// Base of everything that draws: an enabled flag (the component's own), one or several material
// slots and world bounds. Materials are shared until a renderer asks for its own: material() and
// materials() copy the shared ones once, so editing them changes this renderer only.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
  ENGINE_COMPONENT(Renderer, void)
  static void Describe(TypeBuilder<Renderer>& t);

  Renderer() = default;
  ~Renderer() override = default;

  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> m);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);

  // This renderer's own copy of its first material (made on first use); a renderer without one
  // gets a plain material of its kind.
  std::shared_ptr<Material> material();
  // Takes `m` as this renderer's own material: later material() calls hand back `m` itself.
  void SetMaterial(std::shared_ptr<Material> m);
  // Own copies of every slot.
  std::vector<std::shared_ptr<Material>> materials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> list);
  int materialCount() const { return static_cast<int>(materials_.size()); }

  int sortingOrder = 0;

  // World box of what is drawn.
  virtual Bounds bounds() const;
  // Box of what is drawn in the object's own space.
  virtual Bounds localBounds() const { return {}; }
  // Queue used when a slot has no material (sprites, lines and text without one draw as transparent).
  virtual int defaultRenderQueue() const { return Material::kGeometryQueue; }

  // JSON form of the slots: asset paths for loaded materials, objects for the others.
  nlohmann::json materialsJson() const;
  void SetMaterialsJson(const nlohmann::json& j);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;  // slot already holds this renderer's own copy
};

}  // namespace engine
