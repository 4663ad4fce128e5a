/*
 * Registers, per component type and field, a function that takes the field's JSON value and
 * returns a fault text, or an empty string when there is nothing to report. Meshes, timelines and
 * material files are tried by loading them, so a thrown exception becomes the text, while pictures
 * and sound clips are only looked up through Resources. Values of an unexpected JSON type pass
 * without a fault.
 */
#include "engine/modules/ContentChecks.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/animation/TimelineAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Runs a loader on a path-valued field; the loader's own message says what is wrong.
template <class Load>
ContentLint::FieldCheck Loads(Load load) {
  // The loader is captured by value because the returned check outlives this call.
  return [load](const json& v) -> std::string {
    if (!v.is_string() || v.get<std::string>().empty()) return {};
    try {
      load(v.get<std::string>());
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  };
}

std::string PictureFault(const std::string& path) {
  if (path.empty() || Resources::Exists(path, ResourceKind::Texture)) return {};
  return "no picture \"" + path + "\"";
}

}  // namespace

void RegisterContentChecks() {
  const auto picture = [](const json& v) { return v.is_string() ? PictureFault(v.get<std::string>()) : std::string(); };
  ContentLint::AddFieldCheck("Image", "sprite", picture);
  ContentLint::AddFieldCheck("SpriteRenderer", "sprite", picture);
  ContentLint::AddFieldCheck("ParticleSystem", "sprite", picture);
  const auto mesh = Loads([](const std::string& p) { Mesh::Load(p); });
  ContentLint::AddFieldCheck("MeshFilter", "mesh", mesh);
  ContentLint::AddFieldCheck("SkinnedMeshRenderer", "mesh", mesh);
  ContentLint::AddFieldCheck("Renderer", "materials", [](const json& v) -> std::string {
    // A lone value is wrapped into a one-element array, so "a" and ["a"] take the same path; the
    // first fault found ends the check.
    const json list = v.is_array() ? v : json::array({v});
    for (const json& item : list) {
      if (item.is_string()) {
        try {
          const auto m = Material::Load(item.get<std::string>());
          // A material that loads can still name a picture that does not exist, so its texture is
          // looked up as well.
          if (m && !m->texture().empty()) {
            if (std::string f = PictureFault(m->texture()); !f.empty()) return f;
          }
        } catch (const std::exception& e) {
          return e.what();
        }
      } else if (item.is_object() && item.contains("texture") && item["texture"].is_string()) {
        if (std::string f = PictureFault(item["texture"].get<std::string>()); !f.empty()) return f;
      }
    }
    return {};
  });
  // An animator's controller (and every clip of its states) is checked as the template is built:
  // the animator reports a file that does not load (Animator::SetControllerPath).
  ContentLint::AddFieldCheck("PlayableDirector", "timeline", Loads([](const std::string& p) { TimelineAsset::Load(p); }));
  ContentLint::AddFieldCheck("AudioSource", "clip", [](const json& v) -> std::string {
    if (!v.is_string() || v.get<std::string>().empty() || !Resources::FindClip(v.get<std::string>()).empty()) return {};
    return "no sound clip \"" + v.get<std::string>() + "\"";
  });
}

}  // namespace engine
