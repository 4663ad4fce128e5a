#pragma once
// The content check: every template under the asset root must load and build, and every asset,
// key or node that its data names must exist. The resources module knows only the structure of
// templates; each module that gives a field its meaning registers the check of that field (the
// renderer: meshes and pictures, animation: timelines, the game: sound and text keys), or its
// component reports a value it took but cannot use while the template is built (an animator's
// controller; engine/core/FieldFaults.h), and content-wide checks (paths the code loads by name,
// the nodes a screen looks up) come on top. One line per fault:
//
//   UI/LevelUI.json: node "bg/car": component Animator: field "controller": animator controller ...
//   UI/TipsUI.json: root node: TipsUI looks up a node "bg" that the template lacks
//
//   ContentLint::AddFieldCheck("Animator", "controller", [](const nlohmann::json& v) { ... });
//   for (const std::string& fault : ContentLint::CheckAll()) std::cerr << fault << "\n";
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class Template;

class ContentLint {
 public:
  // What is wrong with one field's value ("no picture \"Head/Boy/99\""), or empty when sound.
  using FieldCheck = std::function<std::string(const nlohmann::json& value)>;
  // Faults of a whole loaded template (node names, combinations of fields).
  using TemplateCheck = std::function<void(const Template& tpl, std::vector<std::string>& faults)>;
  // Faults of the content as a whole (templates the code loads by name, ...).
  using ContentCheck = std::function<void(std::vector<std::string>& faults)>;

  // The check of `field` on every component that is a `type` (derived types included). Adding a
  // check again under the same type and field replaces it, so registration may run twice.
  static void AddFieldCheck(const std::string& type, const std::string& field, FieldCheck check);
  // Named checks; the same name again replaces the earlier one.
  static void AddTemplateCheck(const std::string& name, TemplateCheck check);
  static void AddContentCheck(const std::string& name, ContentCheck check);

  // Every fault of one template: load and build errors (see Resources::Lint), then the field and
  // template checks over its nodes (included sub-templates too). Empty when it is sound.
  static std::vector<std::string> CheckTemplate(const std::string& path);
  // The content-wide checks alone.
  static std::vector<std::string> CheckContent();
  // Every template under the asset root, then the content-wide checks.
  static std::vector<std::string> CheckAll();

  // Where a value was written, for a fault line: "UI/TipsUI.json: node \"bg\"".
  static std::string Where(const Template& tpl, int node);
};

}  // namespace engine
