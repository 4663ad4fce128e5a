/*
 * Creates materials from code or JSON, keeps their properties and shares loaded ones through a
 * process-wide cache. Load reads the asset through AssetPath and hands it to FromJson, which fills
 * in the material. The render queue follows the shading kind until a queue is set by hand.
 * "_Color" is another name for the main colour in the named getters and setters.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/JsonInput.h"
#include "engine/math/Json.h"
#include "engine/render/AssetPath.h"
#include "engine/resources/AssetCache.h"

namespace engine {

namespace {
AssetCache<Material>& Cache() {
  // A static inside the function is built on first use, so a load during static initialization
  // finds it ready.
  static AssetCache<Material> cache("material");
  return cache;
}
}  // namespace

const char* ShadingKindName(ShadingKind kind) {
  switch (kind) {
    case ShadingKind::Lit: return "lit";
    case ShadingKind::Unlit: return "unlit";
    case ShadingKind::Transparent: return "transparent";
    case ShadingKind::XRay: return "xray";
  }
  return "lit";
}

ShadingKind ShadingKindFromName(const std::string& name) {
  // The match is exact and the spellings are those of ShadingKindName, so what ToJson writes can
  // be read back. A new kind needs an entry in both functions and in DefaultQueue.
  if (name == "lit") return ShadingKind::Lit;
  if (name == "unlit") return ShadingKind::Unlit;
  if (name == "transparent") return ShadingKind::Transparent;
  if (name == "xray") return ShadingKind::XRay;
  throw std::invalid_argument("unknown material kind \"" + name + "\" (lit, unlit, transparent or xray)");
}

Material::Material(ShadingKind kind, std::string name)
    : name_(std::move(name)), kind_(kind), renderQueue_(DefaultQueue(kind)) {}

std::shared_ptr<Material> Material::Create(ShadingKind kind, std::string name) {
  return std::make_shared<Material>(kind, std::move(name));
}

int Material::DefaultQueue(ShadingKind kind) {
  switch (kind) {
    case ShadingKind::Lit:
    case ShadingKind::Unlit: return kGeometryQueue;
    case ShadingKind::Transparent: return kTransparentQueue;
    // The see-through twin draws over what hides it, after ordinary transparency.
    case ShadingKind::XRay: return kTransparentQueue + 100;
  }
  return kGeometryQueue;
}

void Material::SetKind(ShadingKind kind) {
  kind_ = kind;
  // Going from Lit to Transparent moves the queue from 2000 to 3000, but a queue of 2500 set by
  // hand stays.
  if (!queueSetByHand_) renderQueue_ = DefaultQueue(kind);
}

void Material::SetRenderQueue(int queue) {
  // SetKind tests this flag; a negative queue clears it, so the queue follows the kind again.
  queueSetByHand_ = queue >= 0;
  renderQueue_ = queue >= 0 ? queue : DefaultQueue(kind_);
}

float Material::GetFloat(const std::string& property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

bool Material::HasColor(const std::string& property) const {
  // The main colour is a plain member and so counts as present even when nobody set it.
  return property == "_Color" || colors_.count(property) != 0;
}

Color Material::GetColor(const std::string& property) const {
  if (property == "_Color") return color_;
  auto it = colors_.find(property);
  // An unset colour reads as black; HasColor tells the two apart.
  return it == colors_.end() ? Color::Black() : it->second;
}

void Material::SetColor(const std::string& property, const Color& c) {
  if (property == "_Color")
    color_ = c;
  else
    colors_[property] = c;
}

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& j, const std::string& name) {
  // Checked first, because value() on something that is not an object throws a library error that
  // does not quote the input.
  if (!j.is_object()) throw std::invalid_argument("a material is an object, got " + JsonExcerpt(j));
  // A missing kind means lit, but an unknown one throws.
  auto m = Create(ShadingKindFromName(j.value("kind", std::string("lit"))), j.value("name", name));
  if (j.contains("color")) m->color_ = j["color"].get<Color>();
  m->texture_ = j.value("texture", std::string());
  if (j.contains("floats"))
    for (auto& [k, v] : j["floats"].items()) m->floats_[k] = v.get<float>();
  if (j.contains("colors"))
    for (auto& [k, v] : j["colors"].items()) m->colors_[k] = v.get<Color>();
  // Goes through the setter, so a queue from the file counts as set by hand and a negative one
  // keeps the kind's default.
  if (j.contains("renderQueue")) m->SetRenderQueue(j["renderQueue"].get<int>());
  return m;
}

nlohmann::json Material::ToJson() const {
  // The queue is written even when it is the default, so a material read back from this form holds
  // it as set by hand.
  nlohmann::json j{{"name", name_}, {"kind", ShadingKindName(kind_)}, {"color", color_}, {"renderQueue", renderQueue_}};
  if (!texture_.empty()) j["texture"] = texture_;
  if (!floats_.empty()) j["floats"] = floats_;
  if (!colors_.empty()) {
    nlohmann::json c = nlohmann::json::object();
    for (auto& [k, v] : colors_) c[k] = v;
    j["colors"] = c;
  }
  return j;
}

std::shared_ptr<Material> Material::Load(const std::string& path) {
  return Cache().Get(path, [](const std::string& p) {
    std::shared_ptr<Material> m = FromJson(AssetPath::ReadJson(p), p);
    m->assetPath_ = p;
    return m;
  });
}

void Material::ClearCache() { Cache().Clear(); }

}  // namespace engine
