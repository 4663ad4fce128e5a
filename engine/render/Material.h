#pragma once
// How a surface is drawn: a shading kind, a colour, a texture, named float and colour properties
// and a render queue. Materials are shared by default (one asset, many renderers); a renderer asked
// for its own material gets a private copy, so a per-car tint never leaks to the other cars.
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/math/Math.h"

namespace engine {

enum class ShadingKind { Lit, Unlit, Transparent, XRay };

class Material {
 public:
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kTransparentQueue = 3000;
  static constexpr int kOverlayQueue = 4000;

  explicit Material(ShadingKind kind = ShadingKind::Lit, std::string name = "Material");
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  static std::shared_ptr<Material> Create(ShadingKind kind, std::string name = "Material");
  // The shared material of an asset ("Materials/Toushi"), loaded once per process.
  // Throws std::runtime_error naming the file when it is missing or bad.
  static std::shared_ptr<Material> Load(const std::string& path);
  // A material from its JSON form: {"kind": "xray", "color": [...], "texture": "...", "floats": {...},
  // "colors": {...}, "renderQueue": 3100}.
  static std::shared_ptr<Material> FromJson(const nlohmann::json& j, const std::string& name = "Material");
  nlohmann::json ToJson() const;
  static void ClearCache();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The asset this material came from, empty for made or copied materials.
  const std::string& assetPath() const { return assetPath_; }

  ShadingKind kind() const { return kind_; }
  // Changing the kind moves the render queue to the kind's default unless it was set by hand.
  void SetKind(ShadingKind kind);

  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  const std::string& texture() const { return texture_; }
  void SetTexture(std::string path) { texture_ = std::move(path); }

  bool HasFloat(const std::string& property) const { return floats_.count(property) != 0; }
  // 0 for a property never set.
  float GetFloat(const std::string& property) const;
  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  bool HasColor(const std::string& property) const;
  Color GetColor(const std::string& property) const;
  void SetColor(const std::string& property, const Color& c);
  const std::map<std::string, float>& floats() const { return floats_; }

  int renderQueue() const { return renderQueue_; }
  // A negative value goes back to the kind's default.
  void SetRenderQueue(int queue);
  static int DefaultQueue(ShadingKind kind);

 private:
  std::string name_;
  std::string assetPath_;
  ShadingKind kind_;
  Color color_ = Color::White();
  std::string texture_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  int renderQueue_;
  bool queueSetByHand_ = false;
};

const char* ShadingKindName(ShadingKind kind);
// Throws std::invalid_argument on an unknown name.
ShadingKind ShadingKindFromName(const std::string& name);

}  // namespace engine
